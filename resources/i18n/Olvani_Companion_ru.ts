<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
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
        <translation>Вернуть значение из ESC</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>ESC settings write OK...</source>
        <translation>Настройки записаны в ESC...</translation>
    </message>
    <message>
        <source>Gyro PID settings returned to defaults.</source>
        <translation>Параметры ПИД гироскопа возвращены к значениям по умолчанию.</translation>
    </message>
    <message>
        <source>Gyro offsets calibrated...</source>
        <translation>Смещения гироскопа откалиброваны...</translation>
    </message>
    <message>
        <source>IMU axis auto-detect complete...</source>
        <translation>Автоопределение осей IMU завершено...</translation>
    </message>
    <message>
        <source>Gyro tracker reset...</source>
        <translation>Трекер гироскопа сброшен...</translation>
    </message>
    <message>
        <source>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</source>
        <translation>Возможно, найден ESC, но его прошивка (версия %1), похоже, несовместима с этой версией конфигуратора. Если проблема не исчезнет, попробуйте другую версию конфигуратора...</translation>
    </message>
    <message>
        <source>Device manager start...</source>
        <translation>Запуск диспетчера устройств...</translation>
    </message>
    <message>
        <source>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</source>
        <translation>%1 ответил слишком поздно: настройки ESC пришли через %2 с после того, как поиск на этом порту был прекращён, и не были приняты.</translation>
    </message>
</context>
<context>
    <name>DiagramCaptions</name>
    <message>
        <source>Receiver</source>
        <translation>Приёмник</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (white)</source>
        <translation>PPM 1 (белый)</translation>
    </message>
    <message>
        <source>PPM 2 (yellow)</source>
        <translation>PPM 2 (жёлтый)</translation>
    </message>
    <message>
        <source>Aux out (PPM)</source>
        <translation>Доп. выход (PPM)</translation>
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
        <translation>Повторить</translation>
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
        <translation>Сохранить настройки в файл…</translation>
    </message>
    <message>
        <source>Load Settings from File…</source>
        <translation>Загрузить настройки из файла…</translation>
    </message>
    <message>
        <source>Save Console Log…</source>
        <translation>Сохранить журнал консоли…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Save Settings to File</source>
        <translation>Сохранить настройки в файл</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Настройки сохранены в %1</translation>
    </message>
    <message>
        <source>Load Settings from File</source>
        <translation>Загрузить настройки из файла</translation>
    </message>
    <message>
        <source>Settings not loaded: %1</source>
        <translation>Настройки не загружены: %1</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</source>
        <translation>Настройки в «%1» совпадают с формой; ничего не изменено.</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 настройка</translation>
    </message>
    <message>
        <source>Applied %1 from %2, not yet written to the ESC</source>
        <translation>Из %2 применено: %1; ещё не записано в ESC</translation>
    </message>
    <message>
        <source>Save Console Log</source>
        <translation>Сохранить журнал консоли</translation>
    </message>
    <message>
        <source>Cannot save the console log to &quot;%1&quot;: %2.</source>
        <translation>Не удалось сохранить журнал консоли в «%1»: %2.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>%1
Версия %2, работает на Qt %3.

Конфигуратор для двухканального контроллера моторов TorvanESC: считывает, изменяет, сохраняет и записывает настройки ESC.

