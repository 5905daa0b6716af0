<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Terugzetten naar de waarde van de ESC</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>ESC settings write OK...</source>
        <translation>ESC-instellingen succesvol geschreven...</translation>
    </message>
    <message>
        <source>Gyro PID settings returned to defaults.</source>
        <translation>Gyro-PID-instellingen teruggezet naar standaardwaarden.</translation>
    </message>
    <message>
        <source>Gyro offsets calibrated...</source>
        <translation>Gyro-offsets gekalibreerd...</translation>
    </message>
    <message>
        <source>IMU axis auto-detect complete...</source>
        <translation>Automatische detectie van de IMU-assen voltooid...</translation>
    </message>
    <message>
        <source>Gyro tracker reset...</source>
        <translation>Gyrotracker gereset...</translation>
    </message>
    <message>
        <source>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</source>
        <translation>Mogelijk een ESC gevonden, maar de firmware (versie: %1) lijkt niet compatibel met deze versie van het hulpprogramma. Als dit probleem blijft bestaan, probeer dan een andere versie van dit hulpprogramma...</translation>
    </message>
    <message>
        <source>Device manager start...</source>
        <translation>Apparaatbeheer gestart...</translation>
    </message>
    <message>
        <source>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</source>
        <translation>%1 antwoordde te laat: de instellingen van de ESC kwamen %2 s nadat het zoeken daar al was opgegeven, en zijn niet overgenomen.</translation>
    </message>
</context>
<context>
    <name>DiagramCaptions</name>
    <message>
        <source>Receiver</source>
        <translation>Ontvanger</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (white)</source>
        <translation>PPM 1 (wit)</translation>
    </message>
    <message>
        <source>PPM 2 (yellow)</source>
        <translation>PPM 2 (geel)</translation>
    </message>
    <message>
        <source>Aux out (PPM)</source>
        <translation>Aux-uitgang (PPM)</translation>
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
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>FileMenus</name>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Save Settings to File…</source>
        <translation>Instellingen opslaan in bestand…</translation>
    </message>
    <message>
        <source>Load Settings from File…</source>
        <translation>Instellingen laden uit bestand…</translation>
    </message>
    <message>
        <source>Save Console Log…</source>
        <translation>Consolelogboek opslaan…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Save Settings to File</source>
        <translation>Instellingen opslaan in bestand</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Instellingen opgeslagen in %1</translation>
    </message>
    <message>
        <source>Load Settings from File</source>
        <translation>Instellingen laden uit bestand</translation>
    </message>
    <message>
        <source>Settings not loaded: %1</source>
        <translation>Instellingen niet geladen: %1</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</source>
        <translation>De instellingen in “%1” zijn gelijk aan die van het formulier; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 instelling</translation>
    </message>
    <message>
        <source>Applied %1 from %2, not yet written to the ESC</source>
        <translation>%1 uit %2 toegepast, nog niet naar de ESC geschreven</translation>
    </message>
    <message>
        <source>Save Console Log</source>
        <translation>Consolelogboek opslaan</translation>
    </message>
    <message>
        <source>Cannot save the console log to &quot;%1&quot;: %2.</source>
        <translation>Kan het consolelogboek niet opslaan in “%1”: %2.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>%1
Versie %2, draait op Qt %3.

Een hulpprogramma voor de TorvanESC-tweekanaalsmotorregelaar: het leest, bewerkt, bewaart en schrijft de instellingen van de ESC.

