<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChangeMarks</name>
    <message>
        <source>ESC: %1 (%2)</source>
        <translation>电调：%1（%2）</translation>
    </message>
    <message>
        <source>ESC: %1</source>
        <translation>电调：%1</translation>
    </message>
    <message>
        <source>Revert to the ESC&apos;s value</source>
        <translation>恢复为电调中的值</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>ESC settings write OK...</source>
        <translation>电调设置写入成功...</translation>
    </message>
    <message>
        <source>Gyro PID settings returned to defaults.</source>
        <translation>陀螺仪 PID 设置已恢复为默认值。</translation>
    </message>
    <message>
        <source>Gyro offsets calibrated...</source>
        <translation>陀螺仪零偏已校准...</translation>
    </message>
    <message>
        <source>IMU axis auto-detect complete...</source>
        <translation>IMU 轴自动检测完成...</translation>
    </message>
    <message>
        <source>Gyro tracker reset...</source>
        <translation>陀螺仪跟踪器已复位...</translation>
    </message>
    <message>
        <source>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</source>
        <translation>可能找到了一个电调，但其固件（版本：%1）似乎与此版本的配套工具软件不兼容。如果问题仍然存在，请尝试其他版本的配套工具...</translation>
    </message>
    <message>
        <source>Device manager start...</source>
        <translation>设备管理器启动...</translation>
    </message>
    <message>
        <source>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</source>
        <translation>%1 应答过晚：电调的设置在搜索放弃该端口 %2 秒后才到达，未被采用。</translation>
    </message>
</context>
<context>
    <name>DiagramCaptions</name>
    <message>
        <source>Receiver</source>
        <translation>接收机</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (white)</source>
        <translation>PPM 1（白）</translation>
    </message>
    <message>
        <source>PPM 2 (yellow)</source>
        <translation>PPM 2（黄）</translation>
    </message>
    <message>
        <source>Aux out (PPM)</source>
        <translation>辅助输出 (PPM)</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>舵机</translation>
    </message>
</context>
<context>
    <name>Dialog_motorInversion</name>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>FileMenus</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Save Settings to File…</source>
        <translation>将设置保存到文件…</translation>
    </message>
    <message>
        <source>Load Settings from File…</source>
        <translation>从文件加载设置…</translation>
    </message>
    <message>
        <source>Save Console Log…</source>
        <translation>保存控制台日志…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Save Settings to File</source>
        <translation>将设置保存到文件</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>设置已保存到 %1</translation>
    </message>
    <message>
        <source>Load Settings from File</source>
        <translation>从文件加载设置</translation>
    </message>
    <message>
        <source>Settings not loaded: %1</source>
        <translation>未加载设置：%1</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</source>
        <translation>“%1”中的设置与表单相同，未作任何更改。</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 项设置</translation>
    </message>
    <message>
        <source>Applied %1 from %2, not yet written to the ESC</source>
        <translation>已从 %2 应用 %1，尚未写入电调</translation>
    </message>
    <message>
        <source>Save Console Log</source>
        <translation>保存控制台日志</translation>
    </message>
    <message>
        <source>Cannot save the console log to &quot;%1&quot;: %2.</source>
        <translation>无法将控制台日志保存到“%1”：%2。</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>%1
版本 %2，运行于 Qt %3。

TorvanESC 双路电机控制器的配套工具：用于读取、编辑、保存和写入电调的设置。

