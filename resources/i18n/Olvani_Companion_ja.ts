<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ChangeMarks</name>
    <message>
        <source>ESC: %1 (%2)</source>
        <translation>ESC：%1（%2）</translation>
    </message>
    <message>
        <source>ESC: %1</source>
        <translation>ESC：%1</translation>
    </message>
    <message>
        <source>Revert to the ESC&apos;s value</source>
        <translation>ESCの値に戻す</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>ESC settings write OK...</source>
        <translation>ESCの設定を書き込みました...</translation>
    </message>
    <message>
        <source>Gyro PID settings returned to defaults.</source>
        <translation>ジャイロのPID設定を初期値に戻しました。</translation>
    </message>
    <message>
        <source>Gyro offsets calibrated...</source>
        <translation>ジャイロのオフセットを校正しました...</translation>
    </message>
    <message>
        <source>IMU axis auto-detect complete...</source>
        <translation>IMU軸の自動検出が完了しました...</translation>
    </message>
    <message>
        <source>Gyro tracker reset...</source>
        <translation>ジャイロトラッカーをリセットしました...</translation>
    </message>
    <message>
        <source>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</source>
        <translation>ESCが見つかった可能性がありますが、そのファームウェア（バージョン：%1）はこのバージョンのコンパニオンツールと互換性がないようです。問題が解決しない場合は、別のバージョンのコンパニオンツールをお試しください...</translation>
    </message>
    <message>
        <source>Device manager start...</source>
        <translation>デバイスマネージャーを開始します...</translation>
    </message>
    <message>
        <source>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</source>
        <translation>%1の応答が遅すぎました：ESCの設定は検索が打ち切られてから%2秒後に届いたため、採用されませんでした。</translation>
    </message>
</context>
<context>
    <name>DiagramCaptions</name>
    <message>
        <source>Receiver</source>
        <translation>受信機</translation>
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
        <translation>AUX出力 (PPM)</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>サーボ</translation>
    </message>
</context>
<context>
    <name>Dialog_motorInversion</name>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>FileMenus</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Save Settings to File…</source>
        <translation>設定をファイルに保存…</translation>
    </message>
    <message>
        <source>Load Settings from File…</source>
        <translation>ファイルから設定を読み込む…</translation>
    </message>
    <message>
        <source>Save Console Log…</source>
        <translation>コンソールログを保存…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Save Settings to File</source>
        <translation>設定をファイルに保存</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>設定を%1に保存しました</translation>
    </message>
    <message>
        <source>Load Settings from File</source>
        <translation>ファイルから設定を読み込む</translation>
    </message>
    <message>
        <source>Settings not loaded: %1</source>
        <translation>設定を読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</source>
        <translation>「%1」の設定はフォームと同じです。何も変更されていません。</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1件の設定</translation>
    </message>
    <message>
        <source>Applied %1 from %2, not yet written to the ESC</source>
        <translation>%2から%1を適用しました（ESCにはまだ書き込まれていません）</translation>
    </message>
    <message>
        <source>Save Console Log</source>
        <translation>コンソールログを保存</translation>
    </message>
    <message>
        <source>Cannot save the console log to &quot;%1&quot;: %2.</source>
        <translation>コンソールログを「%1」に保存できません：%2。</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1について</translation>
    </message>
    <message>
        <source>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>%1
バージョン %2（Qt %3 で動作中）。

TorvanESC デュアルモーターコントローラー用のコンパニオンツールです。ESCの設定の読み込み、編集、保存、書き込みを行います。

