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
        <source>%1 settings</source>
        <translation>%1 settings</translation>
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