依据 GNU 通用公共许可证第 3 版或（由您选择）任何更高版本（GPL-3.0-or-later）授权。本程序不提供任何担保。</translation>
    </message>
    <message>
        <source>Language: English, as written in the program</source>
        <translation>语言：英语（程序原文）</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>语言：%1</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>设置文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n 项设置</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM（标准舵机）</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS 反相（FrSky）</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS 正相（Futaba）</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Write Settings to ESC</source>
        <translation>将设置写入电调</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>撤销所有更改</translation>
    </message>
    <message>
        <source>Compare with ESC…</source>
        <translation>与电调比较…</translation>
    </message>
    <message>
        <source>TorvanESC Companion Tool V0.2.0</source>
        <translation>TorvanESC 配套工具 V0.2.0</translation>
    </message>
    <message>
        <source>Enable Keyboard Control</source>
        <translation>启用键盘控制</translation>
    </message>
    <message>
        <source>Control speed (%)</source>
        <translation>控制速度（%）</translation>
    </message>
    <message>
        <source>Write settings to ESC</source>
        <translation>将设置写入电调</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>设置向导</translation>
    </message>
    <message>
        <source>Drive the robot with the arrow keys while this window has focus</source>
        <translation>当此窗口获得焦点时，用方向键驾驶机器人</translation>
    </message>
    <message>
        <source>How fast the arrow keys drive, in percent of full speed</source>
        <translation>方向键驾驶的速度，以全速的百分比表示</translation>
    </message>
    <message>
        <source>Write the settings in the form to the ESC and wait for it to take them</source>
        <translation>将表单中的设置写入电调，并等待电调接受</translation>
    </message>
    <message>
        <source>Ask the ESC to restore its own default settings</source>
        <translation>让电调恢复其自身的默认设置</translation>
    </message>
    <message>
        <source>Set up the receiver, the motors and the IMU step by step</source>
        <translation>逐步设置接收机、电机和 IMU</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>自动连接</translation>
    </message>
    <message>
        <source>Manual Connect</source>
        <translation>手动连接</translation>
    </message>
    <message>
        <source>⟳</source>
        <translation>⟳</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Plug in the ESC and press Auto Connect</source>
        <translation>请插入电调并点击“自动连接”</translation>
    </message>
    <message>
        <source>Search every serial port for the ESC and connect to it</source>
        <translation>在所有串口上搜索电调并连接</translation>
    </message>
    <message>
        <source>Connect to the ESC on the port chosen in the list</source>
        <translation>连接到列表中所选端口上的电调</translation>
    </message>
    <message>
        <source>The serial port for Manual Connect</source>
        <translation>用于手动连接的串口</translation>
    </message>
    <message>
        <source>Refresh the list of serial ports</source>
        <translation>刷新串口列表</translation>
    </message>
    <message>
        <source>set the current limit for motor A</source>
        <translation>设置电机 A 的电流限制</translation>
    </message>
    <message>
        <source>Invert the direction of motor A</source>
        <translation>反转电机 A 的方向</translation>
    </message>
    <message>
        <source>Swaps which channels are used for the Left / Right side drive</source>
        <translation>互换用于左侧 / 右侧驱动的通道</translation>
    </message>
    <message>
        <source>The model type of the attached ESC</source>
        <translation>所连接电调的型号</translation>
    </message>
    <message>
        <source>The firmware version of the attached ESC</source>
        <translation>所连接电调的固件版本</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>电机 A 电流</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>电机 A 反向</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>电机 B 电流</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>电机 B 反向</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>左右互换</translation>
    </message>
    <message>
        <source>ESC Info:</source>
        <translation>电调信息：</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>电调类型：</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>Set the receiver mode between PPM (normal) and SBUS</source>
        <translation>设置接收机模式：PPM（标准舵机）或 SBUS</translation>
    </message>
    <message>
        <source>the size of the deadzone for the control channels</source>
        <translation>控制通道的死区大小</translation>
    </message>
    <message>
        <source>enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</source>
        <translation>启用 / 禁用板载混控（IMU 功能需要启用板载混控）</translation>
    </message>
    <message>
        <source>Receiver Settings:</source>
        <translation>接收机设置：</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>接收机模式：</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>死区</translation>
    </message>
    <message>
        <source>Enable Mixing</source>
        <translation>启用混控</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source</source>
        <translation>前后控制源</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>前后反向</translation>
    </message>
    <message>
        <source>Left-Right Control Source</source>
        <translation>左右控制源</translation>
    </message>
    <message>
        <source>Left-Right Invert</source>
        <translation>左右反向</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>辅助输出控制源</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>机器人上锁控制源</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>IMU 禁用控制源</translation>
    </message>
    <message>
        <source>ESC Settings:</source>
        <translation>电调设置：</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>温度降额起点</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>温度估算增益</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>温度降额速率</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>提示音音量</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>IMU 采样率</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>启用自动翻转</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>自动翻转延迟</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>加速度计轴</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>启用陀螺仪</translation>
    </message>
    <message>
        <source>Autoset IMU axis</source>
        <translation>自动设置 IMU 轴</translation>
    </message>
    <message>
        <source>Calibrate IMU</source>
        <translation>校准 IMU</translation>
    </message>
    <message>
        <source>Gryroscope Settings:</source>
        <translation>陀螺仪设置：</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>陀螺仪反向</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>转向灵敏度</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>陀螺仪轴</translation>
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
        <translation>PID I 限幅</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>Set PID defaults</source>
        <translation>设为 PID 默认值</translation>
    </message>
    <message>
        <source>The temperature at which the ESC will start reducing its current output</source>
        <translation>电调开始降低输出电流时的温度</translation>
    </message>
    <message>
        <source>The gain setting used to estimate the driver tempereture - probably don&apos;t mess with this!</source>
        <translation>用于估算驱动芯片温度的增益——最好不要随意改动！</translation>
    </message>
    <message>
        <source>The rate at which the maximum current is reduced when over the max tempereture</source>
        <translation>超过最高温度时最大电流的降低速率</translation>
    </message>
    <message>
        <source>The volume of the ESC beeps</source>
        <translation>电调提示音的音量</translation>
    </message>
    <message>
        <source>the sample rate of the IMU - probably don&apos;t mess with this!</source>
        <translation>IMU 的采样率——最好不要随意改动！</translation>
    </message>
    <message>
        <source>Enable / disable the automatic invert feature of the IMU</source>
        <translation>启用 / 禁用 IMU 的自动翻转功能</translation>
    </message>
    <message>
        <source>the delay of the auto invert feature (1 = maximum, 0 = minimum)</source>
        <translation>自动翻转功能的延迟（1 = 最大，0 = 最小）</translation>
    </message>
    <message>
        <source>the accelerometer axis to use to detect inversion</source>
        <translation>用于检测倒置的加速度计轴</translation>
    </message>
    <message>
        <source>Enable / disable the gyro stabilisation controller</source>
        <translation>启用 / 禁用陀螺仪增稳控制器</translation>
    </message>
    <message>
        <source>Auto-detect the axis to use for the IMU features</source>
        <translation>自动检测 IMU 功能所用的轴</translation>
    </message>
    <message>
        <source>Automatically calibrate the zero-offset for the gyroscope</source>
        <translation>自动校准陀螺仪的零偏</translation>
    </message>
    <message>
        <source>Inverts the gyro reading - swap if your robot spins wildly out of control</source>
        <translation>反转陀螺仪读数——如果机器人疯狂打转失控，请切换此项</translation>
    </message>
    <message>
        <source>The turning sensitivity modifyer for the gyro</source>
        <translation>陀螺仪的转向灵敏度系数</translation>
    </message>
    <message>
        <source>The axis of the IMU to use for gyro readings</source>
        <translation>用于陀螺仪读数的 IMU 轴</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - proportional gain</source>
        <translation>陀螺仪增稳控制器——比例增益</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral gain</source>
        <translation>陀螺仪增稳控制器——积分增益</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral windup limit (probably don&apos;t mess with!)</source>
        <translation>陀螺仪增稳控制器——积分限幅（最好不要随意改动！）</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - derivitive gain</source>
        <translation>陀螺仪增稳控制器——微分增益</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - set the PID gains to default values</source>
        <translation>陀螺仪增稳控制器——将 PID 增益设为默认值</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>未知（%1）</translation>
    </message>
    <message>
        <source>TorvanESC Dual V2</source>
        <translation>TorvanESC Dual V2</translation>
    </message>
    <message>
        <source>Only available in SBUS mode</source>
        <translation>仅在 SBUS 模式下可用</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1（白线）</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2（黄线）</translation>
    </message>
    <message>
        <source>Use an SBUS channel to arm/disarm the ESC</source>
        <translation>使用一个 SBUS 通道解锁/上锁电调</translation>
    </message>
    <message>
        <source>Output an SBUS channel as PPM on the yellow wire</source>
        <translation>将一个 SBUS 通道以 PPM 信号从黄线输出</translation>
    </message>
    <message>
        <source>Use an SBUS channel to enable/disable the IMU features</source>
        <translation>使用一个 SBUS 通道启用/禁用 IMU 功能</translation>
    </message>
    <message>
        <source>SBUS </source>
        <translation>SBUS </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>左右反向</translation>
    </message>
    <message>
        <source>Choose the channel used for Forward-Backward</source>
        <translation>选择用于前后控制的通道</translation>
    </message>
    <message>
        <source>Choose the channel used for Left-Right</source>
        <translation>选择用于左右控制的通道</translation>
    </message>
    <message>
        <source>Motor A control Source</source>
        <translation>电机 A 控制源</translation>
    </message>
    <message>
        <source>Motor A control Source Invert</source>
        <translation>电机 A 控制源反向</translation>
    </message>
    <message>
        <source>Motor B control Source</source>
        <translation>电机 B 控制源</translation>
    </message>
    <message>
        <source>Motor B control Source Invert</source>
        <translation>电机 B 控制源反向</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorA</source>
        <translation>选择用于控制电机 A 的通道</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorB</source>
        <translation>选择用于控制电机 B 的通道</translation>
    </message>
    <message>
        <source>enable onboard mixing in order to use IMU functions</source>
        <translation>启用板载混控后才能使用 IMU 功能</translation>
    </message>
    <message>
        <source>Adjust the sensitivity of the gyro turning</source>
        <translation>调节陀螺仪转向的灵敏度</translation>
    </message>
    <message>
        <source>Set the axis of the gyroscope used for stabilisation</source>
        <translation>设置用于增稳的陀螺仪轴</translation>
    </message>
    <message>
        <source>Set the Proportional constant of the PID controller</source>
        <translation>设置 PID 控制器的比例系数</translation>
    </message>
    <message>
        <source>Set the Intergral constant of the PID controller</source>
        <translation>设置 PID 控制器的积分系数</translation>
    </message>
    <message>
        <source>Set the Intergral windup limit of the PID controller</source>
        <translation>设置 PID 控制器的积分限幅</translation>
    </message>
    <message>
        <source>Set the Derivative constant of the PID controller</source>
        <translation>设置 PID 控制器的微分系数</translation>
    </message>
    <message>
        <source>Enable Gyroscope to use this option</source>
        <translation>启用陀螺仪后才能使用此选项</translation>
    </message>
    <message>
        <source>PPM (standard Servo)</source>
        <translation>PPM（标准舵机）</translation>
    </message>
    <message>
        <source>SBUS inverted (FrSky)</source>
        <translation>SBUS 反相（FrSky）</translation>
    </message>
    <message>
        <source>SBUS normal (Futaba)</source>
        <translation>SBUS 正相（Futaba）</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>已连接到 %1</translation>
    </message>
    <message>
        <source>ESC found on %1</source>
        <translation>在 %1 上找到电调</translation>
    </message>
    <message>
        <source>Nothing found on %1</source>
        <translation>在 %1 上未找到任何设备</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>连接 %1 失败</translation>
    </message>
    <message>
        <source>ESC on %1 has incompatible firmware (version %2)</source>
        <translation>%1 上的电调固件不兼容（版本 %2）</translation>
    </message>
    <message>
        <source>Keyboard driving: arrows drive, Space stops</source>
        <translation>键盘驾驶：方向键驾驶，空格键停止</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右转</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左转</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1并%2</translation>
    </message>
    <message>
        <source>Keyboard driving: %1 at %2 %, Space stops</source>
        <translation>键盘驾驶：以 %2% 的速度%1，空格键停止</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>已与 %1 断开连接</translation>
    </message>
    <message>
        <source>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</source>
        <translation>与 %1 上的电调失去连接：适配器已被拔出或断电。设备恢复后，本工具会重新连接。</translation>
    </message>
    <message>
        <source>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</source>
        <translation>本工具在 %1 上搜索电调时该端口消失了：适配器已被拔出或断电。</translation>
    </message>
    <message>
        <source>No ESC connected</source>
        <translation>未连接电调</translation>
    </message>
    <message>
        <source>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</source>
        <translation>未连接电调，因此未发送任何内容。请连接电调后重试。</translation>
    </message>
    <message>
        <source>Found the ESC again on %1: your changes are kept in the form, not yet written.</source>
        <translation>在 %1 上重新找到电调：您的更改仍保留在表单中，尚未写入。</translation>
    </message>
    <message>
        <source>The ESC and the form differ in: %1</source>
        <translation>电调与表单在以下设置上不同：%1</translation>
    </message>
    <message>
        <source>The ESC changed %1; the form shows its new values</source>
        <translation>电调更改了 %1；表单显示其新值</translation>
    </message>
    <message>
        <source>, but keeps your unsaved changes to %1</source>
        <translation>，但保留了您对 %1 的未保存更改</translation>
    </message>
    <message>
        <source>, replacing your unsaved changes to %1</source>
        <translation>，并替换了您对 %1 的未保存更改</translation>
    </message>
    <message>
        <source>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</source>
        <translation>电调报告的 %1 为 %2，表单无法显示该值；在您更改之前，将保持电调发送的原值。</translation>
    </message>
    <message>
        <source>Changes reverted: the form shows the ESC&apos;s settings.</source>
        <translation>已撤销更改：表单显示电调中的设置。</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>与电调比较</translation>
    </message>
    <message>
        <source>The form holds the ESC&apos;s settings: nothing is changed.</source>
        <translation>表单与电调中的设置一致：没有任何更改。</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for forwards-backwards control:</source>
        <translation>选择用于前后控制的 PPM 通道：</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for left-right control:</source>
        <translation>选择用于左右控制的 PPM 通道：</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor A control:</source>
        <translation>选择用于控制电机 A 的 PPM 通道：</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor B control:</source>
        <translation>选择用于控制电机 B 的 PPM 通道：</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for forwards-backwards control:</source>
        <translation>选择用于前后控制的 SBUS 通道：</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for left-right control:</source>
        <translation>选择用于左右控制的 SBUS 通道：</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor A control:</source>
        <translation>选择用于控制电机 A 的 SBUS 通道：</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor B control:</source>
        <translation>选择用于控制电机 B 的 SBUS 通道：</translation>
    </message>
    <message>
        <source>Forward/Back</source>
        <translation>前后</translation>
    </message>
    <message>
        <source>Motor A</source>
        <translation>电机 A</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>左右</translation>
    </message>
    <message>
        <source>Motor B</source>
        <translation>电机 B</translation>
    </message>
    <message>
        <source>Aux output</source>
        <translation>辅助输出</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>上锁</translation>
    </message>
    <message>
        <source>IMU disable</source>
        <translation>禁用 IMU</translation>
    </message>
    <message>
        <source>Setup Wizard — Receiver (1 of 3)</source>
        <translation>设置向导 — 接收机（1/3）</translation>
    </message>
    <message>
        <source>Setup Wizard — Motors (2 of 3)</source>
        <translation>设置向导 — 电机（2/3）</translation>
    </message>
    <message>
        <source>Setup Wizard — IMU (3 of 3)</source>
        <translation>设置向导 — IMU（3/3）</translation>
    </message>
    <message>
        <source>Welcome to the Torvan Dual esc setup wizard!