GNU 一般公衆利用許諾書 バージョン 3、または（任意で）それ以降のバージョン（GPL-3.0-or-later）の下でライセンスされています。本ソフトウェアは完全に無保証です。</translation>
    </message>
    <message>
        <source>Language: English, as written in the program</source>
        <translation>言語：英語（プログラムの原文）</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>言語：%1</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>設定ファイル (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n件の設定</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM（標準サーボ）</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS 反転（FrSky）</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS 非反転（Futaba）</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Write Settings to ESC</source>
        <translation>ESCに設定を書き込む</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>すべての変更を元に戻す</translation>
    </message>
    <message>
        <source>Compare with ESC…</source>
        <translation>ESCと比較…</translation>
    </message>
    <message>
        <source>TorvanESC Companion Tool V0.2.0</source>
        <translation>TorvanESC コンパニオンツール V0.2.0</translation>
    </message>
    <message>
        <source>Enable Keyboard Control</source>
        <translation>キーボード操作を有効化</translation>
    </message>
    <message>
        <source>Control speed (%)</source>
        <translation>操作速度（%）</translation>
    </message>
    <message>
        <source>Write settings to ESC</source>
        <translation>ESCに設定を書き込む</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>初期設定に戻す</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>設定ウィザード</translation>
    </message>
    <message>
        <source>Drive the robot with the arrow keys while this window has focus</source>
        <translation>このウィンドウにフォーカスがある間、矢印キーでロボットを操縦します</translation>
    </message>
    <message>
        <source>How fast the arrow keys drive, in percent of full speed</source>
        <translation>矢印キーで操縦する速度（最高速度に対するパーセント）</translation>
    </message>
    <message>
        <source>Write the settings in the form to the ESC and wait for it to take them</source>
        <translation>フォームの設定をESCに書き込み、ESCが反映するまで待ちます</translation>
    </message>
    <message>
        <source>Ask the ESC to restore its own default settings</source>
        <translation>ESC自身の初期設定に戻すようESCに指示します</translation>
    </message>
    <message>
        <source>Set up the receiver, the motors and the IMU step by step</source>
        <translation>受信機、モーター、IMUを順番に設定します</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>自動接続</translation>
    </message>
    <message>
        <source>Manual Connect</source>
        <translation>手動接続</translation>
    </message>
    <message>
        <source>⟳</source>
        <translation>⟳</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態：</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Plug in the ESC and press Auto Connect</source>
        <translation>ESCを接続して「自動接続」を押してください</translation>
    </message>
    <message>
        <source>Search every serial port for the ESC and connect to it</source>
        <translation>すべてのシリアルポートでESCを検索して接続します</translation>
    </message>
    <message>
        <source>Connect to the ESC on the port chosen in the list</source>
        <translation>リストで選んだポートのESCに接続します</translation>
    </message>
    <message>
        <source>The serial port for Manual Connect</source>
        <translation>手動接続に使うシリアルポート</translation>
    </message>
    <message>
        <source>Refresh the list of serial ports</source>
        <translation>シリアルポートの一覧を更新します</translation>
    </message>
    <message>
        <source>set the current limit for motor A</source>
        <translation>モーターAの電流制限を設定します</translation>
    </message>
    <message>
        <source>Invert the direction of motor A</source>
        <translation>モーターAの回転方向を反転します</translation>
    </message>
    <message>
        <source>Swaps which channels are used for the Left / Right side drive</source>
        <translation>左右の駆動に使うチャンネルを入れ替えます</translation>
    </message>
    <message>
        <source>The model type of the attached ESC</source>
        <translation>接続中のESCの機種</translation>
    </message>
    <message>
        <source>The firmware version of the attached ESC</source>
        <translation>接続中のESCのファームウェアバージョン</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>モーターA電流</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>モーターA反転</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>モーターB電流</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>モーターB反転</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>左右入れ替え</translation>
    </message>
    <message>
        <source>ESC Info:</source>
        <translation>ESC情報：</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>ESC種別：</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>FWバージョン：</translation>
    </message>
    <message>
        <source>Set the receiver mode between PPM (normal) and SBUS</source>
        <translation>受信モードを設定します：PPM（標準サーボ）またはSBUS</translation>
    </message>
    <message>
        <source>the size of the deadzone for the control channels</source>
        <translation>操作チャンネルの不感帯の幅</translation>
    </message>
    <message>
        <source>enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</source>
        <translation>オンボードミキシングの有効/無効（IMU機能にはオンボードミキシングの有効化が必要です）</translation>
    </message>
    <message>
        <source>Receiver Settings:</source>
        <translation>受信機設定：</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>受信モード：</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>不感帯</translation>
    </message>
    <message>
        <source>Enable Mixing</source>
        <translation>ミキシング有効</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source</source>
        <translation>前後制御ソース</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>前後反転</translation>
    </message>
    <message>
        <source>Left-Right Control Source</source>
        <translation>左右制御ソース</translation>
    </message>
    <message>
        <source>Left-Right Invert</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>AUX出力制御ソース</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>ディスアーム制御ソース</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>IMU無効化制御ソース</translation>
    </message>
    <message>
        <source>ESC Settings:</source>
        <translation>ESC設定：</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>温度制限開始</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>温度推定ゲイン</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>温度制限レート</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>ビープ音量</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>IMUサンプルレート</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>自動反転を有効化</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>自動反転遅延</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>加速度センサー軸</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>ジャイロを有効化</translation>
    </message>
    <message>
        <source>Autoset IMU axis</source>
        <translation>IMU軸を自動設定</translation>
    </message>
    <message>
        <source>Calibrate IMU</source>
        <translation>IMUを校正</translation>
    </message>
    <message>
        <source>Gryroscope Settings:</source>
        <translation>ジャイロ設定：</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>ジャイロ反転</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>ステアリング感度</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>ジャイロ軸</translation>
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
        <translation>PID I 制限</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>Set PID defaults</source>
        <translation>PIDを初期値に設定</translation>
    </message>
    <message>
        <source>The temperature at which the ESC will start reducing its current output</source>
        <translation>ESCが出力電流の低減を開始する温度</translation>
    </message>
    <message>
        <source>The gain setting used to estimate the driver tempereture - probably don&apos;t mess with this!</source>
        <translation>ドライバー温度の推定に使うゲイン設定です。通常は変更しないでください！</translation>
    </message>
    <message>
        <source>The rate at which the maximum current is reduced when over the max tempereture</source>
        <translation>最高温度を超えたときに最大電流を下げる割合</translation>
    </message>
    <message>
        <source>The volume of the ESC beeps</source>
        <translation>ESCのビープ音の音量</translation>
    </message>
    <message>
        <source>the sample rate of the IMU - probably don&apos;t mess with this!</source>
        <translation>IMUのサンプルレートです。通常は変更しないでください！</translation>
    </message>
    <message>
        <source>Enable / disable the automatic invert feature of the IMU</source>
        <translation>IMUの自動反転機能の有効/無効</translation>
    </message>
    <message>
        <source>the delay of the auto invert feature (1 = maximum, 0 = minimum)</source>
        <translation>自動反転機能の遅延（1 = 最大、0 = 最小）</translation>
    </message>
    <message>
        <source>the accelerometer axis to use to detect inversion</source>
        <translation>上下逆さまの検出に使う加速度センサーの軸</translation>
    </message>
    <message>
        <source>Enable / disable the gyro stabilisation controller</source>
        <translation>ジャイロ安定化制御の有効/無効</translation>
    </message>
    <message>
        <source>Auto-detect the axis to use for the IMU features</source>
        <translation>IMU機能に使う軸を自動検出します</translation>
    </message>
    <message>
        <source>Automatically calibrate the zero-offset for the gyroscope</source>
        <translation>ジャイロのゼロ点オフセットを自動校正します</translation>
    </message>
    <message>
        <source>Inverts the gyro reading - swap if your robot spins wildly out of control</source>
        <translation>ジャイロの読み取り値を反転します。ロボットが激しく回転して制御不能になる場合に切り替えてください</translation>
    </message>
    <message>
        <source>The turning sensitivity modifyer for the gyro</source>
        <translation>ジャイロの旋回感度の補正係数</translation>
    </message>
    <message>
        <source>The axis of the IMU to use for gyro readings</source>
        <translation>ジャイロの読み取りに使うIMUの軸</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - proportional gain</source>
        <translation>ジャイロ安定化制御 - 比例ゲイン</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral gain</source>
        <translation>ジャイロ安定化制御 - 積分ゲイン</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral windup limit (probably don&apos;t mess with!)</source>
        <translation>ジャイロ安定化制御 - 積分ワインドアップ制限（通常は変更しないでください！）</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - derivitive gain</source>
        <translation>ジャイロ安定化制御 - 微分ゲイン</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - set the PID gains to default values</source>
        <translation>ジャイロ安定化制御 - PIDゲインを初期値に設定します</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>不明（%1）</translation>
    </message>
    <message>
        <source>TorvanESC Dual V2</source>
        <translation>TorvanESC Dual V2</translation>
    </message>
    <message>
        <source>Only available in SBUS mode</source>
        <translation>SBUSモードでのみ使用できます</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1（白）</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2（黄）</translation>
    </message>
    <message>
        <source>Use an SBUS channel to arm/disarm the ESC</source>
        <translation>SBUSチャンネルでESCをアーム/ディスアームします</translation>
    </message>
    <message>
        <source>Output an SBUS channel as PPM on the yellow wire</source>
        <translation>SBUSチャンネルを黄色の信号線にPPMとして出力します</translation>
    </message>
    <message>
        <source>Use an SBUS channel to enable/disable the IMU features</source>
        <translation>SBUSチャンネルでIMU機能を有効/無効にします</translation>
    </message>
    <message>
        <source>SBUS </source>
        <translation>SBUS </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Choose the channel used for Forward-Backward</source>
        <translation>前後に使うチャンネルを選択します</translation>
    </message>
    <message>
        <source>Choose the channel used for Left-Right</source>
        <translation>左右に使うチャンネルを選択します</translation>
    </message>
    <message>
        <source>Motor A control Source</source>
        <translation>モーターA制御ソース</translation>
    </message>
    <message>
        <source>Motor A control Source Invert</source>
        <translation>モーターA制御ソース反転</translation>
    </message>
    <message>
        <source>Motor B control Source</source>
        <translation>モーターB制御ソース</translation>
    </message>
    <message>
        <source>Motor B control Source Invert</source>
        <translation>モーターB制御ソース反転</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorA</source>
        <translation>モーターAの操作に使うチャンネルを選択します</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorB</source>
        <translation>モーターBの操作に使うチャンネルを選択します</translation>
    </message>
    <message>
        <source>enable onboard mixing in order to use IMU functions</source>
        <translation>IMU機能を使うにはオンボードミキシングを有効にしてください</translation>
    </message>
    <message>
        <source>Adjust the sensitivity of the gyro turning</source>
        <translation>ジャイロによる旋回の感度を調整します</translation>
    </message>
    <message>
        <source>Set the axis of the gyroscope used for stabilisation</source>
        <translation>安定化に使うジャイロの軸を設定します</translation>
    </message>
    <message>
        <source>Set the Proportional constant of the PID controller</source>
        <translation>PIDコントローラーの比例定数を設定します</translation>
    </message>
    <message>
        <source>Set the Intergral constant of the PID controller</source>
        <translation>PIDコントローラーの積分定数を設定します</translation>
    </message>
    <message>
        <source>Set the Intergral windup limit of the PID controller</source>
        <translation>PIDコントローラーの積分ワインドアップ制限を設定します</translation>
    </message>
    <message>
        <source>Set the Derivative constant of the PID controller</source>
        <translation>PIDコントローラーの微分定数を設定します</translation>
    </message>
    <message>
        <source>Enable Gyroscope to use this option</source>
        <translation>このオプションを使うには「ジャイロを有効化」をオンにしてください</translation>
    </message>
    <message>
        <source>PPM (standard Servo)</source>
        <translation>PPM（標準サーボ）</translation>
    </message>
    <message>
        <source>SBUS inverted (FrSky)</source>
        <translation>SBUS 反転（FrSky）</translation>
    </message>
    <message>
        <source>SBUS normal (Futaba)</source>
        <translation>SBUS 非反転（Futaba）</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>%1に接続しました</translation>
    </message>
    <message>
        <source>ESC found on %1</source>
        <translation>%1でESCが見つかりました</translation>
    </message>
    <message>
        <source>Nothing found on %1</source>
        <translation>%1には何も見つかりません</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1への接続に失敗しました</translation>
    </message>
    <message>
        <source>ESC on %1 has incompatible firmware (version %2)</source>
        <translation>%1のESCのファームウェアは互換性がありません（バージョン %2）</translation>
    </message>
    <message>
        <source>Keyboard driving: arrows drive, Space stops</source>
        <translation>キーボード操縦：矢印キーで走行、スペースで停止</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>前進</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>後退</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右旋回</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左旋回</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1・%2</translation>
    </message>
    <message>
        <source>Keyboard driving: %1 at %2 %, Space stops</source>
        <translation>キーボード操縦：%1（%2%）、スペースで停止</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>%1から切断しました</translation>
    </message>
    <message>
        <source>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</source>
        <translation>%1のESCとの接続が失われました：アダプターが抜かれたか、電源が落ちました。ESCが戻ると、ツールは再接続します。</translation>
    </message>
    <message>
        <source>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</source>
        <translation>ESCを検索中に%1が消えました：アダプターが抜かれたか、電源が落ちました。</translation>
    </message>
    <message>
        <source>No ESC connected</source>
        <translation>ESC未接続</translation>
    </message>
    <message>
        <source>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</source>
        <translation>ESCが接続されていないため、何も送信されませんでした。ESCを接続してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Found the ESC again on %1: your changes are kept in the form, not yet written.</source>
        <translation>%1でESCが再び見つかりました：変更内容はフォームに残っていますが、まだ書き込まれていません。</translation>
    </message>
    <message>
        <source>The ESC and the form differ in: %1</source>
        <translation>ESCとフォームで異なる項目：%1</translation>
    </message>
    <message>
        <source>The ESC changed %1; the form shows its new values</source>
        <translation>ESCが%1を変更したため、フォームに新しい値を表示しています</translation>
    </message>
    <message>
        <source>, but keeps your unsaved changes to %1</source>
        <translation>（ただし、%1への未保存の変更は保持しています）</translation>
    </message>
    <message>
        <source>, replacing your unsaved changes to %1</source>
        <translation>（%1への未保存の変更は置き換えられました）</translation>
    </message>
    <message>
        <source>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</source>
        <translation>ESCは%1を%2と報告しましたが、フォームではこの値を表示できません。変更するまで、ESCから送られた値のまま保持します。</translation>
    </message>
    <message>
        <source>Changes reverted: the form shows the ESC&apos;s settings.</source>
        <translation>変更を元に戻しました：フォームにはESCの設定が表示されています。</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>ESCと比較</translation>
    </message>
    <message>
        <source>The form holds the ESC&apos;s settings: nothing is changed.</source>
        <translation>フォームの内容はESCの設定と同じです：変更はありません。</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for forwards-backwards control:</source>
        <translation>前後操作に使うPPMチャンネルを選択してください：</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for left-right control:</source>
        <translation>左右操作に使うPPMチャンネルを選択してください：</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor A control:</source>
        <translation>モーターAの操作に使うPPMチャンネルを選択してください：</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor B control:</source>
        <translation>モーターBの操作に使うPPMチャンネルを選択してください：</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for forwards-backwards control:</source>
        <translation>前後操作に使うSBUSチャンネルを選択してください：</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for left-right control:</source>
        <translation>左右操作に使うSBUSチャンネルを選択してください：</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor A control:</source>
        <translation>モーターAの操作に使うSBUSチャンネルを選択してください：</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor B control:</source>
        <translation>モーターBの操作に使うSBUSチャンネルを選択してください：</translation>
    </message>
    <message>
        <source>Forward/Back</source>
        <translation>前後</translation>
    </message>
    <message>
        <source>Motor A</source>
        <translation>モーターA</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>左右</translation>
    </message>
    <message>
        <source>Motor B</source>
        <translation>モーターB</translation>
    </message>
    <message>
        <source>Aux output</source>
        <translation>AUX出力</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>ディスアーム</translation>
    </message>
    <message>
        <source>IMU disable</source>
        <translation>IMU無効化</translation>
    </message>
    <message>
        <source>Setup Wizard — Receiver (1 of 3)</source>
        <translation>設定ウィザード — 受信機（1/3）</translation>
    </message>
    <message>
        <source>Setup Wizard — Motors (2 of 3)</source>
        <translation>設定ウィザード — モーター（2/3）</translation>
    </message>
    <message>
        <source>Setup Wizard — IMU (3 of 3)</source>
        <translation>設定ウィザード — IMU（3/3）</translation>
    </message>
    <message>
        <source>Welcome to the Torvan Dual esc setup wizard!

This wizard will guide you through setting up your ESC.</source>
        <translation>Torvan Dual ESC 設定ウィザードへようこそ！

このウィザードでは、ESCの設定を順番にご案内します。</translation>
    </message>
    <message>
        <source>Would you like to configfure the reciever (RX) settings?</source>
        <translation>受信機（RX）の設定を行いますか？</translation>
    </message>
    <message>
        <source>Would you like to configfure the motors?</source>
        <translation>モーターの設定を行いますか？</translation>
    </message>
    <message>
        <source>Would you like to configfure any IMU functions?</source>
        <translation>IMU機能の設定を行いますか？</translation>
    </message>
    <message>
        <source>Setup wizard cancelled.

Put back the settings from before the wizard?</source>
        <translation>設定ウィザードをキャンセルしました。

ウィザード開始前の設定に戻しますか？</translation>
    </message>
    <message>
        <source>The wizard has written some of its changes to the ESC: they are written back as they were.</source>
        <translation>ウィザードは変更の一部をESCに書き込んでいます：元の設定をESCに書き戻します。</translation>
    </message>
    <message>
        <source>The wizard&apos;s changes are only in the form: they are undone.</source>
        <translation>ウィザードの変更はフォーム上のみです：変更を取り消します。</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Keep the changes</source>
        <translation>変更を保持</translation>
    </message>
    <message>
        <source>Setup wizard cancelled: the settings from before it are written back.</source>
        <translation>設定ウィザードをキャンセルしました：開始前の設定を書き戻しました。</translation>
    </message>
    <message>
        <source>Setup wizard: no setting changed.</source>
        <translation>設定ウィザード：設定の変更はありません。</translation>
    </message>
    <message>
        <source>Setup wizard changed %1</source>
        <translation>設定ウィザードが%1を変更しました</translation>
    </message>
    <message>
        <source>Setup wizard is complete!</source>
        <translation>設定ウィザードが完了しました！</translation>
    </message>
    <message>
        <source>No setting changed.</source>
        <translation>設定の変更はありません。</translation>
    </message>
    <message>
        <source>Changed on the ESC:</source>
        <translation>ESCで変更された項目：</translation>
    </message>
    <message>
        <source>Channel %1 is already used for %2. Use it for %3 too?</source>
        <translation>チャンネル%1はすでに「%2」に使われています。「%3」にも使いますか？</translation>
    </message>
    <message>
        <source>Choose again</source>
        <translation>選び直す</translation>
    </message>
    <message>
        <source>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</source>
        <translation>SBUSチャンネルでIMU機能を無効にできるようにしますか？

（SBUSチャンネルを使って、IMU機能を遠隔で無効にできます）</translation>
    </message>
    <message>
        <source>Select the SBUS channel to remotely disable IMU functions:</source>
        <translation>IMU機能を遠隔で無効にするSBUSチャンネルを選択してください：</translation>
    </message>
    <message>
        <source>Would you like to Use the built-in signal mixing?

(Note: built in mixing is required if you want to use the IMU functions later)</source>
        <translation>内蔵の信号ミキシングを使用しますか？

（注意：後でIMU機能を使う場合は、内蔵ミキシングが必要です）</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS Aux-output function?

(one SBUS channel can be chosen to output on the yellow wire
to control a PPM device e.g. servo or brushless ESC)</source>
        <translation>SBUSのAUX出力機能を使用しますか？

（SBUSチャンネルを1つ選んで黄色の信号線に出力し、
サーボやブラシレスESCなどのPPM機器を制御できます）</translation>
    </message>
    <message>
        <source>Select the SBUS channel to output on the yellow wire</source>
        <translation>黄色の信号線に出力するSBUSチャンネルを選択してください：</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</source>
        <translation>SBUSのディスアーム機能を使用しますか？

（SBUSチャンネルを使って、駆動系とAUX機器を遠隔でアーム/ディスアームできます）</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for arming / disarming:</source>
        <translation>アーム/ディスアームに使うSBUSチャンネルを選択してください：</translation>
    </message>
    <message>
        <source>What signal type are you using?</source>
        <translation>どの信号方式を使用していますか？</translation>
    </message>
    <message>
        <source>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</source>
        <translation>まず、ロボットを台の上に載せてください（車輪が地面に触れないように）。安定していることを確認してください。</translation>
    </message>
    <message>
        <source>What current limit would you like to use for your motors?
<byte value="xd"/>Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S)!</source>
        <translation>モーターの電流制限をいくつにしますか？
