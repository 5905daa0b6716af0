<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <translation>Revert to the ESC&apos;s value</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>ESC settings write OK...</source>
        <translation>ESC settings write OK...</translation>
    </message>
    <message>
        <source>Gyro PID settings returned to defaults.</source>
        <translation>Gyro PID settings returned to defaults.</translation>
    </message>
    <message>
        <source>Gyro offsets calibrated...</source>
        <translation>Gyro offsets calibrated...</translation>
    </message>
    <message>
        <source>IMU axis auto-detect complete...</source>
        <translation>IMU axis auto-detect complete...</translation>
    </message>
    <message>
        <source>Gyro tracker reset...</source>
        <translation>Gyro tracker reset...</translation>
    </message>
    <message>
        <source>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</source>
        <translation>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</translation>
    </message>
    <message>
        <source>Device manager start...</source>
        <translation>Device manager start...</translation>
    </message>
    <message>
        <source>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</source>
        <translation>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</translation>
    </message>
</context>
<context>
    <name>DiagramCaptions</name>
    <message>
        <source>Receiver</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (white)</source>
        <translation>PPM 1 (white)</translation>
    </message>
    <message>
        <source>PPM 2 (yellow)</source>
        <translation>PPM 2 (yellow)</translation>
    </message>
    <message>
        <source>Aux out (PPM)</source>
        <translation>Aux out (PPM)</translation>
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
        <translation>Try Again</translation>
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
        <translation>Save Settings to File…</translation>
    </message>
    <message>
        <source>Load Settings from File…</source>
        <translation>Load Settings from File…</translation>
    </message>
    <message>
        <source>Save Console Log…</source>
        <translation>Save Console Log…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Save Settings to File</source>
        <translation>Save Settings to File</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Settings saved to %1</translation>
    </message>
    <message>
        <source>Load Settings from File</source>
        <translation>Load Settings from File</translation>
    </message>
    <message>
        <source>Settings not loaded: %1</source>
        <translation>Settings not loaded: %1</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</source>
        <translation>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 setting</translation>
    </message>
    <message>
        <source>Applied %1 from %2, not yet written to the ESC</source>
        <translation>Applied %1 from %2, not yet written to the ESC</translation>
    </message>
    <message>
        <source>Save Console Log</source>
        <translation>Save Console Log</translation>
    </message>
    <message>
        <source>Cannot save the console log to &quot;%1&quot;: %2.</source>
        <translation>Cannot save the console log to &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</translation>
    </message>
    <message>
        <source>Language: English, as written in the program</source>
        <translation>Language: English, as written in the program</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Language: %1</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Settings files (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n setting</numerusform>
            <numerusform>%n settings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (standard servo)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS inverted (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS normal (Futaba)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Write Settings to ESC</source>
        <translation>Write Settings to ESC</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>Revert All Changes</translation>
    </message>
    <message>
        <source>Compare with ESC…</source>
        <translation>Compare with ESC…</translation>
    </message>
    <message>
        <source>TorvanESC Companion Tool V0.2.0</source>
        <translation>TorvanESC Companion Tool V0.2.0</translation>
    </message>
    <message>
        <source>Enable Keyboard Control</source>
        <translation>Enable Keyboard Control</translation>
    </message>
    <message>
        <source>Control speed (%)</source>
        <translation>Control Speed (%)</translation>
    </message>
    <message>
        <source>Write settings to ESC</source>
        <translation>Write Settings to ESC</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Reset Defaults</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Setup Wizard</translation>
    </message>
    <message>
        <source>Drive the robot with the arrow keys while this window has focus</source>
        <translation>Drive the robot with the arrow keys while this window has focus</translation>
    </message>
    <message>
        <source>How fast the arrow keys drive, in percent of full speed</source>
        <translation>How fast the arrow keys drive, in percent of full speed</translation>
    </message>
    <message>
        <source>Write the settings in the form to the ESC and wait for it to take them</source>
        <translation>Write the settings in the form to the ESC and wait for it to take them</translation>
    </message>
    <message>
        <source>Ask the ESC to restore its own default settings</source>
        <translation>Ask the ESC to restore its own default settings</translation>
    </message>
    <message>
        <source>Set up the receiver, the motors and the IMU step by step</source>
        <translation>Set up the receiver, the motors and the IMU step by step</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Auto Connect</translation>
    </message>
    <message>
        <source>Manual Connect</source>
        <translation>Manual Connect</translation>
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
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Plug in the ESC and press Auto Connect</source>
        <translation>Plug in the ESC and press Auto Connect</translation>
    </message>
    <message>
        <source>Search every serial port for the ESC and connect to it</source>
        <translation>Search every serial port for the ESC and connect to it</translation>
    </message>
    <message>
        <source>Connect to the ESC on the port chosen in the list</source>
        <translation>Connect to the ESC on the port chosen in the list</translation>
    </message>
    <message>
        <source>The serial port for Manual Connect</source>
        <translation>The serial port for Manual Connect</translation>
    </message>
    <message>
        <source>Refresh the list of serial ports</source>
        <translation>Refresh the list of serial ports</translation>
    </message>
    <message>
        <source>set the current limit for motor A</source>
        <translation>Set the current limit for motor A</translation>
    </message>
    <message>
        <source>Invert the direction of motor A</source>
        <translation>Invert the direction of motor A</translation>
    </message>
    <message>
        <source>Swaps which channels are used for the Left / Right side drive</source>
        <translation>Swaps which channels are used for the left / right side drive</translation>
    </message>
    <message>
        <source>The model type of the attached ESC</source>
        <translation>The model type of the attached ESC</translation>
    </message>
    <message>
        <source>The firmware version of the attached ESC</source>
        <translation>The firmware version of the attached ESC</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Motor A Current</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Motor A Invert</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Motor B Current</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Motor B Invert</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Swap Left/Right</translation>
    </message>
    <message>
        <source>ESC Info:</source>
        <translation>ESC Info:</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>ESC Type:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware Version:</translation>
    </message>
    <message>
        <source>Set the receiver mode between PPM (normal) and SBUS</source>
        <translation>Set the receiver mode: PPM (standard servo) or SBUS</translation>
    </message>
    <message>
        <source>the size of the deadzone for the control channels</source>
        <translation>The size of the deadzone for the control channels</translation>
    </message>
    <message>
        <source>enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</source>
        <translation>Enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</translation>
    </message>
    <message>
        <source>Receiver Settings:</source>
        <translation>Receiver Settings:</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Receiver Mode:</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Deadzone</translation>
    </message>
    <message>
        <source>Enable Mixing</source>
        <translation>Enable Mixing</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source</source>
        <translation>Forward-Backward Control Source</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Forward-Backward Invert</translation>
    </message>
    <message>
        <source>Left-Right Control Source</source>
        <translation>Left-Right Control Source</translation>
    </message>
    <message>
        <source>Left-Right Invert</source>
        <translation>Left-Right Invert</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Aux Output Control Source</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Robot Disarm Control Source</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>IMU Disable Control Source</translation>
    </message>
    <message>
        <source>ESC Settings:</source>
        <translation>ESC Settings:</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Temperature Throttle Start</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Temperature Estimation Gain</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Temperature Throttle Rate</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Beep Volume</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>IMU Sample Rate</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Enable Auto-Invert</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Auto-Invert Delay</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Accelerometer Axis</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Enable Gyroscope</translation>
    </message>
    <message>
        <source>Autoset IMU axis</source>
        <translation>Autoset IMU Axis</translation>
    </message>
    <message>
        <source>Calibrate IMU</source>
        <translation>Calibrate IMU</translation>
    </message>
    <message>
        <source>Gryroscope Settings:</source>
        <translation>Gyroscope Settings:</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Gyro Invert</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Steering Sensitivity</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Gyro Axis</translation>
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
        <translation>PID I Limit</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>Set PID defaults</source>
        <translation>Set PID Defaults</translation>
    </message>
    <message>
        <source>The temperature at which the ESC will start reducing its current output</source>
        <translation>The temperature at which the ESC will start reducing its current output</translation>
    </message>
    <message>
        <source>The gain setting used to estimate the driver tempereture - probably don&apos;t mess with this!</source>
        <translation>The gain setting used to estimate the driver temperature - probably don&apos;t mess with this!</translation>
    </message>
    <message>
        <source>The rate at which the maximum current is reduced when over the max tempereture</source>
        <translation>The rate at which the maximum current is reduced when over the max temperature</translation>
    </message>
    <message>
        <source>The volume of the ESC beeps</source>
        <translation>The volume of the ESC beeps</translation>
    </message>
    <message>
        <source>the sample rate of the IMU - probably don&apos;t mess with this!</source>
        <translation>The sample rate of the IMU - probably don&apos;t mess with this!</translation>
    </message>
    <message>
        <source>Enable / disable the automatic invert feature of the IMU</source>
        <translation>Enable / disable the automatic invert feature of the IMU</translation>
    </message>
    <message>
        <source>the delay of the auto invert feature (1 = maximum, 0 = minimum)</source>
        <translation>The delay of the auto-invert feature (1 = maximum, 0 = minimum)</translation>
    </message>
    <message>
        <source>the accelerometer axis to use to detect inversion</source>
        <translation>The accelerometer axis to use to detect inversion</translation>
    </message>
    <message>
        <source>Enable / disable the gyro stabilisation controller</source>
        <translation>Enable / disable the gyro stabilisation controller</translation>
    </message>
    <message>
        <source>Auto-detect the axis to use for the IMU features</source>
        <translation>Auto-detect the axis to use for the IMU features</translation>
    </message>
    <message>
        <source>Automatically calibrate the zero-offset for the gyroscope</source>
        <translation>Automatically calibrate the zero-offset for the gyroscope</translation>
    </message>
    <message>
        <source>Inverts the gyro reading - swap if your robot spins wildly out of control</source>
        <translation>Inverts the gyro reading - swap if your robot spins wildly out of control</translation>
    </message>
    <message>
        <source>The turning sensitivity modifyer for the gyro</source>
        <translation>The turning sensitivity modifier for the gyro</translation>
    </message>
    <message>
        <source>The axis of the IMU to use for gyro readings</source>
        <translation>The axis of the IMU to use for gyro readings</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - proportional gain</source>
        <translation>Gyro stabilisation controller - proportional gain</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral gain</source>
        <translation>Gyro stabilisation controller - integral gain</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral windup limit (probably don&apos;t mess with!)</source>
        <translation>Gyro stabilisation controller - integral windup limit (probably don&apos;t mess with this!)</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - derivitive gain</source>
        <translation>Gyro stabilisation controller - derivative gain</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - set the PID gains to default values</source>
        <translation>Gyro stabilisation controller - set the PID gains to default values</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unknown (%1)</translation>
    </message>
    <message>
        <source>TorvanESC Dual V2</source>
        <translation>TorvanESC Dual V2</translation>
    </message>
    <message>
        <source>Only available in SBUS mode</source>
        <translation>Only available in SBUS mode</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (White)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (Yellow)</translation>
    </message>
    <message>
        <source>Use an SBUS channel to arm/disarm the ESC</source>
        <translation>Use an SBUS channel to arm/disarm the ESC</translation>
    </message>
    <message>
        <source>Output an SBUS channel as PPM on the yellow wire</source>
        <translation>Output an SBUS channel as PPM on the yellow wire</translation>
    </message>
    <message>
        <source>Use an SBUS channel to enable/disable the IMU features</source>
        <translation>Use an SBUS channel to enable/disable the IMU features</translation>
    </message>
    <message>
        <source>SBUS </source>
        <translation>SBUS </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Left-Right Invert</translation>
    </message>
    <message>
        <source>Choose the channel used for Forward-Backward</source>
        <translation>Choose the channel used for Forward-Backward</translation>
    </message>
    <message>
        <source>Choose the channel used for Left-Right</source>
        <translation>Choose the channel used for Left-Right</translation>
    </message>
    <message>
        <source>Motor A control Source</source>
        <translation>Motor A Control Source</translation>
    </message>
    <message>
        <source>Motor A control Source Invert</source>
        <translation>Motor A Control Source Invert</translation>
    </message>
    <message>
        <source>Motor B control Source</source>
        <translation>Motor B Control Source</translation>
    </message>
    <message>
        <source>Motor B control Source Invert</source>
        <translation>Motor B Control Source Invert</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorA</source>
        <translation>Choose the channel used to control motor A</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorB</source>
        <translation>Choose the channel used to control motor B</translation>
    </message>
    <message>
        <source>enable onboard mixing in order to use IMU functions</source>
        <translation>Enable onboard mixing in order to use IMU functions</translation>
    </message>
    <message>
        <source>Adjust the sensitivity of the gyro turning</source>
        <translation>Adjust the sensitivity of the gyro turning</translation>
    </message>
    <message>
        <source>Set the axis of the gyroscope used for stabilisation</source>
        <translation>Set the axis of the gyroscope used for stabilisation</translation>
    </message>
    <message>
        <source>Set the Proportional constant of the PID controller</source>
        <translation>Set the proportional constant of the PID controller</translation>
    </message>
    <message>
        <source>Set the Intergral constant of the PID controller</source>
        <translation>Set the integral constant of the PID controller</translation>
    </message>
    <message>
        <source>Set the Intergral windup limit of the PID controller</source>
        <translation>Set the integral windup limit of the PID controller</translation>
    </message>
    <message>
        <source>Set the Derivative constant of the PID controller</source>
        <translation>Set the derivative constant of the PID controller</translation>
    </message>
    <message>
        <source>Enable Gyroscope to use this option</source>
        <translation>Enable Gyroscope to use this option</translation>
    </message>
    <message>
        <source>PPM (standard Servo)</source>
        <translation>PPM (standard servo)</translation>
    </message>
    <message>
        <source>SBUS inverted (FrSky)</source>
        <translation>SBUS inverted (FrSky)</translation>
    </message>
    <message>
        <source>SBUS normal (Futaba)</source>
        <translation>SBUS normal (Futaba)</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Connected to %1</translation>
    </message>
    <message>
        <source>ESC found on %1</source>
        <translation>ESC found on %1</translation>
    </message>
    <message>
        <source>Nothing found on %1</source>
        <translation>Nothing found on %1</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Failed to connect to %1</translation>
    </message>
    <message>
        <source>ESC on %1 has incompatible firmware (version %2)</source>
        <translation>ESC on %1 has incompatible firmware (version %2)</translation>
    </message>
    <message>
        <source>Keyboard driving: arrows drive, Space stops</source>
        <translation>Keyboard driving: arrows drive, Space stops</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>forward</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>backward</translation>
    </message>
    <message>
        <source>right</source>
        <translation>right</translation>
    </message>
    <message>
        <source>left</source>
        <translation>left</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Keyboard driving: %1 at %2 %, Space stops</source>
        <translation>Keyboard driving: %1 at %2 %, Space stops</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Disconnected from %1</translation>
    </message>
    <message>
        <source>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</source>
        <translation>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</translation>
    </message>
    <message>
        <source>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</source>
        <translation>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</translation>
    </message>
    <message>
        <source>No ESC connected</source>
        <translation>No ESC connected</translation>
    </message>
    <message>
        <source>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</source>
        <translation>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</translation>
    </message>
    <message>
        <source>Found the ESC again on %1: your changes are kept in the form, not yet written.</source>
        <translation>Found the ESC again on %1: your changes are kept in the form, not yet written.</translation>
    </message>
    <message>
        <source>The ESC and the form differ in: %1</source>
        <translation>The ESC and the form differ in: %1</translation>
    </message>
    <message>
        <source>The ESC changed %1; the form shows its new values</source>
        <translation>The ESC changed %1; the form shows its new values</translation>
    </message>
    <message>
        <source>, but keeps your unsaved changes to %1</source>
        <translation>, but keeps your unsaved changes to %1</translation>
    </message>
    <message>
        <source>, replacing your unsaved changes to %1</source>
        <translation>, replacing your unsaved changes to %1</translation>
    </message>
    <message>
        <source>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</source>
        <translation>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</translation>
    </message>
    <message>
        <source>Changes reverted: the form shows the ESC&apos;s settings.</source>
        <translation>Changes reverted: the form shows the ESC&apos;s settings.</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Compare with ESC</translation>
    </message>
    <message>
        <source>The form holds the ESC&apos;s settings: nothing is changed.</source>
        <translation>The form holds the ESC&apos;s settings: nothing is changed.</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for forwards-backwards control:</source>
        <translation>Select the PPM channel to use for forwards-backwards control:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for left-right control:</source>
        <translation>Select the PPM channel to use for left-right control:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor A control:</source>
        <translation>Select the PPM channel to use for motor A control:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor B control:</source>
        <translation>Select the PPM channel to use for motor B control:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for forwards-backwards control:</source>
        <translation>Select the SBUS channel to use for forwards-backwards control:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for left-right control:</source>
        <translation>Select the SBUS channel to use for left-right control:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor A control:</source>
        <translation>Select the SBUS channel to use for motor A control:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor B control:</source>
        <translation>Select the SBUS channel to use for motor B control:</translation>
    </message>
    <message>
        <source>Forward/Back</source>
        <translation>Forward/Back</translation>
    </message>
    <message>
        <source>Motor A</source>
        <translation>Motor A</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Left/Right</translation>
    </message>
    <message>
        <source>Motor B</source>
        <translation>Motor B</translation>
    </message>
    <message>
        <source>Aux output</source>
        <translation>Aux output</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Disarm</translation>
    </message>
    <message>
        <source>IMU disable</source>
        <translation>IMU disable</translation>
    </message>
    <message>
        <source>Setup Wizard — Receiver (1 of 3)</source>
        <translation>Setup Wizard — Receiver (1 of 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — Motors (2 of 3)</source>
        <translation>Setup Wizard — Motors (2 of 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — IMU (3 of 3)</source>
        <translation>Setup Wizard — IMU (3 of 3)</translation>
    </message>
    <message>
        <source>Welcome to the Torvan Dual esc setup wizard!

This wizard will guide you through setting up your ESC.</source>
        <translation>Welcome to the Torvan Dual ESC setup wizard!

This wizard will guide you through setting up your ESC.</translation>
    </message>
    <message>
        <source>Would you like to configfure the reciever (RX) settings?</source>
        <translation>Would you like to configure the receiver (RX) settings?</translation>
    </message>
    <message>
        <source>Would you like to configfure the motors?</source>
        <translation>Would you like to configure the motors?</translation>
    </message>
    <message>
        <source>Would you like to configfure any IMU functions?</source>
        <translation>Would you like to configure any IMU functions?</translation>
    </message>
    <message>
        <source>Setup wizard cancelled.

Put back the settings from before the wizard?</source>
        <translation>Setup wizard cancelled.

Put back the settings from before the wizard?</translation>
    </message>
    <message>
        <source>The wizard has written some of its changes to the ESC: they are written back as they were.</source>
        <translation>The wizard has written some of its changes to the ESC: they are written back as they were.</translation>
    </message>
    <message>
        <source>The wizard&apos;s changes are only in the form: they are undone.</source>
        <translation>The wizard&apos;s changes are only in the form: they are undone.</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Put Back</translation>
    </message>
    <message>
        <source>Keep the changes</source>
        <translation>Keep the Changes</translation>
    </message>
    <message>
        <source>Setup wizard cancelled: the settings from before it are written back.</source>
        <translation>Setup wizard cancelled: the settings from before it are written back.</translation>
    </message>
    <message>
        <source>Setup wizard: no setting changed.</source>
        <translation>Setup wizard: no setting changed.</translation>
    </message>
    <message>
        <source>Setup wizard changed %1</source>
        <translation>Setup wizard changed %1</translation>
    </message>
    <message>
        <source>Setup wizard is complete!</source>
        <translation>Setup wizard is complete!</translation>
    </message>
    <message>
        <source>No setting changed.</source>
        <translation>No setting changed.</translation>
    </message>
    <message>
        <source>Changed on the ESC:</source>
        <translation>Changed on the ESC:</translation>
    </message>
    <message>
        <source>Channel %1 is already used for %2. Use it for %3 too?</source>
        <translation>Channel %1 is already used for %2. Use it for %3 too?</translation>
    </message>
    <message>
        <source>Choose again</source>
        <translation>Choose Again</translation>
    </message>
    <message>
        <source>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</source>
        <translation>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to remotely disable IMU functions:</source>
        <translation>Select the SBUS channel to remotely disable IMU functions:</translation>
    </message>
    <message>
        <source>Would you like to Use the built-in signal mixing?

(Note: built in mixing is required if you want to use the IMU functions later)</source>
        <translation>Would you like to use the built-in signal mixing?

(Note: built-in mixing is required if you want to use the IMU functions later)</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS Aux-output function?

(one SBUS channel can be chosen to output on the yellow wire
to control a PPM device e.g. servo or brushless ESC)</source>
        <translation>Would you like to use the SBUS aux output function?

(One SBUS channel can be chosen to output on the yellow wire
to control a PPM device, e.g. a servo or a brushless ESC)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to output on the yellow wire</source>
        <translation>Select the SBUS channel to output on the yellow wire:</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</source>
        <translation>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for arming / disarming:</source>
        <translation>Select the SBUS channel to use for arming / disarming:</translation>
    </message>
    <message>
        <source>What signal type are you using?</source>
        <translation>What signal type are you using?</translation>
    </message>
    <message>
        <source>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</source>
        <translation>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</translation>
    </message>
    <message>
        <source>What current limit would you like to use for your motors?
<byte value="xd"/>Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S)!</source>
        <translation>What current limit would you like to use for your motors?
Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S))!</translation>
    </message>
    <message>
        <source>Spin the wheels</source>
        <translation>Spin the Wheels</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</source>
        <translation>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards. 
<byte value="xd"/> please watch it closely...</source>
        <translation>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards.
Please watch it closely...</translation>
    </message>
    <message>
        <source>The wheels start to spin in a moment…</source>
        <translation>The wheels start to spin in a moment…</translation>
    </message>
    <message>
        <source>Did both motors spin forwards?</source>
        <translation>Did both motors spin forwards?</translation>
    </message>
    <message>
        <source>tick the motors that need to be inverted</source>
        <translation>Tick the motors that need to be inverted</translation>
    </message>
    <message>
        <source>Did the robot try to turn right (Right motor went backward, left motor went forward)?</source>
        <translation>Did the robot try to turn right (right motor went backward, left motor went forward)?</translation>
    </message>
    <message>
        <source>Swap left and right</source>
        <translation>Swap Left and Right</translation>
    </message>
    <message>
        <source>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</source>
        <translation>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</translation>
    </message>
    <message>
        <source>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</source>
        <translation>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</translation>
    </message>
    <message>
        <source>Ready to try again...</source>
        <translation>Ready to try again...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try Again</translation>
    </message>
    <message>
        <source>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</source>
        <translation>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</translation>
    </message>
    <message>
        <source>Mixing is currently disabled, IMU settings will have no effect!</source>
        <translation>Mixing is currently disabled, IMU settings will have no effect!</translation>
    </message>
    <message>
        <source>The ESC will automatically calibrate its IMU. 

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</source>
        <translation>The ESC will automatically calibrate its IMU.

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</translation>
    </message>
    <message>
        <source>Waiting for the ESC to detect its IMU axes…</source>
        <translation>Waiting for the ESC to detect its IMU axes…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate IMU axis. Wizard will now exit...</source>
        <translation>Error: unable to auto-calibrate the IMU axis. The wizard will now exit...</translation>
    </message>
    <message>
        <source>Waiting for the ESC to calibrate its IMU…</source>
        <translation>Waiting for the ESC to calibrate its IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...</source>
        <translation>Error: unable to auto-calibrate the gyro offset. The wizard will now exit...</translation>
    </message>
    <message>
        <source>Would you like to use the auto invert?

(The esc will detect if the robot is upside down and automatically reverse the controls)</source>
        <translation>Would you like to use auto-invert?

(The ESC will detect if the robot is upside down and automatically reverse the controls)</translation>
    </message>
    <message>
        <source>Would you like to use the gyroscope?

(the ESC will use data from the IMU to automatically adjust the speed of left &amp; right motors

this can significantly improve drivability)</source>
        <translation>Would you like to use the gyroscope?

(The ESC will use data from the IMU to automatically adjust the speed of the left &amp; right motors.

This can significantly improve drivability.)</translation>
    </message>
    <message>
        <source>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</source>
        <translation>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</translation>
    </message>
    <message>
        <source>Waiting for the ESC to set its gyro PID defaults…</source>
        <translation>Waiting for the ESC to set its gyro PID defaults…</translation>
    </message>
    <message>
        <source>ERROR unable set gyro PID defaults. 

Recommend resetting these manually!

Wizard will now exit...</source>
        <translation>Error: unable to set the gyro PID defaults.

Resetting them manually is recommended!

The wizard will now exit...</translation>
    </message>
    <message>
        <source>Testing %1</source>
        <translation>Testing %1</translation>
    </message>
    <message>
        <source>Searching for device on %1</source>
        <translation>Searching for device on %1</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>Failed to open %1</translation>
    </message>
    <message>
        <source>Searching %1 (%2 of %3)…</source>
        <translation>Searching %1 (%2 of %3)…</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</translation>
    </message>
    <message>
        <source>Writing settings… attempt %1 of %2</source>
        <translation>Writing settings… attempt %1 of %2</translation>
    </message>
    <message>
        <source>Write settings: the ESC did not acknowledge; the settings are not saved.</source>
        <translation>Write settings: the ESC did not acknowledge; the settings are not saved.</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>Write Settings</translation>
    </message>
    <message>
        <source>ERROR settings write failed...</source>
        <translation>Error: the settings write failed.</translation>
    </message>
    <message>
        <source>The ESC acknowledged the last write late: those settings are saved.</source>
        <translation>The ESC acknowledged the last write late: those settings are saved.</translation>
    </message>
    <message>
        <source>Unsaved settings before connecting</source>
        <translation>Unsaved settings before connecting</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them before connecting?</source>
        <translation>You have unsaved settings, save them before connecting?</translation>
    </message>
    <message>
        <source>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</source>
        <translation>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</translation>
    </message>
    <message>
        <source>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</source>
        <translation>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</translation>
    </message>
    <message>
        <source>Your unsaved changes will be discarded too.</source>
        <translation>Your unsaved changes will be discarded too.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Waiting for the ESC to restore its defaults…</source>
        <translation>Waiting for the ESC to restore its defaults…</translation>
    </message>
    <message>
        <source>Place the robot on a flat, level surface and keep it still, then press Calibrate.</source>
        <translation>Place the robot on a flat, level surface and keep it still, then press Calibrate.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrate</translation>
    </message>
    <message>
        <source>Unsaved settings</source>
        <translation>Unsaved settings</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them now?</source>
        <translation>You have unsaved settings, save them now?</translation>
    </message>
    <message>
        <source>the ESC did not acknowledge the command; nothing was changed.</source>
        <translation>the ESC did not acknowledge the command; nothing was changed.</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</translation>
    </message>
    <message>
        <source>Reading the ESC&apos;s settings…</source>
        <translation>Reading the ESC&apos;s settings…</translation>
    </message>
    <message>
        <source>The ESC did not send its settings back after the command: the form keeps what it had.</source>
        <translation>The ESC did not send its settings back after the command: the form keeps what it had.</translation>
    </message>
    <message>
        <source>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</source>
        <translation>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</translation>
    </message>
</context>
<context>
    <name>PortOpenAdvice</name>
    <message>
        <source>it belongs to the group &quot;root&quot;</source>
        <translation>it belongs to the group &quot;root&quot;</translation>
    </message>
    <message>
        <source>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</source>
        <translation>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</translation>
    </message>
    <message>
        <source>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</source>
        <translation>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</translation>
    </message>
    <message>
        <source>%1 is held by process %2: close that program, then connect again.</source>
        <translation>%1 is held by process %2: close that program, then connect again.</translation>
    </message>
    <message>
        <source>Reason: %1. </source>
        <translation>Reason: %1. </translation>
    </message>
    <message>
        <source>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</source>
        <translation>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</translation>
    </message>
    <message>
        <source>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</translation>
    </message>
    <message>
        <source>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</source>
        <translation>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</translation>
    </message>
    <message>
        <source>press Refresh</source>
        <translation>press Refresh</translation>
    </message>
    <message>
        <source>The port is already open in this program.</source>
        <translation>The port is already open in this program.</translation>
    </message>
    <message>
        <source>Unplug the adapter, plug it in again and press Refresh.</source>
        <translation>Unplug the adapter, plug it in again and press Refresh.</translation>
    </message>
    <message>
        <source>its permissions (%1) give its group no access</source>
        <translation>its permissions (%1) give its group no access</translation>
    </message>
    <message>
        <source>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</source>
        <translation>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</translation>
    </message>
    <message>
        <source>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</source>
        <translation>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</translation>
    </message>
</context>
<context>
    <name>SettingsFields</name>
    <message>
        <source>Enable Mixing</source>
        <translation>Enable Mixing</translation>
    </message>
    <message>
        <source>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</source>
        <translation>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</translation>
    </message>
    <message>
        <source>EnableButton</source>
        <translation>EnableButton</translation>
    </message>
    <message>
        <source>A flag the window offers no control for. The tool returns it to the ESC unchanged.</source>
        <translation>A flag the window offers no control for. The tool returns it to the ESC unchanged.</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Enable Gyroscope</translation>
    </message>
    <message>
        <source>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</source>
        <translation>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Enable Auto-Invert</translation>
    </message>
    <message>
        <source>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-invert delay set it up.</source>
        <translation>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-Invert Delay set it up.</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Receiver Mode:</translation>
    </message>
    <message>
        <source>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</source>
        <translation>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (SBUS)</source>
        <translation>Left-Right Control Source (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (SBUS)</source>
        <translation>Forward-Backward Control Source (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (PPM)</source>
        <translation>Left-Right Control Source (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (PPM)</source>
        <translation>Forward-Backward Control Source (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Left-Right Invert</translation>
    </message>
    <message>
        <source>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</source>
        <translation>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Forward-Backward Invert</translation>
    </message>
    <message>
        <source>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</source>
        <translation>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Aux Output Control Source</translation>
    </message>
    <message>
        <source>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</source>
        <translation>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Robot Disarm Control Source</translation>
    </message>
    <message>
        <source>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</source>
        <translation>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>IMU Disable Control Source</translation>
    </message>
    <message>
        <source>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</source>
        <translation>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Accelerometer Axis</translation>
    </message>
    <message>
        <source>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU axis lets the ESC find it.</source>
        <translation>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU Axis lets the ESC find it.</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Gyro Axis</translation>
    </message>
    <message>
        <source>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU axis lets the ESC find it. Needs the gyro on.</source>
        <translation>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU Axis lets the ESC find it. Needs the gyro on.</translation>
    </message>
    <message>
        <source>Opaque16</source>
        <translation>Opaque16</translation>
    </message>
    <message>
        <source>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</source>
        <translation>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Gyro Invert</translation>
    </message>
    <message>
        <source>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</source>
        <translation>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</translation>
    </message>
    <message>
        <source>Opaque18</source>
        <translation>Opaque18</translation>
    </message>
    <message>
        <source>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</source>
        <translation>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Auto-Invert Delay</translation>
    </message>
    <message>
        <source>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable auto-invert on.</source>
        <translation>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable Auto-Invert on.</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>PID K</translation>
    </message>
    <message>
        <source>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID Defaults restores the ESC&apos;s own gains.</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>PID I</translation>
    </message>
    <message>
        <source>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID Defaults restores the ESC&apos;s own gains.</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID Defaults restores the ESC&apos;s own gains.</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>PID I Limit</translation>
    </message>
    <message>
        <source>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Motor A Current</translation>
    </message>
    <message>
        <source>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Motor B Current</translation>
    </message>
    <message>
        <source>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Temperature Throttle Start</translation>
    </message>
    <message>
        <source>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</source>
        <translation>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Temperature Throttle Rate</translation>
    </message>
    <message>
        <source>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</source>
        <translation>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Temperature Estimation Gain</translation>
    </message>
    <message>
        <source>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Beep Volume</translation>
    </message>
    <message>
        <source>The volume of the ESC&apos;s beeps.</source>
        <translation>The volume of the ESC&apos;s beeps.</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Deadzone</translation>
    </message>
    <message>
        <source>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</source>
        <translation>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Steering Sensitivity</translation>
    </message>
    <message>
        <source>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</source>
        <translation>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Motor A Invert</translation>
    </message>
    <message>
        <source>Reverses the direction of motor A, for a motor that turns the wrong way.</source>
        <translation>Reverses the direction of motor A, for a motor that turns the wrong way.</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Motor B Invert</translation>
    </message>
    <message>
        <source>Reverses the direction of motor B, for a motor that turns the wrong way.</source>
        <translation>Reverses the direction of motor B, for a motor that turns the wrong way.</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Swap Left/Right</translation>
    </message>
    <message>
        <source>Swaps which channels drive the left and the right side. Needs Enable Mixing.</source>
        <translation>Swaps which channels drive the left and the right side. Needs Enable Mixing.</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>IMU Sample Rate</translation>
    </message>
    <message>
        <source>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</translation>
    </message>
    <message>
        <source>Opaque71</source>
        <translation>Opaque71</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>ESC Type:</translation>
    </message>
    <message>
        <source>The model and record format of the connected ESC, as it reports them. The tool works only with type 2, shown as TorvanESC Dual V2; it never changes this byte.</source>
        <translation>The model and record format of the connected ESC, as it reports them. The tool works only with type 2, shown as TorvanESC Dual V2; it never changes this byte.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmware Version:</translation>
    </message>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (standard servo)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS inverted (FrSky)</translation>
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
        <translation>Disable</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (White)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (Yellow)</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on or off</translation>
    </message>
    <message>
        <source>SBUS 1 to SBUS 16, Disable</source>
        <translation>SBUS 1 to SBUS 16, Disable</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>, step %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1 (not in the list)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the number %1</source>
        <translation>the number %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>the text &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>an array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</source>
        <translation>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid JSON: %2 at %3.</source>
        <translation>&quot;%1&quot; is not valid JSON: %2 at %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</source>
        <translation>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</source>
        <translation>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</source>
        <translation>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</source>
        <translation>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>a whole number from 0 to 255</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</source>
        <translation>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</source>
        <translation>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; names an unknown field &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</source>
        <translation>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</source>
        <translation>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</source>
        <translation>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</source>
        <translation>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</translation>
    </message>
    <message>
        <source>the form&apos;s range</source>
        <translation>the form&apos;s range</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>its range</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</source>
        <translation>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 must be %3, not %4.</source>
        <translation>In &quot;%1&quot;, %2 must be %3, not %4.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2.</source>
        <translation>Cannot save the settings to &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>a directory</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>a pipe, a device or a socket</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a regular file.</source>
        <translation>Cannot read &quot;%1&quot;: it is %2, not a regular file.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Cannot read &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsHelpPane</name>
    <message>
        <source>Point at a setting, or move to it with Tab, to see what it does.</source>
        <translation>Point at a setting, or move to it with Tab, to see what it does.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</translation>
    </message>
</context>
<context>
    <name>SettingsLoadDialog</name>
    <message>
        <source>Load Settings from File</source>
        <translation>Load Settings from File</translation>
    </message>
    <message>
        <source>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write settings to ESC&quot;.</source>
        <translation>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write Settings to ESC&quot;.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In the file</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Compare with ESC</translation>
    </message>
    <message>
        <source>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</source>
        <translation>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Revert Ticked</source>
        <translation>Revert Ticked</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
</context>
</TS>