This wizard will guide you through setting up your ESC.</source>
        <translation>欢迎使用 Torvan Dual 电调设置向导！

本向导将引导您完成电调的设置。</translation>
    </message>
    <message>
        <source>Would you like to configfure the reciever (RX) settings?</source>
        <translation>是否要配置接收机（RX）设置？</translation>
    </message>
    <message>
        <source>Would you like to configfure the motors?</source>
        <translation>是否要配置电机？</translation>
    </message>
    <message>
        <source>Would you like to configfure any IMU functions?</source>
        <translation>是否要配置 IMU 功能？</translation>
    </message>
    <message>
        <source>Setup wizard cancelled.

Put back the settings from before the wizard?</source>
        <translation>设置向导已取消。

是否恢复运行向导之前的设置？</translation>
    </message>
    <message>
        <source>The wizard has written some of its changes to the ESC: they are written back as they were.</source>
        <translation>向导已将部分更改写入电调：将把原来的设置写回电调。</translation>
    </message>
    <message>
        <source>The wizard&apos;s changes are only in the form: they are undone.</source>
        <translation>向导的更改仅存在于表单中：将被撤销。</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Keep the changes</source>
        <translation>保留更改</translation>
    </message>
    <message>
        <source>Setup wizard cancelled: the settings from before it are written back.</source>
        <translation>设置向导已取消：已写回向导之前的设置。</translation>
    </message>
    <message>
        <source>Setup wizard: no setting changed.</source>
        <translation>设置向导：未更改任何设置。</translation>
    </message>
    <message>
        <source>Setup wizard changed %1</source>
        <translation>设置向导更改了 %1</translation>
    </message>
    <message>
        <source>Setup wizard is complete!</source>
        <translation>设置向导已完成！</translation>
    </message>
    <message>
        <source>No setting changed.</source>
        <translation>未更改任何设置。</translation>
    </message>
    <message>
        <source>Changed on the ESC:</source>
        <translation>电调上已更改：</translation>
    </message>
    <message>
        <source>Channel %1 is already used for %2. Use it for %3 too?</source>
        <translation>通道 %1 已用于“%2”。是否也将其用于“%3”？</translation>
    </message>
    <message>
        <source>Choose again</source>
        <translation>重新选择</translation>
    </message>
    <message>
        <source>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</source>
        <translation>是否要使用一个 SBUS 通道来禁用 IMU 功能？