モーターに適した制限値を必ず確認してください（特に定格を超える電圧（4S超）で使う場合）！</translation>
    </message>
    <message>
        <source>Spin the wheels</source>
        <translation>車輪を回す</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</source>
        <translation>注意：これからロボットの車輪が回転します。両方の車輪が前進方向に回るはずです。よく見ていてください...</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards. 
<byte value="xd"/> please watch it closely...</source>
        <translation>注意：これからロボットが右旋回を試みます。右モーターは後退方向、左モーターは前進方向に回るはずです。
よく見ていてください...</translation>
    </message>
    <message>
        <source>The wheels start to spin in a moment…</source>
        <translation>まもなく車輪が回り始めます…</translation>
    </message>
    <message>
        <source>Did both motors spin forwards?</source>
        <translation>両方のモーターが前進方向に回りましたか？</translation>
    </message>
    <message>
        <source>tick the motors that need to be inverted</source>
        <translation>反転が必要なモーターにチェックを入れてください</translation>
    </message>
    <message>
        <source>Did the robot try to turn right (Right motor went backward, left motor went forward)?</source>
        <translation>ロボットは右旋回しようとしましたか（右モーターが後退、左モーターが前進）？</translation>
    </message>
    <message>
        <source>Swap left and right</source>
        <translation>左右を入れ替える</translation>
    </message>
    <message>
        <source>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</source>
        <translation>左右を入れ替えました：「左右入れ替え」がオンになり、左側は右のチャンネル、右側は左のチャンネルで駆動されます。</translation>
    </message>
    <message>
        <source>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</source>
        <translation>左右を元に戻しました：「左右入れ替え」はオフです。</translation>
    </message>
    <message>
        <source>Ready to try again...</source>
        <translation>再試行の準備ができました...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</source>
        <translation>IMUを使うには、ESCをロボット内部にしっかり固定する必要があります（結束バンドやクランプなどで）。

