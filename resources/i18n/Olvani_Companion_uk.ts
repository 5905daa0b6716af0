<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
        <translation>Повернути значення з ESC</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>ESC settings write OK...</source>
        <translation>Налаштування записано в ESC...</translation>
    </message>
    <message>
        <source>Gyro PID settings returned to defaults.</source>
        <translation>Параметри ПІД гіроскопа повернуто до значень за замовчуванням.</translation>
    </message>
    <message>
        <source>Gyro offsets calibrated...</source>
        <translation>Зміщення гіроскопа відкалібровано...</translation>
    </message>
    <message>
        <source>IMU axis auto-detect complete...</source>
        <translation>Автовизначення осей IMU завершено...</translation>
    </message>
    <message>
        <source>Gyro tracker reset...</source>
        <translation>Трекер гіроскопа скинуто...</translation>
    </message>
    <message>
        <source>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</source>
        <translation>Можливо, знайдено ESC, але його прошивка (версія %1), схоже, несумісна з цією версією конфігуратора. Якщо проблема не зникне, спробуйте іншу версію конфігуратора...</translation>
    </message>
    <message>
        <source>Device manager start...</source>
        <translation>Запуск диспетчера пристроїв...</translation>
    </message>
    <message>
        <source>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</source>
        <translation>%1 відповів занадто пізно: налаштування ESC надійшли через %2 с після того, як пошук на цьому порту було припинено, і їх не прийнято.</translation>
    </message>
</context>
<context>
    <name>DiagramCaptions</name>
    <message>
        <source>Receiver</source>
        <translation>Приймач</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (white)</source>
        <translation>PPM 1 (білий)</translation>
    </message>
    <message>
        <source>PPM 2 (yellow)</source>
        <translation>PPM 2 (жовтий)</translation>
    </message>
    <message>
        <source>Aux out (PPM)</source>
        <translation>Дод. вихід (PPM)</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>Серво</translation>
    </message>
</context>
<context>
    <name>Dialog_motorInversion</name>
    <message>
        <source>Try again</source>
        <translation>Повторити</translation>
    </message>
</context>
<context>
    <name>FileMenus</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Save Settings to File…</source>
        <translation>Зберегти налаштування у файл…</translation>
    </message>
    <message>
        <source>Load Settings from File…</source>
        <translation>Завантажити налаштування з файлу…</translation>
    </message>
    <message>
        <source>Save Console Log…</source>
        <translation>Зберегти журнал консолі…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Save Settings to File</source>
        <translation>Зберегти налаштування у файл</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Налаштування збережено в %1</translation>
    </message>
    <message>
        <source>Load Settings from File</source>
        <translation>Завантажити налаштування з файлу</translation>
    </message>
    <message>
        <source>Settings not loaded: %1</source>
        <translation>Налаштування не завантажено: %1</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</source>
        <translation>Налаштування в «%1» збігаються з формою; нічого не змінено.</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 налаштування</translation>
    </message>
    <message>
        <source>Applied %1 from %2, not yet written to the ESC</source>
        <translation>З %2 застосовано: %1; ще не записано в ESC</translation>
    </message>
    <message>
        <source>Save Console Log</source>
        <translation>Зберегти журнал консолі</translation>
    </message>
    <message>
        <source>Cannot save the console log to &quot;%1&quot;: %2.</source>
        <translation>Не вдалося зберегти журнал консолі в «%1»: %2.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Про програму %1</translation>
    </message>
    <message>
        <source>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>%1
Версія %2, працює на Qt %3.

Конфігуратор для двоканального контролера моторів TorvanESC: зчитує, змінює, зберігає та записує налаштування ESC.