（可使用一个 SBUS 通道远程禁用 IMU 功能）</translation>
    </message>
    <message>
        <source>Select the SBUS channel to remotely disable IMU functions:</source>
        <translation>选择用于远程禁用 IMU 功能的 SBUS 通道：</translation>
    </message>
    <message>
        <source>Would you like to Use the built-in signal mixing?

(Note: built in mixing is required if you want to use the IMU functions later)</source>
        <translation>是否要使用内置信号混控？

（注意：如果以后要使用 IMU 功能，必须启用内置混控）</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS Aux-output function?

(one SBUS channel can be chosen to output on the yellow wire
to control a PPM device e.g. servo or brushless ESC)</source>
        <translation>是否要使用 SBUS 辅助输出功能？

（可选择一个 SBUS 通道从黄线输出，
用于控制 PPM 设备，例如舵机或无刷电调）</translation>
    </message>
    <message>
        <source>Select the SBUS channel to output on the yellow wire</source>
        <translation>选择从黄线输出的 SBUS 通道：</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</source>
        <translation>是否要使用 SBUS 上锁功能？

（可使用一个 SBUS 通道远程解锁/上锁驱动和辅助设备）</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for arming / disarming:</source>
        <translation>选择用于解锁 / 上锁的 SBUS 通道：</translation>
    </message>
    <message>
        <source>What signal type are you using?</source>
        <translation>您使用的是哪种信号类型？</translation>
    </message>
    <message>
        <source>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</source>
        <translation>首先，将机器人放在支架上（使车轮不接触地面），并确保其放置稳固。</translation>
    </message>
    <message>
        <source>What current limit would you like to use for your motors?
