<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChangeMarks</name>
    <message>
        <source>ESC: %1 (%2)</source>
        <translation>ESC&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>ESC: %1</source>
        <translation>ESC&#xa0;: %1</translation>
    </message>
    <message>
        <source>Revert to the ESC&apos;s value</source>
        <translation>Revenir à la valeur de l&apos;ESC</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>ESC settings write OK...</source>
        <translation>Écriture des réglages de l&apos;ESC réussie...</translation>
    </message>
    <message>
        <source>Gyro PID settings returned to defaults.</source>
        <translation>Réglages PID du gyro remis aux valeurs par défaut.</translation>
    </message>
    <message>
        <source>Gyro offsets calibrated...</source>
        <translation>Offsets du gyro calibrés...</translation>
    </message>
    <message>
        <source>IMU axis auto-detect complete...</source>
        <translation>Détection automatique des axes de l&apos;IMU terminée...</translation>
    </message>
    <message>
        <source>Gyro tracker reset...</source>
        <translation>Suivi du gyro réinitialisé...</translation>
    </message>
    <message>
        <source>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</source>
        <translation>Un ESC a peut-être été trouvé, mais son firmware (version %1) semble incompatible avec cette version de l&apos;outil compagnon. Si le problème persiste, essayez une autre version de cet outil compagnon...</translation>
    </message>
    <message>
        <source>Device manager start...</source>
        <translation>Démarrage du gestionnaire de périphériques...</translation>
    </message>
    <message>
        <source>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</source>
        <translation>%1 a répondu trop tard&#xa0;: les réglages de l&apos;ESC sont arrivés %2 s après l&apos;abandon de la recherche sur ce port et n&apos;ont pas été pris en compte.</translation>
    </message>
</context>
<context>
    <name>DiagramCaptions</name>
    <message>
        <source>Receiver</source>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (white)</source>
        <translation>PPM 1 (blanc)</translation>
    </message>
    <message>
        <source>PPM 2 (yellow)</source>
        <translation>PPM 2 (jaune)</translation>
    </message>
    <message>
        <source>Aux out (PPM)</source>
        <translation>Sortie aux. (PPM)</translation>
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
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>FileMenus</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Save Settings to File…</source>
        <translation>Enregistrer les réglages dans un fichier…</translation>
    </message>
    <message>
        <source>Load Settings from File…</source>
        <translation>Charger les réglages depuis un fichier…</translation>
    </message>
    <message>
        <source>Save Console Log…</source>
        <translation>Enregistrer le journal de la console…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Save Settings to File</source>
        <translation>Enregistrer les réglages dans un fichier</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Réglages enregistrés dans %1</translation>
    </message>
    <message>
        <source>Load Settings from File</source>
        <translation>Charger les réglages depuis un fichier</translation>
    </message>
    <message>
        <source>Settings not loaded: %1</source>
        <translation>Réglages non chargés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</source>
        <translation>Les réglages de «&#xa0;%1&#xa0;» sont identiques à ceux du formulaire&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 réglage</translation>
    </message>
    <message>
        <source>Applied %1 from %2, not yet written to the ESC</source>
        <translation>Application depuis %2&#xa0;: %1&#xa0;; rien n&apos;est encore écrit dans l&apos;ESC</translation>
    </message>
    <message>
        <source>Save Console Log</source>
        <translation>Enregistrer le journal de la console</translation>
    </message>
    <message>
        <source>Cannot save the console log to &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer le journal de la console dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>%1
Version %2, sous Qt %3.

Un outil compagnon pour le variateur double moteur TorvanESC&#xa0;: il lit, modifie, enregistre et écrit les réglages de l&apos;ESC.

