<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Voltar ao valor do ESC</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>ESC settings write OK...</source>
        <translation>Ajustes gravados no ESC com sucesso...</translation>
    </message>
    <message>
        <source>Gyro PID settings returned to defaults.</source>
        <translation>Ajustes PID do giroscópio restaurados para os padrões.</translation>
    </message>
    <message>
        <source>Gyro offsets calibrated...</source>
        <translation>Offsets do giroscópio calibrados...</translation>
    </message>
    <message>
        <source>IMU axis auto-detect complete...</source>
        <translation>Detecção automática dos eixos da IMU concluída...</translation>
    </message>
    <message>
        <source>Gyro tracker reset...</source>
        <translation>Rastreamento do giroscópio reiniciado...</translation>
    </message>
    <message>
        <source>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</source>
        <translation>Possivelmente foi encontrado um ESC, mas parece que o firmware dele (versão: %1) é incompatível com esta versão da ferramenta auxiliar. Se o problema persistir, experimente outra versão desta ferramenta auxiliar...</translation>
    </message>
    <message>
        <source>Device manager start...</source>
        <translation>Iniciando o gerenciador de dispositivos...</translation>
    </message>
    <message>
        <source>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</source>
        <translation>%1 respondeu tarde demais: os ajustes do ESC chegaram %2 s depois que a busca já tinha desistido dele, e não foram aceitos.</translation>
    </message>
</context>
<context>
    <name>DiagramCaptions</name>
    <message>
        <source>Receiver</source>
        <translation>Receptor</translation>
    </message>
    <message>
        <source>SBUS</source>
        <translation>SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (white)</source>
        <translation>PPM 1 (branco)</translation>
    </message>
    <message>
        <source>PPM 2 (yellow)</source>
        <translation>PPM 2 (amarelo)</translation>
    </message>
    <message>
        <source>Aux out (PPM)</source>
        <translation>Saída aux. (PPM)</translation>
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
        <translation>Repetir</translation>
    </message>
</context>
<context>
    <name>FileMenus</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Save Settings to File…</source>
        <translation>Salvar ajustes em arquivo…</translation>
    </message>
    <message>
        <source>Load Settings from File…</source>
        <translation>Carregar ajustes de arquivo…</translation>
    </message>
    <message>
        <source>Save Console Log…</source>
        <translation>Salvar log do console…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Save Settings to File</source>
        <translation>Salvar ajustes em arquivo</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Ajustes salvos em %1</translation>
    </message>
    <message>
        <source>Load Settings from File</source>
        <translation>Carregar ajustes de arquivo</translation>
    </message>
    <message>
        <source>Settings not loaded: %1</source>
        <translation>Ajustes não carregados: %1</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</source>
        <translation>Os ajustes em “%1” são iguais aos do formulário; nada foi alterado.</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 ajuste</translation>
    </message>
    <message>
        <source>Applied %1 from %2, not yet written to the ESC</source>
        <translation>Alterações aplicadas de %2: %1, ainda não gravadas no ESC</translation>
    </message>
    <message>
        <source>Save Console Log</source>
        <translation>Salvar log do console</translation>
    </message>
    <message>
        <source>Cannot save the console log to &quot;%1&quot;: %2.</source>
        <translation>Não é possível salvar o log do console em “%1”: %2.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre %1</translation>
    </message>
    <message>
        <source>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>%1
Versão %2, executando no Qt %3.

Uma ferramenta auxiliar para o controlador duplo de motores TorvanESC: lê, edita, salva e grava os ajustes do ESC.

