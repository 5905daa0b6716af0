<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ChangeMarks</name>
    <message>
        <source>ESC: %1 (%2)</source>
        <translation>ESC: %1 (%2)</translation>
    </message>
    <message>
        <source>ESC: %1</source>
        <translation>ESC: %1</translation>
    </message>
    <message>
        <source>Revert to the ESC&apos;s value</source>
        <translation>Auf den Wert des ESC zurücksetzen</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>ESC settings write OK...</source>
        <translation>ESC-Einstellungen erfolgreich geschrieben...</translation>
    </message>
    <message>
        <source>Gyro PID settings returned to defaults.</source>
        <translation>Gyro-PID-Einstellungen auf Standardwerte zurückgesetzt.</translation>
    </message>
    <message>
        <source>Gyro offsets calibrated...</source>
        <translation>Gyro-Offsets kalibriert...</translation>
    </message>
    <message>
        <source>IMU axis auto-detect complete...</source>
        <translation>Automatische Erkennung der IMU-Achsen abgeschlossen...</translation>
    </message>
    <message>
        <source>Gyro tracker reset...</source>
        <translation>Gyro-Tracker zurückgesetzt...</translation>
    </message>
    <message>
        <source>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</source>
        <translation>Möglicherweise wurde ein ESC gefunden, aber seine Firmware (Version: %1) scheint mit dieser Version des Begleitprogramms nicht kompatibel zu sein. Falls das Problem weiterhin besteht, versuchen Sie eine andere Version dieses Begleitprogramms...</translation>
    </message>
    <message>
        <source>Device manager start...</source>
        <translation>Gerätemanager gestartet...</translation>
    </message>
    <message>
        <source>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</source>
        <translation>%1 hat zu spät geantwortet: Die Einstellungen des ESC kamen %2 s, nachdem die Suche dort bereits aufgegeben hatte, und wurden nicht übernommen.</translation>
    </message>
</context>
<context>
    <name>DiagramCaptions</name>
    <message>
        <source>Receiver</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (white)</source>
        <translation>PPM 1 (weiß)</translation>
    </message>
    <message>
        <source>PPM 2 (yellow)</source>
        <translation>PPM 2 (gelb)</translation>
    </message>
    <message>
        <source>Aux out (PPM)</source>
        <translation>Aux-Ausgang (PPM)</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>Servo</translation>
    </message>
</context>
<context>
    <name>Dialog_motorInversion</name>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>FileMenus</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Save Settings to File…</source>
        <translation>Einstellungen in Datei speichern…</translation>
    </message>
    <message>
        <source>Load Settings from File…</source>
        <translation>Einstellungen aus Datei laden…</translation>
    </message>
    <message>
        <source>Save Console Log…</source>
        <translation>Konsolenprotokoll speichern…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Save Settings to File</source>
        <translation>Einstellungen in Datei speichern</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Einstellungen gespeichert in %1</translation>
    </message>
    <message>
        <source>Load Settings from File</source>
        <translation>Einstellungen aus Datei laden</translation>
    </message>
    <message>
        <source>Settings not loaded: %1</source>
        <translation>Einstellungen nicht geladen: %1</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</source>
        <translation>Die Einstellungen in „%1“ stimmen mit denen im Formular überein; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 Einstellung</translation>
    </message>
    <message>
        <source>Applied %1 from %2, not yet written to the ESC</source>
        <translation>%1 aus %2 übernommen, noch nicht auf den ESC geschrieben</translation>
    </message>
    <message>
        <source>Save Console Log</source>
        <translation>Konsolenprotokoll speichern</translation>
    </message>
    <message>
        <source>Cannot save the console log to &quot;%1&quot;: %2.</source>
        <translation>Das Konsolenprotokoll kann nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>%1
Version %2, läuft unter Qt %3.

Ein Begleitprogramm für den Zweikanal-Motorregler TorvanESC: Es liest, bearbeitet, speichert und schreibt die Einstellungen des ESC.