この校正を始める前に、ESCを最終的な取り付け位置に固定してください。

続行しますか？</translation>
    </message>
    <message>
        <source>Mixing is currently disabled, IMU settings will have no effect!</source>
        <translation>ミキシングが現在無効になっているため、IMUの設定は効果がありません！</translation>
    </message>
    <message>
        <source>The ESC will automatically calibrate its IMU. 

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</source>
        <translation>ESCがIMUを自動校正します。

まず、ロボットを台の上に載せてください（車輪が地面に触れないように）。安定していることを確認してください。

ロボットは正しい向き（上下逆さまでない状態）にしてください。</translation>
    </message>
    <message>
        <source>Waiting for the ESC to detect its IMU axes…</source>
        <translation>ESCがIMUの軸を検出するのを待っています…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate IMU axis. Wizard will now exit...</source>
        <translation>エラー：IMU軸を自動校正できません。ウィザードを終了します...</translation>
    </message>
    <message>
        <source>Waiting for the ESC to calibrate its IMU…</source>
        <translation>ESCがIMUを校正するのを待っています…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...</source>
        <translation>エラー：ジャイロのオフセットを自動校正できません。ウィザードを終了します...</translation>
    </message>
    <message>
        <source>Would you like to use the auto invert?

(The esc will detect if the robot is upside down and automatically reverse the controls)</source>
        <translation>自動反転を使用しますか？

