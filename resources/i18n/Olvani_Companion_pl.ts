<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Przywróć wartość z ESC</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>ESC settings write OK...</source>
        <translation>Zapis ustawień ESC OK...</translation>
    </message>
    <message>
        <source>Gyro PID settings returned to defaults.</source>
        <translation>Ustawienia PID żyroskopu przywrócone do domyślnych.</translation>
    </message>
    <message>
        <source>Gyro offsets calibrated...</source>
        <translation>Przesunięcie zera żyroskopu skalibrowane...</translation>
    </message>
    <message>
        <source>IMU axis auto-detect complete...</source>
        <translation>Automatyczne wykrywanie osi IMU zakończone...</translation>
    </message>
    <message>
        <source>Gyro tracker reset...</source>
        <translation>Śledzenie żyroskopu zresetowane...</translation>
    </message>
    <message>
        <source>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</source>
        <translation>Prawdopodobnie znaleziono ESC, ale jego firmware (wersja: %1) wygląda na niezgodny z tą wersją programu. Jeśli problem się powtarza, spróbuj innej wersji tego narzędzia...</translation>
    </message>
    <message>
        <source>Device manager start...</source>
        <translation>Uruchamianie menedżera urządzeń...</translation>
    </message>
    <message>
        <source>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</source>
        <translation>Port %1 odpowiedział za późno: ustawienia ESC nadeszły %2 s po zakończeniu wyszukiwania na tym porcie i nie zostały przyjęte.</translation>
    </message>
</context>
<context>
    <name>DiagramCaptions</name>
    <message>
        <source>Receiver</source>
        <translation>Odbiornik</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (white)</source>
        <translation>PPM 1 (biały)</translation>
    </message>
    <message>
        <source>PPM 2 (yellow)</source>
        <translation>PPM 2 (żółty)</translation>
    </message>
    <message>
        <source>Aux out (PPM)</source>
        <translation>Wyjście AUX (PPM)</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>Serwo</translation>
    </message>
</context>
<context>
    <name>Dialog_motorInversion</name>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>FileMenus</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Save Settings to File…</source>
        <translation>Zapisz ustawienia do pliku…</translation>
    </message>
    <message>
        <source>Load Settings from File…</source>
        <translation>Wczytaj ustawienia z pliku…</translation>
    </message>
    <message>
        <source>Save Console Log…</source>
        <translation>Zapisz dziennik konsoli…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Save Settings to File</source>
        <translation>Zapisz ustawienia do pliku</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Ustawienia zapisano w %1</translation>
    </message>
    <message>
        <source>Load Settings from File</source>
        <translation>Wczytaj ustawienia z pliku</translation>
    </message>
    <message>
        <source>Settings not loaded: %1</source>
        <translation>Nie wczytano ustawień: %1</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</source>
        <translation>Ustawienia w „%1” są takie same jak w formularzu; nic nie zmieniono.</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 ustawienie</translation>
    </message>
    <message>
        <source>Applied %1 from %2, not yet written to the ESC</source>
        <translation>Zastosowano %1 z %2 (jeszcze bez zapisu w ESC)</translation>
    </message>
    <message>
        <source>Save Console Log</source>
        <translation>Zapisz dziennik konsoli</translation>
    </message>
    <message>
        <source>Cannot save the console log to &quot;%1&quot;: %2.</source>
        <translation>Nie można zapisać dziennika konsoli do „%1”: %2.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>%1
Wersja %2, działa na Qt %3.

Narzędzie do dwukanałowego sterownika silników TorvanESC: odczytuje, edytuje, zapisuje w pliku i przesyła do ESC jego ustawienia.

