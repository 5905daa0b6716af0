<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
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
        <translation>ESC의 값으로 되돌리기</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>ESC settings write OK...</source>
        <translation>ESC 설정 쓰기 완료...</translation>
    </message>
    <message>
        <source>Gyro PID settings returned to defaults.</source>
        <translation>자이로 PID 설정이 기본값으로 복원되었습니다.</translation>
    </message>
    <message>
        <source>Gyro offsets calibrated...</source>
        <translation>자이로 오프셋 보정 완료...</translation>
    </message>
    <message>
        <source>IMU axis auto-detect complete...</source>
        <translation>IMU 축 자동 감지 완료...</translation>
    </message>
    <message>
        <source>Gyro tracker reset...</source>
        <translation>자이로 트래커 초기화됨...</translation>
    </message>
    <message>
        <source>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</source>
        <translation>ESC를 찾은 것 같지만 펌웨어(버전: %1)가 이 버전의 컴패니언 도구와 호환되지 않는 것 같습니다. 문제가 계속되면 다른 버전의 컴패니언 도구를 사용해 보세요...</translation>
    </message>
    <message>
        <source>Device manager start...</source>
        <translation>장치 관리자 시작...</translation>
    </message>
    <message>
        <source>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</source>
        <translation>%1의 응답이 너무 늦었습니다: 검색이 이 포트를 포기한 지 %2초 후에 ESC 설정이 도착하여 반영되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DiagramCaptions</name>
    <message>
        <source>Receiver</source>
        <translation>수신기</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (white)</source>
        <translation>PPM 1 (흰색)</translation>
    </message>
    <message>
        <source>PPM 2 (yellow)</source>
        <translation>PPM 2 (노란색)</translation>
    </message>
    <message>
        <source>Aux out (PPM)</source>
        <translation>AUX 출력 (PPM)</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>서보</translation>
    </message>
</context>
<context>
    <name>Dialog_motorInversion</name>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>FileMenus</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Save Settings to File…</source>
        <translation>설정을 파일로 저장…</translation>
    </message>
    <message>
        <source>Load Settings from File…</source>
        <translation>파일에서 설정 불러오기…</translation>
    </message>
    <message>
        <source>Save Console Log…</source>
        <translation>콘솔 로그 저장…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Save Settings to File</source>
        <translation>설정을 파일로 저장</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>설정을 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Load Settings from File</source>
        <translation>파일에서 설정 불러오기</translation>
    </message>
    <message>
        <source>Settings not loaded: %1</source>
        <translation>설정을 불러오지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</source>
        <translation>&quot;%1&quot;의 설정이 양식과 같아 아무것도 변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>설정 1개</translation>
    </message>
    <message>
        <source>Applied %1 from %2, not yet written to the ESC</source>
        <translation>%2에서 %1 적용함 (아직 ESC에 쓰지 않음)</translation>
    </message>
    <message>
        <source>Save Console Log</source>
        <translation>콘솔 로그 저장</translation>
    </message>
    <message>
        <source>Cannot save the console log to &quot;%1&quot;: %2.</source>
        <translation>콘솔 로그를 &quot;%1&quot;에 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>%1
버전 %2, Qt %3에서 실행 중.

TorvanESC 듀얼 모터 컨트롤러용 컴패니언 도구입니다: ESC 설정을 읽고, 편집하고, 파일로 저장하고, ESC에 씁니다.

