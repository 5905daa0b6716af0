<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Ripristina il valore dell&apos;ESC</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>ESC settings write OK...</source>
        <translation>Impostazioni ESC scritte correttamente...</translation>
    </message>
    <message>
        <source>Gyro PID settings returned to defaults.</source>
        <translation>Impostazioni PID del gyro riportate ai valori predefiniti.</translation>
    </message>
    <message>
        <source>Gyro offsets calibrated...</source>
        <translation>Offset del giroscopio calibrati...</translation>
    </message>
    <message>
        <source>IMU axis auto-detect complete...</source>
        <translation>Rilevamento automatico degli assi dell&apos;IMU completato...</translation>
    </message>
    <message>
        <source>Gyro tracker reset...</source>
        <translation>Tracker del giroscopio azzerato...</translation>
    </message>
    <message>
        <source>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</source>
        <translation>Forse è stato trovato un ESC, ma il suo firmware (versione %1) sembra incompatibile con questa versione dello strumento companion. Se il problema persiste, provare un&apos;altra versione di questo strumento companion...</translation>
    </message>
    <message>
        <source>Device manager start...</source>
        <translation>Avvio del gestore dispositivi...</translation>
    </message>
    <message>
        <source>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</source>
        <translation>%1 ha risposto troppo tardi: le impostazioni dell&apos;ESC sono arrivate %2 s dopo che la ricerca su questa porta era stata abbandonata, e non sono state accettate.</translation>
    </message>
</context>
<context>
    <name>DiagramCaptions</name>
    <message>
        <source>Receiver</source>
        <translation>Ricevente</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (white)</source>
        <translation>PPM 1 (bianco)</translation>
    </message>
    <message>
        <source>PPM 2 (yellow)</source>
        <translation>PPM 2 (giallo)</translation>
    </message>
    <message>
        <source>Aux out (PPM)</source>
        <translation>Uscita aux (PPM)</translation>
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
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>FileMenus</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Save Settings to File…</source>
        <translation>Salva impostazioni su file…</translation>
    </message>
    <message>
        <source>Load Settings from File…</source>
        <translation>Carica impostazioni da file…</translation>
    </message>
    <message>
        <source>Save Console Log…</source>
        <translation>Salva log della console…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Save Settings to File</source>
        <translation>Salva impostazioni su file</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Impostazioni salvate in %1</translation>
    </message>
    <message>
        <source>Load Settings from File</source>
        <translation>Carica impostazioni da file</translation>
    </message>
    <message>
        <source>Settings not loaded: %1</source>
        <translation>Impostazioni non caricate: %1</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</source>
        <translation>Le impostazioni in &quot;%1&quot; sono uguali a quelle del modulo; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 impostazione</translation>
    </message>
    <message>
        <source>Applied %1 from %2, not yet written to the ESC</source>
        <translation>Applicazione da %2: %1; nulla è ancora scritto sull&apos;ESC</translation>
    </message>
    <message>
        <source>Save Console Log</source>
        <translation>Salva log della console</translation>
    </message>
    <message>
        <source>Cannot save the console log to &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare il log della console in &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>%1
Versione %2, in esecuzione su Qt %3.

Uno strumento companion per il regolatore a doppio motore TorvanESC: legge, modifica, salva e scrive le impostazioni dell&apos;ESC.