（ESCがロボットの上下逆さまを検出し、自動的に操作を反転します）</translation>
    </message>
    <message>
        <source>Would you like to use the gyroscope?

(the ESC will use data from the IMU to automatically adjust the speed of left &amp; right motors

this can significantly improve drivability)</source>
        <translation>ジャイロを使用しますか？

（ESCがIMUのデータを使って、左右のモーターの速度を自動的に調整します。

これにより操縦性が大幅に向上します。）</translation>
    </message>
    <message>
        <source>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</source>
        <translation>ジャイロのPIDパラメーターを初期値に設定しますか？

（ジャイロ安定化はPIDアルゴリズムを使用します。わからない場合は「はい」をクリックしてください）</translation>
    </message>
    <message>
        <source>Waiting for the ESC to set its gyro PID defaults…</source>
        <translation>ESCがジャイロのPID初期値を設定するのを待っています…</translation>
    </message>
    <message>
        <source>ERROR unable set gyro PID defaults. 

Recommend resetting these manually!

Wizard will now exit...</source>
        <translation>エラー：ジャイロのPID初期値を設定できません。

手動でリセットすることをお勧めします！

ウィザードを終了します...</translation>
    </message>
    <message>
        <source>Testing %1</source>
        <translation>%1をテスト中</translation>
    </message>
    <message>
        <source>Searching for device on %1</source>
        <translation>%1でデバイスを検索中</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>%1を開けませんでした</translation>
    </message>
    <message>
        <source>Searching %1 (%2 of %3)…</source>
        <translation>%1を検索中（%2/%3）…</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>ESCが応答しませんでした。ESCの電源が入っていること、ポートがESCのものであることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Writing settings… attempt %1 of %2</source>
        <translation>設定を書き込み中… 試行 %1/%2</translation>
    </message>
    <message>
        <source>Write settings: the ESC did not acknowledge; the settings are not saved.</source>
        <translation>設定の書き込み：ESCが応答しなかったため、設定は保存されていません。</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>設定の書き込み</translation>
    </message>
    <message>
        <source>ERROR settings write failed...</source>
        <translation>エラー：設定の書き込みに失敗しました。</translation>
    </message>
    <message>
        <source>The ESC acknowledged the last write late: those settings are saved.</source>
        <translation>ESCは最後の書き込みに遅れて応答しました：その設定は保存されています。</translation>
    </message>
    <message>
        <source>Unsaved settings before connecting</source>
        <translation>接続前の未保存の設定</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them before connecting?</source>
        <translation>未保存の設定があります。接続する前に保存しますか？</translation>
    </message>
    <message>
        <source>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</source>
        <translation>未保存の設定があります。ウィザードはフォーム全体をESCに書き込みます：先に変更を保存しますか、それとも破棄しますか？</translation>
    </message>
    <message>
        <source>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</source>
        <translation>ESCを工場出荷時の設定に戻しますか？ESC上の現在の設定は置き換えられます。</translation>
    </message>
    <message>
        <source>Your unsaved changes will be discarded too.</source>
        <translation>未保存の変更も破棄されます。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Waiting for the ESC to restore its defaults…</source>
        <translation>ESCが初期設定に戻すのを待っています…</translation>
    </message>
    <message>
        <source>Place the robot on a flat, level surface and keep it still, then press Calibrate.</source>
        <translation>ロボットを平らで水平な面に置いて静止させ、「校正」を押してください。</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Unsaved settings</source>
        <translation>未保存の設定</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them now?</source>
        <translation>未保存の設定があります。今すぐ保存しますか？</translation>
    </message>
    <message>
        <source>the ESC did not acknowledge the command; nothing was changed.</source>
        <translation>ESCがコマンドに応答しませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>ESCが「%1」に応答しませんでした：何も変更されていません。