<byte value="xd"/>Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S)!</source>
        <translation>您希望为电机设置多大的电流限制？
请务必确认适合您电机的限制值（尤其是在超压使用（高于 4S）时）！</translation>
    </message>
    <message>
        <source>Spin the wheels</source>
        <translation>转动车轮</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</source>
        <translation>注意：机器人即将转动车轮。两个车轮都应向前转动，请密切观察...</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards. 
<byte value="xd"/> please watch it closely...</source>
        <translation>注意：机器人即将尝试右转——右侧电机应向后转，左侧电机应向前转。
请密切观察...</translation>
    </message>
    <message>
        <source>The wheels start to spin in a moment…</source>
        <translation>车轮即将开始转动…</translation>
    </message>
    <message>
        <source>Did both motors spin forwards?</source>
        <translation>两个电机都向前转动了吗？</translation>
    </message>
    <message>
        <source>tick the motors that need to be inverted</source>
        <translation>勾选需要反向的电机</translation>
    </message>
    <message>
        <source>Did the robot try to turn right (Right motor went backward, left motor went forward)?</source>
        <translation>机器人是否尝试右转（右侧电机向后转，左侧电机向前转）？</translation>
    </message>
    <message>
        <source>Swap left and right</source>
        <translation>互换左右</translation>
    </message>
    <message>
        <source>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</source>
        <translation>左右已互换：“左右互换”已开启，左侧由右通道驱动，右侧由左通道驱动。</translation>
    </message>
    <message>
        <source>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</source>
        <translation>左右已恢复原状：“左右互换”已关闭。</translation>
    </message>
    <message>
        <source>Ready to try again...</source>
        <translation>准备重试...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</source>
        <translation>要使用 IMU，电调必须牢固地安装在机器人内部（例如用扎带捆扎 / 夹紧）。

开始此校准前，电调必须已处于最终安装位置。

是否继续？</translation>
    </message>
    <message>
        <source>Mixing is currently disabled, IMU settings will have no effect!</source>
        <translation>混控当前已禁用，IMU 设置将不起作用！</translation>
    </message>
    <message>
        <source>The ESC will automatically calibrate its IMU. 

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</source>
        <translation>电调将自动校准其 IMU。

首先，将机器人放在支架上（使车轮不接触地面），并确保其放置稳固。

机器人必须正面朝上。</translation>
    </message>
    <message>
        <source>Waiting for the ESC to detect its IMU axes…</source>
        <translation>正在等待电调检测其 IMU 轴…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate IMU axis. Wizard will now exit...</source>
        <translation>错误：无法自动校准 IMU 轴。向导即将退出...</translation>
    </message>
    <message>
        <source>Waiting for the ESC to calibrate its IMU…</source>
        <translation>正在等待电调校准其 IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...</source>
        <translation>错误：无法自动校准陀螺仪零偏。向导即将退出...</translation>
    </message>
    <message>
        <source>Would you like to use the auto invert?

(The esc will detect if the robot is upside down and automatically reverse the controls)</source>
        <translation>是否要使用自动翻转？

（电调将检测机器人是否倒置，并自动反转控制方向）</translation>
    </message>
    <message>
        <source>Would you like to use the gyroscope?

(the ESC will use data from the IMU to automatically adjust the speed of left &amp; right motors

this can significantly improve drivability)</source>
        <translation>是否要使用陀螺仪？

（电调将利用 IMU 的数据自动调节左右电机的转速。

这可以显著提升操控性。）</translation>
    </message>
    <message>
        <source>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</source>
        <translation>是否要设置默认的陀螺仪 PID 参数？

（陀螺仪增稳使用 PID 算法，如不确定请点击“是”）</translation>
    </message>
    <message>
        <source>Waiting for the ESC to set its gyro PID defaults…</source>
        <translation>正在等待电调设置陀螺仪 PID 默认值…</translation>
    </message>
    <message>
        <source>ERROR unable set gyro PID defaults. 

Recommend resetting these manually!

Wizard will now exit...</source>
        <translation>错误：无法设置陀螺仪 PID 默认值。

建议手动重置这些参数！

向导即将退出...</translation>
    </message>
    <message>
        <source>Testing %1</source>
        <translation>正在测试 %1</translation>
    </message>
    <message>
        <source>Searching for device on %1</source>
        <translation>正在 %1 上搜索设备</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>Searching %1 (%2 of %3)…</source>
        <translation>正在搜索 %1（%2/%3）…</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>电调没有应答。请检查电调是否已通电、端口是否为电调所用，然后重试。</translation>
    </message>
    <message>
        <source>Writing settings… attempt %1 of %2</source>
        <translation>正在写入设置… 第 %1 次尝试，共 %2 次</translation>
    </message>
    <message>
        <source>Write settings: the ESC did not acknowledge; the settings are not saved.</source>
        <translation>写入设置：电调没有应答；设置未保存。</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>写入设置</translation>
    </message>
    <message>
        <source>ERROR settings write failed...</source>
        <translation>错误：设置写入失败。</translation>
    </message>
    <message>
        <source>The ESC acknowledged the last write late: those settings are saved.</source>
        <translation>电调延迟应答了上次写入：这些设置已保存。</translation>
    </message>
    <message>
        <source>Unsaved settings before connecting</source>
        <translation>连接前有未保存的设置</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them before connecting?</source>
        <translation>您有未保存的设置，是否在连接前保存？</translation>
    </message>
    <message>
        <source>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</source>
        <translation>您有未保存的设置。向导会将整个表单写入电调：要先保存您的更改，还是放弃这些更改？</translation>
    </message>
    <message>
        <source>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</source>
        <translation>是否恢复电调的出厂设置？电调上的当前设置将被替换。</translation>
    </message>
    <message>
        <source>Your unsaved changes will be discarded too.</source>
        <translation>您未保存的更改也将被放弃。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Waiting for the ESC to restore its defaults…</source>
        <translation>正在等待电调恢复默认设置…</translation>
    </message>
    <message>
        <source>Place the robot on a flat, level surface and keep it still, then press Calibrate.</source>
        <translation>请将机器人放在平坦的水平面上并保持静止，然后点击“校准”。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Unsaved settings</source>
        <translation>未保存的设置</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them now?</source>
        <translation>您有未保存的设置，是否立即保存？</translation>
    </message>
    <message>
        <source>the ESC did not acknowledge the command; nothing was changed.</source>
        <translation>电调没有应答该命令；未作任何更改。</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>电调没有应答“%1”：未作任何更改。