Distribuito con licenza GNU General Public License, versione 3 o (a scelta) qualsiasi versione successiva (GPL-3.0-or-later). Viene fornito SENZA ALCUNA GARANZIA.</translation>
    </message>
    <message>
        <source>Language: English, as written in the program</source>
        <translation>Lingua: inglese, come scritto nel programma</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Lingua: %1</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>File di impostazioni (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n impostazione</numerusform>
            <numerusform>%n impostazioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (servo standard)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS invertito (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS normale (Futaba)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Write Settings to ESC</source>
        <translation>Scrivi sull&apos;ESC</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>Annulla modifiche</translation>
    </message>
    <message>
        <source>Compare with ESC…</source>
        <translation>Confronta con l&apos;ESC…</translation>
    </message>
    <message>
        <source>TorvanESC Companion Tool V0.2.0</source>
        <translation>Strumento companion TorvanESC V0.2.0</translation>
    </message>
    <message>
        <source>Enable Keyboard Control</source>
        <translation>Controllo da tastiera</translation>
    </message>
    <message>
        <source>Control speed (%)</source>
        <translation>Velocità tastiera (%)</translation>
    </message>
    <message>
        <source>Write settings to ESC</source>
        <translation>Scrivi sull&apos;ESC</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Drive the robot with the arrow keys while this window has focus</source>
        <translation>Guidare il robot con i tasti freccia quando questa finestra ha il focus</translation>
    </message>
    <message>
        <source>How fast the arrow keys drive, in percent of full speed</source>
        <translation>Velocità di guida con i tasti freccia, in percentuale della velocità massima</translation>
    </message>
    <message>
        <source>Write the settings in the form to the ESC and wait for it to take them</source>
        <translation>Scrivere le impostazioni del modulo sull&apos;ESC e attendere che le accetti</translation>
    </message>
    <message>
        <source>Ask the ESC to restore its own default settings</source>
        <translation>Chiedere all&apos;ESC di ripristinare le proprie impostazioni predefinite</translation>
    </message>
    <message>
        <source>Set up the receiver, the motors and the IMU step by step</source>
        <translation>Configurare ricevente, motori e IMU passo dopo passo</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Connetti auto</translation>
    </message>
    <message>
        <source>Manual Connect</source>
        <translation>Connetti manuale</translation>
    </message>
    <message>
        <source>⟳</source>
        <translation>⟳</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Plug in the ESC and press Auto Connect</source>
        <translation>Collegare l&apos;ESC e premere Connetti auto</translation>
    </message>
    <message>
        <source>Search every serial port for the ESC and connect to it</source>
        <translation>Cercare l&apos;ESC su tutte le porte seriali e connettersi</translation>
    </message>
    <message>
        <source>Connect to the ESC on the port chosen in the list</source>
        <translation>Connettersi all&apos;ESC sulla porta scelta nell&apos;elenco</translation>
    </message>
    <message>
        <source>The serial port for Manual Connect</source>
        <translation>La porta seriale per Connetti manuale</translation>
    </message>
    <message>
        <source>Refresh the list of serial ports</source>
        <translation>Aggiornare l&apos;elenco delle porte seriali</translation>
    </message>
    <message>
        <source>set the current limit for motor A</source>
        <translation>Impostare il limite di corrente del motore A</translation>
    </message>
    <message>
        <source>Invert the direction of motor A</source>
        <translation>Invertire il senso di rotazione del motore A</translation>
    </message>
    <message>
        <source>Swaps which channels are used for the Left / Right side drive</source>
        <translation>Scambia i canali usati per il lato sinistro / destro</translation>
    </message>
    <message>
        <source>The model type of the attached ESC</source>
        <translation>Il modello dell&apos;ESC collegato</translation>
    </message>
    <message>
        <source>The firmware version of the attached ESC</source>
        <translation>La versione firmware dell&apos;ESC collegato</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Corrente motore A</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Inverti motore A</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Corrente motore B</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Inverti motore B</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Scambia sx/dx</translation>
    </message>
    <message>
        <source>ESC Info:</source>
        <translation>Info ESC:</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>Tipo ESC:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>Set the receiver mode between PPM (normal) and SBUS</source>
        <translation>Impostare la modalità della ricevente: PPM (servo standard) o SBUS</translation>
    </message>
    <message>
        <source>the size of the deadzone for the control channels</source>
        <translation>L&apos;ampiezza della zona morta dei canali di comando</translation>
    </message>
    <message>
        <source>enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</source>
        <translation>Attivare / disattivare il mix integrato (le funzioni IMU richiedono il mix integrato attivo)</translation>
    </message>
    <message>
        <source>Receiver Settings:</source>
        <translation>Impostazioni ricevente:</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Modo ricevente:</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>Enable Mixing</source>
        <translation>Attiva mix</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source</source>
        <translation>Sorgente comando avanti-indietro</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Inverti avanti-indietro</translation>
    </message>
    <message>
        <source>Left-Right Control Source</source>
        <translation>Sorgente comando sinistra-destra</translation>
    </message>
    <message>
        <source>Left-Right Invert</source>
        <translation>Inverti sx-dx</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Sorgente uscita aux</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Sorgente disarmo</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Sorgente disattivazione IMU</translation>
    </message>
    <message>
        <source>ESC Settings:</source>
        <translation>Impostazioni ESC:</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Soglia limitazione termica</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Guadagno stima temperatura</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Tasso limitazione termica</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Volume bip</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Campionamento IMU</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Attiva inversione auto</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Ritardo inv. auto</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Asse accelerometro</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Attiva giroscopio</translation>
    </message>
    <message>
        <source>Autoset IMU axis</source>
        <translation>Rileva asse IMU</translation>
    </message>
    <message>
        <source>Calibrate IMU</source>
        <translation>Calibra IMU</translation>
    </message>
    <message>
        <source>Gryroscope Settings:</source>
        <translation>Impostazioni giroscopio:</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Inverti gyro</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Sensibilità sterzo</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Asse gyro</translation>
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
        <translation>Limite PID I</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>Set PID defaults</source>
        <translation>PID predefiniti</translation>
    </message>
    <message>
        <source>The temperature at which the ESC will start reducing its current output</source>
        <translation>La temperatura alla quale l&apos;ESC inizia a ridurre la corrente erogata</translation>
    </message>
    <message>
        <source>The gain setting used to estimate the driver tempereture - probably don&apos;t mess with this!</source>
        <translation>Il guadagno usato per stimare la temperatura dello stadio di potenza - meglio non toccarlo!</translation>
    </message>
    <message>
        <source>The rate at which the maximum current is reduced when over the max tempereture</source>
        <translation>La velocità con cui la corrente massima viene ridotta oltre la temperatura massima</translation>
    </message>
    <message>
        <source>The volume of the ESC beeps</source>
        <translation>Il volume dei bip dell&apos;ESC</translation>
    </message>
    <message>
        <source>the sample rate of the IMU - probably don&apos;t mess with this!</source>
        <translation>La frequenza di campionamento dell&apos;IMU - meglio non toccarla!</translation>
    </message>
    <message>
        <source>Enable / disable the automatic invert feature of the IMU</source>
        <translation>Attivare / disattivare la funzione di inversione automatica dell&apos;IMU</translation>
    </message>
    <message>
        <source>the delay of the auto invert feature (1 = maximum, 0 = minimum)</source>
        <translation>Il ritardo dell&apos;inversione automatica (1 = massimo, 0 = minimo)</translation>
    </message>
    <message>
        <source>the accelerometer axis to use to detect inversion</source>
        <translation>L&apos;asse dell&apos;accelerometro usato per rilevare il capovolgimento</translation>
    </message>
    <message>
        <source>Enable / disable the gyro stabilisation controller</source>
        <translation>Attivare / disattivare il controllore di stabilizzazione gyro</translation>
    </message>
    <message>
        <source>Auto-detect the axis to use for the IMU features</source>
        <translation>Rilevare automaticamente l&apos;asse da usare per le funzioni IMU</translation>
    </message>
    <message>
        <source>Automatically calibrate the zero-offset for the gyroscope</source>
        <translation>Calibrare automaticamente l&apos;offset di zero del giroscopio</translation>
    </message>
    <message>
        <source>Inverts the gyro reading - swap if your robot spins wildly out of control</source>
        <translation>Inverte la lettura del gyro - da cambiare se il robot gira su se stesso senza controllo</translation>
    </message>
    <message>
        <source>The turning sensitivity modifyer for the gyro</source>
        <translation>Il modificatore della sensibilità in sterzata del gyro</translation>
    </message>
    <message>
        <source>The axis of the IMU to use for gyro readings</source>
        <translation>L&apos;asse dell&apos;IMU da usare per le letture del gyro</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - proportional gain</source>
        <translation>Controllore di stabilizzazione gyro - guadagno proporzionale</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral gain</source>
        <translation>Controllore di stabilizzazione gyro - guadagno integrale</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral windup limit (probably don&apos;t mess with!)</source>
        <translation>Controllore di stabilizzazione gyro - limite anti-windup dell&apos;integrale (meglio non toccarlo!)</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - derivitive gain</source>
        <translation>Controllore di stabilizzazione gyro - guadagno derivativo</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - set the PID gains to default values</source>
        <translation>Controllore di stabilizzazione gyro - riportare i guadagni PID ai valori predefiniti</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Sconosciuto (%1)</translation>
    </message>
    <message>
        <source>TorvanESC Dual V2</source>
        <translation>TorvanESC Dual V2</translation>
    </message>
    <message>
        <source>Only available in SBUS mode</source>
        <translation>Disponibile solo in modalità SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (bianco)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (giallo)</translation>
    </message>
    <message>
        <source>Use an SBUS channel to arm/disarm the ESC</source>
        <translation>Usare un canale SBUS per armare/disarmare l&apos;ESC</translation>
    </message>
    <message>
        <source>Output an SBUS channel as PPM on the yellow wire</source>
        <translation>Emettere un canale SBUS come PPM sul filo giallo</translation>
    </message>
    <message>
        <source>Use an SBUS channel to enable/disable the IMU features</source>
        <translation>Usare un canale SBUS per attivare/disattivare le funzioni IMU</translation>
    </message>
    <message>
        <source>SBUS </source>
        <translation>SBUS </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Inverti sx-dx</translation>
    </message>
    <message>
        <source>Choose the channel used for Forward-Backward</source>
        <translation>Scegliere il canale per il comando avanti-indietro</translation>
    </message>
    <message>
        <source>Choose the channel used for Left-Right</source>
        <translation>Scegliere il canale per il comando sinistra-destra</translation>
    </message>
    <message>
        <source>Motor A control Source</source>
        <translation>Sorgente comando motore A</translation>
    </message>
    <message>
        <source>Motor A control Source Invert</source>
        <translation>Inverti comando motore A</translation>
    </message>
    <message>
        <source>Motor B control Source</source>
        <translation>Sorgente comando motore B</translation>
    </message>
    <message>
        <source>Motor B control Source Invert</source>
        <translation>Inverti comando motore B</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorA</source>
        <translation>Scegliere il canale che comanda il motore A</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorB</source>
        <translation>Scegliere il canale che comanda il motore B</translation>
    </message>
    <message>
        <source>enable onboard mixing in order to use IMU functions</source>
        <translation>Attivare il mix integrato per usare le funzioni IMU</translation>
    </message>
    <message>
        <source>Adjust the sensitivity of the gyro turning</source>
        <translation>Regolare la sensibilità in sterzata del gyro</translation>
    </message>
    <message>
        <source>Set the axis of the gyroscope used for stabilisation</source>
        <translation>Impostare l&apos;asse del giroscopio usato per la stabilizzazione</translation>
    </message>
    <message>
        <source>Set the Proportional constant of the PID controller</source>
        <translation>Impostare la costante proporzionale del controllore PID</translation>
    </message>
    <message>
        <source>Set the Intergral constant of the PID controller</source>
        <translation>Impostare la costante integrale del controllore PID</translation>
    </message>
    <message>
        <source>Set the Intergral windup limit of the PID controller</source>
        <translation>Impostare il limite anti-windup dell&apos;integrale del controllore PID</translation>
    </message>
    <message>
        <source>Set the Derivative constant of the PID controller</source>
        <translation>Impostare la costante derivativa del controllore PID</translation>
    </message>
    <message>
        <source>Enable Gyroscope to use this option</source>
        <translation>Attivare il giroscopio per usare questa opzione</translation>
    </message>
    <message>
        <source>PPM (standard Servo)</source>
        <translation>PPM (servo standard)</translation>
    </message>
    <message>
        <source>SBUS inverted (FrSky)</source>
        <translation>SBUS invertito (FrSky)</translation>
    </message>
    <message>
        <source>SBUS normal (Futaba)</source>
        <translation>SBUS normale (Futaba)</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connesso a %1</translation>
    </message>
    <message>
        <source>ESC found on %1</source>
        <translation>ESC trovato su %1</translation>
    </message>
    <message>
        <source>Nothing found on %1</source>
        <translation>Nulla trovato su %1</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Connessione a %1 non riuscita</translation>
    </message>
    <message>
        <source>ESC on %1 has incompatible firmware (version %2)</source>
        <translation>L&apos;ESC su %1 ha un firmware incompatibile (versione %2)</translation>
    </message>
    <message>
        <source>Keyboard driving: arrows drive, Space stops</source>
        <translation>Guida da tastiera: le frecce guidano, Spazio ferma</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>avanti</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>indietro</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Keyboard driving: %1 at %2 %, Space stops</source>
        <translation>Guida da tastiera: %1 al %2%, Spazio ferma</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Disconnesso da %1</translation>
    </message>
    <message>
        <source>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</source>
        <translation>ESC perso su %1: l&apos;adattatore è stato scollegato o è mancata l&apos;alimentazione. Lo strumento si riconnetterà quando tornerà disponibile.</translation>
    </message>
    <message>
        <source>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</source>
        <translation>La porta %1 è scomparsa mentre lo strumento vi cercava l&apos;ESC: l&apos;adattatore è stato scollegato o è mancata l&apos;alimentazione.</translation>
    </message>
    <message>
        <source>No ESC connected</source>
        <translation>Nessun ESC connesso</translation>
    </message>
    <message>
        <source>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</source>
        <translation>Nessun ESC è connesso, quindi non è stato inviato nulla. Collegare l&apos;ESC, quindi riprovare.</translation>
    </message>
    <message>
        <source>Found the ESC again on %1: your changes are kept in the form, not yet written.</source>
        <translation>ESC ritrovato su %1: le modifiche restano nel modulo, non ancora scritte.</translation>
    </message>
    <message>
        <source>The ESC and the form differ in: %1</source>
        <translation>L&apos;ESC e il modulo differiscono in: %1</translation>
    </message>
    <message>
        <source>The ESC changed %1; the form shows its new values</source>
        <translation>L&apos;ESC ha modificato %1; il modulo mostra i nuovi valori</translation>
    </message>
    <message>
        <source>, but keeps your unsaved changes to %1</source>
        <translation>, ma mantiene le modifiche non salvate a %1</translation>
    </message>
    <message>
        <source>, replacing your unsaved changes to %1</source>
        <translation>, sostituendo le modifiche non salvate a %1</translation>
    </message>
    <message>
        <source>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</source>
        <translation>L&apos;ESC ha riportato %1 come %2, valore che il modulo non può mostrare; viene mantenuto così come l&apos;ESC l&apos;ha inviato finché non lo si modifica.</translation>
    </message>
    <message>
        <source>Changes reverted: the form shows the ESC&apos;s settings.</source>
        <translation>Modifiche annullate: il modulo mostra le impostazioni dell&apos;ESC.</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Confronta con l&apos;ESC</translation>
    </message>
    <message>
        <source>The form holds the ESC&apos;s settings: nothing is changed.</source>
        <translation>Il modulo contiene le impostazioni dell&apos;ESC: non è cambiato nulla.</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for forwards-backwards control:</source>
        <translation>Selezionare il canale PPM per il comando avanti-indietro:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for left-right control:</source>
        <translation>Selezionare il canale PPM per il comando sinistra-destra:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor A control:</source>
        <translation>Selezionare il canale PPM per comandare il motore A:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor B control:</source>
        <translation>Selezionare il canale PPM per comandare il motore B:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for forwards-backwards control:</source>
        <translation>Selezionare il canale SBUS per il comando avanti-indietro:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for left-right control:</source>
        <translation>Selezionare il canale SBUS per il comando sinistra-destra:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor A control:</source>
        <translation>Selezionare il canale SBUS per comandare il motore A:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor B control:</source>
        <translation>Selezionare il canale SBUS per comandare il motore B:</translation>
    </message>
    <message>
        <source>Forward/Back</source>
        <translation>Avanti/indietro</translation>
    </message>
    <message>
        <source>Motor A</source>
        <translation>Motore A</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Sinistra/destra</translation>
    </message>
    <message>
        <source>Motor B</source>
        <translation>Motore B</translation>
    </message>
    <message>
        <source>Aux output</source>
        <translation>Uscita aux</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Disarmo</translation>
    </message>
    <message>
        <source>IMU disable</source>
        <translation>Disattivazione IMU</translation>
    </message>
    <message>
        <source>Setup Wizard — Receiver (1 of 3)</source>
        <translation>Assistente — Ricevente (1 di 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — Motors (2 of 3)</source>
        <translation>Assistente — Motori (2 di 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — IMU (3 of 3)</source>
        <translation>Assistente — IMU (3 di 3)</translation>
    </message>
    <message>
        <source>Welcome to the Torvan Dual esc setup wizard!

This wizard will guide you through setting up your ESC.</source>
        <translation>Benvenuti nell&apos;assistente di configurazione dell&apos;ESC Torvan Dual!

Questo assistente La guiderà nella configurazione del Suo ESC.</translation>
    </message>
    <message>
        <source>Would you like to configfure the reciever (RX) settings?</source>
        <translation>Vuole configurare le impostazioni della ricevente (RX)?</translation>
    </message>
    <message>
        <source>Would you like to configfure the motors?</source>
        <translation>Vuole configurare i motori?</translation>
    </message>
    <message>
        <source>Would you like to configfure any IMU functions?</source>
        <translation>Vuole configurare le funzioni IMU?</translation>
    </message>
    <message>
        <source>Setup wizard cancelled.

Put back the settings from before the wizard?</source>
        <translation>Assistente di configurazione annullato.

Ripristinare le impostazioni precedenti all&apos;assistente?</translation>
    </message>
    <message>
        <source>The wizard has written some of its changes to the ESC: they are written back as they were.</source>
        <translation>L&apos;assistente ha già scritto alcune delle sue modifiche sull&apos;ESC: vi vengono riscritte le impostazioni originali.</translation>
    </message>
    <message>
        <source>The wizard&apos;s changes are only in the form: they are undone.</source>
        <translation>Le modifiche dell&apos;assistente sono solo nel modulo: vengono annullate.</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Keep the changes</source>
        <translation>Mantieni modifiche</translation>
    </message>
    <message>
        <source>Setup wizard cancelled: the settings from before it are written back.</source>
        <translation>Assistente di configurazione annullato: le impostazioni precedenti sono state riscritte.</translation>
    </message>
    <message>
        <source>Setup wizard: no setting changed.</source>
        <translation>Assistente di configurazione: nessuna impostazione modificata.</translation>
    </message>
    <message>
        <source>Setup wizard changed %1</source>
        <translation>L&apos;assistente di configurazione ha modificato %1</translation>
    </message>
    <message>
        <source>Setup wizard is complete!</source>
        <translation>Configurazione completata!</translation>
    </message>
    <message>
        <source>No setting changed.</source>
        <translation>Nessuna impostazione modificata.</translation>
    </message>
    <message>
        <source>Changed on the ESC:</source>
        <translation>Modificato sull&apos;ESC:</translation>
    </message>
    <message>
        <source>Channel %1 is already used for %2. Use it for %3 too?</source>
        <translation>Il canale %1 è già usato per &quot;%2&quot;. Usarlo anche per &quot;%3&quot;?</translation>
    </message>
    <message>
        <source>Choose again</source>
        <translation>Scegli di nuovo</translation>
    </message>
    <message>
        <source>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</source>
        <translation>Vuole usare un canale SBUS per disattivare le funzioni IMU?

(Un canale SBUS può servire a disattivare a distanza le funzioni IMU)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to remotely disable IMU functions:</source>
        <translation>Selezionare il canale SBUS per disattivare a distanza le funzioni IMU:</translation>
    </message>
    <message>
        <source>Would you like to Use the built-in signal mixing?

(Note: built in mixing is required if you want to use the IMU functions later)</source>
        <translation>Vuole usare il mix integrato del segnale?

(Nota: il mix integrato è necessario se in seguito vuole usare le funzioni IMU)</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS Aux-output function?

(one SBUS channel can be chosen to output on the yellow wire
to control a PPM device e.g. servo or brushless ESC)</source>
        <translation>Vuole usare la funzione di uscita aux SBUS?

(Un canale SBUS può essere scelto per uscire sul filo giallo
e comandare un dispositivo PPM, ad es. un servo o un ESC brushless)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to output on the yellow wire</source>
        <translation>Selezionare il canale SBUS da emettere sul filo giallo:</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</source>
        <translation>Vuole usare la funzione di disarmo SBUS?

(Un canale SBUS può servire ad armare/disarmare a distanza la trazione e il dispositivo aux)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for arming / disarming:</source>
        <translation>Selezionare il canale SBUS per armare / disarmare:</translation>
    </message>
    <message>
        <source>What signal type are you using?</source>
        <translation>Che tipo di segnale usa?</translation>
    </message>
    <message>
        <source>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</source>
        <translation>Per prima cosa, appoggiare il robot su un supporto (in modo che le ruote non tocchino terra). Assicurarsi che sia stabile.</translation>
    </message>
    <message>
        <source>What current limit would you like to use for your motors?
<byte value="xd"/>Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S)!</source>
        <translation>Quale limite di corrente vuole usare per i motori?
Verificare il limite adatto ai propri motori (soprattutto se sovralimentati (oltre 4S))!</translation>
    </message>
    <message>
        <source>Spin the wheels</source>
        <translation>Avvia le ruote</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</source>
        <translation>ATTENZIONE: ora il robot farà girare le ruote. Entrambe le ruote dovrebbero girare in avanti; osservarlo attentamente...</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards. 
<byte value="xd"/> please watch it closely...</source>
        <translation>ATTENZIONE: ora il robot proverà a girare a destra - il motore destro dovrebbe girare all&apos;indietro e il motore sinistro in avanti.
Osservarlo attentamente...</translation>
    </message>
    <message>
        <source>The wheels start to spin in a moment…</source>
        <translation>Le ruote inizieranno a girare tra un attimo…</translation>
    </message>
    <message>
        <source>Did both motors spin forwards?</source>
        <translation>Entrambi i motori hanno girato in avanti?</translation>
    </message>
    <message>
        <source>tick the motors that need to be inverted</source>
        <translation>Spuntare i motori da invertire</translation>
    </message>
    <message>
        <source>Did the robot try to turn right (Right motor went backward, left motor went forward)?</source>
        <translation>Il robot ha provato a girare a destra (motore destro all&apos;indietro, motore sinistro in avanti)?</translation>
    </message>
    <message>
        <source>Swap left and right</source>
        <translation>Scambia sinistra/destra</translation>
    </message>
    <message>
        <source>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</source>
        <translation>Sinistra e destra ora sono scambiate: &quot;Scambia sx/dx&quot; è attivo, quindi il lato sinistro è comandato dal canale destro e il lato destro da quello sinistro.</translation>
    </message>
    <message>
        <source>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</source>
        <translation>Sinistra e destra sono tornate come prima: &quot;Scambia sx/dx&quot; è disattivato.</translation>
    </message>
    <message>
        <source>Ready to try again...</source>
        <translation>Pronto per riprovare...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</source>
        <translation>Per usare l&apos;IMU, l&apos;ESC deve essere fissato saldamente all&apos;interno del robot (ad es. con fascette / morsetti).

L&apos;ESC deve essere nella sua posizione definitiva prima di avviare questa calibrazione.

Vuole continuare?</translation>
    </message>
    <message>
        <source>Mixing is currently disabled, IMU settings will have no effect!</source>
        <translation>Il mix è attualmente disattivato, le impostazioni IMU non avranno alcun effetto!</translation>
    </message>
    <message>
        <source>The ESC will automatically calibrate its IMU. 

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</source>
        <translation>L&apos;ESC calibrerà automaticamente la sua IMU.

Per prima cosa, appoggiare il robot su un supporto (in modo che le ruote non tocchino terra). Assicurarsi che sia stabile.

Il robot deve essere dritto, non capovolto.</translation>
    </message>
    <message>
        <source>Waiting for the ESC to detect its IMU axes…</source>
        <translation>In attesa che l&apos;ESC rilevi gli assi della sua IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate IMU axis. Wizard will now exit...</source>
        <translation>Errore: impossibile calibrare automaticamente l&apos;asse dell&apos;IMU. L&apos;assistente ora verrà chiuso...</translation>
    </message>
    <message>
        <source>Waiting for the ESC to calibrate its IMU…</source>
        <translation>In attesa che l&apos;ESC calibri la sua IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...</source>
        <translation>Errore: impossibile calibrare automaticamente l&apos;offset del giroscopio. L&apos;assistente ora verrà chiuso...</translation>
    </message>
    <message>
        <source>Would you like to use the auto invert?

(The esc will detect if the robot is upside down and automatically reverse the controls)</source>
        <translation>Vuole usare l&apos;inversione automatica?

(L&apos;ESC rileverà se il robot è capovolto e invertirà automaticamente i comandi)</translation>
    </message>
    <message>
        <source>Would you like to use the gyroscope?

(the ESC will use data from the IMU to automatically adjust the speed of left &amp; right motors

this can significantly improve drivability)</source>
        <translation>Vuole usare il giroscopio?

(L&apos;ESC userà i dati dell&apos;IMU per regolare automaticamente la velocità dei motori sinistro e destro.

Questo può migliorare notevolmente la guidabilità.)</translation>
    </message>
    <message>
        <source>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</source>
        <translation>Vuole impostare i parametri PID predefiniti del giroscopio?

(La stabilizzazione giroscopica usa un algoritmo PID; nel dubbio, fare clic su Sì)</translation>
    </message>
    <message>
        <source>Waiting for the ESC to set its gyro PID defaults…</source>
        <translation>In attesa che l&apos;ESC imposti i valori PID predefiniti del gyro…</translation>
    </message>
    <message>
        <source>ERROR unable set gyro PID defaults. 

Recommend resetting these manually!

Wizard will now exit...</source>
        <translation>Errore: impossibile impostare i valori PID predefiniti del gyro.

Si consiglia di reimpostarli manualmente!

L&apos;assistente ora verrà chiuso...</translation>
    </message>
    <message>
        <source>Testing %1</source>
        <translation>Test di %1</translation>
    </message>
    <message>
        <source>Searching for device on %1</source>
        <translation>Ricerca del dispositivo su %1</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>Searching %1 (%2 of %3)…</source>
        <translation>Ricerca su %1 (%2 di %3)…</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>L&apos;ESC non ha confermato. Verificare che sia alimentato e che la porta sia quella dell&apos;ESC, quindi riprovare.</translation>
    </message>
    <message>
        <source>Writing settings… attempt %1 of %2</source>
        <translation>Scrittura impostazioni… tentativo %1 di %2</translation>
    </message>
    <message>
        <source>Write settings: the ESC did not acknowledge; the settings are not saved.</source>
        <translation>Scrittura impostazioni: l&apos;ESC non ha confermato; le impostazioni non sono salvate.</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>Scrittura impostazioni</translation>
    </message>
    <message>
        <source>ERROR settings write failed...</source>
        <translation>Errore: scrittura delle impostazioni non riuscita.</translation>
    </message>
    <message>
        <source>The ESC acknowledged the last write late: those settings are saved.</source>
        <translation>L&apos;ESC ha confermato in ritardo l&apos;ultima scrittura: quelle impostazioni sono salvate.</translation>
    </message>
    <message>
        <source>Unsaved settings before connecting</source>
        <translation>Impostazioni non salvate prima della connessione</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them before connecting?</source>
        <translation>Ci sono impostazioni non salvate: salvarle prima di connettersi?</translation>
    </message>
    <message>
        <source>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</source>
        <translation>Ci sono impostazioni non salvate. L&apos;assistente scrive l&apos;intero modulo sull&apos;ESC: salvare prima le modifiche o scartarle?</translation>
    </message>
    <message>
        <source>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</source>
        <translation>Ripristinare le impostazioni di fabbrica dell&apos;ESC? Le impostazioni attuali sull&apos;ESC verranno sostituite.</translation>
    </message>
    <message>
        <source>Your unsaved changes will be discarded too.</source>
        <translation>Anche le modifiche non salvate verranno scartate.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Waiting for the ESC to restore its defaults…</source>
        <translation>In attesa che l&apos;ESC ripristini le impostazioni predefinite…</translation>
    </message>
    <message>
        <source>Place the robot on a flat, level surface and keep it still, then press Calibrate.</source>
        <translation>Appoggiare il robot su una superficie piana e orizzontale e tenerlo fermo, quindi premere Calibra.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibra</translation>
    </message>
    <message>
        <source>Unsaved settings</source>
        <translation>Impostazioni non salvate</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them now?</source>
        <translation>Ci sono impostazioni non salvate: salvarle ora?</translation>
    </message>
    <message>
        <source>the ESC did not acknowledge the command; nothing was changed.</source>
        <translation>l&apos;ESC non ha confermato il comando; non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>L&apos;ESC non ha confermato &quot;%1&quot;: non è stato modificato nulla.
Verificare che sia alimentato e che la porta sia quella dell&apos;ESC, quindi riprovare.</translation>
    </message>
    <message>
        <source>Reading the ESC&apos;s settings…</source>
        <translation>Lettura delle impostazioni dell&apos;ESC…</translation>
    </message>
    <message>
        <source>The ESC did not send its settings back after the command: the form keeps what it had.</source>
        <translation>L&apos;ESC non ha rinviato le sue impostazioni dopo il comando: il modulo mantiene quelle che aveva.</translation>
    </message>
    <message>
        <source>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</source>
        <translation>L&apos;ESC ha confermato &quot;%1&quot; ma non ha rinviato le sue impostazioni, quindi il modulo mostra ancora quelle precedenti.
Riconnettersi per leggere cosa contiene ora l&apos;ESC.</translation>
    </message>
</context>
<context>
    <name>PortOpenAdvice</name>
    <message>
        <source>it belongs to the group &quot;root&quot;</source>
        <translation>appartiene al gruppo &quot;root&quot;</translation>
    </message>
    <message>
        <source>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</source>
        <translation>Il Suo utente non può usare %1, e aggiungerlo a un gruppo non servirebbe: %2. Chiedere l&apos;accesso all&apos;amministratore, oppure aggiungere una regola udev che assegni la porta al gruppo %3 (di cui il Suo utente deve far parte), ad esempio la riga SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, quindi scollegare l&apos;adattatore e ricollegarlo.</translation>
    </message>
    <message>
        <source>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</source>
        <translation>Un altro programma ha aperto %1, ad esempio un gestore di modem o un driver per display braille: chiudere quel programma o fermarne il servizio, quindi riconnettersi.</translation>
    </message>
    <message>
        <source>%1 is held by process %2: close that program, then connect again.</source>
        <translation>%1 è occupata dal processo %2: chiudere quel programma, quindi riconnettersi.</translation>
    </message>
    <message>
        <source>Reason: %1. </source>
        <translation>Motivo: %1. </translation>
    </message>
    <message>
        <source>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</source>
        <translation>Il Suo utente fa parte del gruppo &quot;%1&quot; proprietario di %2, ma questa sessione è iniziata prima che vi fosse aggiunto: uscire dalla sessione e rientrare.</translation>
    </message>
    <message>
        <source>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>Il Suo utente non può usare %2: aggiungerlo al gruppo &quot;%1&quot; proprietario della porta (sudo usermod -aG %1 $USER), quindi uscire dalla sessione e rientrare.</translation>
    </message>
    <message>
        <source>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</source>
        <translation>La porta è scomparsa: controllare il cavo, quindi %1. Su Debian e Ubuntu il driver per display braille brltty spesso si appropria degli adattatori seriali USB e ne rimuove la porta: rimuoverlo (sudo apt remove brltty) o disattivarne le regole udev, quindi ricollegare l&apos;adattatore.</translation>
    </message>
    <message>
        <source>press Refresh</source>
        <translation>premere Aggiorna</translation>
    </message>
    <message>
        <source>The port is already open in this program.</source>
        <translation>La porta è già aperta in questo programma.</translation>
    </message>
    <message>
        <source>Unplug the adapter, plug it in again and press Refresh.</source>
        <translation>Scollegare l&apos;adattatore, ricollegarlo e premere Aggiorna.</translation>
    </message>
    <message>
        <source>its permissions (%1) give its group no access</source>
        <translation>i suoi permessi (%1) non danno alcun accesso al suo gruppo</translation>
    </message>
    <message>
        <source>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</source>
        <translation>Un altro programma ha aperto %1, e Windows consente a un solo programma alla volta di usare una porta. Molto probabilmente si tratta di un altro programma di configurazione, di un terminale seriale, di un programma host per stampanti 3D o di una seconda copia di questo strumento: chiuderlo, quindi riconnettersi.</translation>
    </message>
    <message>
        <source>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</source>
        <translation>La porta non c&apos;è: l&apos;adattatore è scollegato o manca il suo driver. Gestione dispositivi dovrebbe elencare l&apos;adattatore sotto &quot;Porte (COM e LPT)&quot;; se compare come dispositivo sconosciuto, installare il driver del suo chip (CP210x, CH340 o FTDI) dal sito del produttore del chip. Controllare il cavo, quindi %1.</translation>
    </message>
</context>
<context>
    <name>SettingsFields</name>
    <message>
        <source>Enable Mixing</source>
        <translation>Attiva mix</translation>
    </message>
    <message>
        <source>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</source>
        <translation>L&apos;ESC miscela da sé i due canali di comando: il canale 1 diventa il comando avanti-indietro e il canale 2 il comando sinistra-destra. Con il mix disattivato, il canale 1 comanda il motore A e il canale 2 il motore B. Inversione automatica, gyro e &quot;Scambia sx/dx&quot; richiedono &quot;Attiva mix&quot;.</translation>
    </message>
    <message>
        <source>EnableButton</source>
        <translation>EnableButton</translation>
    </message>
    <message>
        <source>A flag the window offers no control for. The tool returns it to the ESC unchanged.</source>
        <translation>Un flag per cui la finestra non offre alcun controllo. Lo strumento lo restituisce all&apos;ESC invariato.</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Attiva giroscopio</translation>
    </message>
    <message>
        <source>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</source>
        <translation>Attiva o disattiva il controllore di stabilizzazione gyro. Richiede &quot;Attiva mix&quot;. Le impostazioni del giroscopio sottostanti sono modificabili solo quando è attivo.</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Attiva inversione auto</translation>
    </message>
    <message>
        <source>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-invert delay set it up.</source>
        <translation>L&apos;ESC rileva che il robot è capovolto e inverte i comandi. Richiede &quot;Attiva mix&quot;. &quot;Asse accelerometro&quot; e &quot;Ritardo inv. auto&quot; la configurano.</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Modo ricevente:</translation>
    </message>
    <message>
        <source>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</source>
        <translation>Il protocollo della ricevente collegata all&apos;ESC. Il PPM usa due canali, sul filo bianco e su quello giallo; le modalità SBUS usano fino a 16 canali sul filo bianco, con segnale invertito o normale. Gli elenchi delle sorgenti offrono i canali del protocollo scelto.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (SBUS)</source>
        <translation>Sorgente comando sinistra-destra (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>Il canale SBUS che fornisce il canale di comando 2: il comando sinistra-destra con &quot;Attiva mix&quot; attivo, il motore B altrimenti. Solo modalità SBUS; la modalità PPM mantiene una propria scelta.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (SBUS)</source>
        <translation>Sorgente comando avanti-indietro (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>Il canale SBUS che fornisce il canale di comando 1: il comando avanti-indietro con &quot;Attiva mix&quot; attivo, il motore A altrimenti. Solo modalità SBUS; la modalità PPM mantiene una propria scelta.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (PPM)</source>
        <translation>Sorgente comando sinistra-destra (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>L&apos;ingresso PPM che fornisce il canale di comando 2: PPM 1 sul filo bianco o PPM 2 sul filo giallo. È il comando sinistra-destra con &quot;Attiva mix&quot; attivo, il motore B altrimenti. Solo modalità PPM; le modalità SBUS mantengono una propria scelta.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (PPM)</source>
        <translation>Sorgente comando avanti-indietro (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>L&apos;ingresso PPM che fornisce il canale di comando 1: PPM 1 sul filo bianco o PPM 2 sul filo giallo. È il comando avanti-indietro con &quot;Attiva mix&quot; attivo, il motore A altrimenti. Solo modalità PPM; le modalità SBUS mantengono una propria scelta.</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Inverti sx-dx</translation>
    </message>
    <message>
        <source>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</source>
        <translation>Inverte il canale di comando 2: il comando sinistra-destra con &quot;Attiva mix&quot; attivo, il motore B altrimenti.</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Inverti avanti-indietro</translation>
    </message>
    <message>
        <source>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</source>
        <translation>Inverte il canale di comando 1: il comando avanti-indietro con &quot;Attiva mix&quot; attivo, il motore A altrimenti.</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Sorgente uscita aux</translation>
    </message>
    <message>
        <source>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</source>
        <translation>Il canale SBUS che l&apos;ESC emette come PPM sul filo giallo, ad esempio per un servo. Solo modalità SBUS. &quot;Disattiva&quot; spegne l&apos;uscita.</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Sorgente disarmo</translation>
    </message>
    <message>
        <source>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</source>
        <translation>Il canale SBUS che arma e disarma l&apos;ESC. Solo modalità SBUS. Con &quot;Disattiva&quot; nessun canale può disarmarlo.</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Sorgente disattivazione IMU</translation>
    </message>
    <message>
        <source>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</source>
        <translation>Il canale SBUS che attiva e disattiva le funzioni IMU, cioè inversione automatica e gyro. Solo modalità SBUS. Con &quot;Disattiva&quot; nessun canale può commutarle.</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Asse accelerometro</translation>
    </message>
    <message>
        <source>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU axis lets the ESC find it.</source>
        <translation>L&apos;asse dell&apos;accelerometro, 0, 1 o 2, su cui l&apos;ESC rileva che il robot è capovolto, per l&apos;inversione automatica. &quot;Rileva asse IMU&quot; lascia che sia l&apos;ESC a trovarlo.</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Asse gyro</translation>
    </message>
    <message>
        <source>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU axis lets the ESC find it. Needs the gyro on.</source>
        <translation>L&apos;asse dell&apos;IMU, 0, 1 o 2, la cui lettura del giroscopio è usata dal controllore di stabilizzazione. &quot;Rileva asse IMU&quot; lascia che sia l&apos;ESC a trovarlo. Richiede il gyro attivo.</translation>
    </message>
    <message>
        <source>Opaque16</source>
        <translation>Opaque16</translation>
    </message>
    <message>
        <source>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</source>
        <translation>Un byte di cui lo strumento non conosce il significato. Viene restituito all&apos;ESC invariato.</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Inverti gyro</translation>
    </message>
    <message>
        <source>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</source>
        <translation>Inverte la lettura del giroscopio. Da cambiare se, con il gyro attivo, il robot gira su se stesso senza controllo. Richiede il gyro attivo.</translation>
    </message>
    <message>
        <source>Opaque18</source>
        <translation>Opaque18</translation>
    </message>
    <message>
        <source>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</source>
        <translation>Quattro byte di cui lo strumento non conosce il significato. Vengono restituiti all&apos;ESC invariati.</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Ritardo inv. auto</translation>
    </message>
    <message>
        <source>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable auto-invert on.</source>
        <translation>Il ritardo dell&apos;inversione automatica: 1 è il più lungo, il valore più piccolo il più breve. Usato solo con &quot;Attiva inversione auto&quot; attivo.</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>PID K</translation>
    </message>
    <message>
        <source>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Il guadagno proporzionale del controllore di stabilizzazione gyro. Richiede il gyro attivo. &quot;PID predefiniti&quot; ripristina i guadagni propri dell&apos;ESC.</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>PID I</translation>
    </message>
    <message>
        <source>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Il guadagno integrale del controllore di stabilizzazione gyro; &quot;Limite PID I&quot; ne limita il windup. Richiede il gyro attivo. &quot;PID predefiniti&quot; ripristina i guadagni propri dell&apos;ESC.</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Il guadagno derivativo del controllore di stabilizzazione gyro. Richiede il gyro attivo. &quot;PID predefiniti&quot; ripristina i guadagni propri dell&apos;ESC.</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>Limite PID I</translation>
    </message>
    <message>
        <source>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Il limite anti-windup dell&apos;integrale del controllore di stabilizzazione gyro. Richiede il gyro attivo. &quot;Valori predefiniti&quot; ripristina il valore proprio dell&apos;ESC.</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Corrente motore A</translation>
    </message>
    <message>
        <source>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Il limite di corrente del motore A. &quot;Valori predefiniti&quot; ripristina il valore proprio dell&apos;ESC.</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Corrente motore B</translation>
    </message>
    <message>
        <source>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Il limite di corrente del motore B. &quot;Valori predefiniti&quot; ripristina il valore proprio dell&apos;ESC.</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Soglia limitazione termica</translation>
    </message>
    <message>
        <source>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</source>
        <translation>La temperatura alla quale l&apos;ESC inizia a ridurre la corrente erogata. Oltre questa soglia, &quot;Tasso limitazione termica&quot; stabilisce quanto velocemente scende la corrente massima.</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Tasso limitazione termica</translation>
    </message>
    <message>
        <source>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</source>
        <translation>La velocità con cui l&apos;ESC riduce la corrente massima una volta superata la &quot;Soglia limitazione termica&quot;.</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Guadagno stima temperatura</translation>
    </message>
    <message>
        <source>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Il guadagno che l&apos;ESC usa per stimare la temperatura del suo stadio di potenza. Modificarlo solo se c&apos;è un motivo; &quot;Valori predefiniti&quot; ripristina il valore proprio dell&apos;ESC.</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Volume bip</translation>
    </message>
    <message>
        <source>The volume of the ESC&apos;s beeps.</source>
        <translation>Il volume dei bip dell&apos;ESC.</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</source>
        <translation>L&apos;ampiezza della zona morta dei canali di comando: di quanto un canale può spostarsi dal centro prima che l&apos;ESC reagisca.</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Sensibilità sterzo</translation>
    </message>
    <message>
        <source>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</source>
        <translation>Il modificatore della sensibilità in sterzata del controllore di stabilizzazione gyro. Richiede il gyro attivo.</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Inverti motore A</translation>
    </message>
    <message>
        <source>Reverses the direction of motor A, for a motor that turns the wrong way.</source>
        <translation>Inverte il senso di rotazione del motore A, per un motore che gira nel verso sbagliato.</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Inverti motore B</translation>
    </message>
    <message>
        <source>Reverses the direction of motor B, for a motor that turns the wrong way.</source>
        <translation>Inverte il senso di rotazione del motore B, per un motore che gira nel verso sbagliato.</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Scambia sx/dx</translation>
    </message>
    <message>
        <source>Swaps which channels drive the left and the right side. Needs Enable Mixing.</source>
        <translation>Scambia i canali che comandano il lato sinistro e il lato destro. Richiede &quot;Attiva mix&quot;.</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Campionamento IMU</translation>
    </message>
    <message>
        <source>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>La frequenza di campionamento dell&apos;IMU dell&apos;ESC. Modificarla solo se c&apos;è un motivo; &quot;Valori predefiniti&quot; ripristina il valore proprio dell&apos;ESC.</translation>
    </message>
    <message>
        <source>Opaque71</source>
        <translation>Opaque71</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>Tipo ESC:</translation>
    </message>
    <message>
        <source>The model and record format of the connected ESC, as it reports them. The tool works only with type 2, shown as TorvanESC Dual V2; it never changes this byte.</source>
        <translation>Il modello e il formato del record dell&apos;ESC collegato, come li riporta l&apos;ESC stesso. Lo strumento funziona solo con il tipo 2, mostrato come TorvanESC Dual V2; non modifica mai questo byte.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versione firmware:</translation>
    </message>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (servo standard)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS invertito (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS normale (Futaba)</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (bianco)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (giallo)</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>attivato o disattivato</translation>
    </message>
    <message>
        <source>SBUS 1 to SBUS 16, Disable</source>
        <translation>da SBUS 1 a SBUS 16, Disattiva</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>, passo %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>attivato</translation>
    </message>
    <message>
        <source>off</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1 (non in elenco)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the number %1</source>
        <translation>il numero %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>il testo &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un oggetto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niente</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</source>
        <translation>&quot;%1&quot; supera 1 MiB: è troppo grande per un file di impostazioni.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid JSON: %2 at %3.</source>
        <translation>&quot;%1&quot; non è un JSON valido: %2 (%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</source>
        <translation>&quot;%1&quot; non è un file di impostazioni TorvanESC: contiene un array, non un oggetto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; non è un file di impostazioni TorvanESC: non contiene &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; non è un file di impostazioni TorvanESC: il suo formato è &quot;%2&quot;, non &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</source>
        <translation>&quot;%1&quot; non ha un &quot;%2&quot; valido: deve essere un numero intero da 1 in su, non %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</source>
        <translation>&quot;%1&quot; è nel formato di file di impostazioni versione %2, più recente della versione %3 che questo strumento legge.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; contiene una voce sconosciuta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</source>
        <translation>&quot;%1&quot; non contiene alcun oggetto &quot;%2&quot;, quindi non imposta nulla.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>un testo</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>un numero intero da 0 a 255</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</source>
        <translation>In &quot;%1&quot;, &quot;%2&quot; deve contenere i %3 byte del record in esadecimale.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</source>
        <translation>&quot;%1&quot; indica un campo sconosciuto &quot;%2&quot;; i nomi dei campi distinguono maiuscole e minuscole: forse intendeva &quot;%3&quot;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; indica un campo sconosciuto &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un numero intero</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un numero</translation>
    </message>
    <message>
        <source>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</source>
        <translation>un indice nel suo elenco, oppure {&quot;value&quot;: indice, &quot;text&quot;: voce}</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</source>
        <translation>In &quot;%1&quot;, %2 vale %3, che non è nel suo elenco: da %4 &quot;%5&quot; a %6 &quot;%7&quot;.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</source>
        <translation>In &quot;%1&quot;, %2 vale %3, che nel suo elenco è &quot;%4&quot;, non &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</source>
        <translation>In &quot;%1&quot;, %2 vale %3, fuori da ciò che il campo può contenere, da %4 a %5.</translation>
    </message>
    <message>
        <source>the form&apos;s range</source>
        <translation>dall&apos;intervallo del modulo</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>dal suo intervallo</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</source>
        <translation>In &quot;%1&quot;, %2 vale %3, fuori %4, da %5 a %6.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 must be %3, not %4.</source>
        <translation>In &quot;%1&quot;, %2 deve essere %3, non %4.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare le impostazioni in &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>una pipe, un dispositivo o un socket</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a regular file.</source>
        <translation>Impossibile leggere &quot;%1&quot;: è %2, non un file normale.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossibile leggere &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsHelpPane</name>
    <message>
        <source>Point at a setting, or move to it with Tab, to see what it does.</source>
        <translation>Passare il puntatore su un&apos;impostazione, o raggiungerla con Tab, per vedere a cosa serve.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Scelte: %3 · Sull&apos;ESC: %4 · Alla connessione: %5</translation>
    </message>
</context>
<context>
    <name>SettingsLoadDialog</name>
    <message>
        <source>Load Settings from File</source>
        <translation>Carica impostazioni da file</translation>
    </message>
    <message>
        <source>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write settings to ESC&quot;.</source>
        <translation>Queste impostazioni in &quot;%1&quot; differiscono dal modulo. Quelle spuntate vengono applicate come modifiche; nulla viene scritto sull&apos;ESC finché non si preme &quot;Scrivi sull&apos;ESC&quot;.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Nel file</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Confronta con l&apos;ESC</translation>
    </message>
    <message>
        <source>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</source>
        <translation>Queste impostazioni del modulo differiscono da quelle contenute nell&apos;ESC. Spuntare quelle da riportare al valore dell&apos;ESC; le altre restano come sono, non ancora scritte.</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Revert Ticked</source>
        <translation>Ripristina spuntate</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Impostazione</translation>
    </message>
</context>
</TS>