Lizenziert unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later). Es wird OHNE JEGLICHE GEWÄHRLEISTUNG bereitgestellt.</translation>
    </message>
    <message>
        <source>Language: English, as written in the program</source>
        <translation>Sprache: Englisch, wie im Programm geschrieben</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Einstellungsdateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n Einstellung</numerusform>
            <numerusform>%n Einstellungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (Standard-Servo)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS invertiert (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS normal (Futaba)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Write Settings to ESC</source>
        <translation>Auf ESC schreiben</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Compare with ESC…</source>
        <translation>Mit ESC vergleichen…</translation>
    </message>
    <message>
        <source>TorvanESC Companion Tool V0.2.0</source>
        <translation>TorvanESC Companion Tool V0.2.0</translation>
    </message>
    <message>
        <source>Enable Keyboard Control</source>
        <translation>Tastatursteuerung</translation>
    </message>
    <message>
        <source>Control speed (%)</source>
        <translation>Geschwindigkeit (%)</translation>
    </message>
    <message>
        <source>Write settings to ESC</source>
        <translation>Auf ESC schreiben</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Setup-Assistent</translation>
    </message>
    <message>
        <source>Drive the robot with the arrow keys while this window has focus</source>
        <translation>Den Roboter mit den Pfeiltasten fahren, solange dieses Fenster den Fokus hat</translation>
    </message>
    <message>
        <source>How fast the arrow keys drive, in percent of full speed</source>
        <translation>Wie schnell die Pfeiltasten fahren, in Prozent der Höchstgeschwindigkeit</translation>
    </message>
    <message>
        <source>Write the settings in the form to the ESC and wait for it to take them</source>
        <translation>Die Einstellungen des Formulars auf den ESC schreiben und warten, bis er sie übernimmt</translation>
    </message>
    <message>
        <source>Ask the ESC to restore its own default settings</source>
        <translation>Den ESC auffordern, seine eigenen Standardeinstellungen wiederherzustellen</translation>
    </message>
    <message>
        <source>Set up the receiver, the motors and the IMU step by step</source>
        <translation>Empfänger, Motoren und IMU Schritt für Schritt einrichten</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Auto-Verbinden</translation>
    </message>
    <message>
        <source>Manual Connect</source>
        <translation>Manuell verbinden</translation>
    </message>
    <message>
        <source>⟳</source>
        <translation>⟳</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Plug in the ESC and press Auto Connect</source>
        <translation>ESC anschließen und „Auto-Verbinden“ drücken</translation>
    </message>
    <message>
        <source>Search every serial port for the ESC and connect to it</source>
        <translation>Alle seriellen Ports nach dem ESC durchsuchen und verbinden</translation>
    </message>
    <message>
        <source>Connect to the ESC on the port chosen in the list</source>
        <translation>Mit dem ESC an dem in der Liste gewählten Port verbinden</translation>
    </message>
    <message>
        <source>The serial port for Manual Connect</source>
        <translation>Der serielle Port für „Manuell verbinden“</translation>
    </message>
    <message>
        <source>Refresh the list of serial ports</source>
        <translation>Liste der seriellen Ports aktualisieren</translation>
    </message>
    <message>
        <source>set the current limit for motor A</source>
        <translation>Die Strombegrenzung für Motor A festlegen</translation>
    </message>
    <message>
        <source>Invert the direction of motor A</source>
        <translation>Die Drehrichtung von Motor A umkehren</translation>
    </message>
    <message>
        <source>Swaps which channels are used for the Left / Right side drive</source>
        <translation>Vertauscht, welche Kanäle die linke bzw. rechte Seite antreiben</translation>
    </message>
    <message>
        <source>The model type of the attached ESC</source>
        <translation>Der Modelltyp des angeschlossenen ESC</translation>
    </message>
    <message>
        <source>The firmware version of the attached ESC</source>
        <translation>Die Firmware-Version des angeschlossenen ESC</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Strom Motor A</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Motor A umkehren</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Strom Motor B</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Motor B umkehren</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Seiten tauschen</translation>
    </message>
    <message>
        <source>ESC Info:</source>
        <translation>ESC-Info:</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>ESC-Typ:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Set the receiver mode between PPM (normal) and SBUS</source>
        <translation>Empfängermodus festlegen: PPM (Standard-Servo) oder SBUS</translation>
    </message>
    <message>
        <source>the size of the deadzone for the control channels</source>
        <translation>Die Größe der Totzone für die Steuerkanäle</translation>
    </message>
    <message>
        <source>enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</source>
        <translation>Onboard-Mischer ein-/ausschalten (IMU-Funktionen erfordern den Onboard-Mischer)</translation>
    </message>
    <message>
        <source>Receiver Settings:</source>
        <translation>Empfängereinstellungen:</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Empfängermodus:</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Totzone</translation>
    </message>
    <message>
        <source>Enable Mixing</source>
        <translation>Mischer aktiv</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source</source>
        <translation>Quelle Vor/Zurück</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Vor/Zurück umkehren</translation>
    </message>
    <message>
        <source>Left-Right Control Source</source>
        <translation>Quelle Links/Rechts</translation>
    </message>
    <message>
        <source>Left-Right Invert</source>
        <translation>Links/Rechts umkehren</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Quelle Aux-Ausgang</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Quelle Unscharfschalten</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Quelle IMU-Abschaltung</translation>
    </message>
    <message>
        <source>ESC Settings:</source>
        <translation>ESC-Einstellungen:</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Temperatur-Drosselstart</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Verstärkung Temp.-Schätzung</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Temperatur-Drosselrate</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Pieplautstärke</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>IMU-Abtastrate</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Auto-Umkehr aktiv</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Umkehrverzögerung</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Beschleunigungsachse</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Gyroskop aktiv</translation>
    </message>
    <message>
        <source>Autoset IMU axis</source>
        <translation>IMU-Achse erkennen</translation>
    </message>
    <message>
        <source>Calibrate IMU</source>
        <translation>IMU kalibrieren</translation>
    </message>
    <message>
        <source>Gryroscope Settings:</source>
        <translation>Gyroskopeinstellungen:</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Gyro umkehren</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Lenkempfindlichkeit</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Gyro-Achse</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>PID K</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>PID I</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>PID I-Limit</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>Set PID defaults</source>
        <translation>PID zurücksetzen</translation>
    </message>
    <message>
        <source>The temperature at which the ESC will start reducing its current output</source>
        <translation>Die Temperatur, ab der der ESC beginnt, seinen Ausgangsstrom zu reduzieren</translation>
    </message>
    <message>
        <source>The gain setting used to estimate the driver tempereture - probably don&apos;t mess with this!</source>
        <translation>Die Verstärkung, mit der die Temperatur des Treibers geschätzt wird – besser nicht verändern!</translation>
    </message>
    <message>
        <source>The rate at which the maximum current is reduced when over the max tempereture</source>
        <translation>Die Rate, mit der der maximale Strom oberhalb der Höchsttemperatur reduziert wird</translation>
    </message>
    <message>
        <source>The volume of the ESC beeps</source>
        <translation>Die Lautstärke der Pieptöne des ESC</translation>
    </message>
    <message>
        <source>the sample rate of the IMU - probably don&apos;t mess with this!</source>
        <translation>Die Abtastrate der IMU – besser nicht verändern!</translation>
    </message>
    <message>
        <source>Enable / disable the automatic invert feature of the IMU</source>
        <translation>Die automatische Umkehrfunktion der IMU ein-/ausschalten</translation>
    </message>
    <message>
        <source>the delay of the auto invert feature (1 = maximum, 0 = minimum)</source>
        <translation>Die Verzögerung der Auto-Umkehr (1 = Maximum, 0 = Minimum)</translation>
    </message>
    <message>
        <source>the accelerometer axis to use to detect inversion</source>
        <translation>Die Achse des Beschleunigungssensors, an der erkannt wird, dass der Roboter auf dem Kopf steht</translation>
    </message>
    <message>
        <source>Enable / disable the gyro stabilisation controller</source>
        <translation>Den Gyro-Stabilisierungsregler ein-/ausschalten</translation>
    </message>
    <message>
        <source>Auto-detect the axis to use for the IMU features</source>
        <translation>Die Achse für die IMU-Funktionen automatisch erkennen</translation>
    </message>
    <message>
        <source>Automatically calibrate the zero-offset for the gyroscope</source>
        <translation>Den Nullpunkt-Offset des Gyroskops automatisch kalibrieren</translation>
    </message>
    <message>
        <source>Inverts the gyro reading - swap if your robot spins wildly out of control</source>
        <translation>Kehrt den Gyro-Messwert um – ändern, wenn sich Ihr Roboter unkontrolliert im Kreis dreht</translation>
    </message>
    <message>
        <source>The turning sensitivity modifyer for the gyro</source>
        <translation>Der Faktor für die Lenkempfindlichkeit des Gyros</translation>
    </message>
    <message>
        <source>The axis of the IMU to use for gyro readings</source>
        <translation>Die IMU-Achse für die Gyro-Messwerte</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - proportional gain</source>
        <translation>Gyro-Stabilisierungsregler – Proportionalverstärkung</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral gain</source>
        <translation>Gyro-Stabilisierungsregler – Integralverstärkung</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral windup limit (probably don&apos;t mess with!)</source>
        <translation>Gyro-Stabilisierungsregler – Begrenzung des Integral-Windups (besser nicht verändern!)</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - derivitive gain</source>
        <translation>Gyro-Stabilisierungsregler – Differentialverstärkung</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - set the PID gains to default values</source>
        <translation>Gyro-Stabilisierungsregler – PID-Verstärkungen auf Standardwerte setzen</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>TorvanESC Dual V2</source>
        <translation>TorvanESC Dual V2</translation>
    </message>
    <message>
        <source>Only available in SBUS mode</source>
        <translation>Nur im SBUS-Modus verfügbar</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (weiß)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (gelb)</translation>
    </message>
    <message>
        <source>Use an SBUS channel to arm/disarm the ESC</source>
        <translation>Einen SBUS-Kanal zum Scharf-/Unscharfschalten des ESC verwenden</translation>
    </message>
    <message>
        <source>Output an SBUS channel as PPM on the yellow wire</source>
        <translation>Einen SBUS-Kanal als PPM auf dem gelben Kabel ausgeben</translation>
    </message>
    <message>
        <source>Use an SBUS channel to enable/disable the IMU features</source>
        <translation>Einen SBUS-Kanal zum Ein-/Ausschalten der IMU-Funktionen verwenden</translation>
    </message>
    <message>
        <source>SBUS </source>
        <translation>SBUS </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Links/Rechts umkehren</translation>
    </message>
    <message>
        <source>Choose the channel used for Forward-Backward</source>
        <translation>Den Kanal für Vor/Zurück wählen</translation>
    </message>
    <message>
        <source>Choose the channel used for Left-Right</source>
        <translation>Den Kanal für Links/Rechts wählen</translation>
    </message>
    <message>
        <source>Motor A control Source</source>
        <translation>Quelle Motor A</translation>
    </message>
    <message>
        <source>Motor A control Source Invert</source>
        <translation>Quelle Motor A umkehren</translation>
    </message>
    <message>
        <source>Motor B control Source</source>
        <translation>Quelle Motor B</translation>
    </message>
    <message>
        <source>Motor B control Source Invert</source>
        <translation>Quelle Motor B umkehren</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorA</source>
        <translation>Den Kanal zur Steuerung von Motor A wählen</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorB</source>
        <translation>Den Kanal zur Steuerung von Motor B wählen</translation>
    </message>
    <message>
        <source>enable onboard mixing in order to use IMU functions</source>
        <translation>Aktivieren Sie den Onboard-Mischer, um IMU-Funktionen zu nutzen</translation>
    </message>
    <message>
        <source>Adjust the sensitivity of the gyro turning</source>
        <translation>Die Empfindlichkeit der Gyro-Lenkung einstellen</translation>
    </message>
    <message>
        <source>Set the axis of the gyroscope used for stabilisation</source>
        <translation>Die Achse des Gyroskops für die Stabilisierung festlegen</translation>
    </message>
    <message>
        <source>Set the Proportional constant of the PID controller</source>
        <translation>Die Proportionalkonstante des PID-Reglers festlegen</translation>
    </message>
    <message>
        <source>Set the Intergral constant of the PID controller</source>
        <translation>Die Integralkonstante des PID-Reglers festlegen</translation>
    </message>
    <message>
        <source>Set the Intergral windup limit of the PID controller</source>
        <translation>Die Begrenzung des Integral-Windups des PID-Reglers festlegen</translation>
    </message>
    <message>
        <source>Set the Derivative constant of the PID controller</source>
        <translation>Die Differentialkonstante des PID-Reglers festlegen</translation>
    </message>
    <message>
        <source>Enable Gyroscope to use this option</source>
        <translation>Aktivieren Sie das Gyroskop, um diese Option zu nutzen</translation>
    </message>
    <message>
        <source>PPM (standard Servo)</source>
        <translation>PPM (Standard-Servo)</translation>
    </message>
    <message>
        <source>SBUS inverted (FrSky)</source>
        <translation>SBUS invertiert (FrSky)</translation>
    </message>
    <message>
        <source>SBUS normal (Futaba)</source>
        <translation>SBUS normal (Futaba)</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>ESC found on %1</source>
        <translation>ESC an %1 gefunden</translation>
    </message>
    <message>
        <source>Nothing found on %1</source>
        <translation>Nichts gefunden an %1</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Verbindung mit %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>ESC on %1 has incompatible firmware (version %2)</source>
        <translation>ESC an %1 hat inkompatible Firmware (Version %2)</translation>
    </message>
    <message>
        <source>Keyboard driving: arrows drive, Space stops</source>
        <translation>Tastatursteuerung: Pfeiltasten fahren, Leertaste stoppt</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>vorwärts</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>rückwärts</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Keyboard driving: %1 at %2 %, Space stops</source>
        <translation>Tastatursteuerung: %1 mit %2 %, Leertaste stoppt</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Getrennt von %1</translation>
    </message>
    <message>
        <source>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</source>
        <translation>Verbindung zum ESC an %1 verloren: Der Adapter wurde abgezogen oder seine Stromversorgung ist ausgefallen. Das Programm verbindet sich erneut, sobald er wieder da ist.</translation>
    </message>
    <message>
        <source>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</source>
        <translation>%1 ist verschwunden, während das Programm dort nach dem ESC suchte: Der Adapter wurde abgezogen oder seine Stromversorgung ist ausgefallen.</translation>
    </message>
    <message>
        <source>No ESC connected</source>
        <translation>Kein ESC verbunden</translation>
    </message>
    <message>
        <source>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</source>
        <translation>Es ist kein ESC verbunden, daher wurde nichts gesendet. Verbinden Sie den ESC und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Found the ESC again on %1: your changes are kept in the form, not yet written.</source>
        <translation>ESC an %1 wiedergefunden: Ihre Änderungen bleiben im Formular erhalten, noch nicht geschrieben.</translation>
    </message>
    <message>
        <source>The ESC and the form differ in: %1</source>
        <translation>ESC und Formular unterscheiden sich in: %1</translation>
    </message>
    <message>
        <source>The ESC changed %1; the form shows its new values</source>
        <translation>Der ESC hat %1 geändert; das Formular zeigt die neuen Werte</translation>
    </message>
    <message>
        <source>, but keeps your unsaved changes to %1</source>
        <translation>, behält aber Ihre ungespeicherten Änderungen an %1</translation>
    </message>
    <message>
        <source>, replacing your unsaved changes to %1</source>
        <translation>, wobei Ihre ungespeicherten Änderungen an %1 ersetzt werden</translation>
    </message>
    <message>
        <source>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</source>
        <translation>Der ESC meldete %1 als %2, was das Formular nicht anzeigen kann; der Wert bleibt so, wie der ESC ihn gesendet hat, bis Sie ihn ändern.</translation>
    </message>
    <message>
        <source>Changes reverted: the form shows the ESC&apos;s settings.</source>
        <translation>Änderungen verworfen: Das Formular zeigt die Einstellungen des ESC.</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Mit ESC vergleichen</translation>
    </message>
    <message>
        <source>The form holds the ESC&apos;s settings: nothing is changed.</source>
        <translation>Das Formular enthält die Einstellungen des ESC: Es gibt keine Änderungen.</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for forwards-backwards control:</source>
        <translation>Wählen Sie den PPM-Kanal für die Vor/Zurück-Steuerung:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for left-right control:</source>
        <translation>Wählen Sie den PPM-Kanal für die Links/Rechts-Steuerung:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor A control:</source>
        <translation>Wählen Sie den PPM-Kanal für die Steuerung von Motor A:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor B control:</source>
        <translation>Wählen Sie den PPM-Kanal für die Steuerung von Motor B:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for forwards-backwards control:</source>
        <translation>Wählen Sie den SBUS-Kanal für die Vor/Zurück-Steuerung:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for left-right control:</source>
        <translation>Wählen Sie den SBUS-Kanal für die Links/Rechts-Steuerung:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor A control:</source>
        <translation>Wählen Sie den SBUS-Kanal für die Steuerung von Motor A:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor B control:</source>
        <translation>Wählen Sie den SBUS-Kanal für die Steuerung von Motor B:</translation>
    </message>
    <message>
        <source>Forward/Back</source>
        <translation>Vor/Zurück</translation>
    </message>
    <message>
        <source>Motor A</source>
        <translation>Motor A</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Links/Rechts</translation>
    </message>
    <message>
        <source>Motor B</source>
        <translation>Motor B</translation>
    </message>
    <message>
        <source>Aux output</source>
        <translation>Aux-Ausgang</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Unscharfschalten</translation>
    </message>
    <message>
        <source>IMU disable</source>
        <translation>IMU-Abschaltung</translation>
    </message>
    <message>
        <source>Setup Wizard — Receiver (1 of 3)</source>
        <translation>Setup-Assistent — Empfänger (1 von 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — Motors (2 of 3)</source>
        <translation>Setup-Assistent — Motoren (2 von 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — IMU (3 of 3)</source>
        <translation>Setup-Assistent — IMU (3 von 3)</translation>
    </message>
    <message>
        <source>Welcome to the Torvan Dual esc setup wizard!

This wizard will guide you through setting up your ESC.</source>
        <translation>Willkommen beim Setup-Assistenten für den Torvan Dual ESC!

Dieser Assistent führt Sie durch die Einrichtung Ihres ESC.</translation>
    </message>
    <message>
        <source>Would you like to configfure the reciever (RX) settings?</source>
        <translation>Möchten Sie die Empfängereinstellungen (RX) konfigurieren?</translation>
    </message>
    <message>
        <source>Would you like to configfure the motors?</source>
        <translation>Möchten Sie die Motoren konfigurieren?</translation>
    </message>
    <message>
        <source>Would you like to configfure any IMU functions?</source>
        <translation>Möchten Sie IMU-Funktionen konfigurieren?</translation>
    </message>
    <message>
        <source>Setup wizard cancelled.

Put back the settings from before the wizard?</source>
        <translation>Setup-Assistent abgebrochen.

Die Einstellungen von vor dem Assistenten wiederherstellen?</translation>
    </message>
    <message>
        <source>The wizard has written some of its changes to the ESC: they are written back as they were.</source>
        <translation>Der Assistent hat bereits einige seiner Änderungen auf den ESC geschrieben: Die vorherigen Werte werden zurückgeschrieben.</translation>
    </message>
    <message>
        <source>The wizard&apos;s changes are only in the form: they are undone.</source>
        <translation>Die Änderungen des Assistenten befinden sich nur im Formular und werden rückgängig gemacht.</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Keep the changes</source>
        <translation>Änderungen behalten</translation>
    </message>
    <message>
        <source>Setup wizard cancelled: the settings from before it are written back.</source>
        <translation>Setup-Assistent abgebrochen: Die Einstellungen von vorher wurden zurückgeschrieben.</translation>
    </message>
    <message>
        <source>Setup wizard: no setting changed.</source>
        <translation>Setup-Assistent: keine Einstellung geändert.</translation>
    </message>
    <message>
        <source>Setup wizard changed %1</source>
        <translation>Setup-Assistent änderte %1</translation>
    </message>
    <message>
        <source>Setup wizard is complete!</source>
        <translation>Der Setup-Assistent ist abgeschlossen!</translation>
    </message>
    <message>
        <source>No setting changed.</source>
        <translation>Keine Einstellung geändert.</translation>
    </message>
    <message>
        <source>Changed on the ESC:</source>
        <translation>Auf dem ESC geändert:</translation>
    </message>
    <message>
        <source>Channel %1 is already used for %2. Use it for %3 too?</source>
        <translation>Kanal %1 wird bereits für %2 verwendet. Auch für %3 verwenden?</translation>
    </message>
    <message>
        <source>Choose again</source>
        <translation>Neu wählen</translation>
    </message>
    <message>
        <source>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</source>
        <translation>Möchten Sie einen SBUS-Kanal zum Abschalten der IMU-Funktionen verwenden?

(Mit einem SBUS-Kanal lassen sich die IMU-Funktionen aus der Ferne abschalten)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to remotely disable IMU functions:</source>
        <translation>Wählen Sie den SBUS-Kanal zum Abschalten der IMU-Funktionen aus der Ferne:</translation>
    </message>
    <message>
        <source>Would you like to Use the built-in signal mixing?

(Note: built in mixing is required if you want to use the IMU functions later)</source>
        <translation>Möchten Sie den eingebauten Signalmischer verwenden?

(Hinweis: Der eingebaute Mischer ist erforderlich, wenn Sie später die IMU-Funktionen nutzen möchten)</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS Aux-output function?

(one SBUS channel can be chosen to output on the yellow wire
to control a PPM device e.g. servo or brushless ESC)</source>
        <translation>Möchten Sie die SBUS-Aux-Ausgangsfunktion verwenden?

(Ein SBUS-Kanal kann auf dem gelben Kabel ausgegeben werden,
um ein PPM-Gerät zu steuern, z. B. ein Servo oder einen Brushless-ESC)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to output on the yellow wire</source>
        <translation>Wählen Sie den SBUS-Kanal für die Ausgabe auf dem gelben Kabel:</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</source>
        <translation>Möchten Sie die SBUS-Unscharfschaltfunktion verwenden?

(Mit einem SBUS-Kanal lassen sich Antrieb &amp; Aux-Gerät aus der Ferne scharf/unscharf schalten)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for arming / disarming:</source>
        <translation>Wählen Sie den SBUS-Kanal zum Scharf-/Unscharfschalten:</translation>
    </message>
    <message>
        <source>What signal type are you using?</source>
        <translation>Welchen Signaltyp verwenden Sie?</translation>
    </message>
    <message>
        <source>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</source>
        <translation>Stellen Sie Ihren Roboter zuerst auf einen Ständer (sodass die Räder den Boden nicht berühren). Achten Sie darauf, dass er stabil steht.</translation>
    </message>
    <message>
        <source>What current limit would you like to use for your motors?
<byte value="xd"/>Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S)!</source>
        <translation>Welche Strombegrenzung möchten Sie für Ihre Motoren verwenden?
Prüfen Sie unbedingt, welche Grenze für Ihre Motoren geeignet ist (besonders bei Betrieb mit Überspannung (über 4S))!</translation>
    </message>
    <message>
        <source>Spin the wheels</source>
        <translation>Räder drehen</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</source>
        <translation>ACHTUNG: Der Roboter dreht jetzt seine Räder. Beide Räder sollten sich vorwärts drehen, bitte beobachten Sie ihn genau...</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards. 
<byte value="xd"/> please watch it closely...</source>
        <translation>ACHTUNG: Der Roboter versucht jetzt, nach rechts zu drehen – der rechte Motor sollte rückwärts und der linke Motor vorwärts drehen.
Bitte beobachten Sie ihn genau...</translation>
    </message>
    <message>
        <source>The wheels start to spin in a moment…</source>
        <translation>Die Räder beginnen gleich, sich zu drehen…</translation>
    </message>
    <message>
        <source>Did both motors spin forwards?</source>
        <translation>Haben sich beide Motoren vorwärts gedreht?</translation>
    </message>
    <message>
        <source>tick the motors that need to be inverted</source>
        <translation>Markieren Sie die Motoren, die umgekehrt werden müssen</translation>
    </message>
    <message>
        <source>Did the robot try to turn right (Right motor went backward, left motor went forward)?</source>
        <translation>Hat der Roboter versucht, nach rechts zu drehen (rechter Motor rückwärts, linker Motor vorwärts)?</translation>
    </message>
    <message>
        <source>Swap left and right</source>
        <translation>Seiten tauschen</translation>
    </message>
    <message>
        <source>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</source>
        <translation>Links und rechts sind jetzt getauscht: „Seiten tauschen“ ist eingeschaltet, die linke Seite wird also vom rechten Kanal gesteuert und die rechte vom linken.</translation>
    </message>
    <message>
        <source>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</source>
        <translation>Links und rechts sind wieder wie vorher: „Seiten tauschen“ ist ausgeschaltet.</translation>
    </message>
    <message>
        <source>Ready to try again...</source>
        <translation>Bereit für einen neuen Versuch...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</source>
        <translation>Um die IMU zu nutzen, muss der ESC fest im Roboter montiert sein (z. B. mit Kabelbindern befestigt / festgeklemmt).

Der ESC muss sich in seiner endgültigen Position befinden, bevor Sie mit dieser Kalibrierung beginnen.

Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Mixing is currently disabled, IMU settings will have no effect!</source>
        <translation>Der Mischer ist derzeit deaktiviert, IMU-Einstellungen haben keine Wirkung!</translation>
    </message>
    <message>
        <source>The ESC will automatically calibrate its IMU. 

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</source>
        <translation>Der ESC kalibriert seine IMU automatisch.

Stellen Sie Ihren Roboter zuerst auf einen Ständer (sodass die Räder den Boden nicht berühren). Achten Sie darauf, dass er stabil steht.

Der Roboter muss richtig herum stehen.</translation>
    </message>
    <message>
        <source>Waiting for the ESC to detect its IMU axes…</source>
        <translation>Warten, bis der ESC seine IMU-Achsen erkannt hat…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate IMU axis. Wizard will now exit...</source>
        <translation>Fehler: Die IMU-Achse konnte nicht automatisch kalibriert werden. Der Assistent wird jetzt beendet...</translation>
    </message>
    <message>
        <source>Waiting for the ESC to calibrate its IMU…</source>
        <translation>Warten, bis der ESC seine IMU kalibriert hat…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...</source>
        <translation>Fehler: Der Gyro-Offset konnte nicht automatisch kalibriert werden. Der Assistent wird jetzt beendet...</translation>
    </message>
    <message>
        <source>Would you like to use the auto invert?

(The esc will detect if the robot is upside down and automatically reverse the controls)</source>
        <translation>Möchten Sie die Auto-Umkehr verwenden?

(Der ESC erkennt, wenn der Roboter auf dem Kopf steht, und kehrt die Steuerung automatisch um)</translation>
    </message>
    <message>
        <source>Would you like to use the gyroscope?

(the ESC will use data from the IMU to automatically adjust the speed of left &amp; right motors

this can significantly improve drivability)</source>
        <translation>Möchten Sie das Gyroskop verwenden?

(Der ESC nutzt Daten der IMU, um die Geschwindigkeit des linken &amp; rechten Motors automatisch anzupassen.

Das kann das Fahrverhalten deutlich verbessern.)</translation>
    </message>
    <message>
        <source>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</source>
        <translation>Möchten Sie die Standard-PID-Parameter des Gyroskops setzen?

(Die Gyro-Stabilisierung verwendet einen PID-Algorithmus; klicken Sie im Zweifel auf Ja)</translation>
    </message>
    <message>
        <source>Waiting for the ESC to set its gyro PID defaults…</source>
        <translation>Warten, bis der ESC seine Gyro-PID-Standardwerte gesetzt hat…</translation>
    </message>
    <message>
        <source>ERROR unable set gyro PID defaults. 

Recommend resetting these manually!

Wizard will now exit...</source>
        <translation>Fehler: Die Gyro-PID-Standardwerte konnten nicht gesetzt werden.

Es wird empfohlen, sie manuell zurückzusetzen!

Der Assistent wird jetzt beendet...</translation>
    </message>
    <message>
        <source>Testing %1</source>
        <translation>%1 wird getestet</translation>
    </message>
    <message>
        <source>Searching for device on %1</source>
        <translation>Suche nach Gerät an %1</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Searching %1 (%2 of %3)…</source>
        <translation>Durchsuche %1 (%2 von %3)…</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>Der ESC hat nicht bestätigt. Prüfen Sie, ob er mit Strom versorgt wird und ob der Port zum ESC gehört, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Writing settings… attempt %1 of %2</source>
        <translation>Einstellungen werden geschrieben… Versuch %1 von %2</translation>
    </message>
    <message>
        <source>Write settings: the ESC did not acknowledge; the settings are not saved.</source>
        <translation>Einstellungen schreiben: Der ESC hat nicht bestätigt; die Einstellungen sind nicht gespeichert.</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>Einstellungen schreiben</translation>
    </message>
    <message>
        <source>ERROR settings write failed...</source>
        <translation>Fehler: Das Schreiben der Einstellungen ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The ESC acknowledged the last write late: those settings are saved.</source>
        <translation>Der ESC hat den letzten Schreibvorgang verspätet bestätigt: Diese Einstellungen sind gespeichert.</translation>
    </message>
    <message>
        <source>Unsaved settings before connecting</source>
        <translation>Ungespeicherte Einstellungen vor dem Verbinden</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them before connecting?</source>
        <translation>Sie haben ungespeicherte Einstellungen. Vor dem Verbinden speichern?</translation>
    </message>
    <message>
        <source>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</source>
        <translation>Sie haben ungespeicherte Einstellungen. Der Assistent schreibt das gesamte Formular auf den ESC: Möchten Sie Ihre Änderungen zuerst speichern oder verwerfen?</translation>
    </message>
    <message>
        <source>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</source>
        <translation>Werkseinstellungen des ESC wiederherstellen? Ihre aktuellen Einstellungen auf dem ESC werden ersetzt.</translation>
    </message>
    <message>
        <source>Your unsaved changes will be discarded too.</source>
        <translation>Ihre ungespeicherten Änderungen werden ebenfalls verworfen.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Waiting for the ESC to restore its defaults…</source>
        <translation>Warten, bis der ESC seine Standardwerte wiederhergestellt hat…</translation>
    </message>
    <message>
        <source>Place the robot on a flat, level surface and keep it still, then press Calibrate.</source>
        <translation>Stellen Sie den Roboter auf eine ebene, waagerechte Fläche und halten Sie ihn ruhig; klicken Sie dann auf „Kalibrieren“.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Unsaved settings</source>
        <translation>Ungespeicherte Einstellungen</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them now?</source>
        <translation>Sie haben ungespeicherte Einstellungen. Jetzt speichern?</translation>
    </message>
    <message>
        <source>the ESC did not acknowledge the command; nothing was changed.</source>
        <translation>Der ESC hat den Befehl nicht bestätigt; es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>Der ESC hat „%1“ nicht bestätigt: Es wurde nichts geändert.
Prüfen Sie, ob er mit Strom versorgt wird und ob der Port zum ESC gehört, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Reading the ESC&apos;s settings…</source>
        <translation>Einstellungen des ESC werden gelesen…</translation>
    </message>
    <message>
        <source>The ESC did not send its settings back after the command: the form keeps what it had.</source>
        <translation>Der ESC hat nach dem Befehl seine Einstellungen nicht zurückgesendet: Das Formular behält seine bisherigen Werte.</translation>
    </message>
    <message>
        <source>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</source>
        <translation>Der ESC hat „%1“ bestätigt, aber seine Einstellungen nicht zurückgesendet; das Formular zeigt daher weiterhin die vorherigen Einstellungen.
Verbinden Sie sich erneut, um zu lesen, was der ESC jetzt enthält.</translation>
    </message>
</context>
<context>
    <name>PortOpenAdvice</name>
    <message>
        <source>it belongs to the group &quot;root&quot;</source>
        <translation>er gehört der Gruppe „root“</translation>
    </message>
    <message>
        <source>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</source>
        <translation>Ihr Benutzer darf %1 nicht verwenden, und der Beitritt zu einer Gruppe würde nicht helfen: %2. Bitten Sie den Administrator um Zugriff oder fügen Sie eine udev-Regel hinzu, die den Port der Gruppe %3 zuweist (Ihr Benutzer muss ihr angehören), zum Beispiel die Zeile SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules; ziehen Sie dann den Adapter ab und stecken Sie ihn wieder ein.</translation>
    </message>
    <message>
        <source>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</source>
        <translation>Ein anderes Programm hat %1 geöffnet, etwa ein Modem-Manager oder ein Braillezeilen-Treiber: Schließen Sie dieses Programm oder beenden Sie seinen Dienst und verbinden Sie sich dann erneut.</translation>
    </message>
    <message>
        <source>%1 is held by process %2: close that program, then connect again.</source>
        <translation>%1 wird von Prozess %2 belegt: Schließen Sie dieses Programm und verbinden Sie sich dann erneut.</translation>
    </message>
    <message>
        <source>Reason: %1. </source>
        <translation>Grund: %1. </translation>
    </message>
    <message>
        <source>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</source>
        <translation>Ihr Benutzer ist in der Gruppe „%1“, der %2 gehört, aber diese Anmeldung begann, bevor er hinzugefügt wurde: Melden Sie sich ab und wieder an.</translation>
    </message>
    <message>
        <source>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>Ihr Benutzer darf %2 nicht verwenden: Fügen Sie ihn der Gruppe „%1“ hinzu, der der Port gehört (sudo usermod -aG %1 $USER), und melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</source>
        <translation>Der Port ist verschwunden: Prüfen Sie das Kabel und %1. Unter Debian und Ubuntu beansprucht der Braillezeilen-Treiber brltty oft USB-Seriell-Adapter und entfernt deren Port: Entfernen Sie ihn (sudo apt remove brltty) oder deaktivieren Sie seine udev-Regeln und stecken Sie den Adapter dann wieder ein.</translation>
    </message>
    <message>
        <source>press Refresh</source>
        <translation>klicken Sie dann auf Aktualisieren (⟳)</translation>
    </message>
    <message>
        <source>The port is already open in this program.</source>
        <translation>Der Port ist in diesem Programm bereits geöffnet.</translation>
    </message>
    <message>
        <source>Unplug the adapter, plug it in again and press Refresh.</source>
        <translation>Ziehen Sie den Adapter ab, stecken Sie ihn wieder ein und klicken Sie auf Aktualisieren (⟳).</translation>
    </message>
    <message>
        <source>its permissions (%1) give its group no access</source>
        <translation>seine Berechtigungen (%1) gewähren seiner Gruppe keinen Zugriff</translation>
    </message>
    <message>
        <source>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</source>
        <translation>Ein anderes Programm hat %1 geöffnet, und unter Windows kann immer nur ein Programm einen Port verwenden. Am wahrscheinlichsten ist es ein anderes Konfigurationsprogramm, ein serielles Terminal, eine Host-Software für 3D-Drucker oder eine zweite Instanz dieses Programms: Schließen Sie es und verbinden Sie sich dann erneut.</translation>
    </message>
    <message>
        <source>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</source>
        <translation>Der Port ist nicht vorhanden: Der Adapter ist nicht angeschlossen oder sein Treiber fehlt. Der Geräte-Manager sollte den Adapter unter „Anschlüsse (COM &amp; LPT)“ aufführen; wird er als unbekanntes Gerät angezeigt, installieren Sie den Treiber für seinen Chip (CP210x, CH340 oder FTDI) von der Website des Chipherstellers. Prüfen Sie das Kabel und %1.</translation>
    </message>
</context>
<context>
    <name>SettingsFields</name>
    <message>
        <source>Enable Mixing</source>
        <translation>Mischer aktiv</translation>
    </message>
    <message>
        <source>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</source>
        <translation>Der ESC mischt die beiden Steuerkanäle selbst: Kanal 1 wird zum Vor/Zurück-Befehl und Kanal 2 zum Links/Rechts-Befehl. Ohne Mischer steuert Kanal 1 Motor A und Kanal 2 Motor B. Auto-Umkehr, Gyro und „Seiten tauschen“ erfordern „Mischer aktiv“.</translation>
    </message>
    <message>
        <source>EnableButton</source>
        <translation>EnableButton</translation>
    </message>
    <message>
        <source>A flag the window offers no control for. The tool returns it to the ESC unchanged.</source>
        <translation>Ein Flag, für das das Fenster kein Bedienelement bietet. Das Programm gibt es unverändert an den ESC zurück.</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Gyroskop aktiv</translation>
    </message>
    <message>
        <source>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</source>
        <translation>Schaltet den Gyro-Stabilisierungsregler ein oder aus. Erfordert „Mischer aktiv“. Die Gyroskopeinstellungen darunter lassen sich nur ändern, solange er eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Auto-Umkehr aktiv</translation>
    </message>
    <message>
        <source>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-invert delay set it up.</source>
        <translation>Der ESC erkennt, dass der Roboter auf dem Kopf steht, und kehrt die Steuerung um. Erfordert „Mischer aktiv“. „Beschleunigungsachse“ und „Umkehrverzögerung“ stellen die Funktion ein.</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Empfängermodus:</translation>
    </message>
    <message>
        <source>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</source>
        <translation>Das Protokoll des am ESC angeschlossenen Empfängers. PPM nutzt zwei Kanäle, auf dem weißen und dem gelben Kabel; die SBUS-Modi nutzen bis zu 16 Kanäle auf dem weißen Kabel, mit invertiertem oder normalem Signal. Die Listen der Kanalquellen bieten die Kanäle des gewählten Protokolls an.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (SBUS)</source>
        <translation>Quelle Links/Rechts (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>Der SBUS-Kanal, der Steuerkanal 2 liefert: den Links/Rechts-Befehl bei aktivem Mischer, Motor B ohne Mischer. Nur SBUS-Modi; der PPM-Modus hat eine eigene Auswahl.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (SBUS)</source>
        <translation>Quelle Vor/Zurück (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>Der SBUS-Kanal, der Steuerkanal 1 liefert: den Vor/Zurück-Befehl bei aktivem Mischer, Motor A ohne Mischer. Nur SBUS-Modi; der PPM-Modus hat eine eigene Auswahl.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (PPM)</source>
        <translation>Quelle Links/Rechts (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>Der PPM-Eingang, der Steuerkanal 2 liefert: PPM 1 auf dem weißen oder PPM 2 auf dem gelben Kabel. Er ist der Links/Rechts-Befehl bei aktivem Mischer, Motor B ohne Mischer. Nur PPM-Modus; die SBUS-Modi haben eine eigene Auswahl.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (PPM)</source>
        <translation>Quelle Vor/Zurück (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>Der PPM-Eingang, der Steuerkanal 1 liefert: PPM 1 auf dem weißen oder PPM 2 auf dem gelben Kabel. Er ist der Vor/Zurück-Befehl bei aktivem Mischer, Motor A ohne Mischer. Nur PPM-Modus; die SBUS-Modi haben eine eigene Auswahl.</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Links/Rechts umkehren</translation>
    </message>
    <message>
        <source>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</source>
        <translation>Kehrt Steuerkanal 2 um: den Links/Rechts-Befehl bei aktivem Mischer, Motor B ohne Mischer.</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Vor/Zurück umkehren</translation>
    </message>
    <message>
        <source>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</source>
        <translation>Kehrt Steuerkanal 1 um: den Vor/Zurück-Befehl bei aktivem Mischer, Motor A ohne Mischer.</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Quelle Aux-Ausgang</translation>
    </message>
    <message>
        <source>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</source>
        <translation>Der SBUS-Kanal, den der ESC als PPM auf dem gelben Kabel ausgibt, zum Beispiel für ein Servo. Nur SBUS-Modi. „Aus“ schaltet den Ausgang ab.</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Quelle Unscharfschalten</translation>
    </message>
    <message>
        <source>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</source>
        <translation>Der SBUS-Kanal, der den ESC scharf und unscharf schaltet. Nur SBUS-Modi. Mit „Aus“ gibt es keinen Kanal zum Unscharfschalten.</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Quelle IMU-Abschaltung</translation>
    </message>
    <message>
        <source>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</source>
        <translation>Der SBUS-Kanal, der die IMU-Funktionen (Auto-Umkehr und Gyro) ein- und ausschaltet. Nur SBUS-Modi. Mit „Aus“ gibt es keinen Kanal, um sie zu schalten.</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Beschleunigungsachse</translation>
    </message>
    <message>
        <source>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU axis lets the ESC find it.</source>
        <translation>Die Achse des Beschleunigungssensors (0, 1 oder 2), an der der ESC für die Auto-Umkehr erkennt, dass der Roboter auf dem Kopf steht. Mit „IMU-Achse erkennen“ ermittelt der ESC sie selbst.</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Gyro-Achse</translation>
    </message>
    <message>
        <source>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU axis lets the ESC find it. Needs the gyro on.</source>
        <translation>Die IMU-Achse (0, 1 oder 2), deren Gyro-Messwert der Stabilisierungsregler verwendet. Mit „IMU-Achse erkennen“ ermittelt der ESC sie selbst. Erfordert eingeschalteten Gyro.</translation>
    </message>
    <message>
        <source>Opaque16</source>
        <translation>Opaque16</translation>
    </message>
    <message>
        <source>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</source>
        <translation>Ein Byte, dessen Bedeutung das Programm nicht kennt. Es wird unverändert an den ESC zurückgegeben.</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Gyro umkehren</translation>
    </message>
    <message>
        <source>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</source>
        <translation>Kehrt den Gyro-Messwert um. Ändern Sie dies, wenn sich der Roboter bei eingeschaltetem Gyro unkontrolliert dreht. Erfordert eingeschalteten Gyro.</translation>
    </message>
    <message>
        <source>Opaque18</source>
        <translation>Opaque18</translation>
    </message>
    <message>
        <source>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</source>
        <translation>Vier Bytes, deren Bedeutung das Programm nicht kennt. Sie werden unverändert an den ESC zurückgegeben.</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Umkehrverzögerung</translation>
    </message>
    <message>
        <source>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable auto-invert on.</source>
        <translation>Die Verzögerung der Auto-Umkehr: 1 ist die längste, der kleinste Wert die kürzeste. Wirkt nur, wenn „Auto-Umkehr aktiv“ eingeschaltet ist.</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>PID K</translation>
    </message>
    <message>
        <source>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Die Proportionalverstärkung des Gyro-Stabilisierungsreglers. Erfordert eingeschalteten Gyro. „PID zurücksetzen“ stellt die Standardwerte des ESC wieder her.</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>PID I</translation>
    </message>
    <message>
        <source>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Die Integralverstärkung des Gyro-Stabilisierungsreglers; „PID I-Limit“ begrenzt ihren Windup. Erfordert eingeschalteten Gyro. „PID zurücksetzen“ stellt die Standardwerte des ESC wieder her.</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Die Differentialverstärkung des Gyro-Stabilisierungsreglers. Erfordert eingeschalteten Gyro. „PID zurücksetzen“ stellt die Standardwerte des ESC wieder her.</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>PID I-Limit</translation>
    </message>
    <message>
        <source>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Die Begrenzung des Integral-Windups des Gyro-Stabilisierungsreglers. Erfordert eingeschalteten Gyro. „Werkseinstellungen“ stellt den Standardwert des ESC wieder her.</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Strom Motor A</translation>
    </message>
    <message>
        <source>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Die Strombegrenzung von Motor A. „Werkseinstellungen“ stellt den Standardwert des ESC wieder her.</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Strom Motor B</translation>
    </message>
    <message>
        <source>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Die Strombegrenzung von Motor B. „Werkseinstellungen“ stellt den Standardwert des ESC wieder her.</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Temperatur-Drosselstart</translation>
    </message>
    <message>
        <source>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</source>
        <translation>Die Temperatur, ab der der ESC beginnt, seinen Ausgangsstrom zu reduzieren. Oberhalb davon legt „Temperatur-Drosselrate“ fest, wie schnell der maximale Strom sinkt.</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Temperatur-Drosselrate</translation>
    </message>
    <message>
        <source>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</source>
        <translation>Die Rate, mit der der ESC seinen maximalen Strom reduziert, sobald „Temperatur-Drosselstart“ überschritten ist.</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Verstärkung Temp.-Schätzung</translation>
    </message>
    <message>
        <source>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Die Verstärkung, mit der der ESC die Temperatur seines Treibers schätzt. Nur mit gutem Grund ändern; „Werkseinstellungen“ stellt den Standardwert des ESC wieder her.</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Pieplautstärke</translation>
    </message>
    <message>
        <source>The volume of the ESC&apos;s beeps.</source>
        <translation>Die Lautstärke der Pieptöne des ESC.</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Totzone</translation>
    </message>
    <message>
        <source>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</source>
        <translation>Die Größe der Totzone der Steuerkanäle: wie weit sich ein Kanal aus der Mitte bewegen darf, bevor der ESC reagiert.</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Lenkempfindlichkeit</translation>
    </message>
    <message>
        <source>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</source>
        <translation>Der Faktor für die Lenkempfindlichkeit des Gyro-Stabilisierungsreglers. Erfordert eingeschalteten Gyro.</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Motor A umkehren</translation>
    </message>
    <message>
        <source>Reverses the direction of motor A, for a motor that turns the wrong way.</source>
        <translation>Kehrt die Drehrichtung von Motor A um, für einen Motor, der sich falsch herum dreht.</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Motor B umkehren</translation>
    </message>
    <message>
        <source>Reverses the direction of motor B, for a motor that turns the wrong way.</source>
        <translation>Kehrt die Drehrichtung von Motor B um, für einen Motor, der sich falsch herum dreht.</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Seiten tauschen</translation>
    </message>
    <message>
        <source>Swaps which channels drive the left and the right side. Needs Enable Mixing.</source>
        <translation>Vertauscht, welche Kanäle die linke und die rechte Seite steuern. Erfordert „Mischer aktiv“.</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>IMU-Abtastrate</translation>
    </message>
    <message>
        <source>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Die Abtastrate der IMU des ESC. Nur mit gutem Grund ändern; „Werkseinstellungen“ stellt den Standardwert des ESC wieder her.</translation>
    </message>
    <message>
        <source>Opaque71</source>
        <translation>Opaque71</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>ESC-Typ:</translation>
    </message>
    <message>
        <source>The model and record format of the connected ESC, as it reports them. The tool works only with type 2, shown as TorvanESC Dual V2; it never changes this byte.</source>
        <translation>Modell und Datensatzformat des angeschlossenen ESC, wie er sie meldet. Das Programm funktioniert nur mit Typ 2, angezeigt als TorvanESC Dual V2; es ändert dieses Byte nie.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (Standard-Servo)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS invertiert (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS normal (Futaba)</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (weiß)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (gelb)</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>ein oder aus</translation>
    </message>
    <message>
        <source>SBUS 1 to SBUS 16, Disable</source>
        <translation>SBUS 1 bis SBUS 16, Aus</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>, Schrittweite %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1 (nicht in der Liste)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the number %1</source>
        <translation>die Zahl %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>der Text „%1“</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</source>
        <translation>„%1“ ist größer als 1 MiB und damit zu groß für eine Einstellungsdatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid JSON: %2 at %3.</source>
        <translation>„%1“ ist kein gültiges JSON: %2 in %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</source>
        <translation>„%1“ ist keine TorvanESC-Einstellungsdatei: Die Datei enthält ein Array, kein Objekt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</source>
        <translation>„%1“ ist keine TorvanESC-Einstellungsdatei: Es fehlt „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>„%1“ ist keine TorvanESC-Einstellungsdatei: Das Format ist „%2“, nicht „%3“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</source>
        <translation>„%1“ hat kein gültiges „%2“: Es muss eine ganze Zahl ab 1 sein, nicht %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</source>
        <translation>„%1“ verwendet Version %2 des Einstellungsdateiformats, neuer als Version %3, die dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</source>
        <translation>„%1“ enthält einen unbekannten Eintrag „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</source>
        <translation>„%1“ enthält kein Objekt „%2“ und setzt daher nichts.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>eine ganze Zahl von 0 bis 255</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</source>
        <translation>In „%1“ muss „%2“ die %3 Bytes des Datensatzes in Hexadezimalschreibweise enthalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</source>
        <translation>„%1“ nennt ein unbekanntes Feld „%2“; bei Feldnamen wird Groß- und Kleinschreibung unterschieden: Meinten Sie „%3“?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;.</source>
        <translation>„%1“ nennt ein unbekanntes Feld „%2“.</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</source>
        <translation>ein Index in seine Liste oder {&quot;value&quot;: Index, &quot;text&quot;: Eintrag}</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</source>
        <translation>In „%1“ hat %2 den Wert %3, der nicht in seiner Liste steht: %4 „%5“ bis %6 „%7“.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</source>
        <translation>In „%1“ hat %2 den Wert %3, der in seiner Liste für „%4“ steht, nicht für „%5“.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</source>
        <translation>In „%1“ hat %2 den Wert %3, außerhalb dessen, was das Feld aufnehmen kann: %4 bis %5.</translation>
    </message>
    <message>
        <source>the form&apos;s range</source>
        <translation>des Formularbereichs</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>seines Bereichs</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</source>
        <translation>In „%1“ hat %2 den Wert %3, außerhalb %4 %5 bis %6.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 must be %3, not %4.</source>
        <translation>In „%1“ muss %2 %3 sein, nicht %4.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2.</source>
        <translation>Die Einstellungen können nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>ein Verzeichnis</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>eine Pipe, ein Gerät oder ein Socket</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a regular file.</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist %2, keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>„%1“ kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsHelpPane</name>
    <message>
        <source>Point at a setting, or move to it with Tab, to see what it does.</source>
        <translation>Zeigen Sie auf eine Einstellung oder wechseln Sie mit Tab zu ihr, um zu sehen, was sie bewirkt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Mögliche Werte: %3 · Wert im ESC: %4 · Wert beim Verbinden: %5</translation>
    </message>
</context>
<context>
    <name>SettingsLoadDialog</name>
    <message>
        <source>Load Settings from File</source>
        <translation>Einstellungen aus Datei laden</translation>
    </message>
    <message>
        <source>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write settings to ESC&quot;.</source>
        <translation>Diese Einstellungen in „%1“ unterscheiden sich vom Formular. Die markierten werden als Änderungen übernommen; auf den ESC wird nichts geschrieben, bis Sie „Auf ESC schreiben“ drücken.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Mit ESC vergleichen</translation>
    </message>
    <message>
        <source>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</source>
        <translation>Diese Einstellungen im Formular unterscheiden sich von denen im ESC. Markieren Sie diejenigen, die auf den Wert des ESC zurückgesetzt werden sollen; die anderen bleiben, wie sie sind, noch nicht geschrieben.</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Revert Ticked</source>
        <translation>Markierte zurücksetzen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
</context>
</TS>