请检查电调是否已通电、端口是否为电调所用，然后重试。</translation>
    </message>
    <message>
        <source>Reading the ESC&apos;s settings…</source>
        <translation>正在读取电调的设置…</translation>
    </message>
    <message>
        <source>The ESC did not send its settings back after the command: the form keeps what it had.</source>
        <translation>电调在执行命令后没有回传其设置：表单保持原有内容。</translation>
    </message>
    <message>
        <source>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</source>
        <translation>电调已应答“%1”，但没有回传其设置，因此表单仍显示之前的设置。
请重新连接以读取电调当前的设置。</translation>
    </message>
</context>
<context>
    <name>PortOpenAdvice</name>
    <message>
        <source>it belongs to the group &quot;root&quot;</source>
        <translation>该端口属于“root”组</translation>
    </message>
    <message>
        <source>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</source>
        <translation>您的用户无权使用 %1，且加入用户组也无济于事：%2。请向管理员申请访问权限，或添加一条 udev 规则，将该端口分配给组 %3（您的用户必须属于该组），例如在 /etc/udev/rules.d/50-serial-port.rules 中加入一行 SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot;，然后拔出适配器并重新插入。</translation>
    </message>
    <message>
        <source>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</source>
        <translation>另一个程序（例如调制解调器管理器或盲文显示器驱动）已打开 %1：请关闭该程序或停止其服务，然后重新连接。</translation>
    </message>
    <message>
        <source>%1 is held by process %2: close that program, then connect again.</source>
        <translation>%1 被进程 %2 占用：请关闭该程序，然后重新连接。</translation>
    </message>
    <message>
        <source>Reason: %1. </source>
        <translation>原因：%1。 </translation>
    </message>
    <message>
        <source>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</source>
        <translation>您的用户属于拥有 %2 的“%1”组，但本次登录早于加入该组的时间：请注销并重新登录。</translation>
    </message>
    <message>
        <source>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>您的用户无权使用 %2：请将其加入拥有该端口的“%1”组（sudo usermod -aG %1 $USER），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</source>
        <translation>端口已消失：请检查线缆，然后%1。在 Debian 和 Ubuntu 上，盲文显示器驱动 brltty 经常占用 USB 串口适配器并移除其端口：请将其卸载（sudo apt remove brltty）或禁用其 udev 规则，然后重新插入适配器。</translation>
    </message>
    <message>
        <source>press Refresh</source>
        <translation>点击“刷新”</translation>
    </message>
    <message>
        <source>The port is already open in this program.</source>
        <translation>该端口已在本程序中打开。</translation>
    </message>
    <message>
        <source>Unplug the adapter, plug it in again and press Refresh.</source>
        <translation>请拔出适配器，重新插入，然后点击“刷新”。</translation>
    </message>
    <message>
        <source>its permissions (%1) give its group no access</source>
        <translation>其权限（%1）未给予所属组任何访问权</translation>
    </message>
    <message>
        <source>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</source>
        <translation>另一个程序已打开 %1，而 Windows 同一时间只允许一个程序使用一个端口。最可能的是另一个配置程序、串口终端、3D 打印机上位机软件，或本工具的另一个实例：请关闭它，然后重新连接。</translation>
    </message>
    <message>
        <source>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</source>
        <translation>找不到端口：适配器未插入，或缺少其驱动程序。设备管理器应在“端口 (COM 和 LPT)”下列出该适配器；如果它显示为未知设备，请从芯片厂商的网站安装其芯片（CP210x、CH340 或 FTDI）的驱动程序。请检查线缆，然后%1。</translation>
    </message>