ESCの電源が入っていること、ポートがESCのものであることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Reading the ESC&apos;s settings…</source>
        <translation>ESCの設定を読み込み中…</translation>
    </message>
    <message>
        <source>The ESC did not send its settings back after the command: the form keeps what it had.</source>
        <translation>コマンドの実行後、ESCが設定を返しませんでした：フォームは以前の内容のままです。</translation>
    </message>
    <message>
        <source>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</source>
        <translation>ESCは「%1」に応答しましたが設定を返さなかったため、フォームには以前の設定が表示されたままです。
ESCの現在の設定を読み込むには、再接続してください。</translation>
    </message>
</context>
<context>
    <name>PortOpenAdvice</name>
    <message>
        <source>it belongs to the group &quot;root&quot;</source>
        <translation>ポートはグループ「root」に属しています</translation>
    </message>
    <message>
        <source>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</source>
        <translation>このユーザーは%1を使用できず、グループに参加しても解決しません：%2。管理者にアクセス権を依頼するか、ポートをグループ%3に割り当てるudevルールを追加してください（ユーザーがそのグループに属している必要があります）。例えば /etc/udev/rules.d/50-serial-port.rules に SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; という行を追加し、アダプターを抜いてから再度差し込んでください。</translation>
    </message>
    <message>
        <source>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</source>
        <translation>別のプログラム（モデムマネージャーや点字ディスプレイドライバーなど）が%1を開いています：そのプログラムを閉じるかサービスを停止してから、再接続してください。</translation>
    </message>
    <message>
        <source>%1 is held by process %2: close that program, then connect again.</source>
        <translation>%1はプロセス%2が使用中です：そのプログラムを閉じてから、再接続してください。</translation>
    </message>
    <message>
        <source>Reason: %1. </source>
        <translation>理由：%1。 </translation>
    </message>
    <message>
        <source>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</source>
        <translation>このユーザーは%2を所有するグループ「%1」に属していますが、現在のログインはグループに追加される前に開始されています：いったんログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <source>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>このユーザーは%2を使用できません：ポートを所有するグループ「%1」にユーザーを追加し（sudo usermod -aG %1 $USER）、ログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <source>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</source>
        <translation>ポートが見つかりません：ケーブルを確認してから、%1。Debian や Ubuntu では、点字ディスプレイドライバー brltty がUSBシリアルアダプターを占有してポートを削除することがよくあります：brltty を削除する（sudo apt remove brltty）か、その udev ルールを無効にしてから、アダプターを差し直してください。</translation>
    </message>
    <message>
        <source>press Refresh</source>
        <translation>「更新」を押してください</translation>
    </message>
    <message>
        <source>The port is already open in this program.</source>
        <translation>このポートはすでにこのプログラムで開かれています。</translation>
    </message>
    <message>
        <source>Unplug the adapter, plug it in again and press Refresh.</source>
        <translation>アダプターを抜いて差し直し、「更新」を押してください。</translation>
    </message>
    <message>
        <source>its permissions (%1) give its group no access</source>
        <translation>ポートのパーミッション（%1）ではグループにアクセス権がありません</translation>
    </message>
    <message>
        <source>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</source>
        <translation>別のプログラムが%1を開いています。Windows では、1つのポートを同時に使えるプログラムは1つだけです。最も可能性が高いのは、別の設定ツール、シリアルターミナル、3Dプリンターのホストソフト、または二重に起動したこのツールです：そのプログラムを閉じてから、再接続してください。</translation>
    </message>
    <message>
        <source>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</source>
        <translation>ポートがありません：アダプターが接続されていないか、ドライバーがありません。アダプターはデバイス マネージャーの「ポート (COM と LPT)」に表示されるはずです。不明なデバイスとして表示される場合は、そのチップ（CP210x、CH340 または FTDI）用のドライバーをチップメーカーのサイトからインストールしてください。ケーブルを確認してから、%1。</translation>
    </message>