Поширюється на умовах GNU General Public License версії 3 або (на ваш вибір) будь-якої пізнішої версії (GPL-3.0-or-later). Постачається БЕЗ БУДЬ-ЯКИХ ГАРАНТІЙ.</translation>
    </message>
    <message>
        <source>Language: English, as written in the program</source>
        <translation>Мова: англійська, вихідні тексти програми</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Мова: %1</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Файли налаштувань (*.json);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстові файли (*.txt);;Усі файли (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n налаштування</numerusform>
            <numerusform>%n налаштування</numerusform>
            <numerusform>%n налаштувань</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (стандартний серво)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS інверсний (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS звичайний (Futaba)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Зміни</translation>
    </message>
    <message>
        <source>Write Settings to ESC</source>
        <translation>Записати налаштування в ESC</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>Скасувати всі зміни</translation>
    </message>
    <message>
        <source>Compare with ESC…</source>
        <translation>Порівняти з ESC…</translation>
    </message>
    <message>
        <source>TorvanESC Companion Tool V0.2.0</source>
        <translation>Конфігуратор TorvanESC V0.2.0</translation>
    </message>
    <message>
        <source>Enable Keyboard Control</source>
        <translation>Керування з клавіатури</translation>
    </message>
    <message>
        <source>Control speed (%)</source>
        <translation>Швидкість (%)</translation>
    </message>
    <message>
        <source>Write settings to ESC</source>
        <translation>Записати налаштування в ESC</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Скинути налаштування</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Майстер налаштування</translation>
    </message>
    <message>
        <source>Drive the robot with the arrow keys while this window has focus</source>
        <translation>Керувати роботом клавішами зі стрілками, поки це вікно активне</translation>
    </message>
    <message>
        <source>How fast the arrow keys drive, in percent of full speed</source>
        <translation>Швидкість руху під час керування стрілками, у відсотках від повної швидкості</translation>
    </message>
    <message>
        <source>Write the settings in the form to the ESC and wait for it to take them</source>
        <translation>Записати налаштування з форми в ESC і дочекатися, поки він їх прийме</translation>
    </message>
    <message>
        <source>Ask the ESC to restore its own default settings</source>
        <translation>Попросити ESC відновити власні налаштування за замовчуванням</translation>
    </message>
    <message>
        <source>Set up the receiver, the motors and the IMU step by step</source>
        <translation>Покрокове налаштування приймача, моторів та IMU</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Автопідключення</translation>
    </message>
    <message>
        <source>Manual Connect</source>
        <translation>Підключити вручну</translation>
    </message>
    <message>
        <source>⟳</source>
        <translation>⟳</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Відключено</translation>
    </message>
    <message>
        <source>Plug in the ESC and press Auto Connect</source>
        <translation>Підключіть ESC і натисніть «Автопідключення»</translation>
    </message>
    <message>
        <source>Search every serial port for the ESC and connect to it</source>
        <translation>Знайти ESC на всіх послідовних портах і підключитися до нього</translation>
    </message>
    <message>
        <source>Connect to the ESC on the port chosen in the list</source>
        <translation>Підключитися до ESC через порт, вибраний у списку</translation>
    </message>
    <message>
        <source>The serial port for Manual Connect</source>
        <translation>Послідовний порт для ручного підключення</translation>
    </message>
    <message>
        <source>Refresh the list of serial ports</source>
        <translation>Оновити список послідовних портів</translation>
    </message>
    <message>
        <source>set the current limit for motor A</source>
        <translation>Задати обмеження струму для мотора A</translation>
    </message>
    <message>
        <source>Invert the direction of motor A</source>
        <translation>Інвертувати напрямок мотора A</translation>
    </message>
    <message>
        <source>Swaps which channels are used for the Left / Right side drive</source>
        <translation>Міняє місцями канали, що керують лівою та правою стороною</translation>
    </message>
    <message>
        <source>The model type of the attached ESC</source>
        <translation>Модель підключеного ESC</translation>
    </message>
    <message>
        <source>The firmware version of the attached ESC</source>
        <translation>Версія прошивки підключеного ESC</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Струм мотора A</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Інверсія мотора A</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Струм мотора B</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Інверсія мотора B</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Поміняти ліво/право</translation>
    </message>
    <message>
        <source>ESC Info:</source>
        <translation>Дані ESC:</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>Тип ESC:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Версія прошивки:</translation>
    </message>
    <message>
        <source>Set the receiver mode between PPM (normal) and SBUS</source>
        <translation>Вибір режиму приймача: PPM (стандартний серво) або SBUS</translation>
    </message>
    <message>
        <source>the size of the deadzone for the control channels</source>
        <translation>Розмір мертвої зони каналів керування</translation>
    </message>
    <message>
        <source>enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</source>
        <translation>Увімкнення/вимкнення вбудованого мікшування (для функцій IMU воно має бути увімкнене)</translation>
    </message>
    <message>
        <source>Receiver Settings:</source>
        <translation>Налаштування приймача:</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Режим приймача:</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Мертва зона</translation>
    </message>
    <message>
        <source>Enable Mixing</source>
        <translation>Мікшування</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source</source>
        <translation>Джерело вперед-назад</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Інверсія вперед-назад</translation>
    </message>
    <message>
        <source>Left-Right Control Source</source>
        <translation>Джерело вліво-вправо</translation>
    </message>
    <message>
        <source>Left-Right Invert</source>
        <translation>Інверсія вліво-вправо</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Джерело дод. виходу</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Джерело блокування робота</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Джерело вимкнення IMU</translation>
    </message>
    <message>
        <source>ESC Settings:</source>
        <translation>Налаштування ESC:</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Поріг термообмеження</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Коеф. оцінки температури</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Швидкість термообмеження</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Гучність звуку</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Частота вибірки IMU</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Автоінверсія</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Затримка автоінверсії</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Вісь акселерометра</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Гіростабілізація</translation>
    </message>
    <message>
        <source>Autoset IMU axis</source>
        <translation>Автовибір осі IMU</translation>
    </message>
    <message>
        <source>Calibrate IMU</source>
        <translation>Калібрування IMU</translation>
    </message>
    <message>
        <source>Gryroscope Settings:</source>
        <translation>Налаштування гіроскопа:</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Інверсія гіроскопа</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Чутливість повороту</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Вісь гіроскопа</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>ПІД K</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>ПІД I</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>Межа ПІД I</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>ПІД D</translation>
    </message>
    <message>
        <source>Set PID defaults</source>
        <translation>ПІД за замовчуванням</translation>
    </message>
    <message>
        <source>The temperature at which the ESC will start reducing its current output</source>
        <translation>Температура, за якої ESC починає знижувати вихідний струм</translation>
    </message>
    <message>
        <source>The gain setting used to estimate the driver tempereture - probably don&apos;t mess with this!</source>
        <translation>Коефіцієнт для оцінки температури драйвера — краще не чіпайте!</translation>
    </message>
    <message>
        <source>The rate at which the maximum current is reduced when over the max tempereture</source>
        <translation>Швидкість зниження максимального струму в разі перевищення максимальної температури</translation>
    </message>
    <message>
        <source>The volume of the ESC beeps</source>
        <translation>Гучність звукових сигналів ESC</translation>
    </message>
    <message>
        <source>the sample rate of the IMU - probably don&apos;t mess with this!</source>
        <translation>Частота вибірки IMU — краще не чіпайте!</translation>
    </message>
    <message>
        <source>Enable / disable the automatic invert feature of the IMU</source>
        <translation>Увімкнення/вимкнення функції автоінверсії IMU</translation>
    </message>
    <message>
        <source>the delay of the auto invert feature (1 = maximum, 0 = minimum)</source>
        <translation>Затримка автоінверсії (1 = максимум, 0 = мінімум)</translation>
    </message>
    <message>
        <source>the accelerometer axis to use to detect inversion</source>
        <translation>Вісь акселерометра для виявлення перевертання</translation>
    </message>
    <message>
        <source>Enable / disable the gyro stabilisation controller</source>
        <translation>Увімкнення/вимкнення регулятора гіростабілізації</translation>
    </message>
    <message>
        <source>Auto-detect the axis to use for the IMU features</source>
        <translation>Автовизначення осі для функцій IMU</translation>
    </message>
    <message>
        <source>Automatically calibrate the zero-offset for the gyroscope</source>
        <translation>Автоматичне калібрування нульового зміщення гіроскопа</translation>
    </message>
    <message>
        <source>Inverts the gyro reading - swap if your robot spins wildly out of control</source>
        <translation>Інвертує показання гіроскопа — перемкніть, якщо робот некеровано обертається</translation>
    </message>
    <message>
        <source>The turning sensitivity modifyer for the gyro</source>
        <translation>Коефіцієнт чутливості повороту для гіроскопа</translation>
    </message>
    <message>
        <source>The axis of the IMU to use for gyro readings</source>
        <translation>Вісь IMU, що використовується для показань гіроскопа</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - proportional gain</source>
        <translation>Регулятор гіростабілізації — пропорційний коефіцієнт</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral gain</source>
        <translation>Регулятор гіростабілізації — інтегральний коефіцієнт</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral windup limit (probably don&apos;t mess with!)</source>
        <translation>Регулятор гіростабілізації — обмеження інтегрального накопичення (краще не чіпайте!)</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - derivitive gain</source>
        <translation>Регулятор гіростабілізації — диференціальний коефіцієнт</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - set the PID gains to default values</source>
        <translation>Регулятор гіростабілізації — встановити коефіцієнти ПІД за замовчуванням</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Невідомо (%1)</translation>
    </message>
    <message>
        <source>TorvanESC Dual V2</source>
        <translation>TorvanESC Dual V2</translation>
    </message>
    <message>
        <source>Only available in SBUS mode</source>
        <translation>Доступно лише в режимі SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (білий)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (жовтий)</translation>
    </message>
    <message>
        <source>Use an SBUS channel to arm/disarm the ESC</source>
        <translation>Канал SBUS для розблокування/блокування ESC</translation>
    </message>
    <message>
        <source>Output an SBUS channel as PPM on the yellow wire</source>
        <translation>Виводити канал SBUS як PPM на жовтий дріт</translation>
    </message>
    <message>
        <source>Use an SBUS channel to enable/disable the IMU features</source>
        <translation>Канал SBUS для увімкнення/вимкнення функцій IMU</translation>
    </message>
    <message>
        <source>SBUS </source>
        <translation>SBUS </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Інверсія вліво-вправо</translation>
    </message>
    <message>
        <source>Choose the channel used for Forward-Backward</source>
        <translation>Виберіть канал для керування вперед-назад</translation>
    </message>
    <message>
        <source>Choose the channel used for Left-Right</source>
        <translation>Виберіть канал для керування вліво-вправо</translation>
    </message>
    <message>
        <source>Motor A control Source</source>
        <translation>Джерело мотора A</translation>
    </message>
    <message>
        <source>Motor A control Source Invert</source>
        <translation>Інверсія джерела мотора A</translation>
    </message>
    <message>
        <source>Motor B control Source</source>
        <translation>Джерело мотора B</translation>
    </message>
    <message>
        <source>Motor B control Source Invert</source>
        <translation>Інверсія джерела мотора B</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorA</source>
        <translation>Виберіть канал для керування мотором A</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorB</source>
        <translation>Виберіть канал для керування мотором B</translation>
    </message>
    <message>
        <source>enable onboard mixing in order to use IMU functions</source>
        <translation>Для функцій IMU увімкніть вбудоване мікшування</translation>
    </message>
    <message>
        <source>Adjust the sensitivity of the gyro turning</source>
        <translation>Налаштування чутливості повороту з гіроскопом</translation>
    </message>
    <message>
        <source>Set the axis of the gyroscope used for stabilisation</source>
        <translation>Задайте вісь гіроскопа, що використовується для стабілізації</translation>
    </message>
    <message>
        <source>Set the Proportional constant of the PID controller</source>
        <translation>Задайте пропорційний коефіцієнт ПІД-регулятора</translation>
    </message>
    <message>
        <source>Set the Intergral constant of the PID controller</source>
        <translation>Задайте інтегральний коефіцієнт ПІД-регулятора</translation>
    </message>
    <message>
        <source>Set the Intergral windup limit of the PID controller</source>
        <translation>Задайте обмеження інтегрального накопичення ПІД-регулятора</translation>
    </message>
    <message>
        <source>Set the Derivative constant of the PID controller</source>
        <translation>Задайте диференціальний коефіцієнт ПІД-регулятора</translation>
    </message>
    <message>
        <source>Enable Gyroscope to use this option</source>
        <translation>Для цієї опції увімкніть гіростабілізацію</translation>
    </message>
    <message>
        <source>PPM (standard Servo)</source>
        <translation>PPM (стандартний серво)</translation>
    </message>
    <message>
        <source>SBUS inverted (FrSky)</source>
        <translation>SBUS інверсний (FrSky)</translation>
    </message>
    <message>
        <source>SBUS normal (Futaba)</source>
        <translation>SBUS звичайний (Futaba)</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Підключено до %1</translation>
    </message>
    <message>
        <source>ESC found on %1</source>
        <translation>ESC знайдено на %1</translation>
    </message>
    <message>
        <source>Nothing found on %1</source>
        <translation>На %1 нічого не знайдено</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Не вдалося підключитися до %1</translation>
    </message>
    <message>
        <source>ESC on %1 has incompatible firmware (version %2)</source>
        <translation>ESC на %1 має несумісну прошивку (версія %2)</translation>
    </message>
    <message>
        <source>Keyboard driving: arrows drive, Space stops</source>
        <translation>Керування з клавіатури: стрілки — рух, пробіл — стоп</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>вперед</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>назад</translation>
    </message>
    <message>
        <source>right</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>left</source>
        <translation>вліво</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>Keyboard driving: %1 at %2 %, Space stops</source>
        <translation>Керування з клавіатури: %1 на %2 %, пробіл — стоп</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Відключено від %1</translation>
    </message>
    <message>
        <source>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</source>
        <translation>Зв&apos;язок з ESC на %1 втрачено: адаптер від&apos;єднано або зникло його живлення. Програма підключиться знову, коли він повернеться.</translation>
    </message>
    <message>
        <source>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</source>
        <translation>Порт %1 зник, поки програма шукала на ньому ESC: адаптер від&apos;єднано або зникло його живлення.</translation>
    </message>
    <message>
        <source>No ESC connected</source>
        <translation>ESC не підключено</translation>
    </message>
    <message>
        <source>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</source>
        <translation>ESC не підключено, тому нічого не надіслано. Підключіть ESC і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Found the ESC again on %1: your changes are kept in the form, not yet written.</source>
        <translation>ESC знову знайдено на %1: ваші зміни збережено у формі, але ще не записано.</translation>
    </message>
    <message>
        <source>The ESC and the form differ in: %1</source>
        <translation>ESC і форма відрізняються: %1</translation>
    </message>
    <message>
        <source>The ESC changed %1; the form shows its new values</source>
        <translation>ESC змінив налаштування (%1); форма показує їхні нові значення</translation>
    </message>
    <message>
        <source>, but keeps your unsaved changes to %1</source>
        <translation>, але залишає ваші незбережені зміни (%1)</translation>
    </message>
    <message>
        <source>, replacing your unsaved changes to %1</source>
        <translation>, замінивши ваші незбережені зміни (%1)</translation>
    </message>
    <message>
        <source>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</source>
        <translation>ESC повідомив для %1 значення %2, яке форма не може показати; воно залишається таким, яким його надіслав ESC, доки ви його не зміните.</translation>
    </message>
    <message>
        <source>Changes reverted: the form shows the ESC&apos;s settings.</source>
        <translation>Зміни скасовано: форма показує налаштування ESC.</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Порівняти з ESC</translation>
    </message>
    <message>
        <source>The form holds the ESC&apos;s settings: nothing is changed.</source>
        <translation>У формі налаштування ESC: нічого не змінено.</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for forwards-backwards control:</source>
        <translation>Виберіть канал PPM для керування вперед-назад:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for left-right control:</source>
        <translation>Виберіть канал PPM для керування вліво-вправо:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor A control:</source>
        <translation>Виберіть канал PPM для керування мотором A:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor B control:</source>
        <translation>Виберіть канал PPM для керування мотором B:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for forwards-backwards control:</source>
        <translation>Виберіть канал SBUS для керування вперед-назад:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for left-right control:</source>
        <translation>Виберіть канал SBUS для керування вліво-вправо:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor A control:</source>
        <translation>Виберіть канал SBUS для керування мотором A:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor B control:</source>
        <translation>Виберіть канал SBUS для керування мотором B:</translation>
    </message>
    <message>
        <source>Forward/Back</source>
        <translation>Вперед/назад</translation>
    </message>
    <message>
        <source>Motor A</source>
        <translation>Мотор A</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Вліво/вправо</translation>
    </message>
    <message>
        <source>Motor B</source>
        <translation>Мотор B</translation>
    </message>
    <message>
        <source>Aux output</source>
        <translation>Дод. вихід</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Блокування</translation>
    </message>
    <message>
        <source>IMU disable</source>
        <translation>Вимкнення IMU</translation>
    </message>
    <message>
        <source>Setup Wizard — Receiver (1 of 3)</source>
        <translation>Майстер налаштування — приймач (1 з 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — Motors (2 of 3)</source>
        <translation>Майстер налаштування — мотори (2 з 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — IMU (3 of 3)</source>
        <translation>Майстер налаштування — IMU (3 з 3)</translation>
    </message>
    <message>
        <source>Welcome to the Torvan Dual esc setup wizard!

This wizard will guide you through setting up your ESC.</source>
        <translation>Ласкаво просимо до майстра налаштування Torvan Dual ESC!

Майстер допоможе вам крок за кроком налаштувати ESC.</translation>
    </message>
    <message>
        <source>Would you like to configfure the reciever (RX) settings?</source>
        <translation>Налаштувати параметри приймача (RX)?</translation>
    </message>
    <message>
        <source>Would you like to configfure the motors?</source>
        <translation>Налаштувати мотори?</translation>
    </message>
    <message>
        <source>Would you like to configfure any IMU functions?</source>
        <translation>Налаштувати функції IMU?</translation>
    </message>
    <message>
        <source>Setup wizard cancelled.

Put back the settings from before the wizard?</source>
        <translation>Майстер налаштування скасовано.

Повернути налаштування, які були до запуску майстра?</translation>
    </message>
    <message>
        <source>The wizard has written some of its changes to the ESC: they are written back as they were.</source>
        <translation>Майстер уже записав частину змін в ESC: попередні значення буде записано назад.</translation>
    </message>
    <message>
        <source>The wizard&apos;s changes are only in the form: they are undone.</source>
        <translation>Зміни майстра є лише у формі: їх буде скасовано.</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>Keep the changes</source>
        <translation>Залишити зміни</translation>
    </message>
    <message>
        <source>Setup wizard cancelled: the settings from before it are written back.</source>
        <translation>Майстер налаштування скасовано: попередні налаштування записано назад.</translation>
    </message>
    <message>
        <source>Setup wizard: no setting changed.</source>
        <translation>Майстер налаштування: налаштування не змінено.</translation>
    </message>
    <message>
        <source>Setup wizard changed %1</source>
        <translation>Майстер налаштування змінив: %1</translation>
    </message>
    <message>
        <source>Setup wizard is complete!</source>
        <translation>Майстер налаштування завершено!</translation>
    </message>
    <message>
        <source>No setting changed.</source>
        <translation>Налаштування не змінено.</translation>
    </message>
    <message>
        <source>Changed on the ESC:</source>
        <translation>Змінено в ESC:</translation>
    </message>
    <message>
        <source>Channel %1 is already used for %2. Use it for %3 too?</source>
        <translation>Канал %1 уже призначено для «%2». Призначити його також для «%3»?</translation>
    </message>
    <message>
        <source>Choose again</source>
        <translation>Вибрати знову</translation>
    </message>
    <message>
        <source>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</source>
        <translation>Використовувати канал SBUS для вимкнення функцій IMU?

(Канал SBUS дає змогу дистанційно вимикати функції IMU)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to remotely disable IMU functions:</source>
        <translation>Виберіть канал SBUS для дистанційного вимкнення функцій IMU:</translation>
    </message>
    <message>
        <source>Would you like to Use the built-in signal mixing?

(Note: built in mixing is required if you want to use the IMU functions later)</source>
        <translation>Використовувати вбудоване мікшування сигналів?

(Примітка: вбудоване мікшування потрібне, якщо пізніше ви захочете використовувати функції IMU)</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS Aux-output function?

(one SBUS channel can be chosen to output on the yellow wire
to control a PPM device e.g. servo or brushless ESC)</source>
        <translation>Використовувати функцію дод. виходу SBUS?

(Один канал SBUS можна виводити на жовтий дріт
для керування PPM-пристроєм, наприклад сервоприводом або безколекторним ESC)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to output on the yellow wire</source>
        <translation>Виберіть канал SBUS для виведення на жовтий дріт:</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</source>
        <translation>Використовувати функцію блокування через SBUS?

(Канал SBUS дає змогу дистанційно розблоковувати/блокувати привод і дод. пристрій)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for arming / disarming:</source>
        <translation>Виберіть канал SBUS для розблокування/блокування:</translation>
    </message>
    <message>
        <source>What signal type are you using?</source>
        <translation>Який тип сигналу ви використовуєте?</translation>
    </message>
    <message>
        <source>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</source>
        <translation>Спочатку поставте робота на підставку (щоб колеса не торкалися землі). Переконайтеся, що він стоїть стійко.</translation>
    </message>
    <message>
        <source>What current limit would you like to use for your motors?
<byte value="xd"/>Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S)!</source>
        <translation>Яке обмеження струму задати для ваших моторів?
Обов&apos;язково перевірте, яка межа допустима для ваших моторів (особливо за підвищеної напруги (понад 4S))!</translation>
    </message>
    <message>
        <source>Spin the wheels</source>
        <translation>Прокрутити колеса</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</source>
        <translation>УВАГА: зараз робот почне обертати колеса. Обидва колеса мають обертатися вперед, уважно стежте за ним...</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards. 
<byte value="xd"/> please watch it closely...</source>
        <translation>УВАГА: зараз робот спробує повернути праворуч — правий мотор має обертатися назад, а лівий — вперед.
Уважно стежте за ним...</translation>
    </message>
    <message>
        <source>The wheels start to spin in a moment…</source>
        <translation>Колеса зараз почнуть обертатися…</translation>
    </message>
    <message>
        <source>Did both motors spin forwards?</source>
        <translation>Обидва мотори оберталися вперед?</translation>
    </message>
    <message>
        <source>tick the motors that need to be inverted</source>
        <translation>Позначте мотори, які потрібно інвертувати</translation>
    </message>
    <message>
        <source>Did the robot try to turn right (Right motor went backward, left motor went forward)?</source>
        <translation>Робот намагався повернути праворуч (правий мотор обертався назад, лівий — вперед)?</translation>
    </message>
    <message>
        <source>Swap left and right</source>
        <translation>Поміняти ліво і право</translation>
    </message>
    <message>
        <source>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</source>
        <translation>Ліву і праву сторони поміняно місцями: «Поміняти ліво/право» увімкнено, тож ліва сторона керується правим каналом, а права — лівим.</translation>
    </message>
    <message>
        <source>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</source>
        <translation>Ліва і права сторони знову як були: «Поміняти ліво/право» вимкнено.</translation>
    </message>
    <message>
        <source>Ready to try again...</source>
        <translation>Можна повторити...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</source>
        <translation>Для роботи IMU ESC має бути надійно закріплений усередині робота (наприклад, стяжками або затискачем).

Перед початком калібрування ESC має бути на своєму остаточному місці.

Продовжити?</translation>
    </message>
    <message>
        <source>Mixing is currently disabled, IMU settings will have no effect!</source>
        <translation>Мікшування зараз вимкнено, налаштування IMU не діятимуть!</translation>
    </message>
    <message>
        <source>The ESC will automatically calibrate its IMU. 

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</source>
        <translation>ESC автоматично відкалібрує свій IMU.

Спочатку поставте робота на підставку (щоб колеса не торкалися землі). Переконайтеся, що він стоїть стійко.

Робот має стояти в нормальному положенні, не догори дном.</translation>
    </message>
    <message>
        <source>Waiting for the ESC to detect its IMU axes…</source>
        <translation>Очікування, поки ESC визначить осі IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate IMU axis. Wizard will now exit...</source>
        <translation>Помилка: не вдалося автоматично відкалібрувати вісь IMU. Майстер буде закрито...</translation>
    </message>
    <message>
        <source>Waiting for the ESC to calibrate its IMU…</source>
        <translation>Очікування, поки ESC відкалібрує IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...</source>
        <translation>Помилка: не вдалося автоматично відкалібрувати зміщення гіроскопа. Майстер буде закрито...</translation>
    </message>
    <message>
        <source>Would you like to use the auto invert?

(The esc will detect if the robot is upside down and automatically reverse the controls)</source>
        <translation>Використовувати автоінверсію?

(ESC визначатиме, що робот перевернутий, і автоматично інвертуватиме керування)</translation>
    </message>
    <message>
        <source>Would you like to use the gyroscope?

(the ESC will use data from the IMU to automatically adjust the speed of left &amp; right motors

this can significantly improve drivability)</source>
        <translation>Використовувати гіроскоп?

(ESC за даними IMU автоматично підлаштовуватиме швидкість лівого та правого моторів.

Це може значно покращити керованість.)</translation>
    </message>
    <message>
        <source>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</source>
        <translation>Встановити параметри ПІД гіроскопа за замовчуванням?

(Гіростабілізація використовує ПІД-алгоритм; якщо не впевнені, натисніть «Так»)</translation>
    </message>
    <message>
        <source>Waiting for the ESC to set its gyro PID defaults…</source>
        <translation>Очікування, поки ESC встановить параметри ПІД гіроскопа за замовчуванням…</translation>
    </message>
    <message>
        <source>ERROR unable set gyro PID defaults. 

Recommend resetting these manually!

Wizard will now exit...</source>
        <translation>Помилка: не вдалося встановити параметри ПІД гіроскопа за замовчуванням.

Рекомендується задати їх вручну!

Майстер буде закрито...</translation>
    </message>
    <message>
        <source>Testing %1</source>
        <translation>Перевірка %1</translation>
    </message>
    <message>
        <source>Searching for device on %1</source>
        <translation>Пошук пристрою на %1</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>Не вдалося відкрити %1</translation>
    </message>
    <message>
        <source>Searching %1 (%2 of %3)…</source>
        <translation>Пошук на %1 (%2 з %3)…</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>ESC не підтвердив отримання. Перевірте, що його ввімкнено і що це порт ESC, потім спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Writing settings… attempt %1 of %2</source>
        <translation>Запис налаштувань… спроба %1 з %2</translation>
    </message>
    <message>
        <source>Write settings: the ESC did not acknowledge; the settings are not saved.</source>
        <translation>Запис налаштувань: ESC не підтвердив отримання; налаштування не збережено.</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>Запис налаштувань</translation>
    </message>
    <message>
        <source>ERROR settings write failed...</source>
        <translation>Помилка: не вдалося записати налаштування.</translation>
    </message>
    <message>
        <source>The ESC acknowledged the last write late: those settings are saved.</source>
        <translation>ESC підтвердив останній запис із запізненням: ці налаштування збережено.</translation>
    </message>
    <message>
        <source>Unsaved settings before connecting</source>
        <translation>Незбережені налаштування перед підключенням</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them before connecting?</source>
        <translation>У вас є незбережені налаштування. Зберегти їх перед підключенням?</translation>
    </message>
    <message>
        <source>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</source>
        <translation>У вас є незбережені налаштування. Майстер записує в ESC усю форму: спочатку зберегти ваші зміни чи скасувати їх?</translation>
    </message>
    <message>
        <source>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</source>
        <translation>Відновити заводські налаштування ESC? Поточні налаштування в ESC буде замінено.</translation>
    </message>
    <message>
        <source>Your unsaved changes will be discarded too.</source>
        <translation>Ваші незбережені зміни також буде скасовано.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Waiting for the ESC to restore its defaults…</source>
        <translation>Очікування, поки ESC відновить налаштування за замовчуванням…</translation>
    </message>
    <message>
        <source>Place the robot on a flat, level surface and keep it still, then press Calibrate.</source>
        <translation>Поставте робота на рівну горизонтальну поверхню і не рухайте його, потім натисніть «Калібрувати».</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калібрувати</translation>
    </message>
    <message>
        <source>Unsaved settings</source>
        <translation>Незбережені налаштування</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them now?</source>
        <translation>У вас є незбережені налаштування. Зберегти їх зараз?</translation>
    </message>
    <message>
        <source>the ESC did not acknowledge the command; nothing was changed.</source>
        <translation>ESC не підтвердив команду; нічого не змінено.</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>ESC не підтвердив «%1»: нічого не змінено.
Перевірте, що його ввімкнено і що це порт ESC, потім спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Reading the ESC&apos;s settings…</source>
        <translation>Читання налаштувань ESC…</translation>
    </message>
    <message>
        <source>The ESC did not send its settings back after the command: the form keeps what it had.</source>
        <translation>ESC не надіслав свої налаштування після команди: у формі залишилися попередні значення.</translation>
    </message>
    <message>
        <source>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</source>
        <translation>ESC підтвердив «%1», але не надіслав свої налаштування, тому форма досі показує попередні налаштування.
Підключіться знову, щоб прочитати, що зараз зберігається в ESC.</translation>
    </message>
</context>
<context>
    <name>PortOpenAdvice</name>
    <message>
        <source>it belongs to the group &quot;root&quot;</source>
        <translation>він належить групі «root»</translation>
    </message>
    <message>
        <source>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</source>
        <translation>Ваш користувач не може використовувати %1, і вступ до групи не допоможе: %2. Попросіть адміністратора надати доступ або додайте правило udev, яке віддає порт групі %3 (ваш користувач має до неї входити), наприклад рядок SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; у /etc/udev/rules.d/50-serial-port.rules, потім від&apos;єднайте адаптер і під&apos;єднайте його знову.</translation>
    </message>
    <message>
        <source>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</source>
        <translation>%1 відкрито іншою програмою, наприклад менеджером модемів або драйвером дисплея Брайля: закрийте цю програму або зупиніть її службу, потім підключіться знову.</translation>
    </message>
    <message>
        <source>%1 is held by process %2: close that program, then connect again.</source>
        <translation>%1 зайнятий процесом %2: закрийте цю програму, потім підключіться знову.</translation>
    </message>
    <message>
        <source>Reason: %1. </source>
        <translation>Причина: %1. </translation>
    </message>
    <message>
        <source>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</source>
        <translation>Ваш користувач входить до групи «%1», якій належить %2, але поточний сеанс почався до того, як його додали: вийдіть із системи та увійдіть знову.</translation>
    </message>
    <message>
        <source>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>Ваш користувач не може використовувати %2: додайте його до групи «%1», якій належить порт (sudo usermod -aG %1 $USER), потім вийдіть із системи та увійдіть знову.</translation>
    </message>
    <message>
        <source>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</source>
        <translation>Порт зник: перевірте кабель, потім %1. У Debian та Ubuntu драйвер дисплея Брайля brltty часто захоплює USB-адаптери послідовного порту та видаляє їхній порт: видаліть його (sudo apt remove brltty) або вимкніть його правила udev, потім знову під&apos;єднайте адаптер.</translation>
    </message>
    <message>
        <source>press Refresh</source>
        <translation>натисніть «Оновити»</translation>
    </message>
    <message>
        <source>The port is already open in this program.</source>
        <translation>Порт уже відкрито в цій програмі.</translation>
    </message>
    <message>
        <source>Unplug the adapter, plug it in again and press Refresh.</source>
        <translation>Від&apos;єднайте адаптер, під&apos;єднайте його знову і натисніть «Оновити».</translation>
    </message>
    <message>
        <source>its permissions (%1) give its group no access</source>
        <translation>його права доступу (%1) не дають доступу його групі</translation>
    </message>
    <message>
        <source>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</source>
        <translation>%1 відкрито іншою програмою, а у Windows порт може використовувати лише одна програма водночас. Найімовірніше, це інша програма налаштування, термінал послідовного порту, програма керування 3D-принтером або ще один екземпляр цієї програми: закрийте її, потім підключіться знову.</translation>
    </message>
    <message>
        <source>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</source>
        <translation>Порт не знайдено: адаптер від&apos;єднано або для нього не встановлено драйвер. У Диспетчері пристроїв адаптер має бути в розділі «Порти (COM і LPT)»; якщо він показаний як невідомий пристрій, установіть драйвер для його мікросхеми (CP210x, CH340 або FTDI) із сайту виробника мікросхеми. Перевірте кабель, потім %1.</translation>
    </message>
</context>
<context>
    <name>SettingsFields</name>
    <message>
        <source>Enable Mixing</source>
        <translation>Мікшування</translation>
    </message>
    <message>
        <source>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</source>
        <translation>ESC сам мікшує два канали керування: канал 1 стає командою «вперед-назад», а канал 2 — командою «вліво-вправо». Коли мікшування вимкнено, канал 1 керує мотором A, а канал 2 — мотором B. Для автоінверсії, гіроскопа і функції «Поміняти ліво/право» потрібне «Мікшування».</translation>
    </message>
    <message>
        <source>EnableButton</source>
        <translation>EnableButton</translation>
    </message>
    <message>
        <source>A flag the window offers no control for. The tool returns it to the ESC unchanged.</source>
        <translation>Прапорець, для якого у вікні немає елемента керування. Програма повертає його в ESC без змін.</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Гіростабілізація</translation>
    </message>
    <message>
        <source>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</source>
        <translation>Вмикає та вимикає регулятор гіростабілізації. Потрібне «Мікшування». Налаштування гіроскопа під цим прапорцем можна змінювати, лише поки він увімкнений.</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Автоінверсія</translation>
    </message>
    <message>
        <source>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-invert delay set it up.</source>
        <translation>ESC визначає, що робот перевернутий, і інвертує керування. Потрібне «Мікшування». Налаштовується параметрами «Вісь акселерометра» і «Затримка автоінверсії».</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Режим приймача:</translation>
    </message>
    <message>
        <source>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</source>
        <translation>Протокол приймача, підключеного до ESC. PPM використовує два канали — на білому та на жовтому дроті; режими SBUS використовують до 16 каналів на білому дроті, з інверсним або звичайним сигналом. Списки джерел пропонують канали вибраного протоколу.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (SBUS)</source>
        <translation>Джерело вліво-вправо (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>Канал SBUS, що задає канал керування 2: команду «вліво-вправо», коли мікшування увімкнено, мотор B — коли вимкнено. Лише в режимах SBUS; у режимі PPM вибір задається окремо.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (SBUS)</source>
        <translation>Джерело вперед-назад (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>Канал SBUS, що задає канал керування 1: команду «вперед-назад», коли мікшування увімкнено, мотор A — коли вимкнено. Лише в режимах SBUS; у режимі PPM вибір задається окремо.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (PPM)</source>
        <translation>Джерело вліво-вправо (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>Вхід PPM, що задає канал керування 2: PPM 1 на білому дроті або PPM 2 на жовтому. Коли мікшування увімкнено, це команда «вліво-вправо», коли вимкнено — мотор B. Лише в режимі PPM; у режимах SBUS вибір задається окремо.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (PPM)</source>
        <translation>Джерело вперед-назад (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>Вхід PPM, що задає канал керування 1: PPM 1 на білому дроті або PPM 2 на жовтому. Коли мікшування увімкнено, це команда «вперед-назад», коли вимкнено — мотор A. Лише в режимі PPM; у режимах SBUS вибір задається окремо.</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Інверсія вліво-вправо</translation>
    </message>
    <message>
        <source>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</source>
        <translation>Інвертує канал керування 2: команду «вліво-вправо», коли мікшування увімкнено, мотор B — коли вимкнено.</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Інверсія вперед-назад</translation>
    </message>
    <message>
        <source>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</source>
        <translation>Інвертує канал керування 1: команду «вперед-назад», коли мікшування увімкнено, мотор A — коли вимкнено.</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Джерело дод. виходу</translation>
    </message>
    <message>
        <source>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</source>
        <translation>Канал SBUS, який ESC виводить як PPM на жовтий дріт, наприклад для сервопривода. Лише в режимах SBUS. «Вимкнено» вимикає вихід.</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Джерело блокування робота</translation>
    </message>
    <message>
        <source>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</source>
        <translation>Канал SBUS, який розблоковує та блокує ESC. Лише в режимах SBUS. Якщо вибрано «Вимкнено», каналу для блокування немає.</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Джерело вимкнення IMU</translation>
    </message>
    <message>
        <source>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</source>
        <translation>Канал SBUS, який вмикає та вимикає функції IMU — автоінверсію та гіроскоп. Лише в режимах SBUS. Якщо вибрано «Вимкнено», каналу для їх перемикання немає.</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Вісь акселерометра</translation>
    </message>
    <message>
        <source>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU axis lets the ESC find it.</source>
        <translation>Вісь акселерометра (0, 1 або 2), за якою ESC визначає, що робот перевернутий, для автоінверсії. Кнопка «Автовибір осі IMU» дає змогу ESC знайти її самостійно.</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Вісь гіроскопа</translation>
    </message>
    <message>
        <source>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU axis lets the ESC find it. Needs the gyro on.</source>
        <translation>Вісь IMU (0, 1 або 2), показання гіроскопа за якою використовує регулятор стабілізації. Кнопка «Автовибір осі IMU» дає змогу ESC знайти її самостійно. Потрібна увімкнена гіростабілізація.</translation>
    </message>
    <message>
        <source>Opaque16</source>
        <translation>Opaque16</translation>
    </message>
    <message>
        <source>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</source>
        <translation>Байт, значення якого програмі невідоме. Він повертається в ESC без змін.</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Інверсія гіроскопа</translation>
    </message>
    <message>
        <source>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</source>
        <translation>Інвертує показання гіроскопа. Змініть, якщо з увімкненим гіроскопом робот некеровано обертається. Потрібна увімкнена гіростабілізація.</translation>
    </message>
    <message>
        <source>Opaque18</source>
        <translation>Opaque18</translation>
    </message>
    <message>
        <source>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</source>
        <translation>Чотири байти, значення яких програмі невідоме. Вони повертаються в ESC без змін.</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Затримка автоінверсії</translation>
    </message>
    <message>
        <source>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable auto-invert on.</source>
        <translation>Затримка автоінверсії: 1 — найдовша, найменше значення — найкоротша. Використовується, лише якщо увімкнено «Автоінверсію».</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>ПІД K</translation>
    </message>
    <message>
        <source>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Пропорційний коефіцієнт регулятора гіростабілізації. Потрібна увімкнена гіростабілізація. Кнопка «ПІД за замовчуванням» відновлює власні коефіцієнти ESC.</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>ПІД I</translation>
    </message>
    <message>
        <source>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Інтегральний коефіцієнт регулятора гіростабілізації; «Межа ПІД I» обмежує його накопичення. Потрібна увімкнена гіростабілізація. Кнопка «ПІД за замовчуванням» відновлює власні коефіцієнти ESC.</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>ПІД D</translation>
    </message>
    <message>
        <source>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Диференціальний коефіцієнт регулятора гіростабілізації. Потрібна увімкнена гіростабілізація. Кнопка «ПІД за замовчуванням» відновлює власні коефіцієнти ESC.</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>Межа ПІД I</translation>
    </message>
    <message>
        <source>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Обмеження інтегрального накопичення регулятора гіростабілізації. Потрібна увімкнена гіростабілізація. Кнопка «Скинути налаштування» відновлює власне значення ESC.</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Струм мотора A</translation>
    </message>
    <message>
        <source>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Обмеження струму мотора A. Кнопка «Скинути налаштування» відновлює власне значення ESC.</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Струм мотора B</translation>
    </message>
    <message>
        <source>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Обмеження струму мотора B. Кнопка «Скинути налаштування» відновлює власне значення ESC.</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Поріг термообмеження</translation>
    </message>
    <message>
        <source>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</source>
        <translation>Температура, за якої ESC починає знижувати вихідний струм. Вище неї параметр «Швидкість термообмеження» задає, як швидко падає максимальний струм.</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Швидкість термообмеження</translation>
    </message>
    <message>
        <source>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</source>
        <translation>Швидкість, з якою ESC знижує максимальний струм, коли температура перевищує «Поріг термообмеження».</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Коеф. оцінки температури</translation>
    </message>
    <message>
        <source>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Коефіцієнт, за яким ESC оцінює температуру свого драйвера. Змінюйте його лише за потреби; кнопка «Скинути налаштування» відновлює власне значення ESC.</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Гучність звуку</translation>
    </message>
    <message>
        <source>The volume of the ESC&apos;s beeps.</source>
        <translation>Гучність звукових сигналів ESC.</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Мертва зона</translation>
    </message>
    <message>
        <source>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</source>
        <translation>Розмір мертвої зони каналів керування: наскільки канал може відхилитися від центру, перш ніж ESC відреагує.</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Чутливість повороту</translation>
    </message>
    <message>
        <source>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</source>
        <translation>Коефіцієнт чутливості повороту регулятора гіростабілізації. Потрібна увімкнена гіростабілізація.</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Інверсія мотора A</translation>
    </message>
    <message>
        <source>Reverses the direction of motor A, for a motor that turns the wrong way.</source>
        <translation>Змінює напрямок обертання мотора A — для мотора, що крутиться не в той бік.</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Інверсія мотора B</translation>
    </message>
    <message>
        <source>Reverses the direction of motor B, for a motor that turns the wrong way.</source>
        <translation>Змінює напрямок обертання мотора B — для мотора, що крутиться не в той бік.</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Поміняти ліво/право</translation>
    </message>
    <message>
        <source>Swaps which channels drive the left and the right side. Needs Enable Mixing.</source>
        <translation>Міняє місцями канали, що керують лівою та правою стороною. Потрібне «Мікшування».</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Частота вибірки IMU</translation>
    </message>
    <message>
        <source>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Частота вибірки IMU в ESC. Змінюйте її лише за потреби; кнопка «Скинути налаштування» відновлює власне значення ESC.</translation>
    </message>
    <message>
        <source>Opaque71</source>
        <translation>Opaque71</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>Тип ESC:</translation>
    </message>
    <message>
        <source>The model and record format of the connected ESC, as it reports them. The tool works only with type 2, shown as TorvanESC Dual V2; it never changes this byte.</source>
        <translation>Модель і формат запису підключеного ESC, як він їх повідомляє. Програма працює лише з типом 2, що відображається як TorvanESC Dual V2; цей байт вона ніколи не змінює.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Версія прошивки:</translation>
    </message>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (стандартний серво)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS інверсний (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS звичайний (Futaba)</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнено</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (білий)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (жовтий)</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>увімк. або вимк.</translation>
    </message>
    <message>
        <source>SBUS 1 to SBUS 16, Disable</source>
        <translation>від SBUS 1 до SBUS 16, Вимкнено</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>від %1 до %2</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>, крок %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>увімк.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>вимк.</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1 (немає в списку)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the number %1</source>
        <translation>число %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>текст «%1»</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>масив</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>об&apos;єкт</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>нічого</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>рядок %1, стовпець %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</source>
        <translation>«%1» більший за 1 МіБ — завеликий для файлу налаштувань.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid JSON: %2 at %3.</source>
        <translation>«%1» не є коректним JSON: %2 (%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</source>
        <translation>«%1» не є файлом налаштувань TorvanESC: він містить масив, а не об&apos;єкт.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</source>
        <translation>«%1» не є файлом налаштувань TorvanESC: у ньому немає «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>«%1» не є файлом налаштувань TorvanESC: його формат — «%2», а не «%3».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</source>
        <translation>У «%1» немає допустимого «%2»: очікується ціле число від 1, отримано: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</source>
        <translation>«%1» записано у форматі файлу налаштувань версії %2 — новішої, ніж версія %3, яку читає ця програма.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</source>
        <translation>«%1» містить невідомий запис «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</source>
        <translation>«%1» не містить об&apos;єкта «%2», тому нічого не задає.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>ціле число від 0 до 255</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</source>
        <translation>У «%1» значення «%2» має складатися з %3 байтів запису в шістнадцятковому вигляді.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</source>
        <translation>«%1» містить невідоме поле «%2»; імена полів чутливі до регістру: можливо, малося на увазі «%3»?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;.</source>
        <translation>«%1» містить невідоме поле «%2».</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true або false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>ціле число</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</source>
        <translation>індекс у його списку або {&quot;value&quot;: індекс, &quot;text&quot;: пункт}</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</source>
        <translation>У «%1» поле %2 має значення %3, якого немає в його списку: від %4 «%5» до %6 «%7».</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</source>
        <translation>У «%1» поле %2 має значення %3, якому в його списку відповідає «%4», а не «%5».</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</source>
        <translation>У «%1» поле %2 має значення %3, а поле може зберігати лише значення від %4 до %5.</translation>
    </message>
    <message>
        <source>the form&apos;s range</source>
        <translation>діапазону форми</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>свого діапазону</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</source>
        <translation>У «%1» поле %2 має значення %3 — поза межами %4 від %5 до %6.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 must be %3, not %4.</source>
        <translation>У «%1» для поля %2 очікується %3, отримано: %4.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2.</source>
        <translation>Не вдалося зберегти налаштування в «%1»: %2.</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>каталог</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>канал, пристрій або сокет</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a regular file.</source>
        <translation>Не вдалося прочитати «%1»: це %2, а не звичайний файл.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Не вдалося прочитати «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsHelpPane</name>
    <message>
        <source>Point at a setting, or move to it with Tab, to see what it does.</source>
        <translation>Наведіть вказівник на налаштування або перейдіть до нього клавішею Tab, щоб дізнатися, що воно робить.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Варіанти: %3 · В ESC: %4 · Під час підключення: %5</translation>
    </message>
</context>
<context>
    <name>SettingsLoadDialog</name>
    <message>
        <source>Load Settings from File</source>
        <translation>Завантажити налаштування з файлу</translation>
    </message>
    <message>
        <source>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write settings to ESC&quot;.</source>
        <translation>Ці налаштування в «%1» відрізняються від форми. Позначені буде застосовано як зміни; в ESC нічого не записується, доки ви не натиснете «Записати налаштування в ESC».</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Зараз</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>У файлі</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Порівняти з ESC</translation>
    </message>
    <message>
        <source>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</source>
        <translation>Ці налаштування у формі відрізняються від тих, що зберігаються в ESC. Позначте ті, яким потрібно повернути значення з ESC; інші залишаться як є, ще не записаними.</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Revert Ticked</source>
        <translation>Повернути позначені</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Налаштування</translation>
    </message>
</context>
</TS>