</context>
<context>
    <name>SettingsFields</name>
    <message>
        <source>Enable Mixing</source>
        <translation>启用混控</translation>
    </message>
    <message>
        <source>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</source>
        <translation>电调自行混合两个控制通道：通道 1 作为前后指令，通道 2 作为左右指令。关闭混控时，通道 1 驱动电机 A，通道 2 驱动电机 B。自动翻转、陀螺仪和“左右互换”都需要开启“启用混控”。</translation>
    </message>
    <message>
        <source>EnableButton</source>
        <translation>EnableButton</translation>
    </message>
    <message>
        <source>A flag the window offers no control for. The tool returns it to the ESC unchanged.</source>
        <translation>窗口中没有对应控件的标志位。本工具会将其原样返回给电调。</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>启用陀螺仪</translation>
    </message>
    <message>
        <source>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</source>
        <translation>开启或关闭陀螺仪增稳控制器。需要开启“启用混控”。仅在开启时才能更改其下方的陀螺仪设置。</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>启用自动翻转</translation>
    </message>
    <message>
        <source>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-invert delay set it up.</source>
        <translation>电调检测到机器人倒置时会反转控制方向。需要开启“启用混控”。通过“加速度计轴”和“自动翻转延迟”进行设置。</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>接收机模式：</translation>
    </message>
    <message>
        <source>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</source>
        <translation>连接到电调的接收机所用的协议。PPM 使用两个通道，分别在白线和黄线上；SBUS 模式在白线上最多使用 16 个通道，信号为反相或正相。各控制源列表提供所选协议的通道。</translation>
    </message>
    <message>
        <source>Left-Right Control Source (SBUS)</source>
        <translation>左右控制源（SBUS）</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>提供控制通道 2 的 SBUS 通道：开启“启用混控”时为左右指令，关闭时为电机 B。仅用于 SBUS 模式；PPM 模式有其单独的选择。</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (SBUS)</source>
        <translation>前后控制源（SBUS）</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>提供控制通道 1 的 SBUS 通道：开启“启用混控”时为前后指令，关闭时为电机 A。仅用于 SBUS 模式；PPM 模式有其单独的选择。</translation>
    </message>
    <message>
        <source>Left-Right Control Source (PPM)</source>
        <translation>左右控制源（PPM）</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>提供控制通道 2 的 PPM 输入：白线上的 PPM 1 或黄线上的 PPM 2。开启“启用混控”时为左右指令，关闭时为电机 B。仅用于 PPM 模式；SBUS 模式有其单独的选择。</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (PPM)</source>
        <translation>前后控制源（PPM）</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>提供控制通道 1 的 PPM 输入：白线上的 PPM 1 或黄线上的 PPM 2。开启“启用混控”时为前后指令，关闭时为电机 A。仅用于 PPM 模式；SBUS 模式有其单独的选择。</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>左右反向</translation>
    </message>
    <message>
        <source>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</source>
        <translation>反转控制通道 2：开启“启用混控”时为左右指令，关闭时为电机 B。</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>前后反向</translation>
    </message>
    <message>
        <source>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</source>
        <translation>反转控制通道 1：开启“启用混控”时为前后指令，关闭时为电机 A。</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>辅助输出控制源</translation>
    </message>
    <message>
        <source>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</source>
        <translation>电调以 PPM 信号从黄线输出的 SBUS 通道，例如用于舵机。仅用于 SBUS 模式。选择“禁用”将关闭该输出。</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>机器人上锁控制源</translation>
    </message>
    <message>
        <source>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</source>
        <translation>用于解锁和上锁电调的 SBUS 通道。仅用于 SBUS 模式。选择“禁用”则没有通道可将其上锁。</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>IMU 禁用控制源</translation>
    </message>
    <message>
        <source>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</source>
        <translation>用于开关 IMU 功能（自动翻转和陀螺仪）的 SBUS 通道。仅用于 SBUS 模式。选择“禁用”则没有通道可开关这些功能。</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>加速度计轴</translation>
    </message>
    <message>
        <source>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU axis lets the ESC find it.</source>
        <translation>电调用于检测机器人是否倒置的加速度计轴（0、1 或 2），供自动翻转使用。“自动设置 IMU 轴”可让电调自行找到该轴。</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>陀螺仪轴</translation>
    </message>
    <message>
        <source>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU axis lets the ESC find it. Needs the gyro on.</source>
        <translation>增稳控制器使用其陀螺仪读数的 IMU 轴（0、1 或 2）。“自动设置 IMU 轴”可让电调自行找到该轴。需要开启陀螺仪。</translation>
    </message>
    <message>
        <source>Opaque16</source>
        <translation>Opaque16</translation>
    </message>
    <message>
        <source>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</source>
        <translation>本工具不了解其含义的一个字节。它会被原样返回给电调。</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>陀螺仪反向</translation>
    </message>
    <message>
        <source>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</source>
        <translation>反转陀螺仪读数。如果开启陀螺仪后机器人打转失控，请更改此项。需要开启陀螺仪。</translation>
    </message>
    <message>
        <source>Opaque18</source>
        <translation>Opaque18</translation>
    </message>
    <message>
        <source>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</source>
        <translation>本工具不了解其含义的四个字节。它们会被原样返回给电调。</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>自动翻转延迟</translation>
    </message>
    <message>
        <source>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable auto-invert on.</source>
        <translation>自动翻转的延迟：1 为最长，最小值为最短。仅在开启“启用自动翻转”时使用。</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>PID K</translation>
    </message>
    <message>
        <source>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>陀螺仪增稳控制器的比例增益。需要开启陀螺仪。“设为 PID 默认值”会恢复电调自身的增益。</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>PID I</translation>
    </message>
    <message>
        <source>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>陀螺仪增稳控制器的积分增益；“PID I 限幅”限制其积分饱和。需要开启陀螺仪。“设为 PID 默认值”会恢复电调自身的增益。</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>陀螺仪增稳控制器的微分增益。需要开启陀螺仪。“设为 PID 默认值”会恢复电调自身的增益。</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>PID I 限幅</translation>
    </message>
    <message>
        <source>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>陀螺仪增稳控制器的积分限幅。需要开启陀螺仪。“恢复默认值”会恢复电调自身的值。</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>电机 A 电流</translation>
    </message>
    <message>
        <source>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>电机 A 的电流限制。“恢复默认值”会恢复电调自身的值。</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>电机 B 电流</translation>
    </message>
    <message>
        <source>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>电机 B 的电流限制。“恢复默认值”会恢复电调自身的值。</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>温度降额起点</translation>
    </message>
    <message>
        <source>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</source>
        <translation>电调开始降低输出电流时的温度。超过该温度后，由“温度降额速率”决定最大电流下降的快慢。</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>温度降额速率</translation>
    </message>
    <message>
        <source>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</source>
        <translation>电调温度超过“温度降额起点”后，降低其最大电流的速率。</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>温度估算增益</translation>
    </message>
    <message>
        <source>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>电调用于估算其驱动芯片温度的增益。如无必要请勿更改；“恢复默认值”会恢复电调自身的值。</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>提示音音量</translation>
    </message>
    <message>
        <source>The volume of the ESC&apos;s beeps.</source>
        <translation>电调提示音的音量。</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>死区</translation>
    </message>
    <message>
        <source>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</source>
        <translation>控制通道的死区大小：通道偏离中位多远后电调才开始响应。</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>转向灵敏度</translation>
    </message>
    <message>
        <source>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</source>
        <translation>陀螺仪增稳控制器的转向灵敏度系数。需要开启陀螺仪。</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>电机 A 反向</translation>
    </message>
    <message>
        <source>Reverses the direction of motor A, for a motor that turns the wrong way.</source>
        <translation>反转电机 A 的方向，用于转向错误的电机。</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>电机 B 反向</translation>
    </message>
    <message>
        <source>Reverses the direction of motor B, for a motor that turns the wrong way.</source>
        <translation>反转电机 B 的方向，用于转向错误的电机。</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>左右互换</translation>
    </message>
    <message>
        <source>Swaps which channels drive the left and the right side. Needs Enable Mixing.</source>
        <translation>互换驱动左侧和右侧的通道。需要开启“启用混控”。</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>IMU 采样率</translation>
    </message>
    <message>
        <source>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>电调 IMU 的采样率。如无必要请勿更改；“恢复默认值”会恢复电调自身的值。</translation>
    </message>
    <message>
        <source>Opaque71</source>
        <translation>Opaque71</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>电调类型：</translation>
    </message>
    <message>
        <source>The model and record format of the connected ESC, as it reports them. The tool works only with type 2, shown as TorvanESC Dual V2; it never changes this byte.</source>
        <translation>所连接电调自身报告的型号和记录格式。本工具仅支持类型 2（显示为 TorvanESC Dual V2），且从不更改此字节。</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM（标准舵机）</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS 反相（FrSky）</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS 正相（Futaba）</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1（白线）</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2（黄线）</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>开或关</translation>
    </message>
    <message>
        <source>SBUS 1 to SBUS 16, Disable</source>
        <translation>SBUS 1 至 SBUS 16、禁用</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>，步长 %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1（不在列表中）</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the number %1</source>
        <translation>数字 %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>文本“%1”</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>数组</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>空值</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>第 %1 行第 %2 列</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</source>
        <translation>“%1”大于 1 MiB，作为设置文件过大。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid JSON: %2 at %3.</source>
        <translation>“%1”不是有效的 JSON：%2（位于%3）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</source>
        <translation>“%1”不是 TorvanESC 设置文件：其内容是数组，而不是对象。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</source>
        <translation>“%1”不是 TorvanESC 设置文件：其中没有“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>“%1”不是 TorvanESC 设置文件：其格式为“%2”，而不是“%3”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</source>
        <translation>“%1”中没有有效的“%2”：它必须是从 1 起的整数，而不是%3。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</source>
        <translation>“%1”采用设置文件格式版本 %2，比本工具可读取的版本 %3 更新。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</source>
        <translation>“%1”包含未知条目“%2”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</source>
        <translation>“%1”中没有“%2”对象，因此不会设置任何内容。</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>0 至 255 的整数</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</source>
        <translation>在“%1”中，“%2”必须是该记录的 %3 个字节的十六进制形式。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</source>
        <translation>“%1”中有未知字段“%2”；字段名区分大小写：您指的是否是“%3”？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;.</source>
        <translation>“%1”中有未知字段“%2”。</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true 或 false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</source>
        <translation>其列表中的索引，或 {&quot;value&quot;: 索引, &quot;text&quot;: 列表项}</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</source>
        <translation>在“%1”中，%2 为 %3，不在其列表中：%4“%5”至 %6“%7”。</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</source>
        <translation>在“%1”中，%2 为 %3，在其列表中对应“%4”，而不是“%5”。</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</source>
        <translation>在“%1”中，%2 为 %3，超出了该字段可容纳的范围 %4 至 %5。</translation>
    </message>
    <message>
        <source>the form&apos;s range</source>
        <translation>表单的范围</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>其范围</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</source>
        <translation>在“%1”中，%2 为 %3，超出了%4 %5 至 %6。</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 must be %3, not %4.</source>
        <translation>在“%1”中，%2 必须是%3，而不是%4。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2.</source>
        <translation>无法将设置保存到“%1”：%2。</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>管道、设备或套接字</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a regular file.</source>
        <translation>无法读取“%1”：它是%2，而不是普通文件。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>无法读取“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>SettingsHelpPane</name>
    <message>
        <source>Point at a setting, or move to it with Tab, to see what it does.</source>
        <translation>将鼠标指向某项设置，或用 Tab 键移动到该项，即可查看其作用。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;可选值：%3 · 电调当前值：%4 · 连接时的值：%5</translation>
    </message>
</context>
<context>
    <name>SettingsLoadDialog</name>
    <message>
        <source>Load Settings from File</source>
        <translation>从文件加载设置</translation>
    </message>
    <message>
        <source>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write settings to ESC&quot;.</source>
        <translation>“%1”中的以下设置与表单不同。勾选的设置将作为编辑应用；在您点击“将设置写入电调”之前，不会向电调写入任何内容。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>文件中</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>与电调比较</translation>
    </message>
    <message>
        <source>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</source>
        <translation>表单中的以下设置与电调中的不同。勾选要恢复为电调值的设置；其余设置保持不变，尚未写入。</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>电调</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Revert Ticked</source>
        <translation>恢复勾选项</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置项</translation>
    </message>
</context>
</TS>