Gelicentieerd onder de GNU General Public License, versie 3 of (naar uw keuze) elke latere versie (GPL-3.0-or-later). Het wordt geleverd ZONDER ENIGE GARANTIE.</translation>
    </message>
    <message>
        <source>Language: English, as written in the program</source>
        <translation>Taal: Engels, zoals in het programma geschreven</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Taal: %1</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Instellingenbestanden (*.json);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Tekstbestanden (*.txt);;Alle bestanden (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n instelling</numerusform>
            <numerusform>%n instellingen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (standaardservo)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS geïnverteerd (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS normaal (Futaba)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Write Settings to ESC</source>
        <translation>Naar ESC schrijven</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>Alles terugdraaien</translation>
    </message>
    <message>
        <source>Compare with ESC…</source>
        <translation>Vergelijken met ESC…</translation>
    </message>
    <message>
        <source>TorvanESC Companion Tool V0.2.0</source>
        <translation>TorvanESC Companion Tool V0.2.0</translation>
    </message>
    <message>
        <source>Enable Keyboard Control</source>
        <translation>Toetsenbordbesturing</translation>
    </message>
    <message>
        <source>Control speed (%)</source>
        <translation>Snelheid (%)</translation>
    </message>
    <message>
        <source>Write settings to ESC</source>
        <translation>Naar ESC schrijven</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Instelwizard</translation>
    </message>
    <message>
        <source>Drive the robot with the arrow keys while this window has focus</source>
        <translation>De robot met de pijltoetsen besturen zolang dit venster de focus heeft</translation>
    </message>
    <message>
        <source>How fast the arrow keys drive, in percent of full speed</source>
        <translation>Hoe snel de pijltoetsen rijden, in procenten van de volle snelheid</translation>
    </message>
    <message>
        <source>Write the settings in the form to the ESC and wait for it to take them</source>
        <translation>De instellingen in het formulier naar de ESC schrijven en wachten tot hij ze overneemt</translation>
    </message>
    <message>
        <source>Ask the ESC to restore its own default settings</source>
        <translation>De ESC vragen zijn eigen standaardinstellingen te herstellen</translation>
    </message>
    <message>
        <source>Set up the receiver, the motors and the IMU step by step</source>
        <translation>De ontvanger, de motoren en de IMU stap voor stap instellen</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Auto verbinden</translation>
    </message>
    <message>
        <source>Manual Connect</source>
        <translation>Handmatig verbinden</translation>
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
        <translation>Niet verbonden</translation>
    </message>
    <message>
        <source>Plug in the ESC and press Auto Connect</source>
        <translation>Sluit de ESC aan en klik op “Auto verbinden”</translation>
    </message>
    <message>
        <source>Search every serial port for the ESC and connect to it</source>
        <translation>Alle seriële poorten naar de ESC doorzoeken en ermee verbinden</translation>
    </message>
    <message>
        <source>Connect to the ESC on the port chosen in the list</source>
        <translation>Verbinden met de ESC op de poort die in de lijst is gekozen</translation>
    </message>
    <message>
        <source>The serial port for Manual Connect</source>
        <translation>De seriële poort voor “Handmatig verbinden”</translation>
    </message>
    <message>
        <source>Refresh the list of serial ports</source>
        <translation>De lijst met seriële poorten vernieuwen</translation>
    </message>
    <message>
        <source>set the current limit for motor A</source>
        <translation>De stroombegrenzing voor motor A instellen</translation>
    </message>
    <message>
        <source>Invert the direction of motor A</source>
        <translation>De draairichting van motor A omkeren</translation>
    </message>
    <message>
        <source>Swaps which channels are used for the Left / Right side drive</source>
        <translation>Wisselt welke kanalen de linker- en rechterkant aandrijven</translation>
    </message>
    <message>
        <source>The model type of the attached ESC</source>
        <translation>Het modeltype van de aangesloten ESC</translation>
    </message>
    <message>
        <source>The firmware version of the attached ESC</source>
        <translation>De firmwareversie van de aangesloten ESC</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Stroom motor A</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Motor A omkeren</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Stroom motor B</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Motor B omkeren</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Zijden wisselen</translation>
    </message>
    <message>
        <source>ESC Info:</source>
        <translation>ESC-info:</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>ESC-type:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Set the receiver mode between PPM (normal) and SBUS</source>
        <translation>De ontvangermodus instellen: PPM (standaardservo) of SBUS</translation>
    </message>
    <message>
        <source>the size of the deadzone for the control channels</source>
        <translation>De grootte van de dode zone voor de stuurkanalen</translation>
    </message>
    <message>
        <source>enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</source>
        <translation>Onboard mixer in-/uitschakelen (IMU-functies vereisen de onboard mixer)</translation>
    </message>
    <message>
        <source>Receiver Settings:</source>
        <translation>Ontvangerinstellingen:</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Ontvangermodus:</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Dode zone</translation>
    </message>
    <message>
        <source>Enable Mixing</source>
        <translation>Mixer actief</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source</source>
        <translation>Bron vooruit/achteruit</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Vooruit/achteruit omkeren</translation>
    </message>
    <message>
        <source>Left-Right Control Source</source>
        <translation>Bron links/rechts</translation>
    </message>
    <message>
        <source>Left-Right Invert</source>
        <translation>Links/rechts omkeren</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Bron aux-uitgang</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Bron disarmen</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Bron IMU-uitschakeling</translation>
    </message>
    <message>
        <source>ESC Settings:</source>
        <translation>ESC-instellingen:</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Temp.-afregelstart</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Versterking temp.-schatting</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Temp.-afregelsnelheid</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Pieptoonvolume</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>IMU-samplerate</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Auto-omkeren actief</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Omkeervertraging</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Accelerometeras</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Gyroscoop actief</translation>
    </message>
    <message>
        <source>Autoset IMU axis</source>
        <translation>IMU-as detecteren</translation>
    </message>
    <message>
        <source>Calibrate IMU</source>
        <translation>IMU kalibreren</translation>
    </message>
    <message>
        <source>Gryroscope Settings:</source>
        <translation>Gyroscoopinstellingen:</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Gyro omkeren</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Stuurgevoeligheid</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Gyro-as</translation>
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
        <translation>PID I-limiet</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>Set PID defaults</source>
        <translation>PID herstellen</translation>
    </message>
    <message>
        <source>The temperature at which the ESC will start reducing its current output</source>
        <translation>De temperatuur waarbij de ESC zijn uitgangsstroom begint te verminderen</translation>
    </message>
    <message>
        <source>The gain setting used to estimate the driver tempereture - probably don&apos;t mess with this!</source>
        <translation>De versterking waarmee de temperatuur van de driver wordt geschat – liever niet wijzigen!</translation>
    </message>
    <message>
        <source>The rate at which the maximum current is reduced when over the max tempereture</source>
        <translation>De snelheid waarmee de maximale stroom wordt verminderd boven de maximale temperatuur</translation>
    </message>
    <message>
        <source>The volume of the ESC beeps</source>
        <translation>Het volume van de pieptonen van de ESC</translation>
    </message>
    <message>
        <source>the sample rate of the IMU - probably don&apos;t mess with this!</source>
        <translation>De samplerate van de IMU – liever niet wijzigen!</translation>
    </message>
    <message>
        <source>Enable / disable the automatic invert feature of the IMU</source>
        <translation>De automatische omkeerfunctie van de IMU in-/uitschakelen</translation>
    </message>
    <message>
        <source>the delay of the auto invert feature (1 = maximum, 0 = minimum)</source>
        <translation>De vertraging van het auto-omkeren (1 = maximum, 0 = minimum)</translation>
    </message>
    <message>
        <source>the accelerometer axis to use to detect inversion</source>
        <translation>De as van de accelerometer waarmee wordt gedetecteerd dat de robot ondersteboven ligt</translation>
    </message>
    <message>
        <source>Enable / disable the gyro stabilisation controller</source>
        <translation>De gyrostabilisatieregelaar in-/uitschakelen</translation>
    </message>
    <message>
        <source>Auto-detect the axis to use for the IMU features</source>
        <translation>De as voor de IMU-functies automatisch detecteren</translation>
    </message>
    <message>
        <source>Automatically calibrate the zero-offset for the gyroscope</source>
        <translation>De nulpuntoffset van de gyroscoop automatisch kalibreren</translation>
    </message>
    <message>
        <source>Inverts the gyro reading - swap if your robot spins wildly out of control</source>
        <translation>Keert de gyrometing om – wijzig dit als uw robot onbeheerst rondtolt</translation>
    </message>
    <message>
        <source>The turning sensitivity modifyer for the gyro</source>
        <translation>De factor voor de stuurgevoeligheid van de gyro</translation>
    </message>
    <message>
        <source>The axis of the IMU to use for gyro readings</source>
        <translation>De IMU-as voor de gyrometingen</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - proportional gain</source>
        <translation>Gyrostabilisatieregelaar – proportionele versterking</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral gain</source>
        <translation>Gyrostabilisatieregelaar – integrerende versterking</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral windup limit (probably don&apos;t mess with!)</source>
        <translation>Gyrostabilisatieregelaar – begrenzing van de integrator-windup (liever niet wijzigen!)</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - derivitive gain</source>
        <translation>Gyrostabilisatieregelaar – differentiërende versterking</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - set the PID gains to default values</source>
        <translation>Gyrostabilisatieregelaar – de PID-versterkingen op standaardwaarden zetten</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Onbekend (%1)</translation>
    </message>
    <message>
        <source>TorvanESC Dual V2</source>
        <translation>TorvanESC Dual V2</translation>
    </message>
    <message>
        <source>Only available in SBUS mode</source>
        <translation>Alleen beschikbaar in SBUS-modus</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (wit)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (geel)</translation>
    </message>
    <message>
        <source>Use an SBUS channel to arm/disarm the ESC</source>
        <translation>Een SBUS-kanaal gebruiken om de ESC te armen/disarmen</translation>
    </message>
    <message>
        <source>Output an SBUS channel as PPM on the yellow wire</source>
        <translation>Een SBUS-kanaal als PPM uitvoeren op de gele draad</translation>
    </message>
    <message>
        <source>Use an SBUS channel to enable/disable the IMU features</source>
        <translation>Een SBUS-kanaal gebruiken om de IMU-functies in/uit te schakelen</translation>
    </message>
    <message>
        <source>SBUS </source>
        <translation>SBUS </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Links/rechts omkeren</translation>
    </message>
    <message>
        <source>Choose the channel used for Forward-Backward</source>
        <translation>Het kanaal voor vooruit/achteruit kiezen</translation>
    </message>
    <message>
        <source>Choose the channel used for Left-Right</source>
        <translation>Het kanaal voor links/rechts kiezen</translation>
    </message>
    <message>
        <source>Motor A control Source</source>
        <translation>Bron motor A</translation>
    </message>
    <message>
        <source>Motor A control Source Invert</source>
        <translation>Bron motor A omkeren</translation>
    </message>
    <message>
        <source>Motor B control Source</source>
        <translation>Bron motor B</translation>
    </message>
    <message>
        <source>Motor B control Source Invert</source>
        <translation>Bron motor B omkeren</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorA</source>
        <translation>Het kanaal kiezen waarmee motor A wordt aangestuurd</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorB</source>
        <translation>Het kanaal kiezen waarmee motor B wordt aangestuurd</translation>
    </message>
    <message>
        <source>enable onboard mixing in order to use IMU functions</source>
        <translation>Schakel de onboard mixer in om de IMU-functies te gebruiken</translation>
    </message>
    <message>
        <source>Adjust the sensitivity of the gyro turning</source>
        <translation>De gevoeligheid van het gyrosturen aanpassen</translation>
    </message>
    <message>
        <source>Set the axis of the gyroscope used for stabilisation</source>
        <translation>De as van de gyroscoop voor de stabilisatie instellen</translation>
    </message>
    <message>
        <source>Set the Proportional constant of the PID controller</source>
        <translation>De proportionele constante van de PID-regelaar instellen</translation>
    </message>
    <message>
        <source>Set the Intergral constant of the PID controller</source>
        <translation>De integrerende constante van de PID-regelaar instellen</translation>
    </message>
    <message>
        <source>Set the Intergral windup limit of the PID controller</source>
        <translation>De begrenzing van de integrator-windup van de PID-regelaar instellen</translation>
    </message>
    <message>
        <source>Set the Derivative constant of the PID controller</source>
        <translation>De differentiërende constante van de PID-regelaar instellen</translation>
    </message>
    <message>
        <source>Enable Gyroscope to use this option</source>
        <translation>Schakel de gyroscoop in om deze optie te gebruiken</translation>
    </message>
    <message>
        <source>PPM (standard Servo)</source>
        <translation>PPM (standaardservo)</translation>
    </message>
    <message>
        <source>SBUS inverted (FrSky)</source>
        <translation>SBUS geïnverteerd (FrSky)</translation>
    </message>
    <message>
        <source>SBUS normal (Futaba)</source>
        <translation>SBUS normaal (Futaba)</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Verbonden met %1</translation>
    </message>
    <message>
        <source>ESC found on %1</source>
        <translation>ESC gevonden op %1</translation>
    </message>
    <message>
        <source>Nothing found on %1</source>
        <translation>Niets gevonden op %1</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Verbinden met %1 mislukt</translation>
    </message>
    <message>
        <source>ESC on %1 has incompatible firmware (version %2)</source>
        <translation>ESC op %1 heeft incompatibele firmware (versie %2)</translation>
    </message>
    <message>
        <source>Keyboard driving: arrows drive, Space stops</source>
        <translation>Toetsenbordbesturing: pijltoetsen rijden, spatie stopt</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>vooruit</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>achteruit</translation>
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
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Keyboard driving: %1 at %2 %, Space stops</source>
        <translation>Toetsenbordbesturing: %1 met %2 %, spatie stopt</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Verbinding met %1 verbroken</translation>
    </message>
    <message>
        <source>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</source>
        <translation>Verbinding met de ESC op %1 verloren: de adapter is losgekoppeld of de voeding is uitgevallen. Het programma maakt opnieuw verbinding zodra hij terug is.</translation>
    </message>
    <message>
        <source>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</source>
        <translation>%1 is verdwenen terwijl het programma daar naar de ESC zocht: de adapter is losgekoppeld of de voeding is uitgevallen.</translation>
    </message>
    <message>
        <source>No ESC connected</source>
        <translation>Geen ESC verbonden</translation>
    </message>
    <message>
        <source>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</source>
        <translation>Er is geen ESC verbonden, dus er is niets verzonden. Verbind de ESC en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Found the ESC again on %1: your changes are kept in the form, not yet written.</source>
        <translation>ESC weer gevonden op %1: uw wijzigingen blijven in het formulier staan, nog niet geschreven.</translation>
    </message>
    <message>
        <source>The ESC and the form differ in: %1</source>
        <translation>De ESC en het formulier verschillen in: %1</translation>
    </message>
    <message>
        <source>The ESC changed %1; the form shows its new values</source>
        <translation>De ESC heeft %1 gewijzigd; het formulier toont de nieuwe waarden</translation>
    </message>
    <message>
        <source>, but keeps your unsaved changes to %1</source>
        <translation>, maar behoudt uw niet-opgeslagen wijzigingen aan %1</translation>
    </message>
    <message>
        <source>, replacing your unsaved changes to %1</source>
        <translation>, waarbij uw niet-opgeslagen wijzigingen aan %1 worden vervangen</translation>
    </message>
    <message>
        <source>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</source>
        <translation>De ESC meldde %1 als %2, wat het formulier niet kan weergeven; de waarde blijft zoals de ESC hem stuurde totdat u hem wijzigt.</translation>
    </message>
    <message>
        <source>Changes reverted: the form shows the ESC&apos;s settings.</source>
        <translation>Wijzigingen teruggedraaid: het formulier toont de instellingen van de ESC.</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Vergelijken met ESC</translation>
    </message>
    <message>
        <source>The form holds the ESC&apos;s settings: nothing is changed.</source>
        <translation>Het formulier bevat de instellingen van de ESC: er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for forwards-backwards control:</source>
        <translation>Selecteer het PPM-kanaal voor de besturing vooruit/achteruit:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for left-right control:</source>
        <translation>Selecteer het PPM-kanaal voor de besturing links/rechts:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor A control:</source>
        <translation>Selecteer het PPM-kanaal voor de besturing van motor A:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor B control:</source>
        <translation>Selecteer het PPM-kanaal voor de besturing van motor B:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for forwards-backwards control:</source>
        <translation>Selecteer het SBUS-kanaal voor de besturing vooruit/achteruit:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for left-right control:</source>
        <translation>Selecteer het SBUS-kanaal voor de besturing links/rechts:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor A control:</source>
        <translation>Selecteer het SBUS-kanaal voor de besturing van motor A:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor B control:</source>
        <translation>Selecteer het SBUS-kanaal voor de besturing van motor B:</translation>
    </message>
    <message>
        <source>Forward/Back</source>
        <translation>Vooruit/achteruit</translation>
    </message>
    <message>
        <source>Motor A</source>
        <translation>Motor A</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Links/rechts</translation>
    </message>
    <message>
        <source>Motor B</source>
        <translation>Motor B</translation>
    </message>
    <message>
        <source>Aux output</source>
        <translation>Aux-uitgang</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Disarmen</translation>
    </message>
    <message>
        <source>IMU disable</source>
        <translation>IMU uitschakelen</translation>
    </message>
    <message>
        <source>Setup Wizard — Receiver (1 of 3)</source>
        <translation>Instelwizard — Ontvanger (1 van 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — Motors (2 of 3)</source>
        <translation>Instelwizard — Motoren (2 van 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — IMU (3 of 3)</source>
        <translation>Instelwizard — IMU (3 van 3)</translation>
    </message>
    <message>
        <source>Welcome to the Torvan Dual esc setup wizard!

This wizard will guide you through setting up your ESC.</source>
        <translation>Welkom bij de instelwizard van de Torvan Dual ESC!

Deze wizard begeleidt u bij het instellen van uw ESC.</translation>
    </message>
    <message>
        <source>Would you like to configfure the reciever (RX) settings?</source>
        <translation>Wilt u de instellingen van de ontvanger (RX) configureren?</translation>
    </message>
    <message>
        <source>Would you like to configfure the motors?</source>
        <translation>Wilt u de motoren configureren?</translation>
    </message>
    <message>
        <source>Would you like to configfure any IMU functions?</source>
        <translation>Wilt u IMU-functies configureren?</translation>
    </message>
    <message>
        <source>Setup wizard cancelled.

Put back the settings from before the wizard?</source>
        <translation>Instelwizard geannuleerd.

De instellingen van vóór de wizard terugzetten?</translation>
    </message>
    <message>
        <source>The wizard has written some of its changes to the ESC: they are written back as they were.</source>
        <translation>De wizard heeft al een deel van zijn wijzigingen naar de ESC geschreven: de vorige waarden worden teruggeschreven.</translation>
    </message>
    <message>
        <source>The wizard&apos;s changes are only in the form: they are undone.</source>
        <translation>De wijzigingen van de wizard staan alleen in het formulier: ze worden ongedaan gemaakt.</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Keep the changes</source>
        <translation>Wijzigingen behouden</translation>
    </message>
    <message>
        <source>Setup wizard cancelled: the settings from before it are written back.</source>
        <translation>Instelwizard geannuleerd: de instellingen van ervoor zijn teruggeschreven.</translation>
    </message>
    <message>
        <source>Setup wizard: no setting changed.</source>
        <translation>Instelwizard: geen instelling gewijzigd.</translation>
    </message>
    <message>
        <source>Setup wizard changed %1</source>
        <translation>Instelwizard wijzigde %1</translation>
    </message>
    <message>
        <source>Setup wizard is complete!</source>
        <translation>De instelwizard is voltooid!</translation>
    </message>
    <message>
        <source>No setting changed.</source>
        <translation>Geen instelling gewijzigd.</translation>
    </message>
    <message>
        <source>Changed on the ESC:</source>
        <translation>Gewijzigd op de ESC:</translation>
    </message>
    <message>
        <source>Channel %1 is already used for %2. Use it for %3 too?</source>
        <translation>Kanaal %1 wordt al gebruikt voor %2. Ook voor %3 gebruiken?</translation>
    </message>
    <message>
        <source>Choose again</source>
        <translation>Opnieuw kiezen</translation>
    </message>
    <message>
        <source>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</source>
        <translation>Wilt u een SBUS-kanaal gebruiken om de IMU-functies uit te schakelen?

(Met een SBUS-kanaal kunt u de IMU-functies op afstand uitschakelen)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to remotely disable IMU functions:</source>
        <translation>Selecteer het SBUS-kanaal om de IMU-functies op afstand uit te schakelen:</translation>
    </message>
    <message>
        <source>Would you like to Use the built-in signal mixing?

(Note: built in mixing is required if you want to use the IMU functions later)</source>
        <translation>Wilt u de ingebouwde signaalmixer gebruiken?

(Let op: de ingebouwde mixer is vereist als u later de IMU-functies wilt gebruiken)</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS Aux-output function?

(one SBUS channel can be chosen to output on the yellow wire
to control a PPM device e.g. servo or brushless ESC)</source>
        <translation>Wilt u de SBUS-aux-uitgangsfunctie gebruiken?

(Er kan één SBUS-kanaal worden gekozen dat op de gele draad wordt uitgevoerd
om een PPM-apparaat aan te sturen, bijv. een servo of een brushless ESC)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to output on the yellow wire</source>
        <translation>Selecteer het SBUS-kanaal dat op de gele draad wordt uitgevoerd:</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</source>
        <translation>Wilt u de SBUS-disarmfunctie gebruiken?

(Met een SBUS-kanaal kunt u de aandrijving &amp; het aux-apparaat op afstand armen/disarmen)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for arming / disarming:</source>
        <translation>Selecteer het SBUS-kanaal voor armen/disarmen:</translation>
    </message>
    <message>
        <source>What signal type are you using?</source>
        <translation>Welk signaaltype gebruikt u?</translation>
    </message>
    <message>
        <source>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</source>
        <translation>Plaats uw robot eerst op een steun (zodat de wielen de grond niet raken). Zorg ervoor dat hij stabiel staat.</translation>
    </message>
    <message>
        <source>What current limit would you like to use for your motors?
<byte value="xd"/>Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S)!</source>
        <translation>Welke stroombegrenzing wilt u voor uw motoren gebruiken?
Controleer zeker welke begrenzing geschikt is voor uw motoren (vooral bij overspanning (boven 4S))!</translation>
    </message>
    <message>
        <source>Spin the wheels</source>
        <translation>Wielen laten draaien</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</source>
        <translation>LET OP: de robot gaat nu zijn wielen laten draaien. Beide wielen moeten vooruit draaien, houd hem goed in de gaten...</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards. 
<byte value="xd"/> please watch it closely...</source>
        <translation>LET OP: de robot gaat nu proberen naar rechts te draaien – de rechtermotor moet achteruit draaien en de linkermotor vooruit.
Houd hem goed in de gaten...</translation>
    </message>
    <message>
        <source>The wheels start to spin in a moment…</source>
        <translation>De wielen gaan zo draaien…</translation>
    </message>
    <message>
        <source>Did both motors spin forwards?</source>
        <translation>Draaiden beide motoren vooruit?</translation>
    </message>
    <message>
        <source>tick the motors that need to be inverted</source>
        <translation>Vink de motoren aan die omgekeerd moeten worden</translation>
    </message>
    <message>
        <source>Did the robot try to turn right (Right motor went backward, left motor went forward)?</source>
        <translation>Probeerde de robot naar rechts te draaien (rechtermotor achteruit, linkermotor vooruit)?</translation>
    </message>
    <message>
        <source>Swap left and right</source>
        <translation>Zijden wisselen</translation>
    </message>
    <message>
        <source>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</source>
        <translation>Links en rechts zijn nu gewisseld: “Zijden wisselen” staat aan, dus wordt de linkerkant door het rechterkanaal aangestuurd en de rechterkant door het linker.</translation>
    </message>
    <message>
        <source>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</source>
        <translation>Links en rechts zijn weer zoals eerst: “Zijden wisselen” staat uit.</translation>
    </message>
    <message>
        <source>Ready to try again...</source>
        <translation>Klaar om het opnieuw te proberen...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</source>
        <translation>Om de IMU te gebruiken, moet de ESC stevig in de robot zijn gemonteerd (bijv. met tiewraps vastgezet / vastgeklemd).

De ESC moet op zijn definitieve plaats zitten voordat u met deze kalibratie begint.

Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Mixing is currently disabled, IMU settings will have no effect!</source>
        <translation>Mixen is momenteel uitgeschakeld, IMU-instellingen hebben geen effect!</translation>
    </message>
    <message>
        <source>The ESC will automatically calibrate its IMU. 

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</source>
        <translation>De ESC kalibreert zijn IMU automatisch.

Plaats uw robot eerst op een steun (zodat de wielen de grond niet raken). Zorg ervoor dat hij stabiel staat.

De robot moet rechtop staan.</translation>
    </message>
    <message>
        <source>Waiting for the ESC to detect its IMU axes…</source>
        <translation>Wachten tot de ESC zijn IMU-assen heeft gedetecteerd…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate IMU axis. Wizard will now exit...</source>
        <translation>Fout: kan de IMU-as niet automatisch kalibreren. De wizard wordt nu afgesloten...</translation>
    </message>
    <message>
        <source>Waiting for the ESC to calibrate its IMU…</source>
        <translation>Wachten tot de ESC zijn IMU heeft gekalibreerd…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...</source>
        <translation>Fout: kan de gyro-offset niet automatisch kalibreren. De wizard wordt nu afgesloten...</translation>
    </message>
    <message>
        <source>Would you like to use the auto invert?

(The esc will detect if the robot is upside down and automatically reverse the controls)</source>
        <translation>Wilt u auto-omkeren gebruiken?

(De ESC detecteert wanneer de robot ondersteboven ligt en keert de besturing automatisch om)</translation>
    </message>
    <message>
        <source>Would you like to use the gyroscope?

(the ESC will use data from the IMU to automatically adjust the speed of left &amp; right motors

this can significantly improve drivability)</source>
        <translation>Wilt u de gyroscoop gebruiken?

(De ESC gebruikt gegevens van de IMU om de snelheid van de linker- &amp; rechtermotor automatisch aan te passen.

Dit kan het rijgedrag aanzienlijk verbeteren.)</translation>
    </message>
    <message>
        <source>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</source>
        <translation>Wilt u de standaard-PID-parameters van de gyroscoop instellen?

(De gyrostabilisatie gebruikt een PID-algoritme; klik bij twijfel op Ja)</translation>
    </message>
    <message>
        <source>Waiting for the ESC to set its gyro PID defaults…</source>
        <translation>Wachten tot de ESC zijn gyro-PID-standaardwaarden heeft ingesteld…</translation>
    </message>
    <message>
        <source>ERROR unable set gyro PID defaults. 

Recommend resetting these manually!

Wizard will now exit...</source>
        <translation>Fout: kan de gyro-PID-standaardwaarden niet instellen.

Het wordt aanbevolen ze handmatig te resetten!

De wizard wordt nu afgesloten...</translation>
    </message>
    <message>
        <source>Testing %1</source>
        <translation>%1 testen</translation>
    </message>
    <message>
        <source>Searching for device on %1</source>
        <translation>Zoeken naar apparaat op %1</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>Openen van %1 mislukt</translation>
    </message>
    <message>
        <source>Searching %1 (%2 of %3)…</source>
        <translation>%1 doorzoeken (%2 van %3)…</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>De ESC heeft niet bevestigd. Controleer of hij voeding heeft en of de poort die van de ESC is, en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>Writing settings… attempt %1 of %2</source>
        <translation>Instellingen schrijven… poging %1 van %2</translation>
    </message>
    <message>
        <source>Write settings: the ESC did not acknowledge; the settings are not saved.</source>
        <translation>Instellingen schrijven: de ESC heeft niet bevestigd; de instellingen zijn niet opgeslagen.</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>Instellingen schrijven</translation>
    </message>
    <message>
        <source>ERROR settings write failed...</source>
        <translation>Fout: het schrijven van de instellingen is mislukt.</translation>
    </message>
    <message>
        <source>The ESC acknowledged the last write late: those settings are saved.</source>
        <translation>De ESC heeft de laatste schrijfactie te laat bevestigd: die instellingen zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Unsaved settings before connecting</source>
        <translation>Niet-opgeslagen instellingen vóór verbinden</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them before connecting?</source>
        <translation>U hebt niet-opgeslagen instellingen. Opslaan voordat u verbinding maakt?</translation>
    </message>
    <message>
        <source>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</source>
        <translation>U hebt niet-opgeslagen instellingen. De wizard schrijft het hele formulier naar de ESC: wilt u uw wijzigingen eerst opslaan of ze verwerpen?</translation>
    </message>
    <message>
        <source>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</source>
        <translation>De fabrieksinstellingen van de ESC herstellen? Uw huidige instellingen op de ESC worden vervangen.</translation>
    </message>
    <message>
        <source>Your unsaved changes will be discarded too.</source>
        <translation>Uw niet-opgeslagen wijzigingen worden ook verworpen.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Waiting for the ESC to restore its defaults…</source>
        <translation>Wachten tot de ESC zijn standaardwaarden heeft hersteld…</translation>
    </message>
    <message>
        <source>Place the robot on a flat, level surface and keep it still, then press Calibrate.</source>
        <translation>Zet de robot op een vlak, waterpas oppervlak en houd hem stil; klik daarna op “Kalibreren”.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibreren</translation>
    </message>
    <message>
        <source>Unsaved settings</source>
        <translation>Niet-opgeslagen instellingen</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them now?</source>
        <translation>U hebt niet-opgeslagen instellingen. Nu opslaan?</translation>
    </message>
    <message>
        <source>the ESC did not acknowledge the command; nothing was changed.</source>
        <translation>de ESC heeft de opdracht niet bevestigd; er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>De ESC heeft “%1” niet bevestigd: er is niets gewijzigd.
Controleer of hij voeding heeft en of de poort die van de ESC is, en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>Reading the ESC&apos;s settings…</source>
        <translation>Instellingen van de ESC lezen…</translation>
    </message>
    <message>
        <source>The ESC did not send its settings back after the command: the form keeps what it had.</source>
        <translation>De ESC heeft na de opdracht zijn instellingen niet teruggestuurd: het formulier behoudt wat het had.</translation>
    </message>
    <message>
        <source>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</source>
        <translation>De ESC heeft “%1” bevestigd, maar zijn instellingen niet teruggestuurd; het formulier toont dus nog de instellingen van ervoor.
Maak opnieuw verbinding om te lezen wat de ESC nu bevat.</translation>
    </message>
</context>
<context>
    <name>PortOpenAdvice</name>
    <message>
        <source>it belongs to the group &quot;root&quot;</source>
        <translation>hij behoort tot de groep “root”</translation>
    </message>
    <message>
        <source>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</source>
        <translation>Uw gebruiker mag %1 niet gebruiken, en lid worden van een groep zou niet helpen: %2. Vraag de beheerder om toegang, of voeg een udev-regel toe die de poort aan de groep %3 geeft (uw gebruiker moet daar lid van zijn), bijvoorbeeld de regel SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules; koppel daarna de adapter los en sluit hem opnieuw aan.</translation>
    </message>
    <message>
        <source>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</source>
        <translation>Een ander programma heeft %1 geopend, zoals een modembeheerder of een stuurprogramma voor brailleleesregels: sluit dat programma of stop de bijbehorende service en maak daarna opnieuw verbinding.</translation>
    </message>
    <message>
        <source>%1 is held by process %2: close that program, then connect again.</source>
        <translation>%1 wordt bezet door proces %2: sluit dat programma en maak daarna opnieuw verbinding.</translation>
    </message>
    <message>
        <source>Reason: %1. </source>
        <translation>Reden: %1. </translation>
    </message>
    <message>
        <source>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</source>
        <translation>Uw gebruiker zit in de groep “%1” die eigenaar is van %2, maar deze aanmelding begon voordat hij werd toegevoegd: meld u af en weer aan.</translation>
    </message>
    <message>
        <source>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>Uw gebruiker mag %2 niet gebruiken: voeg hem toe aan de groep “%1” die eigenaar is van de poort (sudo usermod -aG %1 $USER), en meld u daarna af en weer aan.</translation>
    </message>
    <message>
        <source>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</source>
        <translation>De poort is verdwenen: controleer de kabel en %1. Op Debian en Ubuntu eigent brltty, het stuurprogramma voor brailleleesregels, zich vaak USB-seriële adapters toe en verwijdert hun poort: verwijder het (sudo apt remove brltty) of schakel de udev-regels ervan uit, en sluit de adapter daarna opnieuw aan.</translation>
    </message>
    <message>
        <source>press Refresh</source>
        <translation>klik daarna op Vernieuwen (⟳)</translation>
    </message>
    <message>
        <source>The port is already open in this program.</source>
        <translation>De poort is al geopend in dit programma.</translation>
    </message>
    <message>
        <source>Unplug the adapter, plug it in again and press Refresh.</source>
        <translation>Koppel de adapter los, sluit hem opnieuw aan en klik op Vernieuwen (⟳).</translation>
    </message>
    <message>
        <source>its permissions (%1) give its group no access</source>
        <translation>de rechten ervan (%1) geven de groep geen toegang</translation>
    </message>
    <message>
        <source>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</source>
        <translation>Een ander programma heeft %1 geopend, en Windows laat maar één programma tegelijk een poort gebruiken. Waarschijnlijk is het een ander configuratieprogramma, een seriële terminal, een hostprogramma voor 3D-printers of een tweede exemplaar van dit programma: sluit het en maak daarna opnieuw verbinding.</translation>
    </message>
    <message>
        <source>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</source>
        <translation>De poort is er niet: de adapter is niet aangesloten of het stuurprogramma ervan ontbreekt. Apparaatbeheer hoort de adapter te tonen onder “Poorten (COM &amp; LPT)”; staat hij er als onbekend apparaat, installeer dan het stuurprogramma voor de chip (CP210x, CH340 of FTDI) van de website van de chipfabrikant. Controleer de kabel en %1.</translation>
    </message>
</context>
<context>
    <name>SettingsFields</name>
    <message>
        <source>Enable Mixing</source>
        <translation>Mixer actief</translation>
    </message>
    <message>
        <source>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</source>
        <translation>De ESC mixt de twee stuurkanalen zelf: kanaal 1 wordt het vooruit/achteruit-commando en kanaal 2 het links/rechts-commando. Zonder mixer stuurt kanaal 1 motor A en kanaal 2 motor B. Auto-omkeren, de gyro en “Zijden wisselen” vereisen “Mixer actief”.</translation>
    </message>
    <message>
        <source>EnableButton</source>
        <translation>EnableButton</translation>
    </message>
    <message>
        <source>A flag the window offers no control for. The tool returns it to the ESC unchanged.</source>
        <translation>Een vlag waarvoor het venster geen bedieningselement biedt. Het programma geeft hem ongewijzigd terug aan de ESC.</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Gyroscoop actief</translation>
    </message>
    <message>
        <source>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</source>
        <translation>Schakelt de gyrostabilisatieregelaar in of uit. Vereist “Mixer actief”. De gyroscoopinstellingen eronder kunnen alleen worden gewijzigd zolang hij aan staat.</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Auto-omkeren actief</translation>
    </message>
    <message>
        <source>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-invert delay set it up.</source>
        <translation>De ESC detecteert dat de robot ondersteboven ligt en keert de besturing om. Vereist “Mixer actief”. “Accelerometeras” en “Omkeervertraging” stellen dit in.</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Ontvangermodus:</translation>
    </message>
    <message>
        <source>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</source>
        <translation>Het protocol van de ontvanger die op de ESC is aangesloten. PPM gebruikt twee kanalen, op de witte en de gele draad; de SBUS-modi gebruiken tot 16 kanalen op de witte draad, met een geïnverteerd of een normaal signaal. De lijsten met kanaalbronnen bieden de kanalen van het gekozen protocol.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (SBUS)</source>
        <translation>Bron links/rechts (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>Het SBUS-kanaal dat stuurkanaal 2 levert: het links/rechts-commando met de mixer aan, motor B met de mixer uit. Alleen SBUS-modi; de PPM-modus heeft een eigen keuze.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (SBUS)</source>
        <translation>Bron vooruit/achteruit (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>Het SBUS-kanaal dat stuurkanaal 1 levert: het vooruit/achteruit-commando met de mixer aan, motor A met de mixer uit. Alleen SBUS-modi; de PPM-modus heeft een eigen keuze.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (PPM)</source>
        <translation>Bron links/rechts (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>De PPM-ingang die stuurkanaal 2 levert: PPM 1 op de witte draad of PPM 2 op de gele draad. Het is het links/rechts-commando met de mixer aan, motor B met de mixer uit. Alleen PPM-modus; de SBUS-modi hebben een eigen keuze.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (PPM)</source>
        <translation>Bron vooruit/achteruit (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>De PPM-ingang die stuurkanaal 1 levert: PPM 1 op de witte draad of PPM 2 op de gele draad. Het is het vooruit/achteruit-commando met de mixer aan, motor A met de mixer uit. Alleen PPM-modus; de SBUS-modi hebben een eigen keuze.</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Links/rechts omkeren</translation>
    </message>
    <message>
        <source>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</source>
        <translation>Keert stuurkanaal 2 om: het links/rechts-commando met de mixer aan, motor B met de mixer uit.</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Vooruit/achteruit omkeren</translation>
    </message>
    <message>
        <source>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</source>
        <translation>Keert stuurkanaal 1 om: het vooruit/achteruit-commando met de mixer aan, motor A met de mixer uit.</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Bron aux-uitgang</translation>
    </message>
    <message>
        <source>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</source>
        <translation>Het SBUS-kanaal dat de ESC als PPM op de gele draad uitvoert, bijvoorbeeld voor een servo. Alleen SBUS-modi. “Uit” schakelt de uitgang uit.</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Bron disarmen</translation>
    </message>
    <message>
        <source>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</source>
        <translation>Het SBUS-kanaal dat de ESC armt en disarmt. Alleen SBUS-modi. Met “Uit” is er geen kanaal om hem te disarmen.</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Bron IMU-uitschakeling</translation>
    </message>
    <message>
        <source>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</source>
        <translation>Het SBUS-kanaal dat de IMU-functies, auto-omkeren en de gyro, in- en uitschakelt. Alleen SBUS-modi. Met “Uit” is er geen kanaal om ze te schakelen.</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Accelerometeras</translation>
    </message>
    <message>
        <source>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU axis lets the ESC find it.</source>
        <translation>De as van de accelerometer, 0, 1 of 2, waarop de ESC voor auto-omkeren detecteert dat de robot ondersteboven ligt. Met “IMU-as detecteren” zoekt de ESC hem zelf.</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Gyro-as</translation>
    </message>
    <message>
        <source>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU axis lets the ESC find it. Needs the gyro on.</source>
        <translation>De IMU-as, 0, 1 of 2, waarvan de stabilisatieregelaar de gyrometing gebruikt. Met “IMU-as detecteren” zoekt de ESC hem zelf. Vereist dat de gyro aan staat.</translation>
    </message>
    <message>
        <source>Opaque16</source>
        <translation>Opaque16</translation>
    </message>
    <message>
        <source>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</source>
        <translation>Een byte waarvan het programma de betekenis niet kent. Hij wordt ongewijzigd teruggegeven aan de ESC.</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Gyro omkeren</translation>
    </message>
    <message>
        <source>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</source>
        <translation>Keert de gyrometing om. Wijzig dit als de robot met de gyro aan onbeheerst rondtolt. Vereist dat de gyro aan staat.</translation>
    </message>
    <message>
        <source>Opaque18</source>
        <translation>Opaque18</translation>
    </message>
    <message>
        <source>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</source>
        <translation>Vier bytes waarvan het programma de betekenis niet kent. Ze worden ongewijzigd teruggegeven aan de ESC.</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Omkeervertraging</translation>
    </message>
    <message>
        <source>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable auto-invert on.</source>
        <translation>De vertraging van auto-omkeren: 1 is de langste, de kleinste waarde de kortste. Alleen gebruikt als “Auto-omkeren actief” aan staat.</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>PID K</translation>
    </message>
    <message>
        <source>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>De proportionele versterking van de gyrostabilisatieregelaar. Vereist dat de gyro aan staat. “PID herstellen” zet de eigen versterkingen van de ESC terug.</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>PID I</translation>
    </message>
    <message>
        <source>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>De integrerende versterking van de gyrostabilisatieregelaar; “PID I-limiet” begrenst de windup ervan. Vereist dat de gyro aan staat. “PID herstellen” zet de eigen versterkingen van de ESC terug.</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>De differentiërende versterking van de gyrostabilisatieregelaar. Vereist dat de gyro aan staat. “PID herstellen” zet de eigen versterkingen van de ESC terug.</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>PID I-limiet</translation>
    </message>
    <message>
        <source>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>De begrenzing van de integrator-windup van de gyrostabilisatieregelaar. Vereist dat de gyro aan staat. “Standaardwaarden” herstelt de eigen waarde van de ESC.</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Stroom motor A</translation>
    </message>
    <message>
        <source>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>De stroombegrenzing van motor A. “Standaardwaarden” herstelt de eigen waarde van de ESC.</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Stroom motor B</translation>
    </message>
    <message>
        <source>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>De stroombegrenzing van motor B. “Standaardwaarden” herstelt de eigen waarde van de ESC.</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Temp.-afregelstart</translation>
    </message>
    <message>
        <source>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</source>
        <translation>De temperatuur waarbij de ESC zijn uitgangsstroom begint te verminderen. Daarboven bepaalt “Temp.-afregelsnelheid” hoe snel de maximale stroom daalt.</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Temp.-afregelsnelheid</translation>
    </message>
    <message>
        <source>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</source>
        <translation>De snelheid waarmee de ESC zijn maximale stroom vermindert zodra hij boven de “Temp.-afregelstart” komt.</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Versterking temp.-schatting</translation>
    </message>
    <message>
        <source>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>De versterking waarmee de ESC de temperatuur van zijn driver schat. Wijzig deze alleen met een reden; “Standaardwaarden” herstelt de eigen waarde van de ESC.</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Pieptoonvolume</translation>
    </message>
    <message>
        <source>The volume of the ESC&apos;s beeps.</source>
        <translation>Het volume van de pieptonen van de ESC.</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Dode zone</translation>
    </message>
    <message>
        <source>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</source>
        <translation>De grootte van de dode zone van de stuurkanalen: hoe ver een kanaal van het midden mag bewegen voordat de ESC reageert.</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Stuurgevoeligheid</translation>
    </message>
    <message>
        <source>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</source>
        <translation>De factor voor de stuurgevoeligheid van de gyrostabilisatieregelaar. Vereist dat de gyro aan staat.</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Motor A omkeren</translation>
    </message>
    <message>
        <source>Reverses the direction of motor A, for a motor that turns the wrong way.</source>
        <translation>Keert de draairichting van motor A om, voor een motor die de verkeerde kant op draait.</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Motor B omkeren</translation>
    </message>
    <message>
        <source>Reverses the direction of motor B, for a motor that turns the wrong way.</source>
        <translation>Keert de draairichting van motor B om, voor een motor die de verkeerde kant op draait.</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Zijden wisselen</translation>
    </message>
    <message>
        <source>Swaps which channels drive the left and the right side. Needs Enable Mixing.</source>
        <translation>Wisselt welke kanalen de linker- en de rechterkant aansturen. Vereist “Mixer actief”.</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>IMU-samplerate</translation>
    </message>
    <message>
        <source>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>De samplerate van de IMU van de ESC. Wijzig deze alleen met een reden; “Standaardwaarden” herstelt de eigen waarde van de ESC.</translation>
    </message>
    <message>
        <source>Opaque71</source>
        <translation>Opaque71</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>ESC-type:</translation>
    </message>
    <message>
        <source>The model and record format of the connected ESC, as it reports them. The tool works only with type 2, shown as TorvanESC Dual V2; it never changes this byte.</source>
        <translation>Het model en het recordformaat van de aangesloten ESC, zoals hij ze meldt. Het programma werkt alleen met type 2, weergegeven als TorvanESC Dual V2; het wijzigt deze byte nooit.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (standaardservo)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS geïnverteerd (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS normaal (Futaba)</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (wit)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (geel)</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>aan of uit</translation>
    </message>
    <message>
        <source>SBUS 1 to SBUS 16, Disable</source>
        <translation>SBUS 1 t/m SBUS 16, Uit</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 t/m %2</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>, stap %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1 (niet in de lijst)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the number %1</source>
        <translation>het getal %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>de tekst “%1”</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>een array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>een object</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>regel %1, kolom %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</source>
        <translation>“%1” is groter dan 1 MiB, te groot voor een instellingenbestand.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid JSON: %2 at %3.</source>
        <translation>“%1” is geen geldige JSON: %2 op %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</source>
        <translation>“%1” is geen TorvanESC-instellingenbestand: het bevat een array, geen object.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</source>
        <translation>“%1” is geen TorvanESC-instellingenbestand: het heeft geen “%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>“%1” is geen TorvanESC-instellingenbestand: het formaat is “%2”, niet “%3”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</source>
        <translation>“%1” heeft geen geldige “%2”: dit moet een geheel getal vanaf 1 zijn, niet %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</source>
        <translation>“%1” gebruikt versie %2 van het instellingenbestandsformaat, nieuwer dan versie %3 die dit programma leest.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</source>
        <translation>“%1” bevat een onbekend item “%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</source>
        <translation>“%1” bevat geen object “%2” en stelt dus niets in.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>een geheel getal van 0 t/m 255</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</source>
        <translation>In “%1” moet “%2” de %3 bytes van het record in hexadecimale notatie zijn.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</source>
        <translation>“%1” noemt een onbekend veld “%2”; veldnamen zijn hoofdlettergevoelig: bedoelde u “%3”?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;.</source>
        <translation>“%1” noemt een onbekend veld “%2”.</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true of false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>een geheel getal</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>een getal</translation>
    </message>
    <message>
        <source>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</source>
        <translation>een index in de lijst, of {&quot;value&quot;: index, &quot;text&quot;: item}</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</source>
        <translation>In “%1” is %2 gelijk aan %3, wat niet in de lijst staat: %4 “%5” t/m %6 “%7”.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</source>
        <translation>In “%1” is %2 gelijk aan %3, wat in de lijst “%4” is, niet “%5”.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</source>
        <translation>In “%1” is %2 gelijk aan %3, buiten wat het veld kan bevatten, %4 t/m %5.</translation>
    </message>
    <message>
        <source>the form&apos;s range</source>
        <translation>het bereik van het formulier</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>het eigen bereik</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</source>
        <translation>In “%1” is %2 gelijk aan %3, buiten %4 %5 t/m %6.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 must be %3, not %4.</source>
        <translation>In “%1” moet %2 %3 zijn, niet %4.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2.</source>
        <translation>Kan de instellingen niet opslaan in “%1”: %2.</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>een pipe, een apparaat of een socket</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a regular file.</source>
        <translation>Kan “%1” niet lezen: het is %2, geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Kan “%1” niet lezen: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsHelpPane</name>
    <message>
        <source>Point at a setting, or move to it with Tab, to see what it does.</source>
        <translation>Wijs een instelling aan of ga er met Tab naartoe om te zien wat ze doet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Keuzes: %3 · In de ESC: %4 · Bij verbinden: %5</translation>
    </message>
</context>
<context>
    <name>SettingsLoadDialog</name>
    <message>
        <source>Load Settings from File</source>
        <translation>Instellingen laden uit bestand</translation>
    </message>
    <message>
        <source>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write settings to ESC&quot;.</source>
        <translation>Deze instellingen in “%1” verschillen van het formulier. De aangevinkte worden als wijzigingen toegepast; er wordt niets naar de ESC geschreven totdat u op “Naar ESC schrijven” klikt.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Huidig</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In het bestand</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Vergelijken met ESC</translation>
    </message>
    <message>
        <source>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</source>
        <translation>Deze instellingen in het formulier verschillen van wat de ESC bevat. Vink de instellingen aan die naar de waarde van de ESC moeten worden teruggezet; de andere blijven zoals ze zijn, nog niet geschreven.</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Revert Ticked</source>
        <translation>Aangevinkte terugzetten</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Instelling</translation>
    </message>
</context>
</TS>