Udostępniane na licencji GNU General Public License w wersji 3 lub (według uznania) dowolnej późniejszej (GPL-3.0-or-later). Program NIE JEST OBJĘTY ŻADNĄ GWARANCJĄ.</translation>
    </message>
    <message>
        <source>Language: English, as written in the program</source>
        <translation>Język: angielski, tak jak w programie</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Język: %1</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Pliki ustawień (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Pliki tekstowe (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n ustawienie</numerusform>
            <numerusform>%n ustawienia</numerusform>
            <numerusform>%n ustawień</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (standardowe serwo)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS odwrócony (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS normalny (Futaba)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Write Settings to ESC</source>
        <translation>Zapisz ustawienia w ESC</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>Cofnij wszystkie zmiany</translation>
    </message>
    <message>
        <source>Compare with ESC…</source>
        <translation>Porównaj z ESC…</translation>
    </message>
    <message>
        <source>TorvanESC Companion Tool V0.2.0</source>
        <translation>TorvanESC Companion Tool V0.2.0</translation>
    </message>
    <message>
        <source>Enable Keyboard Control</source>
        <translation>Włącz sterowanie klawiaturą</translation>
    </message>
    <message>
        <source>Control speed (%)</source>
        <translation>Szybkość jazdy (%)</translation>
    </message>
    <message>
        <source>Write settings to ESC</source>
        <translation>Zapisz ustawienia w ESC</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Kreator ustawień</translation>
    </message>
    <message>
        <source>Drive the robot with the arrow keys while this window has focus</source>
        <translation>Pozwala sterować robotem strzałkami, gdy to okno jest aktywne</translation>
    </message>
    <message>
        <source>How fast the arrow keys drive, in percent of full speed</source>
        <translation>Szybkość jazdy strzałkami w procentach pełnej prędkości</translation>
    </message>
    <message>
        <source>Write the settings in the form to the ESC and wait for it to take them</source>
        <translation>Zapisuje ustawienia z formularza w ESC i czeka, aż je przyjmie</translation>
    </message>
    <message>
        <source>Ask the ESC to restore its own default settings</source>
        <translation>Prosi ESC o przywrócenie jego ustawień domyślnych</translation>
    </message>
    <message>
        <source>Set up the receiver, the motors and the IMU step by step</source>
        <translation>Konfiguruje odbiornik, silniki i IMU krok po kroku</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Autopołączenie</translation>
    </message>
    <message>
        <source>Manual Connect</source>
        <translation>Połącz ręcznie</translation>
    </message>
    <message>
        <source>⟳</source>
        <translation>⟳</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Plug in the ESC and press Auto Connect</source>
        <translation>Podłącz ESC i naciśnij Autopołączenie</translation>
    </message>
    <message>
        <source>Search every serial port for the ESC and connect to it</source>
        <translation>Przeszukuje wszystkie porty szeregowe w poszukiwaniu ESC i łączy się z nim</translation>
    </message>
    <message>
        <source>Connect to the ESC on the port chosen in the list</source>
        <translation>Łączy się z ESC na porcie wybranym z listy</translation>
    </message>
    <message>
        <source>The serial port for Manual Connect</source>
        <translation>Port szeregowy dla połączenia ręcznego</translation>
    </message>
    <message>
        <source>Refresh the list of serial ports</source>
        <translation>Odświeża listę portów szeregowych</translation>
    </message>
    <message>
        <source>set the current limit for motor A</source>
        <translation>Ustawia limit prądu silnika A</translation>
    </message>
    <message>
        <source>Invert the direction of motor A</source>
        <translation>Odwraca kierunek obrotów silnika A</translation>
    </message>
    <message>
        <source>Swaps which channels are used for the Left / Right side drive</source>
        <translation>Zamienia kanały sterujące lewą i prawą stroną napędu</translation>
    </message>
    <message>
        <source>The model type of the attached ESC</source>
        <translation>Model podłączonego ESC</translation>
    </message>
    <message>
        <source>The firmware version of the attached ESC</source>
        <translation>Wersja firmware podłączonego ESC</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Prąd silnika A</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Odwróć silnik A</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Prąd silnika B</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Odwróć silnik B</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Zamień lewo/prawo</translation>
    </message>
    <message>
        <source>ESC Info:</source>
        <translation>Dane ESC:</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>Typ ESC:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>Set the receiver mode between PPM (normal) and SBUS</source>
        <translation>Ustawia tryb odbiornika: PPM (standardowe serwo) lub SBUS</translation>
    </message>
    <message>
        <source>the size of the deadzone for the control channels</source>
        <translation>Wielkość strefy martwej kanałów sterujących</translation>
    </message>
    <message>
        <source>enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</source>
        <translation>Włącza/wyłącza miksowanie w ESC (funkcje IMU wymagają włączonego miksowania)</translation>
    </message>
    <message>
        <source>Receiver Settings:</source>
        <translation>Ustawienia odbiornika:</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Tryb odbiornika:</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Strefa martwa</translation>
    </message>
    <message>
        <source>Enable Mixing</source>
        <translation>Włącz miksowanie</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source</source>
        <translation>Źródło sterowania przód-tył</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Odwróć przód-tył</translation>
    </message>
    <message>
        <source>Left-Right Control Source</source>
        <translation>Źródło sterowania lewo-prawo</translation>
    </message>
    <message>
        <source>Left-Right Invert</source>
        <translation>Odwróć lewo-prawo</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Źródło wyjścia AUX</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Źródło rozbrajania robota</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Źródło wyłączania IMU</translation>
    </message>
    <message>
        <source>ESC Settings:</source>
        <translation>Ustawienia ESC:</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Próg dławienia termicznego</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Wzmocnienie estymacji temp.</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Tempo dławienia termicznego</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Próbkowanie IMU</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Włącz autoodwracanie</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Zwłoka autoodwracania</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Oś akcelerometru</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Włącz żyroskop</translation>
    </message>
    <message>
        <source>Autoset IMU axis</source>
        <translation>Wykryj oś IMU</translation>
    </message>
    <message>
        <source>Calibrate IMU</source>
        <translation>Kalibruj IMU</translation>
    </message>
    <message>
        <source>Gryroscope Settings:</source>
        <translation>Ustawienia żyroskopu:</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Odwróć żyroskop</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Czułość skrętu</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Oś żyroskopu</translation>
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
        <translation>Limit PID I</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>Set PID defaults</source>
        <translation>Domyślne PID</translation>
    </message>
    <message>
        <source>The temperature at which the ESC will start reducing its current output</source>
        <translation>Temperatura, przy której ESC zaczyna ograniczać prąd wyjściowy</translation>
    </message>
    <message>
        <source>The gain setting used to estimate the driver tempereture - probably don&apos;t mess with this!</source>
        <translation>Wzmocnienie używane do szacowania temperatury stopnia mocy – lepiej tego nie zmieniać!</translation>
    </message>
    <message>
        <source>The rate at which the maximum current is reduced when over the max tempereture</source>
        <translation>Tempo zmniejszania maksymalnego prądu po przekroczeniu maksymalnej temperatury</translation>
    </message>
    <message>
        <source>The volume of the ESC beeps</source>
        <translation>Głośność sygnałów dźwiękowych ESC</translation>
    </message>
    <message>
        <source>the sample rate of the IMU - probably don&apos;t mess with this!</source>
        <translation>Częstotliwość próbkowania IMU – lepiej tego nie zmieniać!</translation>
    </message>
    <message>
        <source>Enable / disable the automatic invert feature of the IMU</source>
        <translation>Włącza/wyłącza automatyczne odwracanie sterowania oparte na IMU</translation>
    </message>
    <message>
        <source>the delay of the auto invert feature (1 = maximum, 0 = minimum)</source>
        <translation>Zwłoka autoodwracania (1 = maksimum, 0 = minimum)</translation>
    </message>
    <message>
        <source>the accelerometer axis to use to detect inversion</source>
        <translation>Oś akcelerometru używana do wykrywania odwrócenia robota</translation>
    </message>
    <message>
        <source>Enable / disable the gyro stabilisation controller</source>
        <translation>Włącza/wyłącza regulator stabilizacji żyroskopowej</translation>
    </message>
    <message>
        <source>Auto-detect the axis to use for the IMU features</source>
        <translation>Automatycznie wykrywa oś używaną przez funkcje IMU</translation>
    </message>
    <message>
        <source>Automatically calibrate the zero-offset for the gyroscope</source>
        <translation>Automatycznie kalibruje przesunięcie zera żyroskopu</translation>
    </message>
    <message>
        <source>Inverts the gyro reading - swap if your robot spins wildly out of control</source>
        <translation>Odwraca odczyt żyroskopu – zmień, jeśli robot obraca się w kółko poza kontrolą</translation>
    </message>
    <message>
        <source>The turning sensitivity modifyer for the gyro</source>
        <translation>Modyfikator czułości skrętu dla żyroskopu</translation>
    </message>
    <message>
        <source>The axis of the IMU to use for gyro readings</source>
        <translation>Oś IMU używana do odczytów żyroskopu</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - proportional gain</source>
        <translation>Regulator stabilizacji żyroskopowej – wzmocnienie proporcjonalne</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral gain</source>
        <translation>Regulator stabilizacji żyroskopowej – wzmocnienie całkujące</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral windup limit (probably don&apos;t mess with!)</source>
        <translation>Regulator stabilizacji żyroskopowej – limit nasycenia całki (lepiej tego nie zmieniać!)</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - derivitive gain</source>
        <translation>Regulator stabilizacji żyroskopowej – wzmocnienie różniczkujące</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - set the PID gains to default values</source>
        <translation>Regulator stabilizacji żyroskopowej – ustawia domyślne wzmocnienia PID</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Nieznany (%1)</translation>
    </message>
    <message>
        <source>TorvanESC Dual V2</source>
        <translation>TorvanESC Dual V2</translation>
    </message>
    <message>
        <source>Only available in SBUS mode</source>
        <translation>Dostępne tylko w trybie SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (biały)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (żółty)</translation>
    </message>
    <message>
        <source>Use an SBUS channel to arm/disarm the ESC</source>
        <translation>Kanał SBUS do uzbrajania/rozbrajania ESC</translation>
    </message>
    <message>
        <source>Output an SBUS channel as PPM on the yellow wire</source>
        <translation>Wyprowadza kanał SBUS jako PPM na żółtym przewodzie</translation>
    </message>
    <message>
        <source>Use an SBUS channel to enable/disable the IMU features</source>
        <translation>Kanał SBUS do włączania/wyłączania funkcji IMU</translation>
    </message>
    <message>
        <source>SBUS </source>
        <translation>SBUS </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Odwróć lewo-prawo</translation>
    </message>
    <message>
        <source>Choose the channel used for Forward-Backward</source>
        <translation>Kanał używany do sterowania przód-tył</translation>
    </message>
    <message>
        <source>Choose the channel used for Left-Right</source>
        <translation>Kanał używany do sterowania lewo-prawo</translation>
    </message>
    <message>
        <source>Motor A control Source</source>
        <translation>Źródło sterowania silnika A</translation>
    </message>
    <message>
        <source>Motor A control Source Invert</source>
        <translation>Odwróć sterowanie silnika A</translation>
    </message>
    <message>
        <source>Motor B control Source</source>
        <translation>Źródło sterowania silnika B</translation>
    </message>
    <message>
        <source>Motor B control Source Invert</source>
        <translation>Odwróć sterowanie silnika B</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorA</source>
        <translation>Kanał używany do sterowania silnikiem A</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorB</source>
        <translation>Kanał używany do sterowania silnikiem B</translation>
    </message>
    <message>
        <source>enable onboard mixing in order to use IMU functions</source>
        <translation>Włącz miksowanie w ESC, aby używać funkcji IMU</translation>
    </message>
    <message>
        <source>Adjust the sensitivity of the gyro turning</source>
        <translation>Reguluje czułość skręcania z żyroskopem</translation>
    </message>
    <message>
        <source>Set the axis of the gyroscope used for stabilisation</source>
        <translation>Ustawia oś żyroskopu używaną do stabilizacji</translation>
    </message>
    <message>
        <source>Set the Proportional constant of the PID controller</source>
        <translation>Ustawia współczynnik proporcjonalny regulatora PID</translation>
    </message>
    <message>
        <source>Set the Intergral constant of the PID controller</source>
        <translation>Ustawia współczynnik całkujący regulatora PID</translation>
    </message>
    <message>
        <source>Set the Intergral windup limit of the PID controller</source>
        <translation>Ustawia limit nasycenia całki regulatora PID</translation>
    </message>
    <message>
        <source>Set the Derivative constant of the PID controller</source>
        <translation>Ustawia współczynnik różniczkujący regulatora PID</translation>
    </message>
    <message>
        <source>Enable Gyroscope to use this option</source>
        <translation>Włącz żyroskop, aby użyć tej opcji</translation>
    </message>
    <message>
        <source>PPM (standard Servo)</source>
        <translation>PPM (standardowe serwo)</translation>
    </message>
    <message>
        <source>SBUS inverted (FrSky)</source>
        <translation>SBUS odwrócony (FrSky)</translation>
    </message>
    <message>
        <source>SBUS normal (Futaba)</source>
        <translation>SBUS normalny (Futaba)</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Połączono z %1</translation>
    </message>
    <message>
        <source>ESC found on %1</source>
        <translation>Znaleziono ESC na %1</translation>
    </message>
    <message>
        <source>Nothing found on %1</source>
        <translation>Nic nie znaleziono na %1</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Nie udało się połączyć z %1</translation>
    </message>
    <message>
        <source>ESC on %1 has incompatible firmware (version %2)</source>
        <translation>ESC na %1 ma niezgodny firmware (wersja %2)</translation>
    </message>
    <message>
        <source>Keyboard driving: arrows drive, Space stops</source>
        <translation>Jazda z klawiatury: strzałki sterują, spacja zatrzymuje</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>do przodu</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>do tyłu</translation>
    </message>
    <message>
        <source>right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>w lewo</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Keyboard driving: %1 at %2 %, Space stops</source>
        <translation>Jazda z klawiatury: %1 z prędkością %2 %, spacja zatrzymuje</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Rozłączono z %1</translation>
    </message>
    <message>
        <source>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</source>
        <translation>Utracono ESC na %1: adapter został odłączony lub zanikło jego zasilanie. Narzędzie połączy się ponownie, gdy ESC wróci.</translation>
    </message>
    <message>
        <source>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</source>
        <translation>Port %1 zniknął podczas wyszukiwania na nim ESC: adapter został odłączony lub zanikło jego zasilanie.</translation>
    </message>
    <message>
        <source>No ESC connected</source>
        <translation>Brak połączenia z ESC</translation>
    </message>
    <message>
        <source>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</source>
        <translation>Nie podłączono ESC, więc nic nie wysłano. Podłącz ESC i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Found the ESC again on %1: your changes are kept in the form, not yet written.</source>
        <translation>Ponownie znaleziono ESC na %1: zmiany pozostają w formularzu, jeszcze niezapisane.</translation>
    </message>
    <message>
        <source>The ESC and the form differ in: %1</source>
        <translation>ESC i formularz różnią się w polach: %1</translation>
    </message>
    <message>
        <source>The ESC changed %1; the form shows its new values</source>
        <translation>ESC zmienił: %1; formularz pokazuje nowe wartości</translation>
    </message>
    <message>
        <source>, but keeps your unsaved changes to %1</source>
        <translation>, ale zachowuje niezapisane zmiany w: %1</translation>
    </message>
    <message>
        <source>, replacing your unsaved changes to %1</source>
        <translation>, zastępując niezapisane zmiany w: %1</translation>
    </message>
    <message>
        <source>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</source>
        <translation>ESC zgłosił dla %1 wartość %2, której formularz nie potrafi pokazać; pozostaje ona taka, jak przysłał ją ESC, do czasu jej zmiany.</translation>
    </message>
    <message>
        <source>Changes reverted: the form shows the ESC&apos;s settings.</source>
        <translation>Cofnięto zmiany: formularz pokazuje ustawienia ESC.</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Porównaj z ESC</translation>
    </message>
    <message>
        <source>The form holds the ESC&apos;s settings: nothing is changed.</source>
        <translation>Formularz zawiera ustawienia ESC: nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for forwards-backwards control:</source>
        <translation>Wybierz kanał PPM do sterowania przód-tył:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for left-right control:</source>
        <translation>Wybierz kanał PPM do sterowania lewo-prawo:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor A control:</source>
        <translation>Wybierz kanał PPM do sterowania silnikiem A:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor B control:</source>
        <translation>Wybierz kanał PPM do sterowania silnikiem B:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for forwards-backwards control:</source>
        <translation>Wybierz kanał SBUS do sterowania przód-tył:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for left-right control:</source>
        <translation>Wybierz kanał SBUS do sterowania lewo-prawo:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor A control:</source>
        <translation>Wybierz kanał SBUS do sterowania silnikiem A:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor B control:</source>
        <translation>Wybierz kanał SBUS do sterowania silnikiem B:</translation>
    </message>
    <message>
        <source>Forward/Back</source>
        <translation>Przód/tył</translation>
    </message>
    <message>
        <source>Motor A</source>
        <translation>Silnik A</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Lewo/prawo</translation>
    </message>
    <message>
        <source>Motor B</source>
        <translation>Silnik B</translation>
    </message>
    <message>
        <source>Aux output</source>
        <translation>Wyjście AUX</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Rozbrajanie</translation>
    </message>
    <message>
        <source>IMU disable</source>
        <translation>Wyłączanie IMU</translation>
    </message>
    <message>
        <source>Setup Wizard — Receiver (1 of 3)</source>
        <translation>Kreator ustawień — odbiornik (1 z 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — Motors (2 of 3)</source>
        <translation>Kreator ustawień — silniki (2 z 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — IMU (3 of 3)</source>
        <translation>Kreator ustawień — IMU (3 z 3)</translation>
    </message>
    <message>
        <source>Welcome to the Torvan Dual esc setup wizard!

This wizard will guide you through setting up your ESC.</source>
        <translation>Witamy w kreatorze ustawień ESC Torvan Dual!

Ten kreator pomoże krok po kroku skonfigurować ESC.</translation>
    </message>
    <message>
        <source>Would you like to configfure the reciever (RX) settings?</source>
        <translation>Czy skonfigurować ustawienia odbiornika (RX)?</translation>
    </message>
    <message>
        <source>Would you like to configfure the motors?</source>
        <translation>Czy skonfigurować silniki?</translation>
    </message>
    <message>
        <source>Would you like to configfure any IMU functions?</source>
        <translation>Czy skonfigurować funkcje IMU?</translation>
    </message>
    <message>
        <source>Setup wizard cancelled.

Put back the settings from before the wizard?</source>
        <translation>Anulowano kreator ustawień.

Przywrócić ustawienia sprzed uruchomienia kreatora?</translation>
    </message>
    <message>
        <source>The wizard has written some of its changes to the ESC: they are written back as they were.</source>
        <translation>Kreator zapisał już część zmian w ESC: zostaną one przywrócone w ESC do poprzednich wartości.</translation>
    </message>
    <message>
        <source>The wizard&apos;s changes are only in the form: they are undone.</source>
        <translation>Zmiany kreatora są tylko w formularzu: zostaną cofnięte.</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Keep the changes</source>
        <translation>Zachowaj zmiany</translation>
    </message>
    <message>
        <source>Setup wizard cancelled: the settings from before it are written back.</source>
        <translation>Anulowano kreator ustawień: ustawienia sprzed jego uruchomienia zostały ponownie zapisane w ESC.</translation>
    </message>
    <message>
        <source>Setup wizard: no setting changed.</source>
        <translation>Kreator ustawień: żadne ustawienie się nie zmieniło.</translation>
    </message>
    <message>
        <source>Setup wizard changed %1</source>
        <translation>Kreator ustawień zmienił: %1</translation>
    </message>
    <message>
        <source>Setup wizard is complete!</source>
        <translation>Konfiguracja zakończona!</translation>
    </message>
    <message>
        <source>No setting changed.</source>
        <translation>Nie zmieniono żadnego ustawienia.</translation>
    </message>
    <message>
        <source>Changed on the ESC:</source>
        <translation>Zmieniono w ESC:</translation>
    </message>
    <message>
        <source>Channel %1 is already used for %2. Use it for %3 too?</source>
        <translation>Kanał %1 jest już używany do funkcji „%2”. Użyć go także do funkcji „%3”?</translation>
    </message>
    <message>
        <source>Choose again</source>
        <translation>Wybierz ponownie</translation>
    </message>
    <message>
        <source>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</source>
        <translation>Czy użyć kanału SBUS do wyłączania funkcji IMU?

(Kanał SBUS może służyć do zdalnego wyłączania funkcji IMU)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to remotely disable IMU functions:</source>
        <translation>Wybierz kanał SBUS do zdalnego wyłączania funkcji IMU:</translation>
    </message>
    <message>
        <source>Would you like to Use the built-in signal mixing?

(Note: built in mixing is required if you want to use the IMU functions later)</source>
        <translation>Czy użyć wbudowanego miksowania sygnałów?

(Uwaga: wbudowane miksowanie jest wymagane, jeśli później mają być używane funkcje IMU)</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS Aux-output function?

(one SBUS channel can be chosen to output on the yellow wire
to control a PPM device e.g. servo or brushless ESC)</source>
        <translation>Czy użyć funkcji wyjścia AUX z SBUS?

(Jeden kanał SBUS można wyprowadzić na żółty przewód,
aby sterować urządzeniem PPM, np. serwem lub regulatorem bezszczotkowym)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to output on the yellow wire</source>
        <translation>Wybierz kanał SBUS wyprowadzany na żółty przewód:</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</source>
        <translation>Czy użyć funkcji rozbrajania przez SBUS?

(Kanał SBUS może służyć do zdalnego uzbrajania/rozbrajania napędu i urządzenia AUX)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for arming / disarming:</source>
        <translation>Wybierz kanał SBUS do uzbrajania/rozbrajania:</translation>
    </message>
    <message>
        <source>What signal type are you using?</source>
        <translation>Jaki typ sygnału jest używany?</translation>
    </message>
    <message>
        <source>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</source>
        <translation>Najpierw postaw robota na podstawce (tak, aby koła nie dotykały podłoża). Upewnij się, że stoi stabilnie.</translation>
    </message>
    <message>
        <source>What current limit would you like to use for your motors?
<byte value="xd"/>Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S)!</source>
        <translation>Jaki limit prądu ustawić dla silników?
Sprawdź, jaki limit jest odpowiedni dla Twoich silników (zwłaszcza przy podwyższonym napięciu (powyżej 4S))!</translation>
    </message>
    <message>
        <source>Spin the wheels</source>
        <translation>Uruchom koła</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</source>
        <translation>UWAGA: robot za chwilę zakręci kołami. Oba koła powinny obracać się do przodu – obserwuj go uważnie...</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards. 
<byte value="xd"/> please watch it closely...</source>
        <translation>UWAGA: robot spróbuje teraz skręcić w prawo – prawy silnik powinien obracać się do tyłu, a lewy do przodu.
Obserwuj go uważnie...</translation>
    </message>
    <message>
        <source>The wheels start to spin in a moment…</source>
        <translation>Koła za chwilę zaczną się obracać…</translation>
    </message>
    <message>
        <source>Did both motors spin forwards?</source>
        <translation>Czy oba silniki obracały się do przodu?</translation>
    </message>
    <message>
        <source>tick the motors that need to be inverted</source>
        <translation>Zaznacz silniki, które trzeba odwrócić</translation>
    </message>
    <message>
        <source>Did the robot try to turn right (Right motor went backward, left motor went forward)?</source>
        <translation>Czy robot próbował skręcić w prawo (prawy silnik do tyłu, lewy do przodu)?</translation>
    </message>
    <message>
        <source>Swap left and right</source>
        <translation>Zamień lewo i prawo</translation>
    </message>
    <message>
        <source>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</source>
        <translation>Lewa i prawa strona są teraz zamienione: opcja „Zamień lewo/prawo” jest włączona, więc lewa strona jest sterowana z prawego kanału, a prawa z lewego.</translation>
    </message>
    <message>
        <source>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</source>
        <translation>Lewa i prawa strona wróciły do poprzedniego stanu: opcja „Zamień lewo/prawo” jest wyłączona.</translation>
    </message>
    <message>
        <source>Ready to try again...</source>
        <translation>Gotowe do ponownej próby...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</source>
        <translation>Aby używać IMU, ESC musi być solidnie zamocowany w robocie (np. opaskami kablowymi / zaciskiem).

Przed rozpoczęciem kalibracji ESC musi być w docelowym położeniu.

Czy kontynuować?</translation>
    </message>
    <message>
        <source>Mixing is currently disabled, IMU settings will have no effect!</source>
        <translation>Miksowanie jest obecnie wyłączone, ustawienia IMU nie będą działać!</translation>
    </message>
    <message>
        <source>The ESC will automatically calibrate its IMU. 

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</source>
        <translation>ESC automatycznie skalibruje swoje IMU.

Najpierw postaw robota na podstawce (tak, aby koła nie dotykały podłoża). Upewnij się, że stoi stabilnie.

Robot musi stać prawidłowo, nie do góry nogami.</translation>
    </message>
    <message>
        <source>Waiting for the ESC to detect its IMU axes…</source>
        <translation>Oczekiwanie, aż ESC wykryje osie swojego IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate IMU axis. Wizard will now exit...</source>
        <translation>Błąd: nie można automatycznie skalibrować osi IMU. Kreator zostanie zamknięty...</translation>
    </message>
    <message>
        <source>Waiting for the ESC to calibrate its IMU…</source>
        <translation>Oczekiwanie, aż ESC skalibruje swoje IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...</source>
        <translation>Błąd: nie można automatycznie skalibrować przesunięcia zera żyroskopu. Kreator zostanie zamknięty...</translation>
    </message>
    <message>
        <source>Would you like to use the auto invert?

(The esc will detect if the robot is upside down and automatically reverse the controls)</source>
        <translation>Czy używać autoodwracania?

(ESC wykryje, że robot jest do góry nogami, i automatycznie odwróci sterowanie)</translation>
    </message>
    <message>
        <source>Would you like to use the gyroscope?

(the ESC will use data from the IMU to automatically adjust the speed of left &amp; right motors

this can significantly improve drivability)</source>
        <translation>Czy używać żyroskopu?

(ESC będzie na podstawie danych z IMU automatycznie korygować prędkość lewego i prawego silnika.

Może to znacznie poprawić prowadzenie.)</translation>
    </message>
    <message>
        <source>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</source>
        <translation>Czy ustawić domyślne parametry PID żyroskopu?

(Stabilizacja żyroskopowa korzysta z algorytmu PID; w razie wątpliwości kliknij Tak)</translation>
    </message>
    <message>
        <source>Waiting for the ESC to set its gyro PID defaults…</source>
        <translation>Oczekiwanie, aż ESC ustawi domyślne PID żyroskopu…</translation>
    </message>
    <message>
        <source>ERROR unable set gyro PID defaults. 

Recommend resetting these manually!

Wizard will now exit...</source>
        <translation>Błąd: nie można ustawić domyślnych PID żyroskopu.

Zalecane jest ręczne ich zresetowanie!

Kreator zostanie zamknięty...</translation>
    </message>
    <message>
        <source>Testing %1</source>
        <translation>Testowanie %1</translation>
    </message>
    <message>
        <source>Searching for device on %1</source>
        <translation>Szukanie urządzenia na %1</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>Nie udało się otworzyć %1</translation>
    </message>
    <message>
        <source>Searching %1 (%2 of %3)…</source>
        <translation>Przeszukiwanie %1 (%2 z %3)…</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>ESC nie potwierdził. Sprawdź, czy jest zasilany i czy to port ESC, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Writing settings… attempt %1 of %2</source>
        <translation>Zapisywanie ustawień… próba %1 z %2</translation>
    </message>
    <message>
        <source>Write settings: the ESC did not acknowledge; the settings are not saved.</source>
        <translation>Zapis ustawień: ESC nie potwierdził; ustawienia nie zostały zapisane.</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>Zapis ustawień</translation>
    </message>
    <message>
        <source>ERROR settings write failed...</source>
        <translation>Błąd: zapis ustawień nie powiódł się.</translation>
    </message>
    <message>
        <source>The ESC acknowledged the last write late: those settings are saved.</source>
        <translation>ESC z opóźnieniem potwierdził ostatni zapis: te ustawienia są zapisane.</translation>
    </message>
    <message>
        <source>Unsaved settings before connecting</source>
        <translation>Niezapisane ustawienia przed połączeniem</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them before connecting?</source>
        <translation>Istnieją niezapisane ustawienia. Zapisać je przed połączeniem?</translation>
    </message>
    <message>
        <source>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</source>
        <translation>Istnieją niezapisane ustawienia. Kreator zapisuje w ESC cały formularz: najpierw zapisać zmiany czy je odrzucić?</translation>
    </message>
    <message>
        <source>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</source>
        <translation>Przywrócić ustawienia fabryczne ESC? Obecne ustawienia w ESC zostaną zastąpione.</translation>
    </message>
    <message>
        <source>Your unsaved changes will be discarded too.</source>
        <translation>Niezapisane zmiany również zostaną odrzucone.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Waiting for the ESC to restore its defaults…</source>
        <translation>Oczekiwanie, aż ESC przywróci ustawienia domyślne…</translation>
    </message>
    <message>
        <source>Place the robot on a flat, level surface and keep it still, then press Calibrate.</source>
        <translation>Postaw robota na płaskiej, poziomej powierzchni i nie ruszaj go, a następnie naciśnij Kalibruj.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibruj</translation>
    </message>
    <message>
        <source>Unsaved settings</source>
        <translation>Niezapisane ustawienia</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them now?</source>
        <translation>Istnieją niezapisane ustawienia. Zapisać je teraz?</translation>
    </message>
    <message>
        <source>the ESC did not acknowledge the command; nothing was changed.</source>
        <translation>ESC nie potwierdził polecenia; nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>ESC nie potwierdził polecenia „%1”: nic nie zostało zmienione.
Sprawdź, czy jest zasilany i czy to port ESC, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Reading the ESC&apos;s settings…</source>
        <translation>Odczytywanie ustawień ESC…</translation>
    </message>
    <message>
        <source>The ESC did not send its settings back after the command: the form keeps what it had.</source>
        <translation>ESC nie odesłał ustawień po poleceniu: formularz zachowuje poprzednią zawartość.</translation>
    </message>
    <message>
        <source>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</source>
        <translation>ESC potwierdził „%1”, ale nie odesłał ustawień, więc formularz nadal pokazuje poprzednie ustawienia.
Połącz się ponownie, aby odczytać aktualne ustawienia ESC.</translation>
    </message>
</context>
<context>
    <name>PortOpenAdvice</name>
    <message>
        <source>it belongs to the group &quot;root&quot;</source>
        <translation>należy on do grupy „root”</translation>
    </message>
    <message>
        <source>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</source>
        <translation>Bieżący użytkownik nie może używać %1, a dołączenie do grupy nic nie da: %2. Poproś administratora o dostęp lub dodaj regułę udev, która przypisze port do grupy %3 (użytkownik musi do niej należeć), na przykład wiersz SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; w pliku /etc/udev/rules.d/50-serial-port.rules, a następnie odłącz adapter i podłącz go ponownie.</translation>
    </message>
    <message>
        <source>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</source>
        <translation>Inny program ma otwarty port %1, np. menedżer modemów lub sterownik monitora brajlowskiego: zamknij ten program lub zatrzymaj jego usługę, a następnie połącz się ponownie.</translation>
    </message>
    <message>
        <source>%1 is held by process %2: close that program, then connect again.</source>
        <translation>Port %1 jest zajęty przez proces %2: zamknij ten program, a następnie połącz się ponownie.</translation>
    </message>
    <message>
        <source>Reason: %1. </source>
        <translation>Przyczyna: %1. </translation>
    </message>
    <message>
        <source>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</source>
        <translation>Bieżący użytkownik należy do grupy „%1”, która jest właścicielem %2, ale ta sesja rozpoczęła się przed jego dodaniem: wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>Bieżący użytkownik nie może używać %2: dodaj go do grupy „%1”, która jest właścicielem portu (sudo usermod -aG %1 $USER), a następnie wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</source>
        <translation>Port zniknął: sprawdź kabel, a następnie %1. W Debianie i Ubuntu sterownik monitorów brajlowskich brltty często przejmuje adaptery szeregowe USB i usuwa ich port: usuń go (sudo apt remove brltty) lub wyłącz jego reguły udev, a następnie ponownie podłącz adapter.</translation>
    </message>
    <message>
        <source>press Refresh</source>
        <translation>naciśnij Odśwież</translation>
    </message>
    <message>
        <source>The port is already open in this program.</source>
        <translation>Port jest już otwarty w tym programie.</translation>
    </message>
    <message>
        <source>Unplug the adapter, plug it in again and press Refresh.</source>
        <translation>Odłącz adapter, podłącz go ponownie i naciśnij Odśwież.</translation>
    </message>
    <message>
        <source>its permissions (%1) give its group no access</source>
        <translation>jego uprawnienia (%1) nie dają grupie dostępu</translation>
    </message>
    <message>
        <source>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</source>
        <translation>Inny program ma otwarty port %1, a Windows pozwala korzystać z portu tylko jednemu programowi naraz. Najpewniej jest to inny program konfiguracyjny, terminal szeregowy, program do obsługi drukarki 3D lub druga kopia tego narzędzia: zamknij go, a następnie połącz się ponownie.</translation>
    </message>
    <message>
        <source>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</source>
        <translation>Portu nie ma: adapter jest odłączony albo brakuje jego sterownika. Menedżer urządzeń powinien pokazywać adapter w sekcji „Porty (COM i LPT)”; jeśli widnieje jako nieznane urządzenie, zainstaluj sterownik jego układu (CP210x, CH340 lub FTDI) ze strony producenta układu. Sprawdź kabel, a następnie %1.</translation>
    </message>
</context>
<context>
    <name>SettingsFields</name>
    <message>
        <source>Enable Mixing</source>
        <translation>Włącz miksowanie</translation>
    </message>
    <message>
        <source>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</source>
        <translation>ESC sam miksuje oba kanały sterujące: kanał 1 staje się poleceniem przód-tył, a kanał 2 poleceniem lewo-prawo. Przy wyłączonym miksowaniu kanał 1 steruje silnikiem A, a kanał 2 silnikiem B. Autoodwracanie, żyroskop i Zamień lewo/prawo wymagają opcji Włącz miksowanie.</translation>
    </message>
    <message>
        <source>EnableButton</source>
        <translation>EnableButton</translation>
    </message>
    <message>
        <source>A flag the window offers no control for. The tool returns it to the ESC unchanged.</source>
        <translation>Flaga, dla której okno nie ma kontrolki. Narzędzie odsyła ją do ESC bez zmian.</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Włącz żyroskop</translation>
    </message>
    <message>
        <source>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</source>
        <translation>Włącza lub wyłącza regulator stabilizacji żyroskopowej. Wymaga opcji Włącz miksowanie. Ustawienia żyroskopu poniżej można zmieniać tylko wtedy, gdy jest włączony.</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Włącz autoodwracanie</translation>
    </message>
    <message>
        <source>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-invert delay set it up.</source>
        <translation>ESC wykrywa, że robot jest do góry nogami, i odwraca sterowanie. Wymaga opcji Włącz miksowanie. Konfigurują je ustawienia Oś akcelerometru i Zwłoka autoodwracania.</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Tryb odbiornika:</translation>
    </message>
    <message>
        <source>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</source>
        <translation>Protokół odbiornika podłączonego do ESC. PPM zajmuje dwa kanały, na białym i żółtym przewodzie; tryby SBUS przenoszą do 16 kanałów na białym przewodzie, z sygnałem odwróconym lub normalnym. Listy źródeł sterowania oferują kanały wybranego protokołu.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (SBUS)</source>
        <translation>Źródło sterowania lewo-prawo (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>Kanał SBUS, z którego pochodzi kanał sterujący 2: polecenie lewo-prawo przy włączonym miksowaniu, silnik B przy wyłączonym. Tylko tryby SBUS; tryb PPM ma własny wybór.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (SBUS)</source>
        <translation>Źródło sterowania przód-tył (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>Kanał SBUS, z którego pochodzi kanał sterujący 1: polecenie przód-tył przy włączonym miksowaniu, silnik A przy wyłączonym. Tylko tryby SBUS; tryb PPM ma własny wybór.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (PPM)</source>
        <translation>Źródło sterowania lewo-prawo (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>Wejście PPM, z którego pochodzi kanał sterujący 2: PPM 1 na białym przewodzie lub PPM 2 na żółtym. Jest to polecenie lewo-prawo przy włączonym miksowaniu, silnik B przy wyłączonym. Tylko tryb PPM; tryby SBUS mają własny wybór.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (PPM)</source>
        <translation>Źródło sterowania przód-tył (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>Wejście PPM, z którego pochodzi kanał sterujący 1: PPM 1 na białym przewodzie lub PPM 2 na żółtym. Jest to polecenie przód-tył przy włączonym miksowaniu, silnik A przy wyłączonym. Tylko tryb PPM; tryby SBUS mają własny wybór.</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Odwróć lewo-prawo</translation>
    </message>
    <message>
        <source>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</source>
        <translation>Odwraca kanał sterujący 2: polecenie lewo-prawo przy włączonym miksowaniu, silnik B przy wyłączonym.</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Odwróć przód-tył</translation>
    </message>
    <message>
        <source>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</source>
        <translation>Odwraca kanał sterujący 1: polecenie przód-tył przy włączonym miksowaniu, silnik A przy wyłączonym.</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Źródło wyjścia AUX</translation>
    </message>
    <message>
        <source>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</source>
        <translation>Kanał SBUS, który ESC wyprowadza jako PPM na żółtym przewodzie, np. dla serwa. Tylko tryby SBUS. Pozycja Wyłączone wyłącza wyjście.</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Źródło rozbrajania robota</translation>
    </message>
    <message>
        <source>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</source>
        <translation>Kanał SBUS, który uzbraja i rozbraja ESC. Tylko tryby SBUS. Pozycja Wyłączone oznacza brak kanału do rozbrajania.</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Źródło wyłączania IMU</translation>
    </message>
    <message>
        <source>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</source>
        <translation>Kanał SBUS, który włącza i wyłącza funkcje IMU: autoodwracanie i żyroskop. Tylko tryby SBUS. Pozycja Wyłączone oznacza brak kanału do ich przełączania.</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Oś akcelerometru</translation>
    </message>
    <message>
        <source>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU axis lets the ESC find it.</source>
        <translation>Oś akcelerometru (0, 1 lub 2), na której ESC wykrywa, że robot jest do góry nogami, na potrzeby autoodwracania. Przycisk Wykryj oś IMU pozwala ESC samemu ją znaleźć.</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Oś żyroskopu</translation>
    </message>
    <message>
        <source>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU axis lets the ESC find it. Needs the gyro on.</source>
        <translation>Oś IMU (0, 1 lub 2), której odczytu żyroskopu używa regulator stabilizacji. Przycisk Wykryj oś IMU pozwala ESC samemu ją znaleźć. Wymaga włączonego żyroskopu.</translation>
    </message>
    <message>
        <source>Opaque16</source>
        <translation>Opaque16</translation>
    </message>
    <message>
        <source>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</source>
        <translation>Bajt, którego znaczenia narzędzie nie zna. Jest odsyłany do ESC bez zmian.</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Odwróć żyroskop</translation>
    </message>
    <message>
        <source>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</source>
        <translation>Odwraca odczyt żyroskopu. Zmień to ustawienie, jeśli robot z włączonym żyroskopem obraca się poza kontrolą. Wymaga włączonego żyroskopu.</translation>
    </message>
    <message>
        <source>Opaque18</source>
        <translation>Opaque18</translation>
    </message>
    <message>
        <source>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</source>
        <translation>Cztery bajty, których znaczenia narzędzie nie zna. Są odsyłane do ESC bez zmian.</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Zwłoka autoodwracania</translation>
    </message>
    <message>
        <source>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable auto-invert on.</source>
        <translation>Zwłoka autoodwracania: 1 to najdłuższa, najmniejsza wartość to najkrótsza. Używana tylko przy włączonej opcji Włącz autoodwracanie.</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>PID K</translation>
    </message>
    <message>
        <source>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Wzmocnienie proporcjonalne regulatora stabilizacji żyroskopowej. Wymaga włączonego żyroskopu. Przycisk Domyślne PID przywraca domyślne wzmocnienia ESC.</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>PID I</translation>
    </message>
    <message>
        <source>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Wzmocnienie całkujące regulatora stabilizacji żyroskopowej; Limit PID I ogranicza nasycenie całki. Wymaga włączonego żyroskopu. Przycisk Domyślne PID przywraca domyślne wzmocnienia ESC.</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Wzmocnienie różniczkujące regulatora stabilizacji żyroskopowej. Wymaga włączonego żyroskopu. Przycisk Domyślne PID przywraca domyślne wzmocnienia ESC.</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>Limit PID I</translation>
    </message>
    <message>
        <source>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Limit nasycenia całki regulatora stabilizacji żyroskopowej. Wymaga włączonego żyroskopu. Przycisk Przywróć domyślne przywraca domyślną wartość ESC.</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Prąd silnika A</translation>
    </message>
    <message>
        <source>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Limit prądu silnika A. Przycisk Przywróć domyślne przywraca domyślną wartość ESC.</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Prąd silnika B</translation>
    </message>
    <message>
        <source>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Limit prądu silnika B. Przycisk Przywróć domyślne przywraca domyślną wartość ESC.</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Próg dławienia termicznego</translation>
    </message>
    <message>
        <source>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</source>
        <translation>Temperatura, przy której ESC zaczyna ograniczać prąd wyjściowy. Powyżej niej Tempo dławienia termicznego określa, jak szybko spada maksymalny prąd.</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Tempo dławienia termicznego</translation>
    </message>
    <message>
        <source>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</source>
        <translation>Tempo, z jakim ESC zmniejsza maksymalny prąd po przekroczeniu progu dławienia termicznego.</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Wzmocnienie estymacji temp.</translation>
    </message>
    <message>
        <source>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Wzmocnienie, którego ESC używa do szacowania temperatury swojego stopnia mocy. Zmieniaj je tylko z konkretnego powodu; przycisk Przywróć domyślne przywraca domyślną wartość ESC.</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>The volume of the ESC&apos;s beeps.</source>
        <translation>Głośność sygnałów dźwiękowych ESC.</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Strefa martwa</translation>
    </message>
    <message>
        <source>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</source>
        <translation>Wielkość strefy martwej kanałów sterujących: jak daleko kanał może odejść od środka, zanim ESC zareaguje.</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Czułość skrętu</translation>
    </message>
    <message>
        <source>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</source>
        <translation>Modyfikator czułości skrętu regulatora stabilizacji żyroskopowej. Wymaga włączonego żyroskopu.</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Odwróć silnik A</translation>
    </message>
    <message>
        <source>Reverses the direction of motor A, for a motor that turns the wrong way.</source>
        <translation>Odwraca kierunek obrotów silnika A, gdy silnik kręci się w złą stronę.</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Odwróć silnik B</translation>
    </message>
    <message>
        <source>Reverses the direction of motor B, for a motor that turns the wrong way.</source>
        <translation>Odwraca kierunek obrotów silnika B, gdy silnik kręci się w złą stronę.</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Zamień lewo/prawo</translation>
    </message>
    <message>
        <source>Swaps which channels drive the left and the right side. Needs Enable Mixing.</source>
        <translation>Zamienia kanały sterujące lewą i prawą stroną. Wymaga opcji Włącz miksowanie.</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Próbkowanie IMU</translation>
    </message>
    <message>
        <source>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Częstotliwość próbkowania IMU w ESC. Zmieniaj ją tylko z konkretnego powodu; przycisk Przywróć domyślne przywraca domyślną wartość ESC.</translation>
    </message>
    <message>
        <source>Opaque71</source>
        <translation>Opaque71</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>Typ ESC:</translation>
    </message>
    <message>
        <source>The model and record format of the connected ESC, as it reports them. The tool works only with type 2, shown as TorvanESC Dual V2; it never changes this byte.</source>
        <translation>Model i format rekordu podłączonego ESC, tak jak je zgłasza. Narzędzie działa tylko z typem 2, wyświetlanym jako TorvanESC Dual V2; nigdy nie zmienia tego bajtu.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Wersja firmware:</translation>
    </message>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (standardowe serwo)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS odwrócony (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS normalny (Futaba)</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (biały)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (żółty)</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>włączone lub wyłączone</translation>
    </message>
    <message>
        <source>SBUS 1 to SBUS 16, Disable</source>
        <translation>od SBUS 1 do SBUS 16, Wyłączone</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>, krok %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>włączone</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wyłączone</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1 (spoza listy)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the number %1</source>
        <translation>liczba %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>tekst „%1”</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>tablica</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>obiekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>brak wartości</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</source>
        <translation>Plik „%1” jest większy niż 1 MiB – za duży na plik ustawień.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid JSON: %2 at %3.</source>
        <translation>„%1” nie jest poprawnym plikiem JSON: %2 (%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</source>
        <translation>„%1” nie jest plikiem ustawień TorvanESC: zawiera tablicę, a nie obiekt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</source>
        <translation>„%1” nie jest plikiem ustawień TorvanESC: brak w nim „%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>„%1” nie jest plikiem ustawień TorvanESC: jego format to „%2”, a nie „%3”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</source>
        <translation>„%1” nie zawiera poprawnego „%2”: musi to być liczba całkowita od 1 wzwyż, a nie %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</source>
        <translation>„%1” ma format pliku ustawień w wersji %2, nowszej niż wersja %3 obsługiwana przez to narzędzie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</source>
        <translation>„%1” zawiera nieznany wpis „%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</source>
        <translation>„%1” nie zawiera obiektu „%2”, więc niczego nie ustawia.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>liczba całkowita od 0 do 255</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</source>
        <translation>W „%1” wartość „%2” musi być zapisem szesnastkowym bajtów rekordu (liczba bajtów: %3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</source>
        <translation>„%1” zawiera nieznane pole „%2”; w nazwach pól wielkość liter ma znaczenie: czy chodziło o „%3”?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;.</source>
        <translation>„%1” zawiera nieznane pole „%2”.</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true lub false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>liczba całkowita</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>liczba</translation>
    </message>
    <message>
        <source>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</source>
        <translation>indeks na liście lub {&quot;value&quot;: indeks, &quot;text&quot;: pozycja}</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</source>
        <translation>W „%1” %2 ma wartość %3, której nie ma na liście: od %4 „%5” do %6 „%7”.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</source>
        <translation>W „%1” %2 ma wartość %3, która na liście oznacza „%4”, a nie „%5”.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</source>
        <translation>W „%1” %2 ma wartość %3, spoza zakresu, który mieści pole: od %4 do %5.</translation>
    </message>
    <message>
        <source>the form&apos;s range</source>
        <translation>zakresem formularza</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>zakresem pola</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</source>
        <translation>W „%1” %2 ma wartość %3, poza %4 od %5 do %6.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 must be %3, not %4.</source>
        <translation>W „%1” wartością %2 musi być %3, a nie %4.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest to zwykły plik</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2.</source>
        <translation>Nie można zapisać ustawień do „%1”: %2.</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>katalog</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>potok, urządzenie lub gniazdo</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a regular file.</source>
        <translation>Nie można odczytać „%1”: jest to %2, a nie zwykły plik.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Nie można odczytać „%1”: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsHelpPane</name>
    <message>
        <source>Point at a setting, or move to it with Tab, to see what it does.</source>
        <translation>Wskaż ustawienie myszą lub przejdź do niego klawiszem Tab, aby zobaczyć jego opis.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Do wyboru: %3 · W ESC: %4 · W ESC przy połączeniu: %5</translation>
    </message>
</context>
<context>
    <name>SettingsLoadDialog</name>
    <message>
        <source>Load Settings from File</source>
        <translation>Wczytaj ustawienia z pliku</translation>
    </message>
    <message>
        <source>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write settings to ESC&quot;.</source>
        <translation>Te ustawienia w „%1” różnią się od formularza. Zaznaczone zostaną zastosowane jako zmiany; nic nie zostanie zapisane w ESC do czasu naciśnięcia „Zapisz ustawienia w ESC”.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>W pliku</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Porównaj z ESC</translation>
    </message>
    <message>
        <source>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</source>
        <translation>Te ustawienia w formularzu różnią się od tych w ESC. Zaznacz te, które mają wrócić do wartości z ESC; pozostałe zostają bez zmian, jeszcze niezapisane.</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Revert Ticked</source>
        <translation>Cofnij zaznaczone</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ustawienie</translation>
    </message>
</context>
</TS>