Sous licence GNU General Public License, version 3 ou (à votre choix) toute version ultérieure (GPL-3.0-or-later). Il est fourni SANS AUCUNE GARANTIE.</translation>
    </message>
    <message>
        <source>Language: English, as written in the program</source>
        <translation>Langue&#xa0;: anglais, tel qu&apos;écrit dans le programme</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Langue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Fichiers de réglages (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n réglage</numerusform>
            <numerusform>%n réglages</numerusform>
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
        <translation>SBUS inversé (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS normal (Futaba)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Write Settings to ESC</source>
        <translation>Écrire dans l&apos;ESC</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>Annuler les changements</translation>
    </message>
    <message>
        <source>Compare with ESC…</source>
        <translation>Comparer avec l&apos;ESC…</translation>
    </message>
    <message>
        <source>TorvanESC Companion Tool V0.2.0</source>
        <translation>Outil compagnon TorvanESC V0.2.0</translation>
    </message>
    <message>
        <source>Enable Keyboard Control</source>
        <translation>Pilotage au clavier</translation>
    </message>
    <message>
        <source>Control speed (%)</source>
        <translation>Vitesse clavier (%)</translation>
    </message>
    <message>
        <source>Write settings to ESC</source>
        <translation>Écrire dans l&apos;ESC</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Drive the robot with the arrow keys while this window has focus</source>
        <translation>Piloter le robot avec les flèches du clavier lorsque cette fenêtre a le focus</translation>
    </message>
    <message>
        <source>How fast the arrow keys drive, in percent of full speed</source>
        <translation>Vitesse de pilotage avec les flèches, en pourcentage de la vitesse maximale</translation>
    </message>
    <message>
        <source>Write the settings in the form to the ESC and wait for it to take them</source>
        <translation>Écrire les réglages du formulaire dans l&apos;ESC et attendre qu&apos;il les prenne en compte</translation>
    </message>
    <message>
        <source>Ask the ESC to restore its own default settings</source>
        <translation>Demander à l&apos;ESC de rétablir ses propres réglages par défaut</translation>
    </message>
    <message>
        <source>Set up the receiver, the motors and the IMU step by step</source>
        <translation>Configurer le récepteur, les moteurs et l&apos;IMU étape par étape</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Connexion auto</translation>
    </message>
    <message>
        <source>Manual Connect</source>
        <translation>Connexion manuelle</translation>
    </message>
    <message>
        <source>⟳</source>
        <translation>⟳</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Plug in the ESC and press Auto Connect</source>
        <translation>Branchez l&apos;ESC et cliquez sur Connexion auto</translation>
    </message>
    <message>
        <source>Search every serial port for the ESC and connect to it</source>
        <translation>Rechercher l&apos;ESC sur tous les ports série et s&apos;y connecter</translation>
    </message>
    <message>
        <source>Connect to the ESC on the port chosen in the list</source>
        <translation>Se connecter à l&apos;ESC sur le port choisi dans la liste</translation>
    </message>
    <message>
        <source>The serial port for Manual Connect</source>
        <translation>Le port série pour la connexion manuelle</translation>
    </message>
    <message>
        <source>Refresh the list of serial ports</source>
        <translation>Actualiser la liste des ports série</translation>
    </message>
    <message>
        <source>set the current limit for motor A</source>
        <translation>Régler la limite de courant du moteur A</translation>
    </message>
    <message>
        <source>Invert the direction of motor A</source>
        <translation>Inverser le sens de rotation du moteur A</translation>
    </message>
    <message>
        <source>Swaps which channels are used for the Left / Right side drive</source>
        <translation>Permute les voies qui commandent le côté gauche / droit</translation>
    </message>
    <message>
        <source>The model type of the attached ESC</source>
        <translation>Le modèle de l&apos;ESC connecté</translation>
    </message>
    <message>
        <source>The firmware version of the attached ESC</source>
        <translation>La version du firmware de l&apos;ESC connecté</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Courant moteur A</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Inverser moteur A</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Courant moteur B</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Inverser moteur B</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Permuter G/D</translation>
    </message>
    <message>
        <source>ESC Info:</source>
        <translation>Infos ESC&#xa0;:</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>Type d&apos;ESC&#xa0;:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version firmware&#xa0;:</translation>
    </message>
    <message>
        <source>Set the receiver mode between PPM (normal) and SBUS</source>
        <translation>Choisir le mode du récepteur&#xa0;: PPM (servo standard) ou SBUS</translation>
    </message>
    <message>
        <source>the size of the deadzone for the control channels</source>
        <translation>La taille de la zone morte des voies de commande</translation>
    </message>
    <message>
        <source>enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</source>
        <translation>Activer / désactiver le mixage embarqué (les fonctions IMU nécessitent le mixage embarqué)</translation>
    </message>
    <message>
        <source>Receiver Settings:</source>
        <translation>Réglages récepteur&#xa0;:</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Mode récepteur&#xa0;:</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Zone morte</translation>
    </message>
    <message>
        <source>Enable Mixing</source>
        <translation>Activer le mixage</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source</source>
        <translation>Source de commande avant-arrière</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Inverser avant-arrière</translation>
    </message>
    <message>
        <source>Left-Right Control Source</source>
        <translation>Source de commande gauche-droite</translation>
    </message>
    <message>
        <source>Left-Right Invert</source>
        <translation>Inverser gauche-droite</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Source de la sortie aux.</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Source de désarmement</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Source de désactivation IMU</translation>
    </message>
    <message>
        <source>ESC Settings:</source>
        <translation>Réglages ESC&#xa0;:</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Seuil de bridage thermique</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Gain d&apos;estimation thermique</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Taux de bridage thermique</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Volume du bip</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Échantillonnage IMU</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Activer auto-inversion</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Délai auto-inversion</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Axe de l&apos;accéléromètre</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Activer le gyroscope</translation>
    </message>
    <message>
        <source>Autoset IMU axis</source>
        <translation>Détecter l&apos;axe IMU</translation>
    </message>
    <message>
        <source>Calibrate IMU</source>
        <translation>Calibrer l&apos;IMU</translation>
    </message>
    <message>
        <source>Gryroscope Settings:</source>
        <translation>Réglages du gyroscope&#xa0;:</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Inverser gyro</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Sensibilité de direction</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Axe gyro</translation>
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
        <translation>PID par défaut</translation>
    </message>
    <message>
        <source>The temperature at which the ESC will start reducing its current output</source>
        <translation>La température à partir de laquelle l&apos;ESC commence à réduire son courant de sortie</translation>
    </message>
    <message>
        <source>The gain setting used to estimate the driver tempereture - probably don&apos;t mess with this!</source>
        <translation>Le gain utilisé pour estimer la température de l&apos;étage de puissance - mieux vaut ne pas y toucher&#xa0;!</translation>
    </message>
    <message>
        <source>The rate at which the maximum current is reduced when over the max tempereture</source>
        <translation>La vitesse à laquelle le courant maximal est réduit au-delà de la température maximale</translation>
    </message>
    <message>
        <source>The volume of the ESC beeps</source>
        <translation>Le volume des bips de l&apos;ESC</translation>
    </message>
    <message>
        <source>the sample rate of the IMU - probably don&apos;t mess with this!</source>
        <translation>La fréquence d&apos;échantillonnage de l&apos;IMU - mieux vaut ne pas y toucher&#xa0;!</translation>
    </message>
    <message>
        <source>Enable / disable the automatic invert feature of the IMU</source>
        <translation>Activer / désactiver la fonction d&apos;auto-inversion de l&apos;IMU</translation>
    </message>
    <message>
        <source>the delay of the auto invert feature (1 = maximum, 0 = minimum)</source>
        <translation>Le délai de l&apos;auto-inversion (1 = maximum, 0 = minimum)</translation>
    </message>
    <message>
        <source>the accelerometer axis to use to detect inversion</source>
        <translation>L&apos;axe de l&apos;accéléromètre utilisé pour détecter que le robot est retourné</translation>
    </message>
    <message>
        <source>Enable / disable the gyro stabilisation controller</source>
        <translation>Activer / désactiver le régulateur de stabilisation gyro</translation>
    </message>
    <message>
        <source>Auto-detect the axis to use for the IMU features</source>
        <translation>Détecter automatiquement l&apos;axe à utiliser pour les fonctions IMU</translation>
    </message>
    <message>
        <source>Automatically calibrate the zero-offset for the gyroscope</source>
        <translation>Calibrer automatiquement l&apos;offset du zéro du gyroscope</translation>
    </message>
    <message>
        <source>Inverts the gyro reading - swap if your robot spins wildly out of control</source>
        <translation>Inverse la mesure du gyro - à changer si votre robot tourne sur lui-même de façon incontrôlable</translation>
    </message>
    <message>
        <source>The turning sensitivity modifyer for the gyro</source>
        <translation>Le coefficient de sensibilité en virage du gyro</translation>
    </message>
    <message>
        <source>The axis of the IMU to use for gyro readings</source>
        <translation>L&apos;axe de l&apos;IMU utilisé pour les mesures du gyro</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - proportional gain</source>
        <translation>Régulateur de stabilisation gyro - gain proportionnel</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral gain</source>
        <translation>Régulateur de stabilisation gyro - gain intégral</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral windup limit (probably don&apos;t mess with!)</source>
        <translation>Régulateur de stabilisation gyro - limite anti-windup de l&apos;intégrale (mieux vaut ne pas y toucher&#xa0;!)</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - derivitive gain</source>
        <translation>Régulateur de stabilisation gyro - gain dérivé</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - set the PID gains to default values</source>
        <translation>Régulateur de stabilisation gyro - remettre les gains PID aux valeurs par défaut</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
    <message>
        <source>TorvanESC Dual V2</source>
        <translation>TorvanESC Dual V2</translation>
    </message>
    <message>
        <source>Only available in SBUS mode</source>
        <translation>Uniquement en mode SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (blanc)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (jaune)</translation>
    </message>
    <message>
        <source>Use an SBUS channel to arm/disarm the ESC</source>
        <translation>Utiliser une voie SBUS pour armer/désarmer l&apos;ESC</translation>
    </message>
    <message>
        <source>Output an SBUS channel as PPM on the yellow wire</source>
        <translation>Sortir une voie SBUS en PPM sur le fil jaune</translation>
    </message>
    <message>
        <source>Use an SBUS channel to enable/disable the IMU features</source>
        <translation>Utiliser une voie SBUS pour activer/désactiver les fonctions IMU</translation>
    </message>
    <message>
        <source>SBUS </source>
        <translation>SBUS </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Inverser gauche-droite</translation>
    </message>
    <message>
        <source>Choose the channel used for Forward-Backward</source>
        <translation>Choisir la voie de la commande avant-arrière</translation>
    </message>
    <message>
        <source>Choose the channel used for Left-Right</source>
        <translation>Choisir la voie de la commande gauche-droite</translation>
    </message>
    <message>
        <source>Motor A control Source</source>
        <translation>Source de commande moteur A</translation>
    </message>
    <message>
        <source>Motor A control Source Invert</source>
        <translation>Inverser commande moteur A</translation>
    </message>
    <message>
        <source>Motor B control Source</source>
        <translation>Source de commande moteur B</translation>
    </message>
    <message>
        <source>Motor B control Source Invert</source>
        <translation>Inverser commande moteur B</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorA</source>
        <translation>Choisir la voie qui commande le moteur A</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorB</source>
        <translation>Choisir la voie qui commande le moteur B</translation>
    </message>
    <message>
        <source>enable onboard mixing in order to use IMU functions</source>
        <translation>Activez le mixage embarqué pour utiliser les fonctions IMU</translation>
    </message>
    <message>
        <source>Adjust the sensitivity of the gyro turning</source>
        <translation>Régler la sensibilité du gyro en virage</translation>
    </message>
    <message>
        <source>Set the axis of the gyroscope used for stabilisation</source>
        <translation>Choisir l&apos;axe du gyroscope utilisé pour la stabilisation</translation>
    </message>
    <message>
        <source>Set the Proportional constant of the PID controller</source>
        <translation>Régler la constante proportionnelle du régulateur PID</translation>
    </message>
    <message>
        <source>Set the Intergral constant of the PID controller</source>
        <translation>Régler la constante intégrale du régulateur PID</translation>
    </message>
    <message>
        <source>Set the Intergral windup limit of the PID controller</source>
        <translation>Régler la limite anti-windup de l&apos;intégrale du régulateur PID</translation>
    </message>
    <message>
        <source>Set the Derivative constant of the PID controller</source>
        <translation>Régler la constante dérivée du régulateur PID</translation>
    </message>
    <message>
        <source>Enable Gyroscope to use this option</source>
        <translation>Activez le gyroscope pour utiliser cette option</translation>
    </message>
    <message>
        <source>PPM (standard Servo)</source>
        <translation>PPM (servo standard)</translation>
    </message>
    <message>
        <source>SBUS inverted (FrSky)</source>
        <translation>SBUS inversé (FrSky)</translation>
    </message>
    <message>
        <source>SBUS normal (Futaba)</source>
        <translation>SBUS normal (Futaba)</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connecté à %1</translation>
    </message>
    <message>
        <source>ESC found on %1</source>
        <translation>ESC trouvé sur %1</translation>
    </message>
    <message>
        <source>Nothing found on %1</source>
        <translation>Rien trouvé sur %1</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Échec de la connexion à %1</translation>
    </message>
    <message>
        <source>ESC on %1 has incompatible firmware (version %2)</source>
        <translation>L&apos;ESC sur %1 a un firmware incompatible (version %2)</translation>
    </message>
    <message>
        <source>Keyboard driving: arrows drive, Space stops</source>
        <translation>Pilotage clavier&#xa0;: les flèches pilotent, Espace arrête</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Keyboard driving: %1 at %2 %, Space stops</source>
        <translation>Pilotage clavier&#xa0;: %1 à %2&#xa0;%, Espace arrête</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Déconnecté de %1</translation>
    </message>
    <message>
        <source>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</source>
        <translation>ESC perdu sur %1&#xa0;: l&apos;adaptateur a été débranché ou son alimentation a été coupée. L&apos;outil se reconnectera à son retour.</translation>
    </message>
    <message>
        <source>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</source>
        <translation>%1 a disparu pendant que l&apos;outil y cherchait l&apos;ESC&#xa0;: l&apos;adaptateur a été débranché ou son alimentation a été coupée.</translation>
    </message>
    <message>
        <source>No ESC connected</source>
        <translation>Aucun ESC connecté</translation>
    </message>
    <message>
        <source>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</source>
        <translation>Aucun ESC n&apos;est connecté, rien n&apos;a donc été envoyé. Connectez l&apos;ESC, puis réessayez.</translation>
    </message>
    <message>
        <source>Found the ESC again on %1: your changes are kept in the form, not yet written.</source>
        <translation>ESC retrouvé sur %1&#xa0;: vos modifications sont conservées dans le formulaire, pas encore écrites.</translation>
    </message>
    <message>
        <source>The ESC and the form differ in: %1</source>
        <translation>L&apos;ESC et le formulaire diffèrent pour&#xa0;: %1</translation>
    </message>
    <message>
        <source>The ESC changed %1; the form shows its new values</source>
        <translation>L&apos;ESC a modifié %1&#xa0;; le formulaire affiche ses nouvelles valeurs</translation>
    </message>
    <message>
        <source>, but keeps your unsaved changes to %1</source>
        <translation>, mais conserve vos modifications non enregistrées de %1</translation>
    </message>
    <message>
        <source>, replacing your unsaved changes to %1</source>
        <translation>, en remplaçant vos modifications non enregistrées de %1</translation>
    </message>
    <message>
        <source>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</source>
        <translation>L&apos;ESC a indiqué %2 pour %1, valeur que le formulaire ne peut pas afficher&#xa0;; elle est conservée telle que l&apos;ESC l&apos;a envoyée jusqu&apos;à ce que vous la modifiiez.</translation>
    </message>
    <message>
        <source>Changes reverted: the form shows the ESC&apos;s settings.</source>
        <translation>Modifications annulées&#xa0;: le formulaire affiche les réglages de l&apos;ESC.</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Comparer avec l&apos;ESC</translation>
    </message>
    <message>
        <source>The form holds the ESC&apos;s settings: nothing is changed.</source>
        <translation>Le formulaire contient les réglages de l&apos;ESC&#xa0;: rien n&apos;a changé.</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for forwards-backwards control:</source>
        <translation>Choisissez la voie PPM pour la commande avant-arrière&#xa0;:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for left-right control:</source>
        <translation>Choisissez la voie PPM pour la commande gauche-droite&#xa0;:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor A control:</source>
        <translation>Choisissez la voie PPM pour commander le moteur A&#xa0;:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor B control:</source>
        <translation>Choisissez la voie PPM pour commander le moteur B&#xa0;:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for forwards-backwards control:</source>
        <translation>Choisissez la voie SBUS pour la commande avant-arrière&#xa0;:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for left-right control:</source>
        <translation>Choisissez la voie SBUS pour la commande gauche-droite&#xa0;:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor A control:</source>
        <translation>Choisissez la voie SBUS pour commander le moteur A&#xa0;:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor B control:</source>
        <translation>Choisissez la voie SBUS pour commander le moteur B&#xa0;:</translation>
    </message>
    <message>
        <source>Forward/Back</source>
        <translation>Avant/arrière</translation>
    </message>
    <message>
        <source>Motor A</source>
        <translation>Moteur A</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Gauche/droite</translation>
    </message>
    <message>
        <source>Motor B</source>
        <translation>Moteur B</translation>
    </message>
    <message>
        <source>Aux output</source>
        <translation>Sortie aux.</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Désarmement</translation>
    </message>
    <message>
        <source>IMU disable</source>
        <translation>Désactivation IMU</translation>
    </message>
    <message>
        <source>Setup Wizard — Receiver (1 of 3)</source>
        <translation>Assistant — Récepteur (1 sur 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — Motors (2 of 3)</source>
        <translation>Assistant — Moteurs (2 sur 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — IMU (3 of 3)</source>
        <translation>Assistant — IMU (3 sur 3)</translation>
    </message>
    <message>
        <source>Welcome to the Torvan Dual esc setup wizard!

This wizard will guide you through setting up your ESC.</source>
        <translation>Bienvenue dans l&apos;assistant de configuration de l&apos;ESC Torvan Dual&#xa0;!

Cet assistant va vous guider dans la configuration de votre ESC.</translation>
    </message>
    <message>
        <source>Would you like to configfure the reciever (RX) settings?</source>
        <translation>Voulez-vous configurer les réglages du récepteur (RX)&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to configfure the motors?</source>
        <translation>Voulez-vous configurer les moteurs&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to configfure any IMU functions?</source>
        <translation>Voulez-vous configurer des fonctions IMU&#xa0;?</translation>
    </message>
    <message>
        <source>Setup wizard cancelled.

Put back the settings from before the wizard?</source>
        <translation>Assistant de configuration annulé.

Rétablir les réglages d&apos;avant l&apos;assistant&#xa0;?</translation>
    </message>
    <message>
        <source>The wizard has written some of its changes to the ESC: they are written back as they were.</source>
        <translation>L&apos;assistant a déjà écrit une partie de ses modifications dans l&apos;ESC&#xa0;: les réglages d&apos;origine y sont réécrits.</translation>
    </message>
    <message>
        <source>The wizard&apos;s changes are only in the form: they are undone.</source>
        <translation>Les modifications de l&apos;assistant ne sont que dans le formulaire&#xa0;: elles sont annulées.</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Keep the changes</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Setup wizard cancelled: the settings from before it are written back.</source>
        <translation>Assistant de configuration annulé&#xa0;: les réglages d&apos;avant l&apos;assistant ont été réécrits.</translation>
    </message>
    <message>
        <source>Setup wizard: no setting changed.</source>
        <translation>Assistant de configuration&#xa0;: aucun réglage modifié.</translation>
    </message>
    <message>
        <source>Setup wizard changed %1</source>
        <translation>L&apos;assistant de configuration a modifié %1</translation>
    </message>
    <message>
        <source>Setup wizard is complete!</source>
        <translation>L&apos;assistant de configuration est terminé&#xa0;!</translation>
    </message>
    <message>
        <source>No setting changed.</source>
        <translation>Aucun réglage modifié.</translation>
    </message>
    <message>
        <source>Changed on the ESC:</source>
        <translation>Modifié dans l&apos;ESC&#xa0;:</translation>
    </message>
    <message>
        <source>Channel %1 is already used for %2. Use it for %3 too?</source>
        <translation>La voie %1 est déjà utilisée pour «&#xa0;%2&#xa0;». L&apos;utiliser aussi pour «&#xa0;%3&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Choose again</source>
        <translation>Changer de voie</translation>
    </message>
    <message>
        <source>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</source>
        <translation>Voulez-vous utiliser une voie SBUS pour désactiver les fonctions IMU&#xa0;?

(Une voie SBUS peut servir à désactiver les fonctions IMU à distance)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to remotely disable IMU functions:</source>
        <translation>Choisissez la voie SBUS qui désactive les fonctions IMU à distance&#xa0;:</translation>
    </message>
    <message>
        <source>Would you like to Use the built-in signal mixing?

(Note: built in mixing is required if you want to use the IMU functions later)</source>
        <translation>Voulez-vous utiliser le mixage intégré&#xa0;?

(Remarque&#xa0;: le mixage intégré est nécessaire si vous voulez utiliser les fonctions IMU par la suite)</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS Aux-output function?

(one SBUS channel can be chosen to output on the yellow wire
to control a PPM device e.g. servo or brushless ESC)</source>
        <translation>Voulez-vous utiliser la fonction de sortie aux SBUS&#xa0;?

(Une voie SBUS peut être choisie pour sortir sur le fil jaune
afin de commander un appareil PPM, p. ex. un servo ou un ESC brushless)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to output on the yellow wire</source>
        <translation>Choisissez la voie SBUS à sortir sur le fil jaune&#xa0;:</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</source>
        <translation>Voulez-vous utiliser la fonction de désarmement SBUS&#xa0;?

(Une voie SBUS peut servir à armer/désarmer à distance la propulsion et l&apos;appareil aux)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for arming / disarming:</source>
        <translation>Choisissez la voie SBUS pour armer / désarmer&#xa0;:</translation>
    </message>
    <message>
        <source>What signal type are you using?</source>
        <translation>Quel type de signal utilisez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</source>
        <translation>Commencez par placer votre robot sur un support (roues sans contact avec le sol). Assurez-vous qu&apos;il est stable.</translation>
    </message>
    <message>
        <source>What current limit would you like to use for your motors?
<byte value="xd"/>Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S)!</source>
        <translation>Quelle limite de courant voulez-vous utiliser pour vos moteurs&#xa0;?
Vérifiez bien la limite adaptée à vos moteurs (surtout en survoltage (au-delà de 4S))&#xa0;!</translation>
    </message>
    <message>
        <source>Spin the wheels</source>
        <translation>Faire tourner</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</source>
        <translation>ATTENTION&#xa0;: le robot va maintenant faire tourner ses roues. Les deux roues doivent tourner vers l&apos;avant, surveillez-le attentivement...</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards. 
<byte value="xd"/> please watch it closely...</source>
        <translation>ATTENTION&#xa0;: le robot va maintenant essayer de tourner à droite - le moteur droit doit tourner en arrière et le moteur gauche en avant.
Surveillez-le attentivement...</translation>
    </message>
    <message>
        <source>The wheels start to spin in a moment…</source>
        <translation>Les roues vont commencer à tourner dans un instant…</translation>
    </message>
    <message>
        <source>Did both motors spin forwards?</source>
        <translation>Les deux moteurs ont-ils tourné vers l&apos;avant&#xa0;?</translation>
    </message>
    <message>
        <source>tick the motors that need to be inverted</source>
        <translation>Cochez les moteurs à inverser</translation>
    </message>
    <message>
        <source>Did the robot try to turn right (Right motor went backward, left motor went forward)?</source>
        <translation>Le robot a-t-il essayé de tourner à droite (moteur droit en arrière, moteur gauche en avant)&#xa0;?</translation>
    </message>
    <message>
        <source>Swap left and right</source>
        <translation>Permuter gauche/droite</translation>
    </message>
    <message>
        <source>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</source>
        <translation>Gauche et droite sont maintenant permutés&#xa0;: «&#xa0;Permuter G/D&#xa0;» est activé, donc le côté gauche est commandé par la voie de droite et le côté droit par celle de gauche.</translation>
    </message>
    <message>
        <source>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</source>
        <translation>Gauche et droite sont revenus comme avant&#xa0;: «&#xa0;Permuter G/D&#xa0;» est désactivé.</translation>
    </message>
    <message>
        <source>Ready to try again...</source>
        <translation>Prêt à réessayer...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</source>
        <translation>Pour utiliser l&apos;IMU, l&apos;ESC doit être solidement fixé dans le robot (p. ex. par collier ou bride).

L&apos;ESC doit être dans sa position définitive avant de commencer ce calibrage.

Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Mixing is currently disabled, IMU settings will have no effect!</source>
        <translation>Le mixage est actuellement désactivé, les réglages IMU n&apos;auront aucun effet&#xa0;!</translation>
    </message>
    <message>
        <source>The ESC will automatically calibrate its IMU. 

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</source>
        <translation>L&apos;ESC va calibrer automatiquement son IMU.

Commencez par placer votre robot sur un support (roues sans contact avec le sol). Assurez-vous qu&apos;il est stable.

Le robot doit être à l&apos;endroit.</translation>
    </message>
    <message>
        <source>Waiting for the ESC to detect its IMU axes…</source>
        <translation>En attente de la détection des axes de l&apos;IMU par l&apos;ESC…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate IMU axis. Wizard will now exit...</source>
        <translation>Erreur&#xa0;: impossible de calibrer automatiquement l&apos;axe de l&apos;IMU. L&apos;assistant va maintenant se fermer...</translation>
    </message>
    <message>
        <source>Waiting for the ESC to calibrate its IMU…</source>
        <translation>En attente du calibrage de l&apos;IMU par l&apos;ESC…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...</source>
        <translation>Erreur&#xa0;: impossible de calibrer automatiquement l&apos;offset du gyro. L&apos;assistant va maintenant se fermer...</translation>
    </message>
    <message>
        <source>Would you like to use the auto invert?

(The esc will detect if the robot is upside down and automatically reverse the controls)</source>
        <translation>Voulez-vous utiliser l&apos;auto-inversion&#xa0;?

(L&apos;ESC détectera si le robot est à l&apos;envers et inversera automatiquement les commandes)</translation>
    </message>
    <message>
        <source>Would you like to use the gyroscope?

(the ESC will use data from the IMU to automatically adjust the speed of left &amp; right motors

this can significantly improve drivability)</source>
        <translation>Voulez-vous utiliser le gyroscope&#xa0;?

(L&apos;ESC utilisera les données de l&apos;IMU pour ajuster automatiquement la vitesse des moteurs gauche et droit.

Cela peut nettement améliorer la maniabilité.)</translation>
    </message>
    <message>
        <source>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</source>
        <translation>Voulez-vous appliquer les paramètres PID par défaut du gyroscope&#xa0;?

(La stabilisation gyroscopique utilise un algorithme PID&#xa0;; dans le doute, cliquez sur Oui)</translation>
    </message>
    <message>
        <source>Waiting for the ESC to set its gyro PID defaults…</source>
        <translation>En attente de la remise des valeurs PID par défaut du gyro par l&apos;ESC…</translation>
    </message>
    <message>
        <source>ERROR unable set gyro PID defaults. 

Recommend resetting these manually!

Wizard will now exit...</source>
        <translation>Erreur&#xa0;: impossible d&apos;appliquer les valeurs PID par défaut du gyro.

Il est recommandé de les réinitialiser manuellement&#xa0;!

L&apos;assistant va maintenant se fermer...</translation>
    </message>
    <message>
        <source>Testing %1</source>
        <translation>Test de %1</translation>
    </message>
    <message>
        <source>Searching for device on %1</source>
        <translation>Recherche du périphérique sur %1</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>Searching %1 (%2 of %3)…</source>
        <translation>Recherche sur %1 (%2 sur %3)…</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>L&apos;ESC n&apos;a pas accusé réception. Vérifiez qu&apos;il est alimenté et que le port est bien celui de l&apos;ESC, puis réessayez.</translation>
    </message>
    <message>
        <source>Writing settings… attempt %1 of %2</source>
        <translation>Écriture des réglages… tentative %1 sur %2</translation>
    </message>
    <message>
        <source>Write settings: the ESC did not acknowledge; the settings are not saved.</source>
        <translation>Écriture des réglages&#xa0;: l&apos;ESC n&apos;a pas accusé réception&#xa0;; les réglages ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>Écriture des réglages</translation>
    </message>
    <message>
        <source>ERROR settings write failed...</source>
        <translation>Erreur&#xa0;: l&apos;écriture des réglages a échoué.</translation>
    </message>
    <message>
        <source>The ESC acknowledged the last write late: those settings are saved.</source>
        <translation>L&apos;ESC a accusé réception de la dernière écriture en retard&#xa0;: ces réglages sont enregistrés.</translation>
    </message>
    <message>
        <source>Unsaved settings before connecting</source>
        <translation>Réglages non enregistrés avant la connexion</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them before connecting?</source>
        <translation>Vous avez des réglages non enregistrés. Les enregistrer avant de vous connecter&#xa0;?</translation>
    </message>
    <message>
        <source>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</source>
        <translation>Vous avez des réglages non enregistrés. L&apos;assistant écrit tout le formulaire dans l&apos;ESC&#xa0;: enregistrer d&apos;abord vos modifications, ou les abandonner&#xa0;?</translation>
    </message>
    <message>
        <source>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</source>
        <translation>Rétablir les réglages d&apos;usine de l&apos;ESC&#xa0;? Vos réglages actuels sur l&apos;ESC seront remplacés.</translation>
    </message>
    <message>
        <source>Your unsaved changes will be discarded too.</source>
        <translation>Vos modifications non enregistrées seront aussi abandonnées.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Waiting for the ESC to restore its defaults…</source>
        <translation>En attente du rétablissement des réglages par défaut par l&apos;ESC…</translation>
    </message>
    <message>
        <source>Place the robot on a flat, level surface and keep it still, then press Calibrate.</source>
        <translation>Placez le robot sur une surface plane et horizontale et gardez-le immobile, puis cliquez sur Calibrer.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrer</translation>
    </message>
    <message>
        <source>Unsaved settings</source>
        <translation>Réglages non enregistrés</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them now?</source>
        <translation>Vous avez des réglages non enregistrés. Les enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>the ESC did not acknowledge the command; nothing was changed.</source>
        <translation>l&apos;ESC n&apos;a pas accusé réception de la commande&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>L&apos;ESC n&apos;a pas accusé réception de «&#xa0;%1&#xa0;»&#xa0;: rien n&apos;a été modifié.
Vérifiez qu&apos;il est alimenté et que le port est bien celui de l&apos;ESC, puis réessayez.</translation>
    </message>
    <message>
        <source>Reading the ESC&apos;s settings…</source>
        <translation>Lecture des réglages de l&apos;ESC…</translation>
    </message>
    <message>
        <source>The ESC did not send its settings back after the command: the form keeps what it had.</source>
        <translation>L&apos;ESC n&apos;a pas renvoyé ses réglages après la commande&#xa0;: le formulaire garde ce qu&apos;il contenait.</translation>
    </message>
    <message>
        <source>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</source>
        <translation>L&apos;ESC a accusé réception de «&#xa0;%1&#xa0;» mais n&apos;a pas renvoyé ses réglages&#xa0;; le formulaire affiche donc encore les réglages d&apos;avant.
Reconnectez-vous pour lire ce que contient maintenant l&apos;ESC.</translation>
    </message>
</context>
<context>
    <name>PortOpenAdvice</name>
    <message>
        <source>it belongs to the group &quot;root&quot;</source>
        <translation>il appartient au groupe «&#xa0;root&#xa0;»</translation>
    </message>
    <message>
        <source>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</source>
        <translation>Votre utilisateur n&apos;a pas le droit d&apos;utiliser %1, et rejoindre un groupe n&apos;y changerait rien&#xa0;: %2. Demandez l&apos;accès à l&apos;administrateur, ou ajoutez une règle udev qui attribue le port au groupe %3 (votre utilisateur doit en faire partie), par exemple la ligne SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; dans /etc/udev/rules.d/50-serial-port.rules, puis débranchez l&apos;adaptateur et rebranchez-le.</translation>
    </message>
    <message>
        <source>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</source>
        <translation>Un autre programme a ouvert %1, par exemple un gestionnaire de modem ou un pilote d&apos;afficheur braille&#xa0;: fermez ce programme ou arrêtez son service, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>%1 is held by process %2: close that program, then connect again.</source>
        <translation>%1 est occupé par le processus %2&#xa0;: fermez ce programme, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>Reason: %1. </source>
        <translation>Raison&#xa0;: %1. </translation>
    </message>
    <message>
        <source>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</source>
        <translation>Votre utilisateur fait partie du groupe «&#xa0;%1&#xa0;» propriétaire de %2, mais cette session a été ouverte avant son ajout&#xa0;: fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>Votre utilisateur n&apos;a pas le droit d&apos;utiliser %2&#xa0;: ajoutez-le au groupe «&#xa0;%1&#xa0;» propriétaire du port (sudo usermod -aG %1 $USER), puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <source>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</source>
        <translation>Le port a disparu&#xa0;: vérifiez le câble, puis %1. Sous Debian et Ubuntu, le pilote d&apos;afficheur braille brltty s&apos;approprie souvent les adaptateurs série USB et supprime leur port&#xa0;: désinstallez-le (sudo apt remove brltty) ou désactivez ses règles udev, puis rebranchez l&apos;adaptateur.</translation>
    </message>
    <message>
        <source>press Refresh</source>
        <translation>cliquez sur Actualiser</translation>
    </message>
    <message>
        <source>The port is already open in this program.</source>
        <translation>Le port est déjà ouvert dans ce programme.</translation>
    </message>
    <message>
        <source>Unplug the adapter, plug it in again and press Refresh.</source>
        <translation>Débranchez l&apos;adaptateur, rebranchez-le et cliquez sur Actualiser.</translation>
    </message>
    <message>
        <source>its permissions (%1) give its group no access</source>
        <translation>ses permissions (%1) ne donnent aucun accès à son groupe</translation>
    </message>
    <message>
        <source>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</source>
        <translation>Un autre programme a ouvert %1, et Windows ne laisse qu&apos;un seul programme à la fois utiliser un port. Il s&apos;agit très probablement d&apos;un autre logiciel de configuration, d&apos;un terminal série, d&apos;un logiciel hôte d&apos;imprimante 3D ou d&apos;une deuxième instance de cet outil&#xa0;: fermez-le, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</source>
        <translation>Le port est introuvable&#xa0;: l&apos;adaptateur est débranché ou son pilote manque. Le Gestionnaire de périphériques devrait afficher l&apos;adaptateur sous «&#xa0;Ports (COM et LPT)&#xa0;»&#xa0;; s&apos;il apparaît comme périphérique inconnu, installez le pilote de sa puce (CP210x, CH340 ou FTDI) depuis le site du fabricant de la puce. Vérifiez le câble, puis %1.</translation>
    </message>
</context>
<context>
    <name>SettingsFields</name>
    <message>
        <source>Enable Mixing</source>
        <translation>Activer le mixage</translation>
    </message>
    <message>
        <source>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</source>
        <translation>L&apos;ESC mixe lui-même les deux voies de commande&#xa0;: la voie 1 devient la commande avant-arrière et la voie 2 la commande gauche-droite. Sans mixage, la voie 1 commande le moteur A et la voie 2 le moteur B. L&apos;auto-inversion, le gyro et «&#xa0;Permuter G/D&#xa0;» nécessitent «&#xa0;Activer le mixage&#xa0;».</translation>
    </message>
    <message>
        <source>EnableButton</source>
        <translation>EnableButton</translation>
    </message>
    <message>
        <source>A flag the window offers no control for. The tool returns it to the ESC unchanged.</source>
        <translation>Un indicateur pour lequel la fenêtre n&apos;offre aucune commande. L&apos;outil le renvoie tel quel à l&apos;ESC.</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Activer le gyroscope</translation>
    </message>
    <message>
        <source>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</source>
        <translation>Active ou désactive le régulateur de stabilisation gyro. Nécessite «&#xa0;Activer le mixage&#xa0;». Les réglages du gyroscope placés en dessous ne sont modifiables que lorsqu&apos;il est activé.</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Activer auto-inversion</translation>
    </message>
    <message>
        <source>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-invert delay set it up.</source>
        <translation>L&apos;ESC détecte que le robot est à l&apos;envers et inverse les commandes. Nécessite «&#xa0;Activer le mixage&#xa0;». «&#xa0;Axe de l&apos;accéléromètre&#xa0;» et «&#xa0;Délai auto-inversion&#xa0;» la règlent.</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Mode récepteur&#xa0;:</translation>
    </message>
    <message>
        <source>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</source>
        <translation>Le protocole du récepteur relié à l&apos;ESC. Le PPM utilise deux voies, sur le fil blanc et sur le fil jaune&#xa0;; les modes SBUS utilisent jusqu&apos;à 16 voies sur le fil blanc, avec un signal inversé ou normal. Les listes de sources proposent les voies du protocole choisi.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (SBUS)</source>
        <translation>Source de commande gauche-droite (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>La voie SBUS affectée à la voie de commande 2&#xa0;: la commande gauche-droite avec «&#xa0;Activer le mixage&#xa0;» coché, le moteur B sinon. Modes SBUS uniquement&#xa0;; le mode PPM garde son propre choix.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (SBUS)</source>
        <translation>Source de commande avant-arrière (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>La voie SBUS affectée à la voie de commande 1&#xa0;: la commande avant-arrière avec «&#xa0;Activer le mixage&#xa0;» coché, le moteur A sinon. Modes SBUS uniquement&#xa0;; le mode PPM garde son propre choix.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (PPM)</source>
        <translation>Source de commande gauche-droite (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>L&apos;entrée PPM affectée à la voie de commande 2&#xa0;: PPM 1 sur le fil blanc ou PPM 2 sur le fil jaune. C&apos;est la commande gauche-droite avec «&#xa0;Activer le mixage&#xa0;» coché, le moteur B sinon. Mode PPM uniquement&#xa0;; les modes SBUS gardent leur propre choix.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (PPM)</source>
        <translation>Source de commande avant-arrière (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>L&apos;entrée PPM affectée à la voie de commande 1&#xa0;: PPM 1 sur le fil blanc ou PPM 2 sur le fil jaune. C&apos;est la commande avant-arrière avec «&#xa0;Activer le mixage&#xa0;» coché, le moteur A sinon. Mode PPM uniquement&#xa0;; les modes SBUS gardent leur propre choix.</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Inverser gauche-droite</translation>
    </message>
    <message>
        <source>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</source>
        <translation>Inverse la voie de commande 2&#xa0;: la commande gauche-droite avec «&#xa0;Activer le mixage&#xa0;» coché, le moteur B sinon.</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Inverser avant-arrière</translation>
    </message>
    <message>
        <source>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</source>
        <translation>Inverse la voie de commande 1&#xa0;: la commande avant-arrière avec «&#xa0;Activer le mixage&#xa0;» coché, le moteur A sinon.</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Source de la sortie aux.</translation>
    </message>
    <message>
        <source>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</source>
        <translation>La voie SBUS que l&apos;ESC ressort en PPM sur le fil jaune, par exemple pour un servo. Modes SBUS uniquement. «&#xa0;Désactivé&#xa0;» coupe la sortie.</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Source de désarmement</translation>
    </message>
    <message>
        <source>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</source>
        <translation>La voie SBUS qui arme et désarme l&apos;ESC. Modes SBUS uniquement. Avec «&#xa0;Désactivé&#xa0;», aucune voie ne peut le désarmer.</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Source de désactivation IMU</translation>
    </message>
    <message>
        <source>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</source>
        <translation>La voie SBUS qui active et désactive les fonctions IMU (auto-inversion et gyro). Modes SBUS uniquement. Avec «&#xa0;Désactivé&#xa0;», aucune voie ne peut les commuter.</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Axe de l&apos;accéléromètre</translation>
    </message>
    <message>
        <source>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU axis lets the ESC find it.</source>
        <translation>L&apos;axe de l&apos;accéléromètre, 0, 1 ou 2, sur lequel l&apos;ESC détecte que le robot est à l&apos;envers, pour l&apos;auto-inversion. «&#xa0;Détecter l&apos;axe IMU&#xa0;» permet à l&apos;ESC de le trouver.</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Axe gyro</translation>
    </message>
    <message>
        <source>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU axis lets the ESC find it. Needs the gyro on.</source>
        <translation>L&apos;axe de l&apos;IMU, 0, 1 ou 2, dont le régulateur de stabilisation utilise la mesure gyro. «&#xa0;Détecter l&apos;axe IMU&#xa0;» permet à l&apos;ESC de le trouver. Nécessite le gyro activé.</translation>
    </message>
    <message>
        <source>Opaque16</source>
        <translation>Opaque16</translation>
    </message>
    <message>
        <source>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</source>
        <translation>Un octet dont l&apos;outil ne connaît pas la signification. Il est renvoyé tel quel à l&apos;ESC.</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Inverser gyro</translation>
    </message>
    <message>
        <source>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</source>
        <translation>Inverse la mesure du gyro. À changer si le robot tourne sur lui-même de façon incontrôlable avec le gyro activé. Nécessite le gyro activé.</translation>
    </message>
    <message>
        <source>Opaque18</source>
        <translation>Opaque18</translation>
    </message>
    <message>
        <source>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</source>
        <translation>Quatre octets dont l&apos;outil ne connaît pas la signification. Ils sont renvoyés tels quels à l&apos;ESC.</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Délai auto-inversion</translation>
    </message>
    <message>
        <source>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable auto-invert on.</source>
        <translation>Le délai de l&apos;auto-inversion&#xa0;: 1 donne le plus long, la plus petite valeur le plus court. Utilisé uniquement avec «&#xa0;Activer auto-inversion&#xa0;» coché.</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>PID K</translation>
    </message>
    <message>
        <source>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Le gain proportionnel du régulateur de stabilisation gyro. Nécessite le gyro activé. «&#xa0;PID par défaut&#xa0;» rétablit les gains propres à l&apos;ESC.</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>PID I</translation>
    </message>
    <message>
        <source>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Le gain intégral du régulateur de stabilisation gyro&#xa0;; «&#xa0;Limite PID I&#xa0;» borne son accumulation (windup). Nécessite le gyro activé. «&#xa0;PID par défaut&#xa0;» rétablit les gains propres à l&apos;ESC.</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Le gain dérivé du régulateur de stabilisation gyro. Nécessite le gyro activé. «&#xa0;PID par défaut&#xa0;» rétablit les gains propres à l&apos;ESC.</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>Limite PID I</translation>
    </message>
    <message>
        <source>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>La limite anti-windup de l&apos;intégrale du régulateur de stabilisation gyro. Nécessite le gyro activé. «&#xa0;Valeurs par défaut&#xa0;» rétablit la valeur propre à l&apos;ESC.</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Courant moteur A</translation>
    </message>
    <message>
        <source>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>La limite de courant du moteur A. «&#xa0;Valeurs par défaut&#xa0;» rétablit la valeur propre à l&apos;ESC.</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Courant moteur B</translation>
    </message>
    <message>
        <source>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>La limite de courant du moteur B. «&#xa0;Valeurs par défaut&#xa0;» rétablit la valeur propre à l&apos;ESC.</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Seuil de bridage thermique</translation>
    </message>
    <message>
        <source>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</source>
        <translation>La température à partir de laquelle l&apos;ESC commence à réduire son courant de sortie. Au-delà, «&#xa0;Taux de bridage thermique&#xa0;» règle la vitesse de baisse du courant maximal.</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Taux de bridage thermique</translation>
    </message>
    <message>
        <source>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</source>
        <translation>La vitesse à laquelle l&apos;ESC réduit son courant maximal une fois au-delà du «&#xa0;Seuil de bridage thermique&#xa0;».</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Gain d&apos;estimation thermique</translation>
    </message>
    <message>
        <source>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Le gain que l&apos;ESC utilise pour estimer la température de son étage de puissance. Ne le modifiez qu&apos;en connaissance de cause&#xa0;; «&#xa0;Valeurs par défaut&#xa0;» rétablit la valeur propre à l&apos;ESC.</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Volume du bip</translation>
    </message>
    <message>
        <source>The volume of the ESC&apos;s beeps.</source>
        <translation>Le volume des bips de l&apos;ESC.</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Zone morte</translation>
    </message>
    <message>
        <source>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</source>
        <translation>La taille de la zone morte des voies de commande&#xa0;: de combien une voie peut s&apos;écarter de son neutre avant que l&apos;ESC ne réagisse.</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Sensibilité de direction</translation>
    </message>
    <message>
        <source>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</source>
        <translation>Le coefficient de sensibilité en virage du régulateur de stabilisation gyro. Nécessite le gyro activé.</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Inverser moteur A</translation>
    </message>
    <message>
        <source>Reverses the direction of motor A, for a motor that turns the wrong way.</source>
        <translation>Inverse le sens de rotation du moteur A, pour un moteur qui tourne dans le mauvais sens.</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Inverser moteur B</translation>
    </message>
    <message>
        <source>Reverses the direction of motor B, for a motor that turns the wrong way.</source>
        <translation>Inverse le sens de rotation du moteur B, pour un moteur qui tourne dans le mauvais sens.</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Permuter G/D</translation>
    </message>
    <message>
        <source>Swaps which channels drive the left and the right side. Needs Enable Mixing.</source>
        <translation>Permute les voies qui commandent le côté gauche et le côté droit. Nécessite «&#xa0;Activer le mixage&#xa0;».</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Échantillonnage IMU</translation>
    </message>
    <message>
        <source>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>La fréquence d&apos;échantillonnage de l&apos;IMU de l&apos;ESC. Ne la modifiez qu&apos;en connaissance de cause&#xa0;; «&#xa0;Valeurs par défaut&#xa0;» rétablit la valeur propre à l&apos;ESC.</translation>
    </message>
    <message>
        <source>Opaque71</source>
        <translation>Opaque71</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>Type d&apos;ESC&#xa0;:</translation>
    </message>
    <message>
        <source>The model and record format of the connected ESC, as it reports them. The tool works only with type 2, shown as TorvanESC Dual V2; it never changes this byte.</source>
        <translation>Le modèle et le format d&apos;enregistrement de l&apos;ESC connecté, tels qu&apos;il les indique. L&apos;outil ne fonctionne qu&apos;avec le type 2, affiché comme TorvanESC Dual V2&#xa0;; il ne modifie jamais cet octet.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version firmware&#xa0;:</translation>
    </message>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (servo standard)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS inversé (FrSky)</translation>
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
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (blanc)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (jaune)</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>activé ou désactivé</translation>
    </message>
    <message>
        <source>SBUS 1 to SBUS 16, Disable</source>
        <translation>SBUS 1 à SBUS 16, Désactivé</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>, pas de %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1 (hors de la liste)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the number %1</source>
        <translation>le nombre %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>le texte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>un tableau</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</source>
        <translation>«&#xa0;%1&#xa0;» dépasse 1 Mio, c&apos;est trop volumineux pour un fichier de réglages.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid JSON: %2 at %3.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un JSON valide&#xa0;: %2 (%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier de réglages TorvanESC&#xa0;: il contient un tableau, pas un objet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier de réglages TorvanESC&#xa0;: il n&apos;a pas de «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier de réglages TorvanESC&#xa0;: son format est «&#xa0;%2&#xa0;», et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas de «&#xa0;%2&#xa0;» valide&#xa0;: ce doit être un nombre entier à partir de 1, et non %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</source>
        <translation>«&#xa0;%1&#xa0;» est au format de fichier de réglages version %2, plus récent que la version %3 que lit cet outil.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» contient une entrée inconnue «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient pas d&apos;objet «&#xa0;%2&#xa0;»&#xa0;: il ne règle donc rien.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>du texte</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>un nombre entier de 0 à 255</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</source>
        <translation>Dans «&#xa0;%1&#xa0;», «&#xa0;%2&#xa0;» doit contenir les %3 octets de l&apos;enregistrement en hexadécimal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</source>
        <translation>«&#xa0;%1&#xa0;» nomme un champ inconnu «&#xa0;%2&#xa0;»&#xa0;; les noms de champs respectent la casse&#xa0;: vouliez-vous dire «&#xa0;%3&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» nomme un champ inconnu «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un nombre entier</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</source>
        <translation>un index dans sa liste, ou {&quot;value&quot;: index, &quot;text&quot;: élément}</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</source>
        <translation>Dans «&#xa0;%1&#xa0;», %2 vaut %3, qui n&apos;est pas dans sa liste&#xa0;: %4 «&#xa0;%5&#xa0;» à %6 «&#xa0;%7&#xa0;».</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</source>
        <translation>Dans «&#xa0;%1&#xa0;», %2 vaut %3, qui correspond à «&#xa0;%4&#xa0;» dans sa liste, et non à «&#xa0;%5&#xa0;».</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</source>
        <translation>Dans «&#xa0;%1&#xa0;», %2 vaut %3, hors de ce que le champ peut contenir, de %4 à %5.</translation>
    </message>
    <message>
        <source>the form&apos;s range</source>
        <translation>la plage du formulaire</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>sa plage</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</source>
        <translation>Dans «&#xa0;%1&#xa0;», %2 vaut %3, hors de %4 de %5 à %6.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 must be %3, not %4.</source>
        <translation>Dans «&#xa0;%1&#xa0;», %2 doit être %3, et non %4.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer les réglages dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>un tube, un périphérique ou un socket</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a regular file.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: c&apos;est %2, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsHelpPane</name>
    <message>
        <source>Point at a setting, or move to it with Tab, to see what it does.</source>
        <translation>Survolez un réglage, ou atteignez-le avec Tab, pour voir à quoi il sert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choix&#xa0;: %3 · Sur l&apos;ESC&#xa0;: %4 · À la connexion&#xa0;: %5</translation>
    </message>
</context>
<context>
    <name>SettingsLoadDialog</name>
    <message>
        <source>Load Settings from File</source>
        <translation>Charger les réglages depuis un fichier</translation>
    </message>
    <message>
        <source>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write settings to ESC&quot;.</source>
        <translation>Ces réglages de «&#xa0;%1&#xa0;» diffèrent du formulaire. Ceux qui sont cochés sont appliqués comme modifications&#xa0;; rien n&apos;est écrit dans l&apos;ESC tant que vous n&apos;avez pas cliqué sur «&#xa0;Écrire dans l&apos;ESC&#xa0;».</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Comparer avec l&apos;ESC</translation>
    </message>
    <message>
        <source>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</source>
        <translation>Ces réglages du formulaire diffèrent de ce que contient l&apos;ESC. Cochez ceux à ramener à la valeur de l&apos;ESC&#xa0;; les autres restent tels quels, pas encore écrits.</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Revert Ticked</source>
        <translation>Rétablir les cochés</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
</context>
</TS>