GNU 일반 공중 사용 허가서(GNU General Public License) 버전 3 또는 (선택에 따라) 그 이후 버전(GPL-3.0-or-later)으로 배포됩니다. 어떠한 보증도 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>Language: English, as written in the program</source>
        <translation>언어: 영어 (프로그램 원문)</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>언어: %1</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>설정 파일 (*.json);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>텍스트 파일 (*.txt);;모든 파일 (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>설정 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (표준 서보)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS 반전 (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS 일반 (Futaba)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Write Settings to ESC</source>
        <translation>ESC에 설정 쓰기</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>모든 변경 되돌리기</translation>
    </message>
    <message>
        <source>Compare with ESC…</source>
        <translation>ESC와 비교…</translation>
    </message>
    <message>
        <source>TorvanESC Companion Tool V0.2.0</source>
        <translation>TorvanESC Companion Tool V0.2.0</translation>
    </message>
    <message>
        <source>Enable Keyboard Control</source>
        <translation>키보드 조종 사용</translation>
    </message>
    <message>
        <source>Control speed (%)</source>
        <translation>조종 속도 (%)</translation>
    </message>
    <message>
        <source>Write settings to ESC</source>
        <translation>ESC에 설정 쓰기</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>설정 마법사</translation>
    </message>
    <message>
        <source>Drive the robot with the arrow keys while this window has focus</source>
        <translation>이 창에 포커스가 있을 때 화살표 키로 로봇을 조종합니다</translation>
    </message>
    <message>
        <source>How fast the arrow keys drive, in percent of full speed</source>
        <translation>화살표 키로 조종할 때의 속도 (최고 속도 대비 백분율)</translation>
    </message>
    <message>
        <source>Write the settings in the form to the ESC and wait for it to take them</source>
        <translation>양식의 설정을 ESC에 쓰고 ESC가 적용할 때까지 기다립니다</translation>
    </message>
    <message>
        <source>Ask the ESC to restore its own default settings</source>
        <translation>ESC에 자체 기본 설정을 복원하도록 요청합니다</translation>
    </message>
    <message>
        <source>Set up the receiver, the motors and the IMU step by step</source>
        <translation>수신기, 모터, IMU를 단계별로 설정합니다</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>자동 연결</translation>
    </message>
    <message>
        <source>Manual Connect</source>
        <translation>수동 연결</translation>
    </message>
    <message>
        <source>⟳</source>
        <translation>⟳</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Plug in the ESC and press Auto Connect</source>
        <translation>ESC를 연결하고 자동 연결을 누르세요</translation>
    </message>
    <message>
        <source>Search every serial port for the ESC and connect to it</source>
        <translation>모든 시리얼 포트에서 ESC를 찾아 연결합니다</translation>
    </message>
    <message>
        <source>Connect to the ESC on the port chosen in the list</source>
        <translation>목록에서 선택한 포트의 ESC에 연결합니다</translation>
    </message>
    <message>
        <source>The serial port for Manual Connect</source>
        <translation>수동 연결에 사용할 시리얼 포트</translation>
    </message>
    <message>
        <source>Refresh the list of serial ports</source>
        <translation>시리얼 포트 목록을 새로 고칩니다</translation>
    </message>
    <message>
        <source>set the current limit for motor A</source>
        <translation>모터 A의 전류 제한을 설정합니다</translation>
    </message>
    <message>
        <source>Invert the direction of motor A</source>
        <translation>모터 A의 회전 방향을 반전합니다</translation>
    </message>
    <message>
        <source>Swaps which channels are used for the Left / Right side drive</source>
        <translation>좌/우 구동에 사용할 채널을 서로 바꿉니다</translation>
    </message>
    <message>
        <source>The model type of the attached ESC</source>
        <translation>연결된 ESC의 모델 유형</translation>
    </message>
    <message>
        <source>The firmware version of the attached ESC</source>
        <translation>연결된 ESC의 펌웨어 버전</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>모터 A 전류</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>모터 A 반전</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>모터 B 전류</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>모터 B 반전</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>좌/우 바꾸기</translation>
    </message>
    <message>
        <source>ESC Info:</source>
        <translation>ESC 정보:</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>ESC 유형:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>펌웨어 버전:</translation>
    </message>
    <message>
        <source>Set the receiver mode between PPM (normal) and SBUS</source>
        <translation>수신기 모드 설정: PPM (표준 서보) 또는 SBUS</translation>
    </message>
    <message>
        <source>the size of the deadzone for the control channels</source>
        <translation>조종 채널의 데드존 크기</translation>
    </message>
    <message>
        <source>enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</source>
        <translation>온보드 믹싱 켜기/끄기 (IMU 기능을 쓰려면 온보드 믹싱이 켜져 있어야 합니다)</translation>
    </message>
    <message>
        <source>Receiver Settings:</source>
        <translation>수신기 설정:</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>수신기 모드:</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>데드존</translation>
    </message>
    <message>
        <source>Enable Mixing</source>
        <translation>믹싱 사용</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source</source>
        <translation>전진-후진 조종 소스</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>전진-후진 반전</translation>
    </message>
    <message>
        <source>Left-Right Control Source</source>
        <translation>좌-우 조종 소스</translation>
    </message>
    <message>
        <source>Left-Right Invert</source>
        <translation>좌-우 반전</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>AUX 출력 조종 소스</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>로봇 시동 해제 소스</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>IMU 끄기 조종 소스</translation>
    </message>
    <message>
        <source>ESC Settings:</source>
        <translation>ESC 설정:</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>온도 스로틀링 시작</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>온도 추정 게인</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>온도 스로틀링 속도</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>비프음 음량</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>IMU 샘플링 속도</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>자동 반전 사용</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>자동 반전 지연</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>가속도계 축</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>자이로스코프 사용</translation>
    </message>
    <message>
        <source>Autoset IMU axis</source>
        <translation>IMU 축 자동 설정</translation>
    </message>
    <message>
        <source>Calibrate IMU</source>
        <translation>IMU 보정</translation>
    </message>
    <message>
        <source>Gryroscope Settings:</source>
        <translation>자이로스코프 설정:</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>자이로 반전</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>조향 감도</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>자이로 축</translation>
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
        <translation>PID I 제한</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>Set PID defaults</source>
        <translation>PID 기본값 설정</translation>
    </message>
    <message>
        <source>The temperature at which the ESC will start reducing its current output</source>
        <translation>ESC가 전류 출력을 줄이기 시작하는 온도</translation>
    </message>
    <message>
        <source>The gain setting used to estimate the driver tempereture - probably don&apos;t mess with this!</source>
        <translation>드라이버 온도 추정에 쓰이는 게인 - 되도록 변경하지 마세요!</translation>
    </message>
    <message>
        <source>The rate at which the maximum current is reduced when over the max tempereture</source>
        <translation>최대 온도를 넘었을 때 최대 전류를 줄이는 속도</translation>
    </message>
    <message>
        <source>The volume of the ESC beeps</source>
        <translation>ESC 비프음의 음량</translation>
    </message>
    <message>
        <source>the sample rate of the IMU - probably don&apos;t mess with this!</source>
        <translation>IMU의 샘플링 속도 - 되도록 변경하지 마세요!</translation>
    </message>
    <message>
        <source>Enable / disable the automatic invert feature of the IMU</source>
        <translation>IMU의 자동 반전 기능을 켜거나 끕니다</translation>
    </message>
    <message>
        <source>the delay of the auto invert feature (1 = maximum, 0 = minimum)</source>
        <translation>자동 반전 기능의 지연 (1 = 최대, 0 = 최소)</translation>
    </message>
    <message>
        <source>the accelerometer axis to use to detect inversion</source>
        <translation>뒤집힘 감지에 사용할 가속도계 축</translation>
    </message>
    <message>
        <source>Enable / disable the gyro stabilisation controller</source>
        <translation>자이로 안정화 컨트롤러를 켜거나 끕니다</translation>
    </message>
    <message>
        <source>Auto-detect the axis to use for the IMU features</source>
        <translation>IMU 기능에 사용할 축을 자동으로 감지합니다</translation>
    </message>
    <message>
        <source>Automatically calibrate the zero-offset for the gyroscope</source>
        <translation>자이로스코프의 영점 오프셋을 자동으로 보정합니다</translation>
    </message>
    <message>
        <source>Inverts the gyro reading - swap if your robot spins wildly out of control</source>
        <translation>자이로 값을 반전합니다 - 로봇이 제어 불능으로 마구 회전하면 바꿔 보세요</translation>
    </message>
    <message>
        <source>The turning sensitivity modifyer for the gyro</source>
        <translation>자이로의 선회 감도 보정값</translation>
    </message>
    <message>
        <source>The axis of the IMU to use for gyro readings</source>
        <translation>자이로 측정에 사용할 IMU 축</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - proportional gain</source>
        <translation>자이로 안정화 컨트롤러 - 비례 게인</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral gain</source>
        <translation>자이로 안정화 컨트롤러 - 적분 게인</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral windup limit (probably don&apos;t mess with!)</source>
        <translation>자이로 안정화 컨트롤러 - 적분 와인드업 제한 (되도록 변경하지 마세요!)</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - derivitive gain</source>
        <translation>자이로 안정화 컨트롤러 - 미분 게인</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - set the PID gains to default values</source>
        <translation>자이로 안정화 컨트롤러 - PID 게인을 기본값으로 설정</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>알 수 없음 (%1)</translation>
    </message>
    <message>
        <source>TorvanESC Dual V2</source>
        <translation>TorvanESC Dual V2</translation>
    </message>
    <message>
        <source>Only available in SBUS mode</source>
        <translation>SBUS 모드에서만 사용 가능</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (흰색)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (노란색)</translation>
    </message>
    <message>
        <source>Use an SBUS channel to arm/disarm the ESC</source>
        <translation>SBUS 채널로 ESC 시동/시동 해제</translation>
    </message>
    <message>
        <source>Output an SBUS channel as PPM on the yellow wire</source>
        <translation>SBUS 채널 하나를 노란색 선에 PPM으로 출력</translation>
    </message>
    <message>
        <source>Use an SBUS channel to enable/disable the IMU features</source>
        <translation>SBUS 채널로 IMU 기능 켜기/끄기</translation>
    </message>
    <message>
        <source>SBUS </source>
        <translation>SBUS </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>좌-우 반전</translation>
    </message>
    <message>
        <source>Choose the channel used for Forward-Backward</source>
        <translation>전진-후진에 사용할 채널을 선택합니다</translation>
    </message>
    <message>
        <source>Choose the channel used for Left-Right</source>
        <translation>좌-우에 사용할 채널을 선택합니다</translation>
    </message>
    <message>
        <source>Motor A control Source</source>
        <translation>모터 A 조종 소스</translation>
    </message>
    <message>
        <source>Motor A control Source Invert</source>
        <translation>모터 A 조종 소스 반전</translation>
    </message>
    <message>
        <source>Motor B control Source</source>
        <translation>모터 B 조종 소스</translation>
    </message>
    <message>
        <source>Motor B control Source Invert</source>
        <translation>모터 B 조종 소스 반전</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorA</source>
        <translation>모터 A 조종에 사용할 채널을 선택합니다</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorB</source>
        <translation>모터 B 조종에 사용할 채널을 선택합니다</translation>
    </message>
    <message>
        <source>enable onboard mixing in order to use IMU functions</source>
        <translation>IMU 기능을 사용하려면 온보드 믹싱을 켜세요</translation>
    </message>
    <message>
        <source>Adjust the sensitivity of the gyro turning</source>
        <translation>자이로 선회 감도를 조정합니다</translation>
    </message>
    <message>
        <source>Set the axis of the gyroscope used for stabilisation</source>
        <translation>안정화에 사용할 자이로스코프 축을 설정합니다</translation>
    </message>
    <message>
        <source>Set the Proportional constant of the PID controller</source>
        <translation>PID 컨트롤러의 비례 상수를 설정합니다</translation>
    </message>
    <message>
        <source>Set the Intergral constant of the PID controller</source>
        <translation>PID 컨트롤러의 적분 상수를 설정합니다</translation>
    </message>
    <message>
        <source>Set the Intergral windup limit of the PID controller</source>
        <translation>PID 컨트롤러의 적분 와인드업 제한을 설정합니다</translation>
    </message>
    <message>
        <source>Set the Derivative constant of the PID controller</source>
        <translation>PID 컨트롤러의 미분 상수를 설정합니다</translation>
    </message>
    <message>
        <source>Enable Gyroscope to use this option</source>
        <translation>이 옵션을 사용하려면 자이로스코프를 켜세요</translation>
    </message>
    <message>
        <source>PPM (standard Servo)</source>
        <translation>PPM (표준 서보)</translation>
    </message>
    <message>
        <source>SBUS inverted (FrSky)</source>
        <translation>SBUS 반전 (FrSky)</translation>
    </message>
    <message>
        <source>SBUS normal (Futaba)</source>
        <translation>SBUS 일반 (Futaba)</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>%1에 연결됨</translation>
    </message>
    <message>
        <source>ESC found on %1</source>
        <translation>%1에서 ESC 발견</translation>
    </message>
    <message>
        <source>Nothing found on %1</source>
        <translation>%1에서 찾은 장치 없음</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>%1 연결 실패</translation>
    </message>
    <message>
        <source>ESC on %1 has incompatible firmware (version %2)</source>
        <translation>%1의 ESC 펌웨어가 호환되지 않음 (버전 %2)</translation>
    </message>
    <message>
        <source>Keyboard driving: arrows drive, Space stops</source>
        <translation>키보드 조종: 화살표로 이동, Space 키로 정지</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>전진</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>후진</translation>
    </message>
    <message>
        <source>right</source>
        <translation>우회전</translation>
    </message>
    <message>
        <source>left</source>
        <translation>좌회전</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>Keyboard driving: %1 at %2 %, Space stops</source>
        <translation>키보드 조종: %1, 속도 %2 %, Space 키로 정지</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>%1 연결 끊김</translation>
    </message>
    <message>
        <source>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</source>
        <translation>%1의 ESC와 연결이 끊겼습니다: 어댑터가 분리되었거나 전원이 끊겼습니다. ESC가 다시 나타나면 도구가 다시 연결합니다.</translation>
    </message>
    <message>
        <source>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</source>
        <translation>%1에서 ESC를 검색하는 동안 포트가 사라졌습니다: 어댑터가 분리되었거나 전원이 끊겼습니다.</translation>
    </message>
    <message>
        <source>No ESC connected</source>
        <translation>연결된 ESC 없음</translation>
    </message>
    <message>
        <source>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</source>
        <translation>연결된 ESC가 없어 아무것도 보내지 않았습니다. ESC를 연결한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Found the ESC again on %1: your changes are kept in the form, not yet written.</source>
        <translation>%1에서 ESC를 다시 찾았습니다: 변경 사항은 양식에 그대로 있으며 아직 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>The ESC and the form differ in: %1</source>
        <translation>ESC와 양식이 다른 항목: %1</translation>
    </message>
    <message>
        <source>The ESC changed %1; the form shows its new values</source>
        <translation>ESC가 %1 항목을 변경했으며 양식에 새 값이 표시됩니다</translation>
    </message>
    <message>
        <source>, but keeps your unsaved changes to %1</source>
        <translation>, 단 저장하지 않은 변경(%1)은 유지됩니다</translation>
    </message>
    <message>
        <source>, replacing your unsaved changes to %1</source>
        <translation>, 저장하지 않은 변경(%1)은 대체되었습니다</translation>
    </message>
    <message>
        <source>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</source>
        <translation>ESC가 보고한 %1 값(%2)은 양식에 표시할 수 없습니다. 직접 변경하기 전까지 ESC가 보낸 값 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Changes reverted: the form shows the ESC&apos;s settings.</source>
        <translation>변경 사항을 되돌렸습니다: 양식에 ESC의 설정이 표시됩니다.</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>ESC와 비교</translation>
    </message>
    <message>
        <source>The form holds the ESC&apos;s settings: nothing is changed.</source>
        <translation>양식이 ESC의 설정과 같습니다: 변경된 것이 없습니다.</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for forwards-backwards control:</source>
        <translation>전진-후진 조종에 사용할 PPM 채널을 선택하세요:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for left-right control:</source>
        <translation>좌-우 조종에 사용할 PPM 채널을 선택하세요:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor A control:</source>
        <translation>모터 A 조종에 사용할 PPM 채널을 선택하세요:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor B control:</source>
        <translation>모터 B 조종에 사용할 PPM 채널을 선택하세요:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for forwards-backwards control:</source>
        <translation>전진-후진 조종에 사용할 SBUS 채널을 선택하세요:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for left-right control:</source>
        <translation>좌-우 조종에 사용할 SBUS 채널을 선택하세요:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor A control:</source>
        <translation>모터 A 조종에 사용할 SBUS 채널을 선택하세요:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor B control:</source>
        <translation>모터 B 조종에 사용할 SBUS 채널을 선택하세요:</translation>
    </message>
    <message>
        <source>Forward/Back</source>
        <translation>전진/후진</translation>
    </message>
    <message>
        <source>Motor A</source>
        <translation>모터 A</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>좌/우</translation>
    </message>
    <message>
        <source>Motor B</source>
        <translation>모터 B</translation>
    </message>
    <message>
        <source>Aux output</source>
        <translation>AUX 출력</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>시동 해제</translation>
    </message>
    <message>
        <source>IMU disable</source>
        <translation>IMU 끄기</translation>
    </message>
    <message>
        <source>Setup Wizard — Receiver (1 of 3)</source>
        <translation>설정 마법사 — 수신기 (1/3)</translation>
    </message>
    <message>
        <source>Setup Wizard — Motors (2 of 3)</source>
        <translation>설정 마법사 — 모터 (2/3)</translation>
    </message>
    <message>
        <source>Setup Wizard — IMU (3 of 3)</source>
        <translation>설정 마법사 — IMU (3/3)</translation>
    </message>
    <message>
        <source>Welcome to the Torvan Dual esc setup wizard!

This wizard will guide you through setting up your ESC.</source>
        <translation>Torvan Dual ESC 설정 마법사에 오신 것을 환영합니다!

이 마법사가 ESC 설정 과정을 안내합니다.</translation>
    </message>
    <message>
        <source>Would you like to configfure the reciever (RX) settings?</source>
        <translation>수신기(RX) 설정을 구성하시겠습니까?</translation>
    </message>
    <message>
        <source>Would you like to configfure the motors?</source>
        <translation>모터를 구성하시겠습니까?</translation>
    </message>
    <message>
        <source>Would you like to configfure any IMU functions?</source>
        <translation>IMU 기능을 구성하시겠습니까?</translation>
    </message>
    <message>
        <source>Setup wizard cancelled.

Put back the settings from before the wizard?</source>
        <translation>설정 마법사를 취소했습니다.

마법사 시작 전의 설정으로 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>The wizard has written some of its changes to the ESC: they are written back as they were.</source>
        <translation>마법사가 일부 변경 사항을 이미 ESC에 썼습니다: 원래 값으로 다시 씁니다.</translation>
    </message>
    <message>
        <source>The wizard&apos;s changes are only in the form: they are undone.</source>
        <translation>마법사의 변경 사항은 양식에만 있습니다: 취소됩니다.</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>Keep the changes</source>
        <translation>변경 사항 유지</translation>
    </message>
    <message>
        <source>Setup wizard cancelled: the settings from before it are written back.</source>
        <translation>설정 마법사 취소됨: 마법사 시작 전의 설정을 다시 썼습니다.</translation>
    </message>
    <message>
        <source>Setup wizard: no setting changed.</source>
        <translation>설정 마법사: 변경된 설정이 없습니다.</translation>
    </message>
    <message>
        <source>Setup wizard changed %1</source>
        <translation>설정 마법사 변경: %1</translation>
    </message>
    <message>
        <source>Setup wizard is complete!</source>
        <translation>설정 마법사가 완료되었습니다!</translation>
    </message>
    <message>
        <source>No setting changed.</source>
        <translation>변경된 설정이 없습니다.</translation>
    </message>
    <message>
        <source>Changed on the ESC:</source>
        <translation>ESC에서 변경됨:</translation>
    </message>
    <message>
        <source>Channel %1 is already used for %2. Use it for %3 too?</source>
        <translation>채널 %1은(는) 이미 &quot;%2&quot;에 사용 중입니다. &quot;%3&quot;에도 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Choose again</source>
        <translation>다시 선택</translation>
    </message>
    <message>
        <source>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</source>
        <translation>SBUS 채널로 IMU 기능을 끌 수 있게 하시겠습니까?

(SBUS 채널 하나로 IMU 기능을 원격으로 끌 수 있습니다)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to remotely disable IMU functions:</source>
        <translation>IMU 기능을 원격으로 끌 SBUS 채널을 선택하세요:</translation>
    </message>
    <message>
        <source>Would you like to Use the built-in signal mixing?

(Note: built in mixing is required if you want to use the IMU functions later)</source>
        <translation>내장 신호 믹싱을 사용하시겠습니까?

(참고: 나중에 IMU 기능을 사용하려면 내장 믹싱이 필요합니다)</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS Aux-output function?

(one SBUS channel can be chosen to output on the yellow wire
to control a PPM device e.g. servo or brushless ESC)</source>
        <translation>SBUS AUX 출력 기능을 사용하시겠습니까?

(SBUS 채널 하나를 노란색 선으로 출력하여
서보나 브러시리스 ESC 같은 PPM 장치를 제어할 수 있습니다)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to output on the yellow wire</source>
        <translation>노란색 선으로 출력할 SBUS 채널을 선택하세요:</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</source>
        <translation>SBUS 시동 해제 기능을 사용하시겠습니까?

(SBUS 채널 하나로 구동부와 AUX 장치의 시동/시동 해제를 원격으로 할 수 있습니다)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for arming / disarming:</source>
        <translation>시동/시동 해제에 사용할 SBUS 채널을 선택하세요:</translation>
    </message>
    <message>
        <source>What signal type are you using?</source>
        <translation>어떤 신호 유형을 사용하십니까?</translation>
    </message>
    <message>
        <source>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</source>
        <translation>먼저 로봇을 거치대에 올려 바퀴가 바닥에 닿지 않게 하세요. 안정적으로 놓였는지 확인하세요.</translation>
    </message>
    <message>
        <source>What current limit would you like to use for your motors?
<byte value="xd"/>Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S)!</source>
        <translation>모터에 사용할 전류 제한은 얼마입니까?
모터에 맞는 적절한 제한값을 꼭 확인하세요 (특히 과전압(4S 초과)으로 사용할 경우)!</translation>
    </message>
    <message>
        <source>Spin the wheels</source>
        <translation>바퀴 돌리기</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</source>
        <translation>주의: 로봇이 지금 바퀴를 돌립니다. 두 바퀴가 모두 앞으로 돌아야 합니다. 잘 지켜보세요...</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards. 
<byte value="xd"/> please watch it closely...</source>
        <translation>주의: 로봇이 지금 우회전을 시도합니다 - 오른쪽 모터는 뒤로, 왼쪽 모터는 앞으로 돌아야 합니다.
잘 지켜보세요...</translation>
    </message>
    <message>
        <source>The wheels start to spin in a moment…</source>
        <translation>잠시 후 바퀴가 돌기 시작합니다…</translation>
    </message>
    <message>
        <source>Did both motors spin forwards?</source>
        <translation>두 모터가 모두 앞으로 돌았습니까?</translation>
    </message>
    <message>
        <source>tick the motors that need to be inverted</source>
        <translation>반전이 필요한 모터를 체크하세요</translation>
    </message>
    <message>
        <source>Did the robot try to turn right (Right motor went backward, left motor went forward)?</source>
        <translation>로봇이 우회전을 시도했습니까 (오른쪽 모터는 뒤로, 왼쪽 모터는 앞으로)?</translation>
    </message>
    <message>
        <source>Swap left and right</source>
        <translation>좌우 바꾸기</translation>
    </message>
    <message>
        <source>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</source>
        <translation>이제 좌우가 바뀌었습니다: &quot;좌/우 바꾸기&quot;가 켜져 있어 왼쪽은 오른쪽 채널로, 오른쪽은 왼쪽 채널로 구동됩니다.</translation>
    </message>
    <message>
        <source>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</source>
        <translation>좌우가 원래대로 돌아왔습니다: &quot;좌/우 바꾸기&quot;가 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Ready to try again...</source>
        <translation>다시 시도할 준비가 되었습니다...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</source>
        <translation>IMU를 사용하려면 ESC가 로봇 안에 단단히 고정되어 있어야 합니다 (예: 케이블 타이 / 클램프).

이 보정을 시작하기 전에 ESC가 최종 위치에 장착되어 있어야 합니다.

계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Mixing is currently disabled, IMU settings will have no effect!</source>
        <translation>현재 믹싱이 꺼져 있어 IMU 설정이 적용되지 않습니다!</translation>
    </message>
    <message>
        <source>The ESC will automatically calibrate its IMU. 

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</source>
        <translation>ESC가 IMU를 자동으로 보정합니다.

먼저 로봇을 거치대에 올려 바퀴가 바닥에 닿지 않게 하세요. 안정적으로 놓였는지 확인하세요.

로봇은 바로 선 상태여야 합니다.</translation>
    </message>
    <message>
        <source>Waiting for the ESC to detect its IMU axes…</source>
        <translation>ESC가 IMU 축을 감지하기를 기다리는 중…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate IMU axis. Wizard will now exit...</source>
        <translation>오류: IMU 축을 자동 보정할 수 없습니다. 마법사를 종료합니다...</translation>
    </message>
    <message>
        <source>Waiting for the ESC to calibrate its IMU…</source>
        <translation>ESC가 IMU를 보정하기를 기다리는 중…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...</source>
        <translation>오류: 자이로 오프셋을 자동 보정할 수 없습니다. 마법사를 종료합니다...</translation>
    </message>
    <message>
        <source>Would you like to use the auto invert?

(The esc will detect if the robot is upside down and automatically reverse the controls)</source>
        <translation>자동 반전을 사용하시겠습니까?

(ESC가 로봇이 뒤집힌 것을 감지하면 조종을 자동으로 반전합니다)</translation>
    </message>
    <message>
        <source>Would you like to use the gyroscope?

(the ESC will use data from the IMU to automatically adjust the speed of left &amp; right motors

this can significantly improve drivability)</source>
        <translation>자이로스코프를 사용하시겠습니까?

(ESC가 IMU 데이터를 이용해 좌우 모터의 속도를 자동으로 조정합니다.

주행 성능이 크게 향상될 수 있습니다.)</translation>
    </message>
    <message>
        <source>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</source>
        <translation>자이로스코프 PID 파라미터를 기본값으로 설정하시겠습니까?

(자이로 안정화는 PID 알고리즘을 사용합니다. 잘 모르겠으면 예를 누르세요)</translation>
    </message>
    <message>
        <source>Waiting for the ESC to set its gyro PID defaults…</source>
        <translation>ESC가 자이로 PID 기본값을 설정하기를 기다리는 중…</translation>
    </message>
    <message>
        <source>ERROR unable set gyro PID defaults. 

Recommend resetting these manually!

Wizard will now exit...</source>
        <translation>오류: 자이로 PID 기본값을 설정할 수 없습니다.

직접 재설정할 것을 권장합니다!

마법사를 종료합니다...</translation>
    </message>
    <message>
        <source>Testing %1</source>
        <translation>%1 테스트 중</translation>
    </message>
    <message>
        <source>Searching for device on %1</source>
        <translation>%1에서 장치 검색 중</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>%1 열기 실패</translation>
    </message>
    <message>
        <source>Searching %1 (%2 of %3)…</source>
        <translation>%1 검색 중 (%2/%3)…</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>ESC가 확인 응답을 보내지 않았습니다. 전원이 켜져 있는지, 포트가 ESC의 포트인지 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Writing settings… attempt %1 of %2</source>
        <translation>설정 쓰는 중… 시도 %1/%2</translation>
    </message>
    <message>
        <source>Write settings: the ESC did not acknowledge; the settings are not saved.</source>
        <translation>설정 쓰기: ESC가 확인 응답을 보내지 않아 설정이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>설정 쓰기</translation>
    </message>
    <message>
        <source>ERROR settings write failed...</source>
        <translation>오류: 설정 쓰기에 실패했습니다.</translation>
    </message>
    <message>
        <source>The ESC acknowledged the last write late: those settings are saved.</source>
        <translation>ESC가 마지막 쓰기에 늦게 확인 응답을 보냈습니다: 해당 설정은 저장되었습니다.</translation>
    </message>
    <message>
        <source>Unsaved settings before connecting</source>
        <translation>연결 전 저장하지 않은 설정</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them before connecting?</source>
        <translation>저장하지 않은 설정이 있습니다. 연결하기 전에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</source>
        <translation>저장하지 않은 설정이 있습니다. 마법사는 양식 전체를 ESC에 씁니다: 변경 사항을 먼저 저장하시겠습니까, 아니면 버리시겠습니까?</translation>
    </message>
    <message>
        <source>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</source>
        <translation>ESC의 공장 설정을 복원하시겠습니까? ESC의 현재 설정이 대체됩니다.</translation>
    </message>
    <message>
        <source>Your unsaved changes will be discarded too.</source>
        <translation>저장하지 않은 변경 사항도 버려집니다.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Waiting for the ESC to restore its defaults…</source>
        <translation>ESC가 기본값을 복원하기를 기다리는 중…</translation>
    </message>
    <message>
        <source>Place the robot on a flat, level surface and keep it still, then press Calibrate.</source>
        <translation>로봇을 평평하고 수평인 곳에 두고 움직이지 않게 한 뒤 보정을 누르세요.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Unsaved settings</source>
        <translation>저장하지 않은 설정</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them now?</source>
        <translation>저장하지 않은 설정이 있습니다. 지금 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>the ESC did not acknowledge the command; nothing was changed.</source>
        <translation>ESC가 명령에 확인 응답을 보내지 않아 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>ESC가 &quot;%1&quot;에 확인 응답을 보내지 않아 아무것도 변경되지 않았습니다.
전원이 켜져 있는지, 포트가 ESC의 포트인지 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Reading the ESC&apos;s settings…</source>
        <translation>ESC 설정을 읽는 중…</translation>
    </message>
    <message>
        <source>The ESC did not send its settings back after the command: the form keeps what it had.</source>
        <translation>명령 후 ESC가 설정을 다시 보내지 않았습니다: 양식은 이전 내용을 유지합니다.</translation>
    </message>
    <message>
        <source>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</source>
        <translation>ESC가 &quot;%1&quot;에 확인 응답을 보냈지만 설정을 다시 보내지 않아, 양식에는 여전히 이전 설정이 표시됩니다.
지금 ESC에 있는 설정을 읽으려면 다시 연결하세요.</translation>
    </message>
</context>
<context>
    <name>PortOpenAdvice</name>
    <message>
        <source>it belongs to the group &quot;root&quot;</source>
        <translation>포트가 &quot;root&quot; 그룹에 속해 있습니다</translation>
    </message>
    <message>
        <source>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</source>
        <translation>현재 사용자는 %1을(를) 사용할 수 없으며, 그룹에 가입해도 해결되지 않습니다: %2. 관리자에게 권한을 요청하거나, 포트를 %3 그룹에 할당하는 udev 규칙을 추가하세요 (사용자가 그 그룹에 속해 있어야 함). 예를 들어 /etc/udev/rules.d/50-serial-port.rules 파일에 SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; 줄을 추가한 뒤 어댑터를 뽑았다가 다시 꽂으세요.</translation>
    </message>
    <message>
        <source>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</source>
        <translation>다른 프로그램(예: 모뎀 관리자나 점자 디스플레이 드라이버)이 %1을(를) 열고 있습니다: 해당 프로그램을 닫거나 서비스를 중지한 뒤 다시 연결하세요.</translation>
    </message>
    <message>
        <source>%1 is held by process %2: close that program, then connect again.</source>
        <translation>프로세스 %2이(가) %1을(를) 사용 중입니다: 해당 프로그램을 닫은 뒤 다시 연결하세요.</translation>
    </message>
    <message>
        <source>Reason: %1. </source>
        <translation>원인: %1. </translation>
    </message>
    <message>
        <source>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</source>
        <translation>현재 사용자는 %2을(를) 소유한 &quot;%1&quot; 그룹에 속해 있지만, 이 로그인 세션은 그룹에 추가되기 전에 시작되었습니다: 로그아웃한 뒤 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>현재 사용자는 %2을(를) 사용할 수 없습니다: 포트를 소유한 &quot;%1&quot; 그룹에 사용자를 추가(sudo usermod -aG %1 $USER)한 뒤 로그아웃하고 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</source>
        <translation>포트가 사라졌습니다: 케이블을 확인한 뒤 %1. Debian과 Ubuntu에서는 점자 디스플레이 드라이버 brltty가 USB 시리얼 어댑터를 가로채 포트를 제거하는 경우가 많습니다: brltty를 제거(sudo apt remove brltty)하거나 해당 udev 규칙을 비활성화한 뒤 어댑터를 다시 꽂으세요.</translation>
    </message>
    <message>
        <source>press Refresh</source>
        <translation>새로 고침을 누르세요</translation>
    </message>
    <message>
        <source>The port is already open in this program.</source>
        <translation>포트가 이미 이 프로그램에서 열려 있습니다.</translation>
    </message>
    <message>
        <source>Unplug the adapter, plug it in again and press Refresh.</source>
        <translation>어댑터를 뽑았다가 다시 꽂고 새로 고침을 누르세요.</translation>
    </message>
    <message>
        <source>its permissions (%1) give its group no access</source>
        <translation>포트 권한(%1)이 그룹에 접근을 허용하지 않습니다</translation>
    </message>
    <message>
        <source>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</source>
        <translation>다른 프로그램이 %1을(를) 열고 있으며, Windows에서는 한 번에 하나의 프로그램만 포트를 사용할 수 있습니다. 다른 설정 프로그램, 시리얼 터미널, 3D 프린터 호스트 프로그램 또는 중복 실행된 이 도구일 가능성이 큽니다: 해당 프로그램을 닫은 뒤 다시 연결하세요.</translation>
    </message>
    <message>
        <source>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</source>
        <translation>포트가 없습니다: 어댑터가 뽑혀 있거나 드라이버가 없습니다. 장치 관리자의 &quot;포트(COM &amp; LPT)&quot; 아래에 어댑터가 표시되어야 합니다. 알 수 없는 장치로 표시되면 칩 제조사 웹사이트에서 해당 칩(CP210x, CH340 또는 FTDI)용 드라이버를 설치하세요. 케이블을 확인한 뒤 %1.</translation>
    </message>
</context>
<context>
    <name>SettingsFields</name>
    <message>
        <source>Enable Mixing</source>
        <translation>믹싱 사용</translation>
    </message>
    <message>
        <source>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</source>
        <translation>ESC가 두 조종 채널을 직접 믹싱합니다: 채널 1은 전진-후진 명령, 채널 2는 좌-우 명령이 됩니다. 믹싱이 꺼져 있으면 채널 1은 모터 A, 채널 2는 모터 B를 구동합니다. 자동 반전, 자이로, 좌/우 바꾸기를 쓰려면 믹싱 사용이 켜져 있어야 합니다.</translation>
    </message>
    <message>
        <source>EnableButton</source>
        <translation>EnableButton</translation>
    </message>
    <message>
        <source>A flag the window offers no control for. The tool returns it to the ESC unchanged.</source>
        <translation>창에 해당 컨트롤이 없는 플래그입니다. 도구는 이 값을 변경 없이 ESC에 돌려줍니다.</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>자이로스코프 사용</translation>
    </message>
    <message>
        <source>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</source>
        <translation>자이로 안정화 컨트롤러를 켜거나 끕니다. 믹싱 사용이 켜져 있어야 합니다. 그 아래의 자이로스코프 설정은 이 옵션이 켜져 있을 때만 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>자동 반전 사용</translation>
    </message>
    <message>
        <source>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-invert delay set it up.</source>
        <translation>ESC가 로봇이 뒤집힌 것을 감지하고 조종을 반전합니다. 믹싱 사용이 켜져 있어야 합니다. 가속도계 축과 자동 반전 지연으로 세부 설정합니다.</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>수신기 모드:</translation>
    </message>
    <message>
        <source>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</source>
        <translation>ESC에 연결된 수신기의 프로토콜입니다. PPM은 흰색 선과 노란색 선으로 두 채널을 받고, SBUS 모드는 흰색 선 하나로 반전 또는 일반 신호의 최대 16채널을 받습니다. 조종 소스 목록에는 선택한 프로토콜의 채널이 표시됩니다.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (SBUS)</source>
        <translation>좌-우 조종 소스 (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>조종 채널 2를 제공하는 SBUS 채널: 믹싱 사용이 켜져 있으면 좌-우 명령, 꺼져 있으면 모터 B입니다. SBUS 모드 전용이며, PPM 모드는 별도의 선택을 유지합니다.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (SBUS)</source>
        <translation>전진-후진 조종 소스 (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>조종 채널 1을 제공하는 SBUS 채널: 믹싱 사용이 켜져 있으면 전진-후진 명령, 꺼져 있으면 모터 A입니다. SBUS 모드 전용이며, PPM 모드는 별도의 선택을 유지합니다.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (PPM)</source>
        <translation>좌-우 조종 소스 (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>조종 채널 2를 제공하는 PPM 입력: 흰색 선의 PPM 1 또는 노란색 선의 PPM 2입니다. 믹싱 사용이 켜져 있으면 좌-우 명령, 꺼져 있으면 모터 B입니다. PPM 모드 전용이며, SBUS 모드는 별도의 선택을 유지합니다.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (PPM)</source>
        <translation>전진-후진 조종 소스 (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>조종 채널 1을 제공하는 PPM 입력: 흰색 선의 PPM 1 또는 노란색 선의 PPM 2입니다. 믹싱 사용이 켜져 있으면 전진-후진 명령, 꺼져 있으면 모터 A입니다. PPM 모드 전용이며, SBUS 모드는 별도의 선택을 유지합니다.</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>좌-우 반전</translation>
    </message>
    <message>
        <source>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</source>
        <translation>조종 채널 2를 반전합니다: 믹싱 사용이 켜져 있으면 좌-우 명령, 꺼져 있으면 모터 B입니다.</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>전진-후진 반전</translation>
    </message>
    <message>
        <source>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</source>
        <translation>조종 채널 1을 반전합니다: 믹싱 사용이 켜져 있으면 전진-후진 명령, 꺼져 있으면 모터 A입니다.</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>AUX 출력 조종 소스</translation>
    </message>
    <message>
        <source>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</source>
        <translation>ESC가 노란색 선에 PPM으로 출력하는 SBUS 채널입니다 (예: 서보용). SBUS 모드 전용입니다. 사용 안 함을 선택하면 출력이 꺼집니다.</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>로봇 시동 해제 소스</translation>
    </message>
    <message>
        <source>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</source>
        <translation>ESC의 시동과 시동 해제를 담당하는 SBUS 채널입니다. SBUS 모드 전용입니다. 사용 안 함을 선택하면 시동 해제용 채널이 없습니다.</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>IMU 끄기 조종 소스</translation>
    </message>
    <message>
        <source>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</source>
        <translation>IMU 기능(자동 반전과 자이로)을 켜고 끄는 SBUS 채널입니다. SBUS 모드 전용입니다. 사용 안 함을 선택하면 이를 전환할 채널이 없습니다.</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>가속도계 축</translation>
    </message>
    <message>
        <source>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU axis lets the ESC find it.</source>
        <translation>자동 반전을 위해 ESC가 로봇의 뒤집힘을 감지하는 가속도계 축(0, 1 또는 2)입니다. IMU 축 자동 설정으로 ESC가 직접 찾게 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>자이로 축</translation>
    </message>
    <message>
        <source>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU axis lets the ESC find it. Needs the gyro on.</source>
        <translation>안정화 컨트롤러가 자이로 값을 읽는 IMU 축(0, 1 또는 2)입니다. IMU 축 자동 설정으로 ESC가 직접 찾게 할 수 있습니다. 자이로가 켜져 있어야 합니다.</translation>
    </message>
    <message>
        <source>Opaque16</source>
        <translation>Opaque16</translation>
    </message>
    <message>
        <source>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</source>
        <translation>도구가 의미를 알지 못하는 바이트입니다. 변경 없이 ESC에 돌려줍니다.</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>자이로 반전</translation>
    </message>
    <message>
        <source>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</source>
        <translation>자이로 값을 반전합니다. 자이로를 켰을 때 로봇이 제어 불능으로 회전하면 바꾸세요. 자이로가 켜져 있어야 합니다.</translation>
    </message>
    <message>
        <source>Opaque18</source>
        <translation>Opaque18</translation>
    </message>
    <message>
        <source>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</source>
        <translation>도구가 의미를 알지 못하는 4바이트입니다. 변경 없이 ESC에 돌려줍니다.</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>자동 반전 지연</translation>
    </message>
    <message>
        <source>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable auto-invert on.</source>
        <translation>자동 반전의 지연입니다: 1이 가장 길고, 가장 작은 값이 가장 짧습니다. 자동 반전 사용이 켜져 있을 때만 쓰입니다.</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>PID K</translation>
    </message>
    <message>
        <source>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>자이로 안정화 컨트롤러의 비례 게인입니다. 자이로가 켜져 있어야 합니다. PID 기본값 설정을 누르면 ESC 자체의 기본 게인이 복원됩니다.</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>PID I</translation>
    </message>
    <message>
        <source>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>자이로 안정화 컨트롤러의 적분 게인이며, PID I 제한이 와인드업을 제한합니다. 자이로가 켜져 있어야 합니다. PID 기본값 설정을 누르면 ESC 자체의 기본 게인이 복원됩니다.</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>자이로 안정화 컨트롤러의 미분 게인입니다. 자이로가 켜져 있어야 합니다. PID 기본값 설정을 누르면 ESC 자체의 기본 게인이 복원됩니다.</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>PID I 제한</translation>
    </message>
    <message>
        <source>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>자이로 안정화 컨트롤러의 적분 와인드업 제한입니다. 자이로가 켜져 있어야 합니다. 기본값 복원을 누르면 ESC 자체의 기본값이 복원됩니다.</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>모터 A 전류</translation>
    </message>
    <message>
        <source>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>모터 A의 전류 제한입니다. 기본값 복원을 누르면 ESC 자체의 기본값이 복원됩니다.</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>모터 B 전류</translation>
    </message>
    <message>
        <source>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>모터 B의 전류 제한입니다. 기본값 복원을 누르면 ESC 자체의 기본값이 복원됩니다.</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>온도 스로틀링 시작</translation>
    </message>
    <message>
        <source>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</source>
        <translation>ESC가 전류 출력을 줄이기 시작하는 온도입니다. 이 온도를 넘으면 온도 스로틀링 속도에 따라 최대 전류가 줄어드는 빠르기가 정해집니다.</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>온도 스로틀링 속도</translation>
    </message>
    <message>
        <source>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</source>
        <translation>온도 스로틀링 시작 온도를 넘었을 때 ESC가 최대 전류를 줄이는 속도입니다.</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>온도 추정 게인</translation>
    </message>
    <message>
        <source>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>ESC가 드라이버 온도를 추정할 때 쓰는 게인입니다. 특별한 이유가 있을 때만 변경하세요. 기본값 복원을 누르면 ESC 자체의 기본값이 복원됩니다.</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>비프음 음량</translation>
    </message>
    <message>
        <source>The volume of the ESC&apos;s beeps.</source>
        <translation>ESC 비프음의 음량입니다.</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>데드존</translation>
    </message>
    <message>
        <source>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</source>
        <translation>조종 채널의 데드존 크기입니다: ESC가 반응하기 전까지 채널이 중앙에서 벗어날 수 있는 범위입니다.</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>조향 감도</translation>
    </message>
    <message>
        <source>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</source>
        <translation>자이로 안정화 컨트롤러의 선회 감도 보정값입니다. 자이로가 켜져 있어야 합니다.</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>모터 A 반전</translation>
    </message>
    <message>
        <source>Reverses the direction of motor A, for a motor that turns the wrong way.</source>
        <translation>모터 A의 회전 방향을 반전합니다. 모터가 반대 방향으로 돌 때 사용하세요.</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>모터 B 반전</translation>
    </message>
    <message>
        <source>Reverses the direction of motor B, for a motor that turns the wrong way.</source>
        <translation>모터 B의 회전 방향을 반전합니다. 모터가 반대 방향으로 돌 때 사용하세요.</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>좌/우 바꾸기</translation>
    </message>
    <message>
        <source>Swaps which channels drive the left and the right side. Needs Enable Mixing.</source>
        <translation>왼쪽과 오른쪽을 구동하는 채널을 서로 바꿉니다. 믹싱 사용이 켜져 있어야 합니다.</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>IMU 샘플링 속도</translation>
    </message>
    <message>
        <source>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>ESC IMU의 샘플링 속도입니다. 특별한 이유가 있을 때만 변경하세요. 기본값 복원을 누르면 ESC 자체의 기본값이 복원됩니다.</translation>
    </message>
    <message>
        <source>Opaque71</source>
        <translation>Opaque71</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>ESC 유형:</translation>
    </message>
    <message>
        <source>The model and record format of the connected ESC, as it reports them. The tool works only with type 2, shown as TorvanESC Dual V2; it never changes this byte.</source>
        <translation>연결된 ESC가 보고하는 모델 및 레코드 형식입니다. 이 도구는 TorvanESC Dual V2로 표시되는 유형 2에서만 작동하며, 이 바이트는 절대 변경하지 않습니다.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>펌웨어 버전:</translation>
    </message>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (표준 서보)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS 반전 (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS 일반 (Futaba)</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (흰색)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (노란색)</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>켬 또는 끔</translation>
    </message>
    <message>
        <source>SBUS 1 to SBUS 16, Disable</source>
        <translation>SBUS 1 ~ SBUS 16, 사용 안 함</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ~ %2</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>, 간격 %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1 (목록에 없음)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the number %1</source>
        <translation>숫자 %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>텍스트 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>배열</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>객체</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>값 없음</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>%1행 %2열</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</source>
        <translation>&quot;%1&quot;은(는) 1 MiB보다 커서 설정 파일로 쓰기에 너무 큽니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid JSON: %2 at %3.</source>
        <translation>&quot;%1&quot;은(는) 올바른 JSON이 아닙니다: %2 (%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</source>
        <translation>&quot;%1&quot;은(는) TorvanESC 설정 파일이 아닙니다: 객체가 아닌 배열을 담고 있습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;은(는) TorvanESC 설정 파일이 아닙니다: &quot;%2&quot; 항목이 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>&quot;%1&quot;은(는) TorvanESC 설정 파일이 아닙니다: 형식이 &quot;%3&quot;이(가) 아니라 &quot;%2&quot;입니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</source>
        <translation>&quot;%1&quot;에 올바른 &quot;%2&quot;이(가) 없습니다: 1 이상의 정수여야 합니다 (현재: %3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</source>
        <translation>&quot;%1&quot;은(는) 설정 파일 형식 버전 %2(으)로, 이 도구가 읽을 수 있는 버전 %3보다 새롭습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;에 알 수 없는 항목 &quot;%2&quot;이(가) 있습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</source>
        <translation>&quot;%1&quot;에 &quot;%2&quot; 객체가 없어 아무것도 설정하지 않습니다.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>0~255 사이의 정수</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</source>
        <translation>&quot;%1&quot;에서 &quot;%2&quot;은(는) 레코드의 %3바이트를 16진수로 나타낸 값이어야 합니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</source>
        <translation>&quot;%1&quot;에 알 수 없는 필드 &quot;%2&quot;이(가) 있습니다. 필드 이름은 대소문자를 구분합니다: &quot;%3&quot;을(를) 의미하셨습니까?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;.</source>
        <translation>&quot;%1&quot;에 알 수 없는 필드 &quot;%2&quot;이(가) 있습니다.</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true 또는 false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>정수</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>숫자</translation>
    </message>
    <message>
        <source>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</source>
        <translation>목록의 인덱스 또는 {&quot;value&quot;: 인덱스, &quot;text&quot;: 항목}</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</source>
        <translation>&quot;%1&quot;에서 %2의 값 %3은(는) 목록에 없습니다: 목록은 %4 &quot;%5&quot;부터 %6 &quot;%7&quot;까지입니다.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</source>
        <translation>&quot;%1&quot;에서 %2의 값 %3은(는) 목록에서 &quot;%5&quot;이(가) 아니라 &quot;%4&quot;입니다.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</source>
        <translation>&quot;%1&quot;에서 %2의 값 %3은(는) 필드가 담을 수 있는 범위(%4 ~ %5)를 벗어납니다.</translation>
    </message>
    <message>
        <source>the form&apos;s range</source>
        <translation>양식의 범위</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>필드의 범위</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</source>
        <translation>&quot;%1&quot;에서 %2의 값 %3은(는) %4(%5 ~ %6)를 벗어납니다.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 must be %3, not %4.</source>
        <translation>&quot;%1&quot;에서 %2의 값은 다음이어야 합니다: %3 (현재: %4).</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2.</source>
        <translation>설정을 &quot;%1&quot;에 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>파이프, 장치 또는 소켓</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a regular file.</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다: 일반 파일이 아니라 %2입니다.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>&quot;%1&quot;을(를) 읽을 수 없습니다: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsHelpPane</name>
    <message>
        <source>Point at a setting, or move to it with Tab, to see what it does.</source>
        <translation>설정을 마우스로 가리키거나 Tab 키로 이동하면 설명이 표시됩니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;선택 범위: %3 · ESC 값: %4 · 연결 시 값: %5</translation>
    </message>
</context>
<context>
    <name>SettingsLoadDialog</name>
    <message>
        <source>Load Settings from File</source>
        <translation>파일에서 설정 불러오기</translation>
    </message>
    <message>
        <source>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write settings to ESC&quot;.</source>
        <translation>&quot;%1&quot;의 다음 설정이 양식과 다릅니다. 체크한 항목은 편집 내용으로 적용되며, &quot;ESC에 설정 쓰기&quot;를 누르기 전까지 ESC에는 아무것도 쓰지 않습니다.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>ESC와 비교</translation>
    </message>
    <message>
        <source>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</source>
        <translation>양식의 다음 설정이 ESC에 있는 값과 다릅니다. ESC의 값으로 되돌릴 항목을 체크하세요. 나머지는 그대로 유지되며 아직 쓰지 않은 상태입니다.</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Revert Ticked</source>
        <translation>체크 항목 되돌리기</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
</context>
</TS>