Распространяется на условиях GNU General Public License версии 3 или (по вашему выбору) любой более поздней версии (GPL-3.0-or-later). Поставляется БЕЗ КАКИХ-ЛИБО ГАРАНТИЙ.</translation>
    </message>
    <message>
        <source>Language: English, as written in the program</source>
        <translation>Язык: английский, исходные тексты программы</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Язык: %1</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Файлы настроек (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n настройка</numerusform>
            <numerusform>%n настройки</numerusform>
            <numerusform>%n настроек</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (стандартный серво)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS инверсный (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS обычный (Futaba)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Write Settings to ESC</source>
        <translation>Записать настройки в ESC</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>Отменить все изменения</translation>
    </message>
    <message>
        <source>Compare with ESC…</source>
        <translation>Сравнить с ESC…</translation>
    </message>
    <message>
        <source>TorvanESC Companion Tool V0.2.0</source>
        <translation>Конфигуратор TorvanESC V0.2.0</translation>
    </message>
    <message>
        <source>Enable Keyboard Control</source>
        <translation>Управление с клавиатуры</translation>
    </message>
    <message>
        <source>Control speed (%)</source>
        <translation>Скорость (%)</translation>
    </message>
    <message>
        <source>Write settings to ESC</source>
        <translation>Записать настройки в ESC</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Сброс настроек</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Мастер настройки</translation>
    </message>
    <message>
        <source>Drive the robot with the arrow keys while this window has focus</source>
        <translation>Управлять роботом клавишами со стрелками, пока это окно активно</translation>
    </message>
    <message>
        <source>How fast the arrow keys drive, in percent of full speed</source>
        <translation>Скорость движения при управлении стрелками, в процентах от полной скорости</translation>
    </message>
    <message>
        <source>Write the settings in the form to the ESC and wait for it to take them</source>
        <translation>Записать настройки из формы в ESC и дождаться, пока он их примет</translation>
    </message>
    <message>
        <source>Ask the ESC to restore its own default settings</source>
        <translation>Попросить ESC восстановить собственные настройки по умолчанию</translation>
    </message>
    <message>
        <source>Set up the receiver, the motors and the IMU step by step</source>
        <translation>Пошаговая настройка приёмника, моторов и IMU</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Автоподключение</translation>
    </message>
    <message>
        <source>Manual Connect</source>
        <translation>Подключить вручную</translation>
    </message>
    <message>
        <source>⟳</source>
        <translation>⟳</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Статус:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Plug in the ESC and press Auto Connect</source>
        <translation>Подключите ESC и нажмите «Автоподключение»</translation>
    </message>
    <message>
        <source>Search every serial port for the ESC and connect to it</source>
        <translation>Найти ESC на всех последовательных портах и подключиться к нему</translation>
    </message>
    <message>
        <source>Connect to the ESC on the port chosen in the list</source>
        <translation>Подключиться к ESC через порт, выбранный в списке</translation>
    </message>
    <message>
        <source>The serial port for Manual Connect</source>
        <translation>Последовательный порт для ручного подключения</translation>
    </message>
    <message>
        <source>Refresh the list of serial ports</source>
        <translation>Обновить список последовательных портов</translation>
    </message>
    <message>
        <source>set the current limit for motor A</source>
        <translation>Задать ограничение тока для мотора A</translation>
    </message>
    <message>
        <source>Invert the direction of motor A</source>
        <translation>Инвертировать направление мотора A</translation>
    </message>
    <message>
        <source>Swaps which channels are used for the Left / Right side drive</source>
        <translation>Меняет местами каналы, управляющие левой и правой стороной</translation>
    </message>
    <message>
        <source>The model type of the attached ESC</source>
        <translation>Модель подключённого ESC</translation>
    </message>
    <message>
        <source>The firmware version of the attached ESC</source>
        <translation>Версия прошивки подключённого ESC</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Ток мотора A</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Инверсия мотора A</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Ток мотора B</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Инверсия мотора B</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Поменять лево/право</translation>
    </message>
    <message>
        <source>ESC Info:</source>
        <translation>Данные ESC:</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>Тип ESC:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Версия прошивки:</translation>
    </message>
    <message>
        <source>Set the receiver mode between PPM (normal) and SBUS</source>
        <translation>Выбор режима приёмника: PPM (стандартный серво) или SBUS</translation>
    </message>
    <message>
        <source>the size of the deadzone for the control channels</source>
        <translation>Размер мёртвой зоны каналов управления</translation>
    </message>
    <message>
        <source>enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</source>
        <translation>Включение/выключение встроенного микширования (для функций IMU оно должно быть включено)</translation>
    </message>
    <message>
        <source>Receiver Settings:</source>
        <translation>Настройки приёмника:</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Режим приёмника:</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Мёртвая зона</translation>
    </message>
    <message>
        <source>Enable Mixing</source>
        <translation>Микширование</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source</source>
        <translation>Источник вперёд-назад</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Инверсия вперёд-назад</translation>
    </message>
    <message>
        <source>Left-Right Control Source</source>
        <translation>Источник влево-вправо</translation>
    </message>
    <message>
        <source>Left-Right Invert</source>
        <translation>Инверсия влево-вправо</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Источник доп. выхода</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Источник блокировки робота</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Источник отключения IMU</translation>
    </message>
    <message>
        <source>ESC Settings:</source>
        <translation>Настройки ESC:</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Порог термоограничения</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Коэф. оценки температуры</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Скорость термоограничения</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Громкость звука</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Частота опроса IMU</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Автоинверсия</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Задержка автоинверсии</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Ось акселерометра</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Гиростабилизация</translation>
    </message>
    <message>
        <source>Autoset IMU axis</source>
        <translation>Автовыбор оси IMU</translation>
    </message>
    <message>
        <source>Calibrate IMU</source>
        <translation>Калибровка IMU</translation>
    </message>
    <message>
        <source>Gryroscope Settings:</source>
        <translation>Настройки гироскопа:</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Инверсия гироскопа</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Чувствительность руления</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Ось гироскопа</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>ПИД K</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>ПИД I</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>Предел ПИД I</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>ПИД D</translation>
    </message>
    <message>
        <source>Set PID defaults</source>
        <translation>ПИД по умолчанию</translation>
    </message>
    <message>
        <source>The temperature at which the ESC will start reducing its current output</source>
        <translation>Температура, при которой ESC начинает снижать выходной ток</translation>
    </message>
    <message>
        <source>The gain setting used to estimate the driver tempereture - probably don&apos;t mess with this!</source>
        <translation>Коэффициент для оценки температуры драйвера — лучше не трогайте!</translation>
    </message>
    <message>
        <source>The rate at which the maximum current is reduced when over the max tempereture</source>
        <translation>Скорость снижения максимального тока при превышении максимальной температуры</translation>
    </message>
    <message>
        <source>The volume of the ESC beeps</source>
        <translation>Громкость звуковых сигналов ESC</translation>
    </message>
    <message>
        <source>the sample rate of the IMU - probably don&apos;t mess with this!</source>
        <translation>Частота опроса IMU — лучше не трогайте!</translation>
    </message>
    <message>
        <source>Enable / disable the automatic invert feature of the IMU</source>
        <translation>Включение/выключение функции автоинверсии IMU</translation>
    </message>
    <message>
        <source>the delay of the auto invert feature (1 = maximum, 0 = minimum)</source>
        <translation>Задержка автоинверсии (1 = максимум, 0 = минимум)</translation>
    </message>
    <message>
        <source>the accelerometer axis to use to detect inversion</source>
        <translation>Ось акселерометра для определения переворота</translation>
    </message>
    <message>
        <source>Enable / disable the gyro stabilisation controller</source>
        <translation>Включение/выключение регулятора гиростабилизации</translation>
    </message>
    <message>
        <source>Auto-detect the axis to use for the IMU features</source>
        <translation>Автоопределение оси для функций IMU</translation>
    </message>
    <message>
        <source>Automatically calibrate the zero-offset for the gyroscope</source>
        <translation>Автоматическая калибровка нулевого смещения гироскопа</translation>
    </message>
    <message>
        <source>Inverts the gyro reading - swap if your robot spins wildly out of control</source>
        <translation>Инвертирует показания гироскопа — переключите, если робот бесконтрольно вращается</translation>
    </message>
    <message>
        <source>The turning sensitivity modifyer for the gyro</source>
        <translation>Коэффициент чувствительности поворота для гироскопа</translation>
    </message>
    <message>
        <source>The axis of the IMU to use for gyro readings</source>
        <translation>Ось IMU, используемая для показаний гироскопа</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - proportional gain</source>
        <translation>Регулятор гиростабилизации — пропорциональный коэффициент</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral gain</source>
        <translation>Регулятор гиростабилизации — интегральный коэффициент</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral windup limit (probably don&apos;t mess with!)</source>
        <translation>Регулятор гиростабилизации — ограничение интегрального накопления (лучше не трогайте!)</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - derivitive gain</source>
        <translation>Регулятор гиростабилизации — дифференциальный коэффициент</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - set the PID gains to default values</source>
        <translation>Регулятор гиростабилизации — установить коэффициенты ПИД по умолчанию</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Неизвестно (%1)</translation>
    </message>
    <message>
        <source>TorvanESC Dual V2</source>
        <translation>TorvanESC Dual V2</translation>
    </message>
    <message>
        <source>Only available in SBUS mode</source>
        <translation>Доступно только в режиме SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (белый)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (жёлтый)</translation>
    </message>
    <message>
        <source>Use an SBUS channel to arm/disarm the ESC</source>
        <translation>Канал SBUS для разблокировки/блокировки ESC</translation>
    </message>
    <message>
        <source>Output an SBUS channel as PPM on the yellow wire</source>
        <translation>Выводить канал SBUS как PPM на жёлтый провод</translation>
    </message>
    <message>
        <source>Use an SBUS channel to enable/disable the IMU features</source>
        <translation>Канал SBUS для включения/выключения функций IMU</translation>
    </message>
    <message>
        <source>SBUS </source>
        <translation>SBUS </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Инверсия влево-вправо</translation>
    </message>
    <message>
        <source>Choose the channel used for Forward-Backward</source>
        <translation>Выберите канал для управления вперёд-назад</translation>
    </message>
    <message>
        <source>Choose the channel used for Left-Right</source>
        <translation>Выберите канал для управления влево-вправо</translation>
    </message>
    <message>
        <source>Motor A control Source</source>
        <translation>Источник мотора A</translation>
    </message>
    <message>
        <source>Motor A control Source Invert</source>
        <translation>Инверсия источника мотора A</translation>
    </message>
    <message>
        <source>Motor B control Source</source>
        <translation>Источник мотора B</translation>
    </message>
    <message>
        <source>Motor B control Source Invert</source>
        <translation>Инверсия источника мотора B</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorA</source>
        <translation>Выберите канал для управления мотором A</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorB</source>
        <translation>Выберите канал для управления мотором B</translation>
    </message>
    <message>
        <source>enable onboard mixing in order to use IMU functions</source>
        <translation>Для функций IMU включите встроенное микширование</translation>
    </message>
    <message>
        <source>Adjust the sensitivity of the gyro turning</source>
        <translation>Настройка чувствительности поворота с гироскопом</translation>
    </message>
    <message>
        <source>Set the axis of the gyroscope used for stabilisation</source>
        <translation>Задайте ось гироскопа, используемую для стабилизации</translation>
    </message>
    <message>
        <source>Set the Proportional constant of the PID controller</source>
        <translation>Задайте пропорциональный коэффициент ПИД-регулятора</translation>
    </message>
    <message>
        <source>Set the Intergral constant of the PID controller</source>
        <translation>Задайте интегральный коэффициент ПИД-регулятора</translation>
    </message>
    <message>
        <source>Set the Intergral windup limit of the PID controller</source>
        <translation>Задайте ограничение интегрального накопления ПИД-регулятора</translation>
    </message>
    <message>
        <source>Set the Derivative constant of the PID controller</source>
        <translation>Задайте дифференциальный коэффициент ПИД-регулятора</translation>
    </message>
    <message>
        <source>Enable Gyroscope to use this option</source>
        <translation>Для этой опции включите гиростабилизацию</translation>
    </message>
    <message>
        <source>PPM (standard Servo)</source>
        <translation>PPM (стандартный серво)</translation>
    </message>
    <message>
        <source>SBUS inverted (FrSky)</source>
        <translation>SBUS инверсный (FrSky)</translation>
    </message>
    <message>
        <source>SBUS normal (Futaba)</source>
        <translation>SBUS обычный (Futaba)</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Подключено к %1</translation>
    </message>
    <message>
        <source>ESC found on %1</source>
        <translation>ESC найден на %1</translation>
    </message>
    <message>
        <source>Nothing found on %1</source>
        <translation>На %1 ничего не найдено</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Не удалось подключиться к %1</translation>
    </message>
    <message>
        <source>ESC on %1 has incompatible firmware (version %2)</source>
        <translation>ESC на %1 имеет несовместимую прошивку (версия %2)</translation>
    </message>
    <message>
        <source>Keyboard driving: arrows drive, Space stops</source>
        <translation>Управление с клавиатуры: стрелки — движение, пробел — стоп</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>вперёд</translation>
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
        <translation>влево</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Keyboard driving: %1 at %2 %, Space stops</source>
        <translation>Управление с клавиатуры: %1 на %2 %, пробел — стоп</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Отключено от %1</translation>
    </message>
    <message>
        <source>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</source>
        <translation>Связь с ESC на %1 потеряна: адаптер отключён или пропало его питание. Программа подключится снова, когда он вернётся.</translation>
    </message>
    <message>
        <source>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</source>
        <translation>Порт %1 исчез, пока программа искала на нём ESC: адаптер отключён или пропало его питание.</translation>
    </message>
    <message>
        <source>No ESC connected</source>
        <translation>ESC не подключён</translation>
    </message>
    <message>
        <source>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</source>
        <translation>ESC не подключён, поэтому ничего не отправлено. Подключите ESC и повторите попытку.</translation>
    </message>
    <message>
        <source>Found the ESC again on %1: your changes are kept in the form, not yet written.</source>
        <translation>ESC снова найден на %1: ваши изменения сохранены в форме, но ещё не записаны.</translation>
    </message>
    <message>
        <source>The ESC and the form differ in: %1</source>
        <translation>ESC и форма различаются: %1</translation>
    </message>
    <message>
        <source>The ESC changed %1; the form shows its new values</source>
        <translation>ESC изменил настройки (%1); форма показывает их новые значения</translation>
    </message>
    <message>
        <source>, but keeps your unsaved changes to %1</source>
        <translation>, но оставляет ваши несохранённые изменения (%1)</translation>
    </message>
    <message>
        <source>, replacing your unsaved changes to %1</source>
        <translation>, заменив ваши несохранённые изменения (%1)</translation>
    </message>
    <message>
        <source>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</source>
        <translation>ESC сообщил для %1 значение %2, которое форма не может показать; оно остаётся таким, каким его прислал ESC, пока вы его не измените.</translation>
    </message>
    <message>
        <source>Changes reverted: the form shows the ESC&apos;s settings.</source>
        <translation>Изменения отменены: форма показывает настройки ESC.</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Сравнить с ESC</translation>
    </message>
    <message>
        <source>The form holds the ESC&apos;s settings: nothing is changed.</source>
        <translation>В форме настройки ESC: ничего не изменено.</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for forwards-backwards control:</source>
        <translation>Выберите канал PPM для управления вперёд-назад:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for left-right control:</source>
        <translation>Выберите канал PPM для управления влево-вправо:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor A control:</source>
        <translation>Выберите канал PPM для управления мотором A:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor B control:</source>
        <translation>Выберите канал PPM для управления мотором B:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for forwards-backwards control:</source>
        <translation>Выберите канал SBUS для управления вперёд-назад:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for left-right control:</source>
        <translation>Выберите канал SBUS для управления влево-вправо:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor A control:</source>
        <translation>Выберите канал SBUS для управления мотором A:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor B control:</source>
        <translation>Выберите канал SBUS для управления мотором B:</translation>
    </message>
    <message>
        <source>Forward/Back</source>
        <translation>Вперёд/назад</translation>
    </message>
    <message>
        <source>Motor A</source>
        <translation>Мотор A</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Влево/вправо</translation>
    </message>
    <message>
        <source>Motor B</source>
        <translation>Мотор B</translation>
    </message>
    <message>
        <source>Aux output</source>
        <translation>Доп. выход</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>IMU disable</source>
        <translation>Отключение IMU</translation>
    </message>
    <message>
        <source>Setup Wizard — Receiver (1 of 3)</source>
        <translation>Мастер настройки — приёмник (1 из 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — Motors (2 of 3)</source>
        <translation>Мастер настройки — моторы (2 из 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — IMU (3 of 3)</source>
        <translation>Мастер настройки — IMU (3 из 3)</translation>
    </message>
    <message>
        <source>Welcome to the Torvan Dual esc setup wizard!

This wizard will guide you through setting up your ESC.</source>
        <translation>Добро пожаловать в мастер настройки Torvan Dual ESC!

Мастер поможет вам шаг за шагом настроить ESC.</translation>
    </message>
    <message>
        <source>Would you like to configfure the reciever (RX) settings?</source>
        <translation>Настроить параметры приёмника (RX)?</translation>
    </message>
    <message>
        <source>Would you like to configfure the motors?</source>
        <translation>Настроить моторы?</translation>
    </message>
    <message>
        <source>Would you like to configfure any IMU functions?</source>
        <translation>Настроить функции IMU?</translation>
    </message>
    <message>
        <source>Setup wizard cancelled.

Put back the settings from before the wizard?</source>
        <translation>Мастер настройки отменён.

Вернуть настройки, которые были до запуска мастера?</translation>
    </message>
    <message>
        <source>The wizard has written some of its changes to the ESC: they are written back as they were.</source>
        <translation>Мастер уже записал часть изменений в ESC: прежние значения будут записаны обратно.</translation>
    </message>
    <message>
        <source>The wizard&apos;s changes are only in the form: they are undone.</source>
        <translation>Изменения мастера есть только в форме: они будут отменены.</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Keep the changes</source>
        <translation>Оставить изменения</translation>
    </message>
    <message>
        <source>Setup wizard cancelled: the settings from before it are written back.</source>
        <translation>Мастер настройки отменён: прежние настройки записаны обратно.</translation>
    </message>
    <message>
        <source>Setup wizard: no setting changed.</source>
        <translation>Мастер настройки: настройки не изменены.</translation>
    </message>
    <message>
        <source>Setup wizard changed %1</source>
        <translation>Мастер настройки изменил: %1</translation>
    </message>
    <message>
        <source>Setup wizard is complete!</source>
        <translation>Мастер настройки завершён!</translation>
    </message>
    <message>
        <source>No setting changed.</source>
        <translation>Настройки не изменены.</translation>
    </message>
    <message>
        <source>Changed on the ESC:</source>
        <translation>Изменено в ESC:</translation>
    </message>
    <message>
        <source>Channel %1 is already used for %2. Use it for %3 too?</source>
        <translation>Канал %1 уже назначен на «%2». Назначить его также на «%3»?</translation>
    </message>
    <message>
        <source>Choose again</source>
        <translation>Выбрать заново</translation>
    </message>
    <message>
        <source>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</source>
        <translation>Использовать канал SBUS для отключения функций IMU?

(Канал SBUS позволяет дистанционно отключать функции IMU)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to remotely disable IMU functions:</source>
        <translation>Выберите канал SBUS для дистанционного отключения функций IMU:</translation>
    </message>
    <message>
        <source>Would you like to Use the built-in signal mixing?

(Note: built in mixing is required if you want to use the IMU functions later)</source>
        <translation>Использовать встроенное микширование сигналов?

(Примечание: встроенное микширование необходимо, если позже вы захотите использовать функции IMU)</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS Aux-output function?

(one SBUS channel can be chosen to output on the yellow wire
to control a PPM device e.g. servo or brushless ESC)</source>
        <translation>Использовать функцию доп. выхода SBUS?

(Один канал SBUS можно выводить на жёлтый провод
для управления PPM-устройством, например сервоприводом или бесколлекторным ESC)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to output on the yellow wire</source>
        <translation>Выберите канал SBUS для вывода на жёлтый провод:</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</source>
        <translation>Использовать функцию блокировки через SBUS?

(Канал SBUS позволяет дистанционно разблокировать/блокировать привод и доп. устройство)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for arming / disarming:</source>
        <translation>Выберите канал SBUS для разблокировки/блокировки:</translation>
    </message>
    <message>
        <source>What signal type are you using?</source>
        <translation>Какой тип сигнала вы используете?</translation>
    </message>
    <message>
        <source>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</source>
        <translation>Сначала поставьте робота на подставку (чтобы колёса не касались земли). Убедитесь, что он стоит устойчиво.</translation>
    </message>
    <message>
        <source>What current limit would you like to use for your motors?
<byte value="xd"/>Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S)!</source>
        <translation>Какое ограничение тока задать для ваших моторов?
Обязательно проверьте, какой предел допустим для ваших моторов (особенно при повышенном напряжении (выше 4S))!</translation>
    </message>
    <message>
        <source>Spin the wheels</source>
        <translation>Прокрутить колёса</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</source>
        <translation>ВНИМАНИЕ: сейчас робот начнёт вращать колёса. Оба колеса должны вращаться вперёд, внимательно следите за ним...</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards. 
<byte value="xd"/> please watch it closely...</source>
        <translation>ВНИМАНИЕ: сейчас робот попытается повернуть направо — правый мотор должен вращаться назад, а левый — вперёд.
Внимательно следите за ним...</translation>
    </message>
    <message>
        <source>The wheels start to spin in a moment…</source>
        <translation>Колёса сейчас начнут вращаться…</translation>
    </message>
    <message>
        <source>Did both motors spin forwards?</source>
        <translation>Оба мотора вращались вперёд?</translation>
    </message>
    <message>
        <source>tick the motors that need to be inverted</source>
        <translation>Отметьте моторы, которые нужно инвертировать</translation>
    </message>
    <message>
        <source>Did the robot try to turn right (Right motor went backward, left motor went forward)?</source>
        <translation>Робот пытался повернуть направо (правый мотор вращался назад, левый — вперёд)?</translation>
    </message>
    <message>
        <source>Swap left and right</source>
        <translation>Поменять лево и право</translation>
    </message>
    <message>
        <source>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</source>
        <translation>Левая и правая стороны поменяны местами: «Поменять лево/право» включено, поэтому левая сторона управляется правым каналом, а правая — левым.</translation>
    </message>
    <message>
        <source>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</source>
        <translation>Левая и правая стороны снова как были: «Поменять лево/право» выключено.</translation>
    </message>
    <message>
        <source>Ready to try again...</source>
        <translation>Можно повторить...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</source>
        <translation>Для работы IMU ESC должен быть надёжно закреплён внутри робота (например, стяжками или зажимом).

Перед началом калибровки ESC должен находиться на своём окончательном месте.

Продолжить?</translation>
    </message>
    <message>
        <source>Mixing is currently disabled, IMU settings will have no effect!</source>
        <translation>Микширование сейчас выключено, настройки IMU не будут действовать!</translation>
    </message>
    <message>
        <source>The ESC will automatically calibrate its IMU. 

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</source>
        <translation>ESC автоматически откалибрует свой IMU.

Сначала поставьте робота на подставку (чтобы колёса не касались земли). Убедитесь, что он стоит устойчиво.

Робот должен стоять в нормальном положении, не вверх дном.</translation>
    </message>
    <message>
        <source>Waiting for the ESC to detect its IMU axes…</source>
        <translation>Ожидание, пока ESC определит оси IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate IMU axis. Wizard will now exit...</source>
        <translation>Ошибка: не удалось автоматически откалибровать ось IMU. Мастер будет закрыт...</translation>
    </message>
    <message>
        <source>Waiting for the ESC to calibrate its IMU…</source>
        <translation>Ожидание, пока ESC откалибрует IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...</source>
        <translation>Ошибка: не удалось автоматически откалибровать смещение гироскопа. Мастер будет закрыт...</translation>
    </message>
    <message>
        <source>Would you like to use the auto invert?

(The esc will detect if the robot is upside down and automatically reverse the controls)</source>
        <translation>Использовать автоинверсию?

(ESC определит, что робот перевёрнут, и автоматически инвертирует управление)</translation>
    </message>
    <message>
        <source>Would you like to use the gyroscope?

(the ESC will use data from the IMU to automatically adjust the speed of left &amp; right motors

this can significantly improve drivability)</source>
        <translation>Использовать гироскоп?

(ESC будет по данным IMU автоматически подстраивать скорость левого и правого моторов.

Это может значительно улучшить управляемость.)</translation>
    </message>
    <message>
        <source>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</source>
        <translation>Установить параметры ПИД гироскопа по умолчанию?

(Гиростабилизация использует ПИД-алгоритм; если не уверены, нажмите «Да»)</translation>
    </message>
    <message>
        <source>Waiting for the ESC to set its gyro PID defaults…</source>
        <translation>Ожидание, пока ESC установит параметры ПИД гироскопа по умолчанию…</translation>
    </message>
    <message>
        <source>ERROR unable set gyro PID defaults. 

Recommend resetting these manually!

Wizard will now exit...</source>
        <translation>Ошибка: не удалось установить параметры ПИД гироскопа по умолчанию.

Рекомендуется задать их вручную!

Мастер будет закрыт...</translation>
    </message>
    <message>
        <source>Testing %1</source>
        <translation>Проверка %1</translation>
    </message>
    <message>
        <source>Searching for device on %1</source>
        <translation>Поиск устройства на %1</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
    <message>
        <source>Searching %1 (%2 of %3)…</source>
        <translation>Поиск на %1 (%2 из %3)…</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>ESC не подтвердил приём. Проверьте, что он включён и что это порт ESC, затем повторите попытку.</translation>
    </message>
    <message>
        <source>Writing settings… attempt %1 of %2</source>
        <translation>Запись настроек… попытка %1 из %2</translation>
    </message>
    <message>
        <source>Write settings: the ESC did not acknowledge; the settings are not saved.</source>
        <translation>Запись настроек: ESC не подтвердил приём; настройки не сохранены.</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>Запись настроек</translation>
    </message>
    <message>
        <source>ERROR settings write failed...</source>
        <translation>Ошибка: не удалось записать настройки.</translation>
    </message>
    <message>
        <source>The ESC acknowledged the last write late: those settings are saved.</source>
        <translation>ESC подтвердил последнюю запись с опозданием: эти настройки сохранены.</translation>
    </message>
    <message>
        <source>Unsaved settings before connecting</source>
        <translation>Несохранённые настройки перед подключением</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them before connecting?</source>
        <translation>У вас есть несохранённые настройки. Сохранить их перед подключением?</translation>
    </message>
    <message>
        <source>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</source>
        <translation>У вас есть несохранённые настройки. Мастер записывает в ESC всю форму: сначала сохранить ваши изменения или отменить их?</translation>
    </message>
    <message>
        <source>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</source>
        <translation>Восстановить заводские настройки ESC? Текущие настройки в ESC будут заменены.</translation>
    </message>
    <message>
        <source>Your unsaved changes will be discarded too.</source>
        <translation>Ваши несохранённые изменения тоже будут отменены.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Waiting for the ESC to restore its defaults…</source>
        <translation>Ожидание, пока ESC восстановит настройки по умолчанию…</translation>
    </message>
    <message>
        <source>Place the robot on a flat, level surface and keep it still, then press Calibrate.</source>
        <translation>Поставьте робота на ровную горизонтальную поверхность и не двигайте его, затем нажмите «Калибровать».</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message>
        <source>Unsaved settings</source>
        <translation>Несохранённые настройки</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them now?</source>
        <translation>У вас есть несохранённые настройки. Сохранить их сейчас?</translation>
    </message>
    <message>
        <source>the ESC did not acknowledge the command; nothing was changed.</source>
        <translation>ESC не подтвердил команду; ничего не изменено.</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>ESC не подтвердил «%1»: ничего не изменено.
Проверьте, что он включён и что это порт ESC, затем повторите попытку.</translation>
    </message>
    <message>
        <source>Reading the ESC&apos;s settings…</source>
        <translation>Чтение настроек ESC…</translation>
    </message>
    <message>
        <source>The ESC did not send its settings back after the command: the form keeps what it had.</source>
        <translation>ESC не прислал свои настройки после команды: в форме остались прежние значения.</translation>
    </message>
    <message>
        <source>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</source>
        <translation>ESC подтвердил «%1», но не прислал свои настройки, поэтому форма по-прежнему показывает прежние настройки.
Подключитесь снова, чтобы прочитать, что сейчас хранится в ESC.</translation>
    </message>
</context>
<context>
    <name>PortOpenAdvice</name>
    <message>
        <source>it belongs to the group &quot;root&quot;</source>
        <translation>он принадлежит группе «root»</translation>
    </message>
    <message>
        <source>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</source>
        <translation>Ваш пользователь не может использовать %1, и вступление в группу не поможет: %2. Попросите администратора предоставить доступ или добавьте правило udev, которое отдаёт порт группе %3 (ваш пользователь должен в ней состоять), например строку SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; в /etc/udev/rules.d/50-serial-port.rules, затем отключите адаптер и подключите его снова.</translation>
    </message>
    <message>
        <source>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</source>
        <translation>%1 открыт другой программой, например менеджером модемов или драйвером дисплея Брайля: закройте эту программу или остановите её службу, затем подключитесь снова.</translation>
    </message>
    <message>
        <source>%1 is held by process %2: close that program, then connect again.</source>
        <translation>%1 занят процессом %2: закройте эту программу, затем подключитесь снова.</translation>
    </message>
    <message>
        <source>Reason: %1. </source>
        <translation>Причина: %1. </translation>
    </message>
    <message>
        <source>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</source>
        <translation>Ваш пользователь состоит в группе «%1», которой принадлежит %2, но текущий сеанс начался до того, как его добавили: выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>Ваш пользователь не может использовать %2: добавьте его в группу «%1», которой принадлежит порт (sudo usermod -aG %1 $USER), затем выйдите из системы и войдите снова.</translation>
    </message>
    <message>
        <source>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</source>
        <translation>Порт пропал: проверьте кабель, затем %1. В Debian и Ubuntu драйвер дисплея Брайля brltty часто захватывает USB-адаптеры последовательного порта и удаляет их порт: удалите его (sudo apt remove brltty) или отключите его правила udev, затем снова подключите адаптер.</translation>
    </message>
    <message>
        <source>press Refresh</source>
        <translation>нажмите «Обновить»</translation>
    </message>
    <message>
        <source>The port is already open in this program.</source>
        <translation>Порт уже открыт в этой программе.</translation>
    </message>
    <message>
        <source>Unplug the adapter, plug it in again and press Refresh.</source>
        <translation>Отключите адаптер, снова подключите его и нажмите «Обновить».</translation>
    </message>
    <message>
        <source>its permissions (%1) give its group no access</source>
        <translation>его права доступа (%1) не дают доступа его группе</translation>
    </message>
    <message>
        <source>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</source>
        <translation>%1 открыт другой программой, а в Windows порт может использовать только одна программа одновременно. Скорее всего, это другая программа настройки, терминал последовательного порта, программа управления 3D-принтером или ещё один экземпляр этой программы: закройте её, затем подключитесь снова.</translation>
    </message>
    <message>
        <source>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</source>
        <translation>Порт не найден: адаптер отключён или для него не установлен драйвер. В Диспетчере устройств адаптер должен быть в разделе «Порты (COM и LPT)»; если он показан как неизвестное устройство, установите драйвер для его микросхемы (CP210x, CH340 или FTDI) с сайта производителя микросхемы. Проверьте кабель, затем %1.</translation>
    </message>
</context>
<context>
    <name>SettingsFields</name>
    <message>
        <source>Enable Mixing</source>
        <translation>Микширование</translation>
    </message>
    <message>
        <source>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</source>
        <translation>ESC сам микширует два канала управления: канал 1 становится командой «вперёд-назад», а канал 2 — командой «влево-вправо». При выключенном микшировании канал 1 управляет мотором A, а канал 2 — мотором B. Для автоинверсии, гироскопа и функции «Поменять лево/право» требуется «Микширование».</translation>
    </message>
    <message>
        <source>EnableButton</source>
        <translation>EnableButton</translation>
    </message>
    <message>
        <source>A flag the window offers no control for. The tool returns it to the ESC unchanged.</source>
        <translation>Флаг, для которого в окне нет элемента управления. Программа возвращает его в ESC без изменений.</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Гиростабилизация</translation>
    </message>
    <message>
        <source>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</source>
        <translation>Включает и выключает регулятор гиростабилизации. Требуется «Микширование». Настройки гироскопа под этим флажком можно изменять, только пока он включён.</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Автоинверсия</translation>
    </message>
    <message>
        <source>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-invert delay set it up.</source>
        <translation>ESC определяет, что робот перевёрнут, и инвертирует управление. Требуется «Микширование». Настраивается параметрами «Ось акселерометра» и «Задержка автоинверсии».</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Режим приёмника:</translation>
    </message>
    <message>
        <source>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</source>
        <translation>Протокол приёмника, подключённого к ESC. PPM использует два канала — на белом и на жёлтом проводе; режимы SBUS используют до 16 каналов на белом проводе, с инверсным или обычным сигналом. Списки источников предлагают каналы выбранного протокола.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (SBUS)</source>
        <translation>Источник влево-вправо (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>Канал SBUS, задающий канал управления 2: команду «влево-вправо» при включённом микшировании, мотор B — при выключенном. Только в режимах SBUS; в режиме PPM выбор задаётся отдельно.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (SBUS)</source>
        <translation>Источник вперёд-назад (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>Канал SBUS, задающий канал управления 1: команду «вперёд-назад» при включённом микшировании, мотор A — при выключенном. Только в режимах SBUS; в режиме PPM выбор задаётся отдельно.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (PPM)</source>
        <translation>Источник влево-вправо (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>Вход PPM, задающий канал управления 2: PPM 1 на белом проводе или PPM 2 на жёлтом. При включённом микшировании это команда «влево-вправо», при выключенном — мотор B. Только в режиме PPM; в режимах SBUS выбор задаётся отдельно.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (PPM)</source>
        <translation>Источник вперёд-назад (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>Вход PPM, задающий канал управления 1: PPM 1 на белом проводе или PPM 2 на жёлтом. При включённом микшировании это команда «вперёд-назад», при выключенном — мотор A. Только в режиме PPM; в режимах SBUS выбор задаётся отдельно.</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Инверсия влево-вправо</translation>
    </message>
    <message>
        <source>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</source>
        <translation>Инвертирует канал управления 2: команду «влево-вправо» при включённом микшировании, мотор B — при выключенном.</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Инверсия вперёд-назад</translation>
    </message>
    <message>
        <source>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</source>
        <translation>Инвертирует канал управления 1: команду «вперёд-назад» при включённом микшировании, мотор A — при выключенном.</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Источник доп. выхода</translation>
    </message>
    <message>
        <source>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</source>
        <translation>Канал SBUS, который ESC выводит как PPM на жёлтый провод, например для сервопривода. Только в режимах SBUS. «Отключено» выключает выход.</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Источник блокировки робота</translation>
    </message>
    <message>
        <source>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</source>
        <translation>Канал SBUS, который разблокирует и блокирует ESC. Только в режимах SBUS. При «Отключено» канала для блокировки нет.</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Источник отключения IMU</translation>
    </message>
    <message>
        <source>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</source>
        <translation>Канал SBUS, который включает и выключает функции IMU — автоинверсию и гироскоп. Только в режимах SBUS. При «Отключено» канала для их переключения нет.</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Ось акселерометра</translation>
    </message>
    <message>
        <source>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU axis lets the ESC find it.</source>
        <translation>Ось акселерометра (0, 1 или 2), по которой ESC определяет, что робот перевёрнут, для автоинверсии. Кнопка «Автовыбор оси IMU» позволяет ESC найти её самостоятельно.</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Ось гироскопа</translation>
    </message>
    <message>
        <source>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU axis lets the ESC find it. Needs the gyro on.</source>
        <translation>Ось IMU (0, 1 или 2), показания гироскопа по которой использует регулятор стабилизации. Кнопка «Автовыбор оси IMU» позволяет ESC найти её самостоятельно. Требуется включённая гиростабилизация.</translation>
    </message>
    <message>
        <source>Opaque16</source>
        <translation>Opaque16</translation>
    </message>
    <message>
        <source>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</source>
        <translation>Байт, значение которого программе неизвестно. Он возвращается в ESC без изменений.</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Инверсия гироскопа</translation>
    </message>
    <message>
        <source>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</source>
        <translation>Инвертирует показания гироскопа. Измените, если с включённым гироскопом робот бесконтрольно вращается. Требуется включённая гиростабилизация.</translation>
    </message>
    <message>
        <source>Opaque18</source>
        <translation>Opaque18</translation>
    </message>
    <message>
        <source>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</source>
        <translation>Четыре байта, значение которых программе неизвестно. Они возвращаются в ESC без изменений.</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Задержка автоинверсии</translation>
    </message>
    <message>
        <source>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable auto-invert on.</source>
        <translation>Задержка автоинверсии: 1 — самая долгая, наименьшее значение — самая короткая. Используется, только если включена «Автоинверсия».</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>ПИД K</translation>
    </message>
    <message>
        <source>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Пропорциональный коэффициент регулятора гиростабилизации. Требуется включённая гиростабилизация. Кнопка «ПИД по умолчанию» восстанавливает собственные коэффициенты ESC.</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>ПИД I</translation>
    </message>
    <message>
        <source>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Интегральный коэффициент регулятора гиростабилизации; «Предел ПИД I» ограничивает его накопление. Требуется включённая гиростабилизация. Кнопка «ПИД по умолчанию» восстанавливает собственные коэффициенты ESC.</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>ПИД D</translation>
    </message>
    <message>
        <source>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>Дифференциальный коэффициент регулятора гиростабилизации. Требуется включённая гиростабилизация. Кнопка «ПИД по умолчанию» восстанавливает собственные коэффициенты ESC.</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>Предел ПИД I</translation>
    </message>
    <message>
        <source>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Ограничение интегрального накопления регулятора гиростабилизации. Требуется включённая гиростабилизация. Кнопка «Сброс настроек» восстанавливает собственное значение ESC.</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Ток мотора A</translation>
    </message>
    <message>
        <source>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Ограничение тока мотора A. Кнопка «Сброс настроек» восстанавливает собственное значение ESC.</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Ток мотора B</translation>
    </message>
    <message>
        <source>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Ограничение тока мотора B. Кнопка «Сброс настроек» восстанавливает собственное значение ESC.</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Порог термоограничения</translation>
    </message>
    <message>
        <source>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</source>
        <translation>Температура, при которой ESC начинает снижать выходной ток. Выше неё параметр «Скорость термоограничения» задаёт, как быстро падает максимальный ток.</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Скорость термоограничения</translation>
    </message>
    <message>
        <source>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</source>
        <translation>Скорость, с которой ESC снижает максимальный ток, когда температура превышает «Порог термоограничения».</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Коэф. оценки температуры</translation>
    </message>
    <message>
        <source>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Коэффициент, по которому ESC оценивает температуру своего драйвера. Меняйте его только при необходимости; кнопка «Сброс настроек» восстанавливает собственное значение ESC.</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Громкость звука</translation>
    </message>
    <message>
        <source>The volume of the ESC&apos;s beeps.</source>
        <translation>Громкость звуковых сигналов ESC.</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Мёртвая зона</translation>
    </message>
    <message>
        <source>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</source>
        <translation>Размер мёртвой зоны каналов управления: насколько канал может отклониться от центра, прежде чем ESC отреагирует.</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Чувствительность руления</translation>
    </message>
    <message>
        <source>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</source>
        <translation>Коэффициент чувствительности поворота регулятора гиростабилизации. Требуется включённая гиростабилизация.</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Инверсия мотора A</translation>
    </message>
    <message>
        <source>Reverses the direction of motor A, for a motor that turns the wrong way.</source>
        <translation>Меняет направление вращения мотора A — для мотора, который крутится не в ту сторону.</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Инверсия мотора B</translation>
    </message>
    <message>
        <source>Reverses the direction of motor B, for a motor that turns the wrong way.</source>
        <translation>Меняет направление вращения мотора B — для мотора, который крутится не в ту сторону.</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Поменять лево/право</translation>
    </message>
    <message>
        <source>Swaps which channels drive the left and the right side. Needs Enable Mixing.</source>
        <translation>Меняет местами каналы, управляющие левой и правой стороной. Требуется «Микширование».</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Частота опроса IMU</translation>
    </message>
    <message>
        <source>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>Частота опроса IMU в ESC. Меняйте её только при необходимости; кнопка «Сброс настроек» восстанавливает собственное значение ESC.</translation>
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
        <translation>Модель и формат записи подключённого ESC, как он их сообщает. Программа работает только с типом 2, который отображается как TorvanESC Dual V2; этот байт она никогда не изменяет.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Версия прошивки:</translation>
    </message>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (стандартный серво)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS инверсный (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS обычный (Futaba)</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (белый)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (жёлтый)</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>вкл. или выкл.</translation>
    </message>
    <message>
        <source>SBUS 1 to SBUS 16, Disable</source>
        <translation>от SBUS 1 до SBUS 16, Отключено</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>, шаг %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1 (нет в списке)</translation>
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
        <translation>массив</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>объект</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>строка %1, столбец %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</source>
        <translation>«%1» больше 1 МиБ — слишком велик для файла настроек.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid JSON: %2 at %3.</source>
        <translation>«%1» не является корректным JSON: %2 (%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</source>
        <translation>«%1» не является файлом настроек TorvanESC: он содержит массив, а не объект.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</source>
        <translation>«%1» не является файлом настроек TorvanESC: в нём нет «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>«%1» не является файлом настроек TorvanESC: его формат — «%2», а не «%3».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</source>
        <translation>В «%1» нет допустимого «%2»: ожидается целое число от 1, получено: %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</source>
        <translation>«%1» записан в формате файла настроек версии %2 — новее, чем версия %3, которую читает эта программа.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</source>
        <translation>«%1» содержит неизвестную запись «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</source>
        <translation>«%1» не содержит объекта «%2», поэтому ничего не задаёт.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>целое число от 0 до 255</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</source>
        <translation>В «%1» значение «%2» должно состоять из %3 байт записи в шестнадцатеричном виде.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</source>
        <translation>«%1» содержит неизвестное поле «%2»; имена полей учитывают регистр: может быть, имелось в виду «%3»?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;.</source>
        <translation>«%1» содержит неизвестное поле «%2».</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true или false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>целое число</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</source>
        <translation>индекс в его списке или {&quot;value&quot;: индекс, &quot;text&quot;: пункт}</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</source>
        <translation>В «%1» поле %2 имеет значение %3, которого нет в его списке: от %4 «%5» до %6 «%7».</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</source>
        <translation>В «%1» поле %2 имеет значение %3, которому в его списке соответствует «%4», а не «%5».</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</source>
        <translation>В «%1» поле %2 имеет значение %3, а поле может хранить только значения от %4 до %5.</translation>
    </message>
    <message>
        <source>the form&apos;s range</source>
        <translation>диапазона формы</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>своего диапазона</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</source>
        <translation>В «%1» поле %2 имеет значение %3 — за пределами %4 от %5 до %6.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 must be %3, not %4.</source>
        <translation>В «%1» для поля %2 ожидается %3, получено: %4.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2.</source>
        <translation>Не удалось сохранить настройки в «%1»: %2.</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>каталог</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>канал, устройство или сокет</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a regular file.</source>
        <translation>Не удалось прочитать «%1»: это %2, а не обычный файл.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Не удалось прочитать «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsHelpPane</name>
    <message>
        <source>Point at a setting, or move to it with Tab, to see what it does.</source>
        <translation>Наведите указатель на настройку или перейдите к ней клавишей Tab, чтобы узнать, что она делает.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Варианты: %3 · В ESC: %4 · При подключении: %5</translation>
    </message>
</context>
<context>
    <name>SettingsLoadDialog</name>
    <message>
        <source>Load Settings from File</source>
        <translation>Загрузить настройки из файла</translation>
    </message>
    <message>
        <source>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write settings to ESC&quot;.</source>
        <translation>Эти настройки в «%1» отличаются от формы. Отмеченные будут применены как правки; в ESC ничего не записывается, пока вы не нажмёте «Записать настройки в ESC».</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>В файле</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Сравнить с ESC</translation>
    </message>
    <message>
        <source>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</source>
        <translation>Эти настройки в форме отличаются от хранящихся в ESC. Отметьте те, которым нужно вернуть значение из ESC; остальные останутся как есть, ещё не записанными.</translation>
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
        <translation>Вернуть отмеченные</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Настройка</translation>
    </message>
</context>
</TS>