</context>
<context>
    <name>SettingsFields</name>
    <message>
        <source>Enable Mixing</source>
        <translation>ミキシング有効</translation>
    </message>
    <message>
        <source>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</source>
        <translation>ESCが2つの操作チャンネルを自らミキシングします：チャンネル1が前後の指令、チャンネル2が左右の指令になります。ミキシングがオフの場合、チャンネル1がモーターA、チャンネル2がモーターBを駆動します。自動反転、ジャイロ、「左右入れ替え」には「ミキシング有効」が必要です。</translation>
    </message>
    <message>
        <source>EnableButton</source>
        <translation>EnableButton</translation>
    </message>
    <message>
        <source>A flag the window offers no control for. The tool returns it to the ESC unchanged.</source>
        <translation>ウィンドウに操作部品がないフラグです。ツールは値を変更せずにESCへ返します。</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>ジャイロを有効化</translation>
    </message>
    <message>
        <source>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</source>
        <translation>ジャイロ安定化制御のオン/オフを切り替えます。「ミキシング有効」が必要です。その下のジャイロ設定は、オンのときのみ変更できます。</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>自動反転を有効化</translation>
    </message>
    <message>
        <source>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-invert delay set it up.</source>
        <translation>ロボットが上下逆さまになったことをESCが検出し、操作を反転します。「ミキシング有効」が必要です。「加速度センサー軸」と「自動反転遅延」で設定します。</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>受信モード：</translation>
    </message>
    <message>
        <source>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</source>
        <translation>ESCに接続された受信機のプロトコルです。PPMは白と黄色の信号線で2チャンネルを使用します。SBUSモードは白の信号線で最大16チャンネルを使用し、信号は反転または非反転です。制御ソースのリストには、選択したプロトコルのチャンネルが表示されます。</translation>
    </message>
    <message>
        <source>Left-Right Control Source (SBUS)</source>
        <translation>左右制御ソース（SBUS）</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>操作チャンネル2となるSBUSチャンネルです：「ミキシング有効」がオンなら左右の指令、オフならモーターBになります。SBUSモード専用です。PPMモードでは別に選択します。</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (SBUS)</source>
        <translation>前後制御ソース（SBUS）</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>操作チャンネル1となるSBUSチャンネルです：「ミキシング有効」がオンなら前後の指令、オフならモーターAになります。SBUSモード専用です。PPMモードでは別に選択します。</translation>
    </message>
    <message>
        <source>Left-Right Control Source (PPM)</source>
        <translation>左右制御ソース（PPM）</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>操作チャンネル2となるPPM入力です：白の信号線のPPM 1、または黄色の信号線のPPM 2。「ミキシング有効」がオンなら左右の指令、オフならモーターBになります。PPMモード専用です。SBUSモードでは別に選択します。</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (PPM)</source>
        <translation>前後制御ソース（PPM）</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>操作チャンネル1となるPPM入力です：白の信号線のPPM 1、または黄色の信号線のPPM 2。「ミキシング有効」がオンなら前後の指令、オフならモーターAになります。PPMモード専用です。SBUSモードでは別に選択します。</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</source>
        <translation>操作チャンネル2を反転します：「ミキシング有効」がオンなら左右の指令、オフならモーターBです。</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>前後反転</translation>
    </message>
    <message>
        <source>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</source>
        <translation>操作チャンネル1を反転します：「ミキシング有効」がオンなら前後の指令、オフならモーターAです。</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>AUX出力制御ソース</translation>
    </message>
    <message>
        <source>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</source>
        <translation>ESCが黄色の信号線にPPMとして出力するSBUSチャンネルです（サーボ用など）。SBUSモード専用です。「無効」にすると出力はオフになります。</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>ディスアーム制御ソース</translation>
    </message>
    <message>
        <source>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</source>
        <translation>ESCをアーム/ディスアームするSBUSチャンネルです。SBUSモード専用です。「無効」にすると、ディスアームに使うチャンネルはなくなります。</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>IMU無効化制御ソース</translation>
    </message>
    <message>
        <source>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</source>
        <translation>IMU機能（自動反転とジャイロ）のオン/オフを切り替えるSBUSチャンネルです。SBUSモード専用です。「無効」にすると、切り替えに使うチャンネルはなくなります。</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>加速度センサー軸</translation>
    </message>
    <message>
        <source>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU axis lets the ESC find it.</source>
        <translation>自動反転のために、ESCがロボットの上下逆さまを検出する加速度センサーの軸（0、1、2のいずれか）です。「IMU軸を自動設定」を使うとESCが自動で見つけます。</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>ジャイロ軸</translation>
    </message>
    <message>
        <source>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU axis lets the ESC find it. Needs the gyro on.</source>
        <translation>安定化制御がジャイロの読み取り値を使うIMUの軸（0、1、2のいずれか）です。「IMU軸を自動設定」を使うとESCが自動で見つけます。ジャイロがオンである必要があります。</translation>
    </message>
    <message>
        <source>Opaque16</source>
        <translation>Opaque16</translation>
    </message>
    <message>
        <source>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</source>
        <translation>ツールが意味を把握していない1バイトです。値を変更せずにESCへ返します。</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>ジャイロ反転</translation>
    </message>
    <message>
        <source>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</source>
        <translation>ジャイロの読み取り値を反転します。ジャイロがオンのときにロボットが回転して制御不能になる場合に変更してください。ジャイロがオンである必要があります。</translation>
    </message>
    <message>
        <source>Opaque18</source>
        <translation>Opaque18</translation>
    </message>
    <message>
        <source>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</source>
        <translation>ツールが意味を把握していない4バイトです。値を変更せずにESCへ返します。</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>自動反転遅延</translation>
    </message>
    <message>
        <source>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable auto-invert on.</source>
        <translation>自動反転の遅延です：1が最長、最小値が最短です。「自動反転を有効化」がオンのときのみ使用されます。</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>PID K</translation>
    </message>
    <message>
        <source>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>ジャイロ安定化制御の比例ゲインです。ジャイロがオンである必要があります。「PIDを初期値に設定」でESC自身のゲインに戻ります。</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>PID I</translation>
    </message>
    <message>
        <source>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>ジャイロ安定化制御の積分ゲインです。「PID I 制限」で積分のワインドアップを制限します。ジャイロがオンである必要があります。「PIDを初期値に設定」でESC自身のゲインに戻ります。</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>ジャイロ安定化制御の微分ゲインです。ジャイロがオンである必要があります。「PIDを初期値に設定」でESC自身のゲインに戻ります。</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>PID I 制限</translation>
    </message>
    <message>
        <source>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>ジャイロ安定化制御の積分ワインドアップ制限です。ジャイロがオンである必要があります。「初期設定に戻す」でESC自身の値に戻ります。</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>モーターA電流</translation>
    </message>
    <message>
        <source>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>モーターAの電流制限です。「初期設定に戻す」でESC自身の値に戻ります。</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>モーターB電流</translation>
    </message>
    <message>
        <source>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>モーターBの電流制限です。「初期設定に戻す」でESC自身の値に戻ります。</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>温度制限開始</translation>
    </message>
    <message>
        <source>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</source>
        <translation>ESCが出力電流の低減を開始する温度です。この温度を超えると、「温度制限レート」で最大電流の下がる速さが決まります。</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>温度制限レート</translation>
    </message>
    <message>
        <source>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</source>
        <translation>「温度制限開始」の温度を超えたときに、ESCが最大電流を下げる割合です。</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>温度推定ゲイン</translation>
    </message>
    <message>
        <source>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>ESCがドライバーの温度を推定するために使うゲインです。理由がない限り変更しないでください。「初期設定に戻す」でESC自身の値に戻ります。</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>ビープ音量</translation>
    </message>
    <message>
        <source>The volume of the ESC&apos;s beeps.</source>
        <translation>ESCのビープ音の音量です。</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>不感帯</translation>
    </message>
    <message>
        <source>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</source>
        <translation>操作チャンネルの不感帯の幅です：チャンネルが中立位置からどれだけ動くとESCが反応するかを決めます。</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>ステアリング感度</translation>
    </message>
    <message>
        <source>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</source>
        <translation>ジャイロ安定化制御の旋回感度の補正係数です。ジャイロがオンである必要があります。</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>モーターA反転</translation>
    </message>
    <message>
        <source>Reverses the direction of motor A, for a motor that turns the wrong way.</source>
        <translation>モーターAの回転方向を反転します。逆方向に回るモーターに使います。</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>モーターB反転</translation>
    </message>
    <message>
        <source>Reverses the direction of motor B, for a motor that turns the wrong way.</source>
        <translation>モーターBの回転方向を反転します。逆方向に回るモーターに使います。</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>左右入れ替え</translation>
    </message>
    <message>
        <source>Swaps which channels drive the left and the right side. Needs Enable Mixing.</source>
        <translation>左側と右側を駆動するチャンネルを入れ替えます。「ミキシング有効」が必要です。</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>IMUサンプルレート</translation>
    </message>
    <message>
        <source>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>ESCのIMUのサンプルレートです。理由がない限り変更しないでください。「初期設定に戻す」でESC自身の値に戻ります。</translation>
    </message>
    <message>
        <source>Opaque71</source>
        <translation>Opaque71</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>ESC種別：</translation>
    </message>
    <message>
        <source>The model and record format of the connected ESC, as it reports them. The tool works only with type 2, shown as TorvanESC Dual V2; it never changes this byte.</source>
        <translation>接続中のESCが報告する機種とレコード形式です。このツールはタイプ2（TorvanESC Dual V2と表示）にのみ対応しており、このバイトを変更することはありません。</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>FWバージョン：</translation>
    </message>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM（標準サーボ）</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS 反転（FrSky）</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS 非反転（Futaba）</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1（白）</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2（黄）</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>オンまたはオフ</translation>
    </message>
    <message>
        <source>SBUS 1 to SBUS 16, Disable</source>
        <translation>SBUS 1～SBUS 16、無効</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>、ステップ %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1（リストにありません）</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the number %1</source>
        <translation>数値 %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>テキスト「%1」</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>配列</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>値なし</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>%1行目、%2列目</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</source>
        <translation>「%1」は1 MiBを超えており、設定ファイルとしては大きすぎます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid JSON: %2 at %3.</source>
        <translation>「%1」は有効なJSONではありません：%2（%3）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</source>
        <translation>「%1」はTorvanESCの設定ファイルではありません：オブジェクトではなく配列が含まれています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</source>
        <translation>「%1」はTorvanESCの設定ファイルではありません：「%2」がありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>「%1」はTorvanESCの設定ファイルではありません：形式が「%3」ではなく「%2」です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</source>
        <translation>「%1」に有効な「%2」がありません：1以上の整数である必要がありますが、%3です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</source>
        <translation>「%1」は設定ファイル形式のバージョン%2で、このツールが読み込めるバージョン%3より新しいものです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</source>
        <translation>「%1」に不明な項目「%2」が含まれています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</source>
        <translation>「%1」には「%2」オブジェクトがないため、何も設定されません。</translation>
    </message>
    <message>
        <source>text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>0～255の整数</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</source>
        <translation>「%1」では、「%2」はレコードの%3バイトを16進数で表したものである必要があります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</source>
        <translation>「%1」に不明なフィールド「%2」があります。フィールド名は大文字と小文字が区別されます：「%3」のことですか？</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;.</source>
        <translation>「%1」に不明なフィールド「%2」があります。</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true または false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</source>
        <translation>リスト内のインデックス、または {&quot;value&quot;: インデックス, &quot;text&quot;: 項目}</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</source>
        <translation>「%1」では、%2が%3ですが、これはリストにありません：%4「%5」～%6「%7」。</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</source>
        <translation>「%1」では、%2が%3で、これはリストでは「%5」ではなく「%4」です。</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</source>
        <translation>「%1」では、%2が%3で、フィールドが保持できる範囲（%4～%5）の外です。</translation>
    </message>
    <message>
        <source>the form&apos;s range</source>
        <translation>フォームの範囲</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>その範囲</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</source>
        <translation>「%1」では、%2が%3で、%4（%5～%6）の外です。</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 must be %3, not %4.</source>
        <translation>「%1」では、%2は%4ではなく%3である必要があります。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2.</source>
        <translation>設定を「%1」に保存できません：%2。</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>パイプ、デバイス、またはソケット</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a regular file.</source>
        <translation>「%1」を読み込めません：通常のファイルではなく%2です。</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>「%1」を読み込めません：%2。</translation>
    </message>
</context>
<context>
    <name>SettingsHelpPane</name>
    <message>
        <source>Point at a setting, or move to it with Tab, to see what it does.</source>
        <translation>設定項目にマウスを合わせるか、Tabキーで移動すると、その説明が表示されます。</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;選択肢：%3 · ESCの値：%4 · 接続時の値：%5</translation>
    </message>
</context>
<context>
    <name>SettingsLoadDialog</name>
    <message>
        <source>Load Settings from File</source>
        <translation>ファイルから設定を読み込む</translation>
    </message>
    <message>
        <source>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write settings to ESC&quot;.</source>
        <translation>「%1」の以下の設定はフォームと異なります。チェックした項目が編集として適用されます。「ESCに設定を書き込む」を押すまで、ESCには何も書き込まれません。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>ファイル内</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>ESCと比較</translation>
    </message>
    <message>
        <source>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</source>
        <translation>フォームの以下の設定はESCの値と異なります。ESCの値に戻す項目にチェックを入れてください。それ以外はそのまま残り、まだ書き込まれません。</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Revert Ticked</source>
        <translation>チェック項目を戻す</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
</context>
</TS>