Licenciado sob a Licença Pública Geral GNU, versão 3 ou (a seu critério) qualquer versão posterior (GPL-3.0-or-later). Vem SEM NENHUMA GARANTIA.</translation>
    </message>
    <message>
        <source>Language: English, as written in the program</source>
        <translation>Idioma: inglês, como escrito no programa</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Arquivos de ajustes (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n settings</source>
        <translation>
            <numerusform>%n ajuste</numerusform>
            <numerusform>%n ajustes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (servo padrão)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS invertido (FrSky)</translation>
    </message>
    <message>
        <source>SBUS (Normal - FUTABA)</source>
        <translation>SBUS normal (Futaba)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Write Settings to ESC</source>
        <translation>Gravar ajustes no ESC</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>Desfazer alterações</translation>
    </message>
    <message>
        <source>Compare with ESC…</source>
        <translation>Comparar com o ESC…</translation>
    </message>
    <message>
        <source>TorvanESC Companion Tool V0.2.0</source>
        <translation>Ferramenta auxiliar TorvanESC V0.2.0</translation>
    </message>
    <message>
        <source>Enable Keyboard Control</source>
        <translation>Ativar controle por teclado</translation>
    </message>
    <message>
        <source>Control speed (%)</source>
        <translation>Vel. de controle (%)</translation>
    </message>
    <message>
        <source>Write settings to ESC</source>
        <translation>Gravar ajustes no ESC</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Padrões de fábrica</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Drive the robot with the arrow keys while this window has focus</source>
        <translation>Permite conduzir o robô com as setas do teclado enquanto esta janela estiver em foco</translation>
    </message>
    <message>
        <source>How fast the arrow keys drive, in percent of full speed</source>
        <translation>Velocidade de condução com as setas, em porcentagem da velocidade máxima</translation>
    </message>
    <message>
        <source>Write the settings in the form to the ESC and wait for it to take them</source>
        <translation>Grava os ajustes do formulário no ESC e espera que ele os aceite</translation>
    </message>
    <message>
        <source>Ask the ESC to restore its own default settings</source>
        <translation>Pede ao ESC que restaure seus próprios ajustes padrão</translation>
    </message>
    <message>
        <source>Set up the receiver, the motors and the IMU step by step</source>
        <translation>Configura o receptor, os motores e a IMU passo a passo</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Autoconectar</translation>
    </message>
    <message>
        <source>Manual Connect</source>
        <translation>Conexão manual</translation>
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
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Plug in the ESC and press Auto Connect</source>
        <translation>Conecte o ESC e clique em Autoconectar</translation>
    </message>
    <message>
        <source>Search every serial port for the ESC and connect to it</source>
        <translation>Procura o ESC em todas as portas seriais e conecta a ele</translation>
    </message>
    <message>
        <source>Connect to the ESC on the port chosen in the list</source>
        <translation>Conecta ao ESC na porta escolhida na lista</translation>
    </message>
    <message>
        <source>The serial port for Manual Connect</source>
        <translation>A porta serial para Conexão manual</translation>
    </message>
    <message>
        <source>Refresh the list of serial ports</source>
        <translation>Atualiza a lista de portas seriais</translation>
    </message>
    <message>
        <source>set the current limit for motor A</source>
        <translation>Define o limite de corrente do motor A</translation>
    </message>
    <message>
        <source>Invert the direction of motor A</source>
        <translation>Inverte o sentido de rotação do motor A</translation>
    </message>
    <message>
        <source>Swaps which channels are used for the Left / Right side drive</source>
        <translation>Troca os canais usados para acionar o lado esquerdo e o direito</translation>
    </message>
    <message>
        <source>The model type of the attached ESC</source>
        <translation>O tipo de modelo do ESC conectado</translation>
    </message>
    <message>
        <source>The firmware version of the attached ESC</source>
        <translation>A versão do firmware do ESC conectado</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Corrente do motor A</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Inverter motor A</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Corrente do motor B</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Inverter motor B</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Trocar esq./dir.</translation>
    </message>
    <message>
        <source>ESC Info:</source>
        <translation>Info. ESC:</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>Tipo de ESC:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versão do firmware:</translation>
    </message>
    <message>
        <source>Set the receiver mode between PPM (normal) and SBUS</source>
        <translation>Define o modo do receptor: PPM (servo padrão) ou SBUS</translation>
    </message>
    <message>
        <source>the size of the deadzone for the control channels</source>
        <translation>O tamanho da zona morta dos canais de controle</translation>
    </message>
    <message>
        <source>enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</source>
        <translation>Ativa / desativa a mixagem interna (as funções da IMU exigem a mixagem interna ativada)</translation>
    </message>
    <message>
        <source>Receiver Settings:</source>
        <translation>Ajustes do receptor:</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Modo do receptor:</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>Enable Mixing</source>
        <translation>Ativar mixagem</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source</source>
        <translation>Fonte de frente-trás</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Inverter frente-trás</translation>
    </message>
    <message>
        <source>Left-Right Control Source</source>
        <translation>Fonte de esquerda-direita</translation>
    </message>
    <message>
        <source>Left-Right Invert</source>
        <translation>Inverter esq.-dir.</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Fonte da saída auxiliar</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Fonte de desarme do robô</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Fonte de desativação da IMU</translation>
    </message>
    <message>
        <source>ESC Settings:</source>
        <translation>Ajustes do ESC:</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Início da limitação térmica</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Ganho de estimativa térmica</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Taxa de limitação térmica</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Volume do bipe</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Amostragem da IMU</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Ativar autoinversão</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Atraso da autoinversão</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Eixo do acelerômetro</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Ativar giroscópio</translation>
    </message>
    <message>
        <source>Autoset IMU axis</source>
        <translation>Autoajustar eixo IMU</translation>
    </message>
    <message>
        <source>Calibrate IMU</source>
        <translation>Calibrar IMU</translation>
    </message>
    <message>
        <source>Gryroscope Settings:</source>
        <translation>Ajustes do giroscópio:</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Inverter giro</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Sensibilidade de direção</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Eixo do giro</translation>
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
        <translation>Restaurar PID</translation>
    </message>
    <message>
        <source>The temperature at which the ESC will start reducing its current output</source>
        <translation>A temperatura na qual o ESC começará a reduzir sua corrente de saída</translation>
    </message>
    <message>
        <source>The gain setting used to estimate the driver tempereture - probably don&apos;t mess with this!</source>
        <translation>O ganho usado para estimar a temperatura do estágio de potência; melhor não mexer nisso!</translation>
    </message>
    <message>
        <source>The rate at which the maximum current is reduced when over the max tempereture</source>
        <translation>A taxa com que a corrente máxima é reduzida quando a temperatura máxima é ultrapassada</translation>
    </message>
    <message>
        <source>The volume of the ESC beeps</source>
        <translation>O volume dos bipes do ESC</translation>
    </message>
    <message>
        <source>the sample rate of the IMU - probably don&apos;t mess with this!</source>
        <translation>A taxa de amostragem da IMU; melhor não mexer nisso!</translation>
    </message>
    <message>
        <source>Enable / disable the automatic invert feature of the IMU</source>
        <translation>Ativa / desativa a função de autoinversão da IMU</translation>
    </message>
    <message>
        <source>the delay of the auto invert feature (1 = maximum, 0 = minimum)</source>
        <translation>O atraso da autoinversão (1 = máximo, 0 = mínimo)</translation>
    </message>
    <message>
        <source>the accelerometer axis to use to detect inversion</source>
        <translation>O eixo do acelerômetro usado para detectar a inversão</translation>
    </message>
    <message>
        <source>Enable / disable the gyro stabilisation controller</source>
        <translation>Ativa / desativa o controlador de estabilização por giroscópio</translation>
    </message>
    <message>
        <source>Auto-detect the axis to use for the IMU features</source>
        <translation>Detecta automaticamente o eixo usado pelas funções da IMU</translation>
    </message>
    <message>
        <source>Automatically calibrate the zero-offset for the gyroscope</source>
        <translation>Calibra automaticamente o offset zero do giroscópio</translation>
    </message>
    <message>
        <source>Inverts the gyro reading - swap if your robot spins wildly out of control</source>
        <translation>Inverte a leitura do giroscópio; troque se o robô girar descontroladamente</translation>
    </message>
    <message>
        <source>The turning sensitivity modifyer for the gyro</source>
        <translation>O modificador de sensibilidade de curva do giroscópio</translation>
    </message>
    <message>
        <source>The axis of the IMU to use for gyro readings</source>
        <translation>O eixo da IMU usado para as leituras do giroscópio</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - proportional gain</source>
        <translation>Controlador de estabilização por giroscópio - ganho proporcional</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral gain</source>
        <translation>Controlador de estabilização por giroscópio - ganho integral</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral windup limit (probably don&apos;t mess with!)</source>
        <translation>Controlador de estabilização por giroscópio - limite de acúmulo integral (melhor não mexer nisso!)</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - derivitive gain</source>
        <translation>Controlador de estabilização por giroscópio - ganho derivativo</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - set the PID gains to default values</source>
        <translation>Controlador de estabilização por giroscópio - define os ganhos PID com os valores padrão</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconhecido (%1)</translation>
    </message>
    <message>
        <source>TorvanESC Dual V2</source>
        <translation>TorvanESC Dual V2</translation>
    </message>
    <message>
        <source>Only available in SBUS mode</source>
        <translation>Disponível apenas no modo SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (branco)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (amarelo)</translation>
    </message>
    <message>
        <source>Use an SBUS channel to arm/disarm the ESC</source>
        <translation>Usa um canal SBUS para armar/desarmar o ESC</translation>
    </message>
    <message>
        <source>Output an SBUS channel as PPM on the yellow wire</source>
        <translation>Envia um canal SBUS como PPM pelo fio amarelo</translation>
    </message>
    <message>
        <source>Use an SBUS channel to enable/disable the IMU features</source>
        <translation>Usa um canal SBUS para ativar/desativar as funções da IMU</translation>
    </message>
    <message>
        <source>SBUS </source>
        <translation>SBUS </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Inverter esq.-dir.</translation>
    </message>
    <message>
        <source>Choose the channel used for Forward-Backward</source>
        <translation>Escolha o canal usado para frente-trás</translation>
    </message>
    <message>
        <source>Choose the channel used for Left-Right</source>
        <translation>Escolha o canal usado para esquerda-direita</translation>
    </message>
    <message>
        <source>Motor A control Source</source>
        <translation>Fonte do motor A</translation>
    </message>
    <message>
        <source>Motor A control Source Invert</source>
        <translation>Inverter fonte do motor A</translation>
    </message>
    <message>
        <source>Motor B control Source</source>
        <translation>Fonte do motor B</translation>
    </message>
    <message>
        <source>Motor B control Source Invert</source>
        <translation>Inverter fonte do motor B</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorA</source>
        <translation>Escolha o canal que controla o motor A</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorB</source>
        <translation>Escolha o canal que controla o motor B</translation>
    </message>
    <message>
        <source>enable onboard mixing in order to use IMU functions</source>
        <translation>Ative a mixagem interna para usar as funções da IMU</translation>
    </message>
    <message>
        <source>Adjust the sensitivity of the gyro turning</source>
        <translation>Ajusta a sensibilidade de curva do giroscópio</translation>
    </message>
    <message>
        <source>Set the axis of the gyroscope used for stabilisation</source>
        <translation>Define o eixo do giroscópio usado para a estabilização</translation>
    </message>
    <message>
        <source>Set the Proportional constant of the PID controller</source>
        <translation>Define a constante proporcional do controlador PID</translation>
    </message>
    <message>
        <source>Set the Intergral constant of the PID controller</source>
        <translation>Define a constante integral do controlador PID</translation>
    </message>
    <message>
        <source>Set the Intergral windup limit of the PID controller</source>
        <translation>Define o limite de acúmulo integral do controlador PID</translation>
    </message>
    <message>
        <source>Set the Derivative constant of the PID controller</source>
        <translation>Define a constante derivativa do controlador PID</translation>
    </message>
    <message>
        <source>Enable Gyroscope to use this option</source>
        <translation>Ative o giroscópio para usar esta opção</translation>
    </message>
    <message>
        <source>PPM (standard Servo)</source>
        <translation>PPM (servo padrão)</translation>
    </message>
    <message>
        <source>SBUS inverted (FrSky)</source>
        <translation>SBUS invertido (FrSky)</translation>
    </message>
    <message>
        <source>SBUS normal (Futaba)</source>
        <translation>SBUS normal (Futaba)</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>Conectado a %1</translation>
    </message>
    <message>
        <source>ESC found on %1</source>
        <translation>ESC encontrado em %1</translation>
    </message>
    <message>
        <source>Nothing found on %1</source>
        <translation>Nada encontrado em %1</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>Falha ao conectar a %1</translation>
    </message>
    <message>
        <source>ESC on %1 has incompatible firmware (version %2)</source>
        <translation>O ESC em %1 tem firmware incompatível (versão %2)</translation>
    </message>
    <message>
        <source>Keyboard driving: arrows drive, Space stops</source>
        <translation>Condução pelo teclado: setas para mover, Espaço para parar</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>frente</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>trás</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Keyboard driving: %1 at %2 %, Space stops</source>
        <translation>Condução pelo teclado: %1 a %2 %, Espaço para parar</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Desconectado de %1</translation>
    </message>
    <message>
        <source>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</source>
        <translation>ESC perdido em %1: o adaptador foi desconectado ou perdeu a alimentação. A ferramenta se conecta de novo quando ele voltar.</translation>
    </message>
    <message>
        <source>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</source>
        <translation>%1 desapareceu enquanto a ferramenta procurava o ESC nela: o adaptador foi desconectado ou perdeu a alimentação.</translation>
    </message>
    <message>
        <source>No ESC connected</source>
        <translation>Nenhum ESC conectado</translation>
    </message>
    <message>
        <source>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</source>
        <translation>Nenhum ESC está conectado, então nada foi enviado. Conecte o ESC e tente novamente.</translation>
    </message>
    <message>
        <source>Found the ESC again on %1: your changes are kept in the form, not yet written.</source>
        <translation>ESC encontrado novamente em %1: suas alterações continuam no formulário, ainda não gravadas.</translation>
    </message>
    <message>
        <source>The ESC and the form differ in: %1</source>
        <translation>O ESC e o formulário diferem em: %1</translation>
    </message>
    <message>
        <source>The ESC changed %1; the form shows its new values</source>
        <translation>O ESC alterou %1; o formulário mostra os novos valores</translation>
    </message>
    <message>
        <source>, but keeps your unsaved changes to %1</source>
        <translation>, mas mantém suas alterações não salvas em %1</translation>
    </message>
    <message>
        <source>, replacing your unsaved changes to %1</source>
        <translation>, substituindo suas alterações não salvas em %1</translation>
    </message>
    <message>
        <source>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</source>
        <translation>O ESC informou %2 para %1, que o formulário não consegue mostrar; o valor é mantido como o ESC o enviou até que você o altere.</translation>
    </message>
    <message>
        <source>Changes reverted: the form shows the ESC&apos;s settings.</source>
        <translation>Alterações desfeitas: o formulário mostra os ajustes do ESC.</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Comparar com o ESC</translation>
    </message>
    <message>
        <source>The form holds the ESC&apos;s settings: nothing is changed.</source>
        <translation>O formulário contém os ajustes do ESC: nada foi alterado.</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for forwards-backwards control:</source>
        <translation>Selecione o canal PPM a usar para o controle frente-trás:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for left-right control:</source>
        <translation>Selecione o canal PPM a usar para o controle esquerda-direita:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor A control:</source>
        <translation>Selecione o canal PPM a usar para o controle do motor A:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor B control:</source>
        <translation>Selecione o canal PPM a usar para o controle do motor B:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for forwards-backwards control:</source>
        <translation>Selecione o canal SBUS a usar para o controle frente-trás:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for left-right control:</source>
        <translation>Selecione o canal SBUS a usar para o controle esquerda-direita:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor A control:</source>
        <translation>Selecione o canal SBUS a usar para o controle do motor A:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor B control:</source>
        <translation>Selecione o canal SBUS a usar para o controle do motor B:</translation>
    </message>
    <message>
        <source>Forward/Back</source>
        <translation>Frente/trás</translation>
    </message>
    <message>
        <source>Motor A</source>
        <translation>Motor A</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Esq./dir.</translation>
    </message>
    <message>
        <source>Motor B</source>
        <translation>Motor B</translation>
    </message>
    <message>
        <source>Aux output</source>
        <translation>Saída aux.</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Desarmar</translation>
    </message>
    <message>
        <source>IMU disable</source>
        <translation>Desativar IMU</translation>
    </message>
    <message>
        <source>Setup Wizard — Receiver (1 of 3)</source>
        <translation>Assistente — Receptor (1 de 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — Motors (2 of 3)</source>
        <translation>Assistente — Motores (2 de 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — IMU (3 of 3)</source>
        <translation>Assistente — IMU (3 de 3)</translation>
    </message>
    <message>
        <source>Welcome to the Torvan Dual esc setup wizard!

This wizard will guide you through setting up your ESC.</source>
        <translation>Boas-vindas ao assistente de configuração do ESC Torvan Dual!

Este assistente vai orientar você na configuração do seu ESC.</translation>
    </message>
    <message>
        <source>Would you like to configfure the reciever (RX) settings?</source>
        <translation>Deseja configurar os ajustes do receptor (RX)?</translation>
    </message>
    <message>
        <source>Would you like to configfure the motors?</source>
        <translation>Deseja configurar os motores?</translation>
    </message>
    <message>
        <source>Would you like to configfure any IMU functions?</source>
        <translation>Deseja configurar alguma função da IMU?</translation>
    </message>
    <message>
        <source>Setup wizard cancelled.

Put back the settings from before the wizard?</source>
        <translation>Assistente de configuração cancelado.

Restaurar os ajustes de antes do assistente?</translation>
    </message>
    <message>
        <source>The wizard has written some of its changes to the ESC: they are written back as they were.</source>
        <translation>O assistente já gravou parte das alterações no ESC: os valores anteriores serão gravados de volta.</translation>
    </message>
    <message>
        <source>The wizard&apos;s changes are only in the form: they are undone.</source>
        <translation>As alterações do assistente estão apenas no formulário: elas serão desfeitas.</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Keep the changes</source>
        <translation>Manter alterações</translation>
    </message>
    <message>
        <source>Setup wizard cancelled: the settings from before it are written back.</source>
        <translation>Assistente de configuração cancelado: os ajustes anteriores foram gravados de volta.</translation>
    </message>
    <message>
        <source>Setup wizard: no setting changed.</source>
        <translation>Assistente: nenhum ajuste alterado.</translation>
    </message>
    <message>
        <source>Setup wizard changed %1</source>
        <translation>O assistente alterou %1</translation>
    </message>
    <message>
        <source>Setup wizard is complete!</source>
        <translation>Configuração concluída!</translation>
    </message>
    <message>
        <source>No setting changed.</source>
        <translation>Nenhum ajuste alterado.</translation>
    </message>
    <message>
        <source>Changed on the ESC:</source>
        <translation>Alterado no ESC:</translation>
    </message>
    <message>
        <source>Channel %1 is already used for %2. Use it for %3 too?</source>
        <translation>O canal %1 já está sendo usado para %2. Usá-lo também para %3?</translation>
    </message>
    <message>
        <source>Choose again</source>
        <translation>Escolher de novo</translation>
    </message>
    <message>
        <source>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</source>
        <translation>Deseja usar um canal SBUS para desativar as funções da IMU?

(Um canal SBUS pode ser usado para desativar remotamente as funções da IMU)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to remotely disable IMU functions:</source>
        <translation>Selecione o canal SBUS para desativar remotamente as funções da IMU:</translation>
    </message>
    <message>
        <source>Would you like to Use the built-in signal mixing?

(Note: built in mixing is required if you want to use the IMU functions later)</source>
        <translation>Deseja usar a mixagem de sinais interna?

(Observação: a mixagem interna é necessária se você quiser usar as funções da IMU depois)</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS Aux-output function?

(one SBUS channel can be chosen to output on the yellow wire
to control a PPM device e.g. servo or brushless ESC)</source>
        <translation>Deseja usar a função de saída auxiliar SBUS?

(Um canal SBUS pode ser escolhido para sair pelo fio amarelo
e controlar um dispositivo PPM, por exemplo, um servo ou um ESC sem escovas)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to output on the yellow wire</source>
        <translation>Selecione o canal SBUS que sairá pelo fio amarelo:</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</source>
        <translation>Deseja usar a função de desarme SBUS?

(Um canal SBUS pode ser usado para armar/desarmar remotamente a tração e o dispositivo auxiliar)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for arming / disarming:</source>
        <translation>Selecione o canal SBUS a usar para armar / desarmar:</translation>
    </message>
    <message>
        <source>What signal type are you using?</source>
        <translation>Que tipo de sinal você está usando?</translation>
    </message>
    <message>
        <source>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</source>
        <translation>Primeiro, coloque o robô sobre um suporte (para que as rodas não toquem o chão). Verifique se ele está estável.</translation>
    </message>
    <message>
        <source>What current limit would you like to use for your motors?
<byte value="xd"/>Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S)!</source>
        <translation>Que limite de corrente você deseja usar para os seus motores?
Verifique bem qual é o limite adequado para os seus motores (principalmente se usar sobretensão (acima de 4S))!</translation>
    </message>
    <message>
        <source>Spin the wheels</source>
        <translation>Girar as rodas</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</source>
        <translation>ATENÇÃO: o robô vai girar as rodas agora. As duas rodas devem girar para frente; observe-o com atenção...</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards. 
<byte value="xd"/> please watch it closely...</source>
        <translation>ATENÇÃO: o robô vai tentar virar à direita agora; o motor direito deve girar para trás e o esquerdo para frente.
Observe-o com atenção...</translation>
    </message>
    <message>
        <source>The wheels start to spin in a moment…</source>
        <translation>As rodas começarão a girar em instantes…</translation>
    </message>
    <message>
        <source>Did both motors spin forwards?</source>
        <translation>Os dois motores giraram para frente?</translation>
    </message>
    <message>
        <source>tick the motors that need to be inverted</source>
        <translation>Marque os motores que precisam ser invertidos</translation>
    </message>
    <message>
        <source>Did the robot try to turn right (Right motor went backward, left motor went forward)?</source>
        <translation>O robô tentou virar à direita (motor direito para trás, motor esquerdo para frente)?</translation>
    </message>
    <message>
        <source>Swap left and right</source>
        <translation>Trocar os lados</translation>
    </message>
    <message>
        <source>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</source>
        <translation>Esquerda e direita agora estão trocadas: “Trocar esq./dir.” está ativado, então o lado esquerdo é acionado pelo canal direito e o lado direito pelo esquerdo.</translation>
    </message>
    <message>
        <source>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</source>
        <translation>Esquerda e direita voltaram ao normal: “Trocar esq./dir.” está desativado.</translation>
    </message>
    <message>
        <source>Ready to try again...</source>
        <translation>Pronto para repetir...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</source>
        <translation>Para usar a IMU, o ESC deve estar firmemente fixado dentro do robô (por exemplo, com abraçadeiras / presilhas).

O ESC deve estar em sua posição final antes de iniciar esta calibração.

Deseja continuar?</translation>
    </message>
    <message>
        <source>Mixing is currently disabled, IMU settings will have no effect!</source>
        <translation>A mixagem está desativada: os ajustes da IMU não terão efeito!</translation>
    </message>
    <message>
        <source>The ESC will automatically calibrate its IMU. 

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</source>
        <translation>O ESC vai calibrar sua IMU automaticamente.

Primeiro, coloque o robô sobre um suporte (para que as rodas não toquem o chão). Verifique se ele está estável.

O robô deve estar na posição normal, não de cabeça para baixo.</translation>
    </message>
    <message>
        <source>Waiting for the ESC to detect its IMU axes…</source>
        <translation>Aguardando o ESC detectar os eixos da IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate IMU axis. Wizard will now exit...</source>
        <translation>Erro: não foi possível autocalibrar o eixo da IMU. O assistente será encerrado agora...</translation>
    </message>
    <message>
        <source>Waiting for the ESC to calibrate its IMU…</source>
        <translation>Aguardando o ESC calibrar a IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...</source>
        <translation>Erro: não foi possível autocalibrar o offset do giroscópio. O assistente será encerrado agora...</translation>
    </message>
    <message>
        <source>Would you like to use the auto invert?

(The esc will detect if the robot is upside down and automatically reverse the controls)</source>
        <translation>Deseja usar a autoinversão?

(O ESC vai detectar se o robô está de cabeça para baixo e inverter os controles automaticamente)</translation>
    </message>
    <message>
        <source>Would you like to use the gyroscope?

(the ESC will use data from the IMU to automatically adjust the speed of left &amp; right motors

this can significantly improve drivability)</source>
        <translation>Deseja usar o giroscópio?

(O ESC vai usar os dados da IMU para ajustar automaticamente a velocidade dos motores esquerdo e direito.

Isso pode melhorar muito a dirigibilidade.)</translation>
    </message>
    <message>
        <source>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</source>
        <translation>Deseja definir os parâmetros PID padrão do giroscópio?

(A estabilização por giroscópio usa um algoritmo PID; em caso de dúvida, clique em Sim)</translation>
    </message>
    <message>
        <source>Waiting for the ESC to set its gyro PID defaults…</source>
        <translation>Aguardando o ESC definir os padrões PID do giroscópio…</translation>
    </message>
    <message>
        <source>ERROR unable set gyro PID defaults. 

Recommend resetting these manually!

Wizard will now exit...</source>
        <translation>Erro: não foi possível definir os padrões PID do giroscópio.

Recomenda-se redefini-los manualmente!

O assistente será encerrado agora...</translation>
    </message>
    <message>
        <source>Testing %1</source>
        <translation>Testando %1</translation>
    </message>
    <message>
        <source>Searching for device on %1</source>
        <translation>Procurando dispositivo em %1</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>Falha ao abrir %1</translation>
    </message>
    <message>
        <source>Searching %1 (%2 of %3)…</source>
        <translation>Procurando em %1 (%2 de %3)…</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>O ESC não confirmou. Verifique se ele está alimentado e se a porta é a do ESC, e tente novamente.</translation>
    </message>
    <message>
        <source>Writing settings… attempt %1 of %2</source>
        <translation>Gravando ajustes… tentativa %1 de %2</translation>
    </message>
    <message>
        <source>Write settings: the ESC did not acknowledge; the settings are not saved.</source>
        <translation>Gravar ajustes: o ESC não confirmou; os ajustes não foram salvos.</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>Gravar ajustes</translation>
    </message>
    <message>
        <source>ERROR settings write failed...</source>
        <translation>Erro: falha ao gravar os ajustes.</translation>
    </message>
    <message>
        <source>The ESC acknowledged the last write late: those settings are saved.</source>
        <translation>O ESC confirmou a última gravação com atraso: esses ajustes estão salvos.</translation>
    </message>
    <message>
        <source>Unsaved settings before connecting</source>
        <translation>Ajustes não salvos antes de conectar</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them before connecting?</source>
        <translation>Você tem ajustes não salvos. Salvá-los antes de conectar?</translation>
    </message>
    <message>
        <source>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</source>
        <translation>Você tem ajustes não salvos. O assistente grava o formulário inteiro no ESC: salvar suas alterações primeiro ou descartá-las?</translation>
    </message>
    <message>
        <source>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</source>
        <translation>Restaurar os ajustes de fábrica do ESC? Os ajustes atuais no ESC serão substituídos.</translation>
    </message>
    <message>
        <source>Your unsaved changes will be discarded too.</source>
        <translation>Suas alterações não salvas também serão descartadas.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Waiting for the ESC to restore its defaults…</source>
        <translation>Aguardando o ESC restaurar seus padrões…</translation>
    </message>
    <message>
        <source>Place the robot on a flat, level surface and keep it still, then press Calibrate.</source>
        <translation>Coloque o robô sobre uma superfície plana e nivelada e mantenha-o parado; depois clique em Calibrar.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Unsaved settings</source>
        <translation>Ajustes não salvos</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them now?</source>
        <translation>Você tem ajustes não salvos. Salvá-los agora?</translation>
    </message>
    <message>
        <source>the ESC did not acknowledge the command; nothing was changed.</source>
        <translation>o ESC não confirmou o comando; nada foi alterado.</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>O ESC não confirmou “%1”: nada foi alterado.
Verifique se ele está alimentado e se a porta é a do ESC, e tente novamente.</translation>
    </message>
    <message>
        <source>Reading the ESC&apos;s settings…</source>
        <translation>Lendo os ajustes do ESC…</translation>
    </message>
    <message>
        <source>The ESC did not send its settings back after the command: the form keeps what it had.</source>
        <translation>O ESC não enviou seus ajustes de volta após o comando: o formulário mantém o que tinha.</translation>
    </message>
    <message>
        <source>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</source>
        <translation>O ESC confirmou “%1”, mas não enviou seus ajustes de volta, então o formulário ainda mostra os ajustes anteriores.
Conecte novamente para ler o que o ESC contém agora.</translation>
    </message>
</context>
<context>
    <name>PortOpenAdvice</name>
    <message>
        <source>it belongs to the group &quot;root&quot;</source>
        <translation>ela pertence ao grupo “root”</translation>
    </message>
    <message>
        <source>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</source>
        <translation>Seu usuário não pode usar %1, e entrar em um grupo não ajudaria: %2. Peça acesso ao administrador ou adicione uma regra udev que atribua a porta ao grupo %3 (seu usuário deve fazer parte dele), por exemplo a linha SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; em /etc/udev/rules.d/50-serial-port.rules; depois desconecte o adaptador e conecte-o novamente.</translation>
    </message>
    <message>
        <source>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</source>
        <translation>Outro programa está usando %1, como um gerenciador de modem ou um driver de linha braille: feche esse programa ou pare o serviço dele e conecte novamente.</translation>
    </message>
    <message>
        <source>%1 is held by process %2: close that program, then connect again.</source>
        <translation>O processo %2 está usando %1: feche esse programa e conecte novamente.</translation>
    </message>
    <message>
        <source>Reason: %1. </source>
        <translation>Motivo: %1. </translation>
    </message>
    <message>
        <source>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</source>
        <translation>Seu usuário está no grupo “%1”, dono de %2, mas esta sessão começou antes de ele ser adicionado: saia da sessão e entre novamente.</translation>
    </message>
    <message>
        <source>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>Seu usuário não pode usar %2: adicione-o ao grupo “%1”, dono da porta (sudo usermod -aG %1 $USER), e depois saia da sessão e entre novamente.</translation>
    </message>
    <message>
        <source>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</source>
        <translation>A porta sumiu: verifique o cabo e depois %1. No Debian e no Ubuntu, o driver de linha braille brltty costuma se apropriar de adaptadores seriais USB e remover a porta deles: remova-o (sudo apt remove brltty) ou desative as regras udev dele e depois conecte o adaptador novamente.</translation>
    </message>
    <message>
        <source>press Refresh</source>
        <translation>clique em Atualizar</translation>
    </message>
    <message>
        <source>The port is already open in this program.</source>
        <translation>A porta já está aberta neste programa.</translation>
    </message>
    <message>
        <source>Unplug the adapter, plug it in again and press Refresh.</source>
        <translation>Desconecte o adaptador, conecte-o novamente e clique em Atualizar.</translation>
    </message>
    <message>
        <source>its permissions (%1) give its group no access</source>
        <translation>as permissões (%1) não dão nenhum acesso ao grupo dela</translation>
    </message>
    <message>
        <source>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</source>
        <translation>Outro programa está usando %1, e o Windows permite que só um programa use uma porta por vez. O mais provável é que seja outro programa de configuração, um terminal serial, um programa host de impressora 3D ou uma segunda cópia desta ferramenta: feche-o e conecte novamente.</translation>
    </message>
    <message>
        <source>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</source>
        <translation>A porta não foi encontrada: o adaptador está desconectado ou falta o driver dele. O Gerenciador de Dispositivos deve listar o adaptador em “Portas (COM e LPT)”; se ele aparecer como dispositivo desconhecido, instale o driver do chip dele (CP210x, CH340 ou FTDI) pelo site do fabricante do chip. Verifique o cabo e depois %1.</translation>
    </message>
</context>
<context>
    <name>SettingsFields</name>
    <message>
        <source>Enable Mixing</source>
        <translation>Ativar mixagem</translation>
    </message>
    <message>
        <source>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</source>
        <translation>O próprio ESC mixa os dois canais de controle: o canal 1 vira o comando frente-trás e o canal 2 o comando esquerda-direita. Com a mixagem desligada, o canal 1 aciona o motor A e o canal 2 o motor B. A autoinversão, o giroscópio e “Trocar esq./dir.” exigem “Ativar mixagem”.</translation>
    </message>
    <message>
        <source>EnableButton</source>
        <translation>EnableButton</translation>
    </message>
    <message>
        <source>A flag the window offers no control for. The tool returns it to the ESC unchanged.</source>
        <translation>Um sinalizador para o qual a janela não oferece controle. A ferramenta o devolve ao ESC sem alteração.</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Ativar giroscópio</translation>
    </message>
    <message>
        <source>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</source>
        <translation>Liga ou desliga o controlador de estabilização por giroscópio. Exige “Ativar mixagem”. Os ajustes do giroscópio abaixo dele só podem ser alterados enquanto ele estiver ligado.</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Ativar autoinversão</translation>
    </message>
    <message>
        <source>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-invert delay set it up.</source>
        <translation>O ESC detecta que o robô está de cabeça para baixo e inverte os controles. Exige “Ativar mixagem”. “Eixo do acelerômetro” e “Atraso da autoinversão” a configuram.</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Modo do receptor:</translation>
    </message>
    <message>
        <source>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</source>
        <translation>O protocolo do receptor ligado ao ESC. O PPM usa dois canais, no fio branco e no amarelo; os modos SBUS usam até 16 canais no fio branco, com sinal invertido ou normal. As listas de fontes de canal oferecem os canais do protocolo escolhido.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (SBUS)</source>
        <translation>Fonte de esquerda-direita (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>O canal SBUS que fornece o canal de controle 2: o comando esquerda-direita com “Ativar mixagem” ligado, o motor B com ele desligado. Apenas nos modos SBUS; o modo PPM tem uma escolha própria.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (SBUS)</source>
        <translation>Fonte de frente-trás (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>O canal SBUS que fornece o canal de controle 1: o comando frente-trás com “Ativar mixagem” ligado, o motor A com ele desligado. Apenas nos modos SBUS; o modo PPM tem uma escolha própria.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (PPM)</source>
        <translation>Fonte de esquerda-direita (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>A entrada PPM que fornece o canal de controle 2: PPM 1 no fio branco ou PPM 2 no fio amarelo. É o comando esquerda-direita com “Ativar mixagem” ligado e o motor B com ele desligado. Apenas no modo PPM; os modos SBUS têm uma escolha própria.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (PPM)</source>
        <translation>Fonte de frente-trás (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>A entrada PPM que fornece o canal de controle 1: PPM 1 no fio branco ou PPM 2 no fio amarelo. É o comando frente-trás com “Ativar mixagem” ligado e o motor A com ele desligado. Apenas no modo PPM; os modos SBUS têm uma escolha própria.</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Inverter esq.-dir.</translation>
    </message>
    <message>
        <source>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</source>
        <translation>Inverte o canal de controle 2: o comando esquerda-direita com “Ativar mixagem” ligado, o motor B com ele desligado.</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Inverter frente-trás</translation>
    </message>
    <message>
        <source>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</source>
        <translation>Inverte o canal de controle 1: o comando frente-trás com “Ativar mixagem” ligado, o motor A com ele desligado.</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Fonte da saída auxiliar</translation>
    </message>
    <message>
        <source>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</source>
        <translation>O canal SBUS que o ESC envia como PPM pelo fio amarelo, por exemplo para um servo. Apenas nos modos SBUS. “Desativar” desliga a saída.</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Fonte de desarme do robô</translation>
    </message>
    <message>
        <source>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</source>
        <translation>O canal SBUS que arma e desarma o ESC. Apenas nos modos SBUS. Com “Desativar”, nenhum canal pode desarmá-lo.</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Fonte de desativação da IMU</translation>
    </message>
    <message>
        <source>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</source>
        <translation>O canal SBUS que liga e desliga as funções da IMU (a autoinversão e o giroscópio). Apenas nos modos SBUS. Com “Desativar”, nenhum canal pode ligá-las ou desligá-las.</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Eixo do acelerômetro</translation>
    </message>
    <message>
        <source>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU axis lets the ESC find it.</source>
        <translation>O eixo do acelerômetro (0, 1 ou 2) no qual o ESC detecta que o robô está de cabeça para baixo, para a autoinversão. “Autoajustar eixo IMU” deixa o ESC encontrá-lo.</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Eixo do giro</translation>
    </message>
    <message>
        <source>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU axis lets the ESC find it. Needs the gyro on.</source>
        <translation>O eixo da IMU (0, 1 ou 2) cuja leitura de giroscópio o controlador de estabilização usa. “Autoajustar eixo IMU” deixa o ESC encontrá-lo. Exige o giroscópio ligado.</translation>
    </message>
    <message>
        <source>Opaque16</source>
        <translation>Opaque16</translation>
    </message>
    <message>
        <source>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</source>
        <translation>Um byte cujo significado a ferramenta desconhece. Ele é devolvido ao ESC sem alteração.</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Inverter giro</translation>
    </message>
    <message>
        <source>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</source>
        <translation>Inverte a leitura do giroscópio. Altere-o se o robô girar descontroladamente com o giroscópio ligado. Exige o giroscópio ligado.</translation>
    </message>
    <message>
        <source>Opaque18</source>
        <translation>Opaque18</translation>
    </message>
    <message>
        <source>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</source>
        <translation>Quatro bytes cujo significado a ferramenta desconhece. Eles são devolvidos ao ESC sem alteração.</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Atraso da autoinversão</translation>
    </message>
    <message>
        <source>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable auto-invert on.</source>
        <translation>O atraso da autoinversão: 1 é o mais longo e o menor valor, o mais curto. Usado apenas com “Ativar autoinversão” ligado.</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>PID K</translation>
    </message>
    <message>
        <source>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>O ganho proporcional do controlador de estabilização por giroscópio. Exige o giroscópio ligado. “Restaurar PID” volta aos ganhos próprios do ESC.</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>PID I</translation>
    </message>
    <message>
        <source>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>O ganho integral do controlador de estabilização por giroscópio; “Limite PID I” limita seu acúmulo (windup). Exige o giroscópio ligado. “Restaurar PID” volta aos ganhos próprios do ESC.</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>O ganho derivativo do controlador de estabilização por giroscópio. Exige o giroscópio ligado. “Restaurar PID” volta aos ganhos próprios do ESC.</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>Limite PID I</translation>
    </message>
    <message>
        <source>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>O limite de acúmulo integral do controlador de estabilização por giroscópio. Exige o giroscópio ligado. “Padrões de fábrica” restaura o valor próprio do ESC.</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Corrente do motor A</translation>
    </message>
    <message>
        <source>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>O limite de corrente do motor A. “Padrões de fábrica” restaura o valor próprio do ESC.</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Corrente do motor B</translation>
    </message>
    <message>
        <source>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>O limite de corrente do motor B. “Padrões de fábrica” restaura o valor próprio do ESC.</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Início da limitação térmica</translation>
    </message>
    <message>
        <source>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</source>
        <translation>A temperatura na qual o ESC começa a reduzir sua corrente de saída. Acima dela, “Taxa de limitação térmica” define a rapidez com que a corrente máxima cai.</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Taxa de limitação térmica</translation>
    </message>
    <message>
        <source>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</source>
        <translation>A taxa com que o ESC reduz sua corrente máxima depois de ultrapassar o “Início da limitação térmica”.</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Ganho de estimativa térmica</translation>
    </message>
    <message>
        <source>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>O ganho que o ESC usa para estimar a temperatura do seu estágio de potência. Altere-o apenas se houver um motivo; “Padrões de fábrica” restaura o valor próprio do ESC.</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Volume do bipe</translation>
    </message>
    <message>
        <source>The volume of the ESC&apos;s beeps.</source>
        <translation>O volume dos bipes do ESC.</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Zona morta</translation>
    </message>
    <message>
        <source>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</source>
        <translation>O tamanho da zona morta dos canais de controle: quanto um canal pode se afastar do centro antes que o ESC responda.</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Sensibilidade de direção</translation>
    </message>
    <message>
        <source>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</source>
        <translation>O modificador de sensibilidade de curva do controlador de estabilização por giroscópio. Exige o giroscópio ligado.</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Inverter motor A</translation>
    </message>
    <message>
        <source>Reverses the direction of motor A, for a motor that turns the wrong way.</source>
        <translation>Inverte o sentido do motor A, para um motor que gira ao contrário.</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Inverter motor B</translation>
    </message>
    <message>
        <source>Reverses the direction of motor B, for a motor that turns the wrong way.</source>
        <translation>Inverte o sentido do motor B, para um motor que gira ao contrário.</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Trocar esq./dir.</translation>
    </message>
    <message>
        <source>Swaps which channels drive the left and the right side. Needs Enable Mixing.</source>
        <translation>Troca os canais que acionam o lado esquerdo e o direito. Exige “Ativar mixagem”.</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Amostragem da IMU</translation>
    </message>
    <message>
        <source>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>A taxa de amostragem da IMU do ESC. Altere-a apenas se houver um motivo; “Padrões de fábrica” restaura o valor próprio do ESC.</translation>
    </message>
    <message>
        <source>Opaque71</source>
        <translation>Opaque71</translation>
    </message>
    <message>
        <source>ESC Type:</source>
        <translation>Tipo de ESC:</translation>
    </message>
    <message>
        <source>The model and record format of the connected ESC, as it reports them. The tool works only with type 2, shown as TorvanESC Dual V2; it never changes this byte.</source>
        <translation>O modelo e o formato de registro do ESC conectado, conforme ele os informa. A ferramenta só funciona com o tipo 2, mostrado como TorvanESC Dual V2; ela nunca altera este byte.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versão do firmware:</translation>
    </message>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (servo padrão)</translation>
    </message>
    <message>
        <source>SBUS (Inverted - FRSKY)</source>
        <translation>SBUS invertido (FrSky)</translation>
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
        <translation>Desativar</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (branco)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (amarelo)</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>ligado ou desligado</translation>
    </message>
    <message>
        <source>SBUS 1 to SBUS 16, Disable</source>
        <translation>SBUS 1 a SBUS 16, Desativar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>, passo %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ligado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1 (fora da lista)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the number %1</source>
        <translation>o número %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>o texto “%1”</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>uma matriz</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>um objeto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</source>
        <translation>“%1” tem mais de 1 MiB, grande demais para um arquivo de ajustes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid JSON: %2 at %3.</source>
        <translation>“%1” não é um JSON válido: %2 em %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</source>
        <translation>“%1” não é um arquivo de ajustes do TorvanESC: contém uma matriz, não um objeto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</source>
        <translation>“%1” não é um arquivo de ajustes do TorvanESC: não tem “%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>“%1” não é um arquivo de ajustes do TorvanESC: o formato é “%2”, não “%3”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</source>
        <translation>“%1” não tem um “%2” válido: deve ser um número inteiro a partir de 1, não %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</source>
        <translation>“%1” está na versão %2 do formato de arquivo de ajustes, mais recente que a versão %3 que esta ferramenta lê.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</source>
        <translation>“%1” contém uma entrada desconhecida “%2”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</source>
        <translation>“%1” não contém nenhum objeto “%2”, então não define nada.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>um número inteiro de 0 a 255</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</source>
        <translation>Em “%1”, “%2” deve conter os %3 bytes do registro em hexadecimal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</source>
        <translation>“%1” cita um campo desconhecido “%2”; os nomes de campo diferenciam maiúsculas de minúsculas: você quis dizer “%3”?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;.</source>
        <translation>“%1” cita um campo desconhecido “%2”.</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>um número inteiro</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>um número</translation>
    </message>
    <message>
        <source>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</source>
        <translation>um índice da lista, ou {&quot;value&quot;: índice, &quot;text&quot;: item}</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</source>
        <translation>Em “%1”, %2 é %3, que não está na lista: de %4 “%5” a %6 “%7”.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</source>
        <translation>Em “%1”, %2 é %3, que na lista é “%4”, não “%5”.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</source>
        <translation>Em “%1”, %2 é %3, fora do que o campo comporta, de %4 a %5.</translation>
    </message>
    <message>
        <source>the form&apos;s range</source>
        <translation>o intervalo do formulário</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>o seu intervalo</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</source>
        <translation>Em “%1”, %2 é %3, fora dos limites: %4 vai de %5 a %6.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 must be %3, not %4.</source>
        <translation>Em “%1”, %2 deve ser %3, não %4.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2.</source>
        <translation>Não é possível salvar os ajustes em “%1”: %2.</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>um diretório</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>um pipe, um dispositivo ou um socket</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a regular file.</source>
        <translation>Não é possível ler “%1”: é %2, não um arquivo comum.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>Não é possível ler “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsHelpPane</name>
    <message>
        <source>Point at a setting, or move to it with Tab, to see what it does.</source>
        <translation>Aponte para um ajuste, ou vá até ele com Tab, para ver o que ele faz.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Opções: %3 · No ESC: %4 · Ao conectar: %5</translation>
    </message>
</context>
<context>
    <name>SettingsLoadDialog</name>
    <message>
        <source>Load Settings from File</source>
        <translation>Carregar ajustes de arquivo</translation>
    </message>
    <message>
        <source>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write settings to ESC&quot;.</source>
        <translation>Estes ajustes em “%1” diferem do formulário. Os marcados são aplicados como edições; nada é gravado no ESC até você clicar em “Gravar ajustes no ESC”.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>No arquivo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Comparar com o ESC</translation>
    </message>
    <message>
        <source>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</source>
        <translation>Estes ajustes do formulário diferem do que o ESC contém. Marque os que devem voltar ao valor do ESC; os outros ficam como estão, ainda não gravados.</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Revert Ticked</source>
        <translation>Desfazer marcados</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
</context>
</TS>
