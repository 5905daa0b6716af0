<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Volver al valor del ESC</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <source>ESC settings write OK...</source>
        <translation>Ajustes del ESC escritos correctamente...</translation>
    </message>
    <message>
        <source>Gyro PID settings returned to defaults.</source>
        <translation>Ajustes PID del giroscopio restablecidos a los valores predeterminados.</translation>
    </message>
    <message>
        <source>Gyro offsets calibrated...</source>
        <translation>Offsets del giroscopio calibrados...</translation>
    </message>
    <message>
        <source>IMU axis auto-detect complete...</source>
        <translation>Detección automática de los ejes de la IMU completada...</translation>
    </message>
    <message>
        <source>Gyro tracker reset...</source>
        <translation>Seguimiento del giroscopio reiniciado...</translation>
    </message>
    <message>
        <source>Possibly found an ESC, but it looks like its firmware (Version: %1) is incompatible with this version of the companion tool software. If this issue persists, try another version of this companion tool...</source>
        <translation>Posiblemente se ha encontrado un ESC, pero su firmware (versión: %1) parece incompatible con esta versión de la herramienta auxiliar. Si el problema persiste, pruebe otra versión de esta herramienta auxiliar...</translation>
    </message>
    <message>
        <source>Device manager start...</source>
        <translation>Iniciando el gestor de dispositivos...</translation>
    </message>
    <message>
        <source>%1 answered too late: the ESC&apos;s settings came %2 s after the search had given up on it, and were not taken.</source>
        <translation>%1 respondió demasiado tarde: los ajustes del ESC llegaron %2 s después de que la búsqueda lo hubiera descartado, y no se aceptaron.</translation>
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
        <translation>PPM 1 (blanco)</translation>
    </message>
    <message>
        <source>PPM 2 (yellow)</source>
        <translation>PPM 2 (amarillo)</translation>
    </message>
    <message>
        <source>Aux out (PPM)</source>
        <translation>Salida aux. (PPM)</translation>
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
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>FileMenus</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Save Settings to File…</source>
        <translation>Guardar ajustes en archivo…</translation>
    </message>
    <message>
        <source>Load Settings from File…</source>
        <translation>Cargar ajustes desde archivo…</translation>
    </message>
    <message>
        <source>Save Console Log…</source>
        <translation>Guardar registro de la consola…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Save Settings to File</source>
        <translation>Guardar ajustes en archivo</translation>
    </message>
    <message>
        <source>Settings saved to %1</source>
        <translation>Ajustes guardados en %1</translation>
    </message>
    <message>
        <source>Load Settings from File</source>
        <translation>Cargar ajustes desde archivo</translation>
    </message>
    <message>
        <source>Settings not loaded: %1</source>
        <translation>Ajustes no cargados: %1</translation>
    </message>
    <message>
        <source>The settings in &quot;%1&quot; are the same as the form&apos;s; nothing was changed.</source>
        <translation>Los ajustes de «%1» son iguales a los del formulario; no se ha cambiado nada.</translation>
    </message>
    <message>
        <source>1 setting</source>
        <translation>1 ajuste</translation>
    </message>
    <message>
        <source>Applied %1 from %2, not yet written to the ESC</source>
        <translation>Cambios aplicados desde %2: %1, aún sin escribir en el ESC</translation>
    </message>
    <message>
        <source>Save Console Log</source>
        <translation>Guardar registro de la consola</translation>
    </message>
    <message>
        <source>Cannot save the console log to &quot;%1&quot;: %2.</source>
        <translation>No se puede guardar el registro de la consola en «%1»: %2.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>%1
Version %2, running on Qt %3.

A companion tool for the TorvanESC dual motor controller: it reads, edits, saves and writes the ESC&apos;s settings.

Licensed under the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with ABSOLUTELY NO WARRANTY.</source>
        <translation>%1
Versión %2, ejecutándose en Qt %3.

Una herramienta auxiliar para el controlador doble de motores TorvanESC: lee, edita, guarda y escribe los ajustes del ESC.

Publicado bajo la Licencia Pública General de GNU, versión 3 o (a su elección) cualquier versión posterior (GPL-3.0-or-later). Se distribuye SIN NINGUNA GARANTÍA.</translation>
    </message>
    <message>
        <source>Language: English, as written in the program</source>
        <translation>Idioma: inglés, tal como está escrito en el programa</translation>
    </message>
    <message>
        <source>Language: %1</source>
        <translation>Idioma: %1</translation>
    </message>
    <message>
        <source>Settings files (*.json);;All files (*)</source>
        <translation>Archivos de ajustes (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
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
        <translation>PPM (servo estándar)</translation>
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
        <translation>Escribir ajustes en el ESC</translation>
    </message>
    <message>
        <source>Revert All Changes</source>
        <translation>Deshacer los cambios</translation>
    </message>
    <message>
        <source>Compare with ESC…</source>
        <translation>Comparar con el ESC…</translation>
    </message>
    <message>
        <source>TorvanESC Companion Tool V0.2.0</source>
        <translation>Herramienta auxiliar TorvanESC V0.2.0</translation>
    </message>
    <message>
        <source>Enable Keyboard Control</source>
        <translation>Activar control por teclado</translation>
    </message>
    <message>
        <source>Control speed (%)</source>
        <translation>Vel. de control (%)</translation>
    </message>
    <message>
        <source>Write settings to ESC</source>
        <translation>Escribir ajustes en el ESC</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Valores de fábrica</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Drive the robot with the arrow keys while this window has focus</source>
        <translation>Permite conducir el robot con las teclas de flecha mientras esta ventana tiene el foco</translation>
    </message>
    <message>
        <source>How fast the arrow keys drive, in percent of full speed</source>
        <translation>Velocidad de conducción con las teclas de flecha, en porcentaje de la velocidad máxima</translation>
    </message>
    <message>
        <source>Write the settings in the form to the ESC and wait for it to take them</source>
        <translation>Escribe los ajustes del formulario en el ESC y espera a que los acepte</translation>
    </message>
    <message>
        <source>Ask the ESC to restore its own default settings</source>
        <translation>Pide al ESC que restablezca sus propios valores predeterminados</translation>
    </message>
    <message>
        <source>Set up the receiver, the motors and the IMU step by step</source>
        <translation>Configura el receptor, los motores y la IMU paso a paso</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Autoconectar</translation>
    </message>
    <message>
        <source>Manual Connect</source>
        <translation>Conexión manual</translation>
    </message>
    <message>
        <source>⟳</source>
        <translation>⟳</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Plug in the ESC and press Auto Connect</source>
        <translation>Conecte el ESC y pulse Autoconectar</translation>
    </message>
    <message>
        <source>Search every serial port for the ESC and connect to it</source>
        <translation>Busca el ESC en todos los puertos serie y se conecta a él</translation>
    </message>
    <message>
        <source>Connect to the ESC on the port chosen in the list</source>
        <translation>Se conecta al ESC en el puerto elegido en la lista</translation>
    </message>
    <message>
        <source>The serial port for Manual Connect</source>
        <translation>El puerto serie para Conexión manual</translation>
    </message>
    <message>
        <source>Refresh the list of serial ports</source>
        <translation>Actualiza la lista de puertos serie</translation>
    </message>
    <message>
        <source>set the current limit for motor A</source>
        <translation>Establece el límite de corriente del motor A</translation>
    </message>
    <message>
        <source>Invert the direction of motor A</source>
        <translation>Invierte el sentido de giro del motor A</translation>
    </message>
    <message>
        <source>Swaps which channels are used for the Left / Right side drive</source>
        <translation>Intercambia los canales que accionan el lado izquierdo y el derecho</translation>
    </message>
    <message>
        <source>The model type of the attached ESC</source>
        <translation>El tipo de modelo del ESC conectado</translation>
    </message>
    <message>
        <source>The firmware version of the attached ESC</source>
        <translation>La versión de firmware del ESC conectado</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Corriente motor A</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Invertir motor A</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Corriente motor B</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Invertir motor B</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Cambiar izq./der.</translation>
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
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>Set the receiver mode between PPM (normal) and SBUS</source>
        <translation>Establece el modo del receptor: PPM (servo estándar) o SBUS</translation>
    </message>
    <message>
        <source>the size of the deadzone for the control channels</source>
        <translation>El tamaño de la zona muerta de los canales de control</translation>
    </message>
    <message>
        <source>enable / disable onboard mixing (IMU features require onboard mixing to be enabled)</source>
        <translation>Activa / desactiva la mezcla integrada (las funciones de la IMU necesitan la mezcla integrada activada)</translation>
    </message>
    <message>
        <source>Receiver Settings:</source>
        <translation>Ajustes del receptor:</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Modo del receptor:</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Zona muerta</translation>
    </message>
    <message>
        <source>Enable Mixing</source>
        <translation>Activar mezcla</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source</source>
        <translation>Fuente de avance-retroceso</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Invertir avance-retroceso</translation>
    </message>
    <message>
        <source>Left-Right Control Source</source>
        <translation>Fuente de izquierda-derecha</translation>
    </message>
    <message>
        <source>Left-Right Invert</source>
        <translation>Invertir izq.-der.</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Fuente de salida auxiliar</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Fuente de desarme del robot</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Fuente de desactivación de la IMU</translation>
    </message>
    <message>
        <source>ESC Settings:</source>
        <translation>Ajustes del ESC:</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Inicio de limitación térmica</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Ganancia de estimación térmica</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Tasa de limitación térmica</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Vol. de pitidos</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Frec. muestreo IMU</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Activar autoinversión</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Retardo autoinversión</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Eje del acelerómetro</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Activar giroscopio</translation>
    </message>
    <message>
        <source>Autoset IMU axis</source>
        <translation>Autoajustar eje IMU</translation>
    </message>
    <message>
        <source>Calibrate IMU</source>
        <translation>Calibrar IMU</translation>
    </message>
    <message>
        <source>Gryroscope Settings:</source>
        <translation>Ajustes del giroscopio:</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Inv. giroscopio</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Sensibilidad de dirección</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Eje giroscopio</translation>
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
        <translation>Límite PID I</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>Set PID defaults</source>
        <translation>Restablecer PID</translation>
    </message>
    <message>
        <source>The temperature at which the ESC will start reducing its current output</source>
        <translation>La temperatura a la que el ESC empezará a reducir su corriente de salida</translation>
    </message>
    <message>
        <source>The gain setting used to estimate the driver tempereture - probably don&apos;t mess with this!</source>
        <translation>La ganancia usada para estimar la temperatura de la etapa de potencia; ¡mejor no la toque!</translation>
    </message>
    <message>
        <source>The rate at which the maximum current is reduced when over the max tempereture</source>
        <translation>El ritmo al que se reduce la corriente máxima cuando se supera la temperatura máxima</translation>
    </message>
    <message>
        <source>The volume of the ESC beeps</source>
        <translation>El volumen de los pitidos del ESC</translation>
    </message>
    <message>
        <source>the sample rate of the IMU - probably don&apos;t mess with this!</source>
        <translation>La frecuencia de muestreo de la IMU; ¡mejor no la toque!</translation>
    </message>
    <message>
        <source>Enable / disable the automatic invert feature of the IMU</source>
        <translation>Activa / desactiva la función de autoinversión de la IMU</translation>
    </message>
    <message>
        <source>the delay of the auto invert feature (1 = maximum, 0 = minimum)</source>
        <translation>El retardo de la autoinversión (1 = máximo, 0 = mínimo)</translation>
    </message>
    <message>
        <source>the accelerometer axis to use to detect inversion</source>
        <translation>El eje del acelerómetro usado para detectar la inversión</translation>
    </message>
    <message>
        <source>Enable / disable the gyro stabilisation controller</source>
        <translation>Activa / desactiva el controlador de estabilización por giroscopio</translation>
    </message>
    <message>
        <source>Auto-detect the axis to use for the IMU features</source>
        <translation>Detecta automáticamente el eje que usan las funciones de la IMU</translation>
    </message>
    <message>
        <source>Automatically calibrate the zero-offset for the gyroscope</source>
        <translation>Calibra automáticamente el offset cero del giroscopio</translation>
    </message>
    <message>
        <source>Inverts the gyro reading - swap if your robot spins wildly out of control</source>
        <translation>Invierte la lectura del giroscopio; cámbielo si el robot gira sin control</translation>
    </message>
    <message>
        <source>The turning sensitivity modifyer for the gyro</source>
        <translation>El modificador de sensibilidad de giro del giroscopio</translation>
    </message>
    <message>
        <source>The axis of the IMU to use for gyro readings</source>
        <translation>El eje de la IMU usado para las lecturas del giroscopio</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - proportional gain</source>
        <translation>Controlador de estabilización por giroscopio - ganancia proporcional</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral gain</source>
        <translation>Controlador de estabilización por giroscopio - ganancia integral</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - intergral windup limit (probably don&apos;t mess with!)</source>
        <translation>Controlador de estabilización por giroscopio - límite de acumulación integral (¡mejor no lo toque!)</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - derivitive gain</source>
        <translation>Controlador de estabilización por giroscopio - ganancia derivativa</translation>
    </message>
    <message>
        <source>Gyro stabilisation controller - set the PID gains to default values</source>
        <translation>Controlador de estabilización por giroscopio - restablece las ganancias PID a los valores predeterminados</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
    <message>
        <source>TorvanESC Dual V2</source>
        <translation>TorvanESC Dual V2</translation>
    </message>
    <message>
        <source>Only available in SBUS mode</source>
        <translation>Solo disponible en modo SBUS</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (blanco)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (amarillo)</translation>
    </message>
    <message>
        <source>Use an SBUS channel to arm/disarm the ESC</source>
        <translation>Usa un canal SBUS para armar/desarmar el ESC</translation>
    </message>
    <message>
        <source>Output an SBUS channel as PPM on the yellow wire</source>
        <translation>Saca un canal SBUS como PPM por el cable amarillo</translation>
    </message>
    <message>
        <source>Use an SBUS channel to enable/disable the IMU features</source>
        <translation>Usa un canal SBUS para activar/desactivar las funciones de la IMU</translation>
    </message>
    <message>
        <source>SBUS </source>
        <translation>SBUS </translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Invertir izq.-der.</translation>
    </message>
    <message>
        <source>Choose the channel used for Forward-Backward</source>
        <translation>Elija el canal usado para avance-retroceso</translation>
    </message>
    <message>
        <source>Choose the channel used for Left-Right</source>
        <translation>Elija el canal usado para izquierda-derecha</translation>
    </message>
    <message>
        <source>Motor A control Source</source>
        <translation>Fuente del motor A</translation>
    </message>
    <message>
        <source>Motor A control Source Invert</source>
        <translation>Invertir fuente del motor A</translation>
    </message>
    <message>
        <source>Motor B control Source</source>
        <translation>Fuente del motor B</translation>
    </message>
    <message>
        <source>Motor B control Source Invert</source>
        <translation>Invertir fuente del motor B</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorA</source>
        <translation>Elija el canal que controla el motor A</translation>
    </message>
    <message>
        <source>Choose the channel used to control MotorB</source>
        <translation>Elija el canal que controla el motor B</translation>
    </message>
    <message>
        <source>enable onboard mixing in order to use IMU functions</source>
        <translation>Active la mezcla integrada para usar las funciones de la IMU</translation>
    </message>
    <message>
        <source>Adjust the sensitivity of the gyro turning</source>
        <translation>Ajusta la sensibilidad de giro del giroscopio</translation>
    </message>
    <message>
        <source>Set the axis of the gyroscope used for stabilisation</source>
        <translation>Establece el eje del giroscopio usado para la estabilización</translation>
    </message>
    <message>
        <source>Set the Proportional constant of the PID controller</source>
        <translation>Establece la constante proporcional del controlador PID</translation>
    </message>
    <message>
        <source>Set the Intergral constant of the PID controller</source>
        <translation>Establece la constante integral del controlador PID</translation>
    </message>
    <message>
        <source>Set the Intergral windup limit of the PID controller</source>
        <translation>Establece el límite de acumulación integral del controlador PID</translation>
    </message>
    <message>
        <source>Set the Derivative constant of the PID controller</source>
        <translation>Establece la constante derivativa del controlador PID</translation>
    </message>
    <message>
        <source>Enable Gyroscope to use this option</source>
        <translation>Active el giroscopio para usar esta opción</translation>
    </message>
    <message>
        <source>PPM (standard Servo)</source>
        <translation>PPM (servo estándar)</translation>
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
        <translation>ESC encontrado en %1</translation>
    </message>
    <message>
        <source>Nothing found on %1</source>
        <translation>No se encontró nada en %1</translation>
    </message>
    <message>
        <source>Failed to connect to %1</source>
        <translation>No se pudo conectar a %1</translation>
    </message>
    <message>
        <source>ESC on %1 has incompatible firmware (version %2)</source>
        <translation>El ESC en %1 tiene un firmware incompatible (versión %2)</translation>
    </message>
    <message>
        <source>Keyboard driving: arrows drive, Space stops</source>
        <translation>Conducción con teclado: flechas para mover, Espacio para parar</translation>
    </message>
    <message>
        <source>forward</source>
        <translation>adelante</translation>
    </message>
    <message>
        <source>backward</source>
        <translation>atrás</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Keyboard driving: %1 at %2 %, Space stops</source>
        <translation>Conducción con teclado: %1 al %2 %, Espacio para parar</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>Desconectado de %1</translation>
    </message>
    <message>
        <source>Lost the ESC on %1: the adapter was unplugged, or its power failed. The tool connects again when it comes back.</source>
        <translation>Se perdió el ESC en %1: el adaptador se desconectó o se quedó sin alimentación. La herramienta volverá a conectarse cuando reaparezca.</translation>
    </message>
    <message>
        <source>%1 vanished while the tool searched for the ESC on it: the adapter was unplugged, or its power failed.</source>
        <translation>%1 desapareció mientras la herramienta buscaba el ESC en él: el adaptador se desconectó o se quedó sin alimentación.</translation>
    </message>
    <message>
        <source>No ESC connected</source>
        <translation>Ningún ESC conectado</translation>
    </message>
    <message>
        <source>No ESC is connected, so nothing was sent. Connect the ESC, then try again.</source>
        <translation>No hay ningún ESC conectado, así que no se envió nada. Conecte el ESC e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Found the ESC again on %1: your changes are kept in the form, not yet written.</source>
        <translation>ESC encontrado de nuevo en %1: sus cambios se conservan en el formulario, aún sin escribir.</translation>
    </message>
    <message>
        <source>The ESC and the form differ in: %1</source>
        <translation>El ESC y el formulario difieren en: %1</translation>
    </message>
    <message>
        <source>The ESC changed %1; the form shows its new values</source>
        <translation>El ESC cambió %1; el formulario muestra sus nuevos valores</translation>
    </message>
    <message>
        <source>, but keeps your unsaved changes to %1</source>
        <translation>, pero conserva sus cambios sin guardar en %1</translation>
    </message>
    <message>
        <source>, replacing your unsaved changes to %1</source>
        <translation>, y reemplaza sus cambios sin guardar en %1</translation>
    </message>
    <message>
        <source>The ESC reported %1 as %2, which the form cannot show; it is kept as the ESC sent it until you change it.</source>
        <translation>El ESC indicó %2 para %1, un valor que el formulario no puede mostrar; se conserva tal como lo envió el ESC hasta que usted lo cambie.</translation>
    </message>
    <message>
        <source>Changes reverted: the form shows the ESC&apos;s settings.</source>
        <translation>Cambios deshechos: el formulario muestra los ajustes del ESC.</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Comparar con el ESC</translation>
    </message>
    <message>
        <source>The form holds the ESC&apos;s settings: nothing is changed.</source>
        <translation>El formulario contiene los ajustes del ESC: no hay nada cambiado.</translation>
    </message>
    <message>
        <source>SBUS %1</source>
        <translation>SBUS %1</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for forwards-backwards control:</source>
        <translation>Seleccione el canal PPM para el control de avance-retroceso:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for left-right control:</source>
        <translation>Seleccione el canal PPM para el control de izquierda-derecha:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor A control:</source>
        <translation>Seleccione el canal PPM para el control del motor A:</translation>
    </message>
    <message>
        <source>Select the PPM channel to use for Motor B control:</source>
        <translation>Seleccione el canal PPM para el control del motor B:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for forwards-backwards control:</source>
        <translation>Seleccione el canal SBUS para el control de avance-retroceso:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for left-right control:</source>
        <translation>Seleccione el canal SBUS para el control de izquierda-derecha:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor A control:</source>
        <translation>Seleccione el canal SBUS para el control del motor A:</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for Motor B control:</source>
        <translation>Seleccione el canal SBUS para el control del motor B:</translation>
    </message>
    <message>
        <source>Forward/Back</source>
        <translation>Avance/retroceso</translation>
    </message>
    <message>
        <source>Motor A</source>
        <translation>Motor A</translation>
    </message>
    <message>
        <source>Left/Right</source>
        <translation>Izq./der.</translation>
    </message>
    <message>
        <source>Motor B</source>
        <translation>Motor B</translation>
    </message>
    <message>
        <source>Aux output</source>
        <translation>Salida aux.</translation>
    </message>
    <message>
        <source>Disarm</source>
        <translation>Desarmar</translation>
    </message>
    <message>
        <source>IMU disable</source>
        <translation>Desactivar IMU</translation>
    </message>
    <message>
        <source>Setup Wizard — Receiver (1 of 3)</source>
        <translation>Asistente — Receptor (1 de 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — Motors (2 of 3)</source>
        <translation>Asistente — Motores (2 de 3)</translation>
    </message>
    <message>
        <source>Setup Wizard — IMU (3 of 3)</source>
        <translation>Asistente — IMU (3 de 3)</translation>
    </message>
    <message>
        <source>Welcome to the Torvan Dual esc setup wizard!

This wizard will guide you through setting up your ESC.</source>
        <translation>¡Le damos la bienvenida al asistente de configuración del ESC Torvan Dual!

Este asistente le guiará en la configuración de su ESC.</translation>
    </message>
    <message>
        <source>Would you like to configfure the reciever (RX) settings?</source>
        <translation>¿Desea configurar los ajustes del receptor (RX)?</translation>
    </message>
    <message>
        <source>Would you like to configfure the motors?</source>
        <translation>¿Desea configurar los motores?</translation>
    </message>
    <message>
        <source>Would you like to configfure any IMU functions?</source>
        <translation>¿Desea configurar alguna función de la IMU?</translation>
    </message>
    <message>
        <source>Setup wizard cancelled.

Put back the settings from before the wizard?</source>
        <translation>Asistente de configuración cancelado.

¿Restaurar los ajustes anteriores al asistente?</translation>
    </message>
    <message>
        <source>The wizard has written some of its changes to the ESC: they are written back as they were.</source>
        <translation>El asistente ya ha escrito algunos de sus cambios en el ESC: se volverán a escribir los valores anteriores.</translation>
    </message>
    <message>
        <source>The wizard&apos;s changes are only in the form: they are undone.</source>
        <translation>Los cambios del asistente solo están en el formulario: se desharán.</translation>
    </message>
    <message>
        <source>Put back</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Keep the changes</source>
        <translation>Conservar cambios</translation>
    </message>
    <message>
        <source>Setup wizard cancelled: the settings from before it are written back.</source>
        <translation>Asistente de configuración cancelado: se han vuelto a escribir los ajustes anteriores.</translation>
    </message>
    <message>
        <source>Setup wizard: no setting changed.</source>
        <translation>Asistente: ningún ajuste cambiado.</translation>
    </message>
    <message>
        <source>Setup wizard changed %1</source>
        <translation>El asistente cambió %1</translation>
    </message>
    <message>
        <source>Setup wizard is complete!</source>
        <translation>¡Configuración completada!</translation>
    </message>
    <message>
        <source>No setting changed.</source>
        <translation>Ningún ajuste cambiado.</translation>
    </message>
    <message>
        <source>Changed on the ESC:</source>
        <translation>Cambiado en el ESC:</translation>
    </message>
    <message>
        <source>Channel %1 is already used for %2. Use it for %3 too?</source>
        <translation>El canal %1 ya se usa para %2. ¿Usarlo también para %3?</translation>
    </message>
    <message>
        <source>Choose again</source>
        <translation>Volver a elegir</translation>
    </message>
    <message>
        <source>Would you like to use an SBUS channel to disable the IMU functions?

(An SBUS channel can be used to remotely disable the IMU functions)</source>
        <translation>¿Desea usar un canal SBUS para desactivar las funciones de la IMU?

(Se puede usar un canal SBUS para desactivar a distancia las funciones de la IMU)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to remotely disable IMU functions:</source>
        <translation>Seleccione el canal SBUS para desactivar a distancia las funciones de la IMU:</translation>
    </message>
    <message>
        <source>Would you like to Use the built-in signal mixing?

(Note: built in mixing is required if you want to use the IMU functions later)</source>
        <translation>¿Desea usar la mezcla de señales integrada?

(Nota: la mezcla integrada es necesaria si más adelante quiere usar las funciones de la IMU)</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS Aux-output function?

(one SBUS channel can be chosen to output on the yellow wire
to control a PPM device e.g. servo or brushless ESC)</source>
        <translation>¿Desea usar la función de salida auxiliar SBUS?

(Se puede elegir un canal SBUS para sacarlo por el cable amarillo
y controlar un dispositivo PPM, p. ej. un servo o un ESC sin escobillas)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to output on the yellow wire</source>
        <translation>Seleccione el canal SBUS que saldrá por el cable amarillo:</translation>
    </message>
    <message>
        <source>Would you like to use the SBUS disarm function?

(An SBUS channel can be used to remotely arm/disarm the drive &amp; aux device)</source>
        <translation>¿Desea usar la función de desarme SBUS?

(Se puede usar un canal SBUS para armar/desarmar a distancia la tracción y el dispositivo auxiliar)</translation>
    </message>
    <message>
        <source>Select the SBUS channel to use for arming / disarming:</source>
        <translation>Seleccione el canal SBUS para armar / desarmar:</translation>
    </message>
    <message>
        <source>What signal type are you using?</source>
        <translation>¿Qué tipo de señal utiliza?</translation>
    </message>
    <message>
        <source>First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.</source>
        <translation>Primero, coloque el robot sobre un soporte (de modo que las ruedas no toquen el suelo). Asegúrese de que esté estable.</translation>
    </message>
    <message>
        <source>What current limit would you like to use for your motors?
<byte value="xd"/>Be sure to check an appropriate limit for your motors (especially if overvolting (above 4S)!</source>
        <translation>¿Qué límite de corriente desea usar para sus motores?
¡Compruebe cuál es el límite adecuado para sus motores (sobre todo si los alimenta con sobretensión (más de 4S))!</translation>
    </message>
    <message>
        <source>Spin the wheels</source>
        <translation>Girar las ruedas</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, please watch it closely...</source>
        <translation>ATENCIÓN: el robot va a girar las ruedas ahora. Ambas ruedas deberían girar hacia adelante; obsérvelo con atención...</translation>
    </message>
    <message>
        <source>BEWARE: The robot is going to try and turn right now - the right motor should spin backwards and the left motor should spin forwards. 
<byte value="xd"/> please watch it closely...</source>
        <translation>ATENCIÓN: el robot va a intentar girar a la derecha ahora; el motor derecho debería girar hacia atrás y el izquierdo hacia adelante.
Obsérvelo con atención...</translation>
    </message>
    <message>
        <source>The wheels start to spin in a moment…</source>
        <translation>Las ruedas empezarán a girar en un momento…</translation>
    </message>
    <message>
        <source>Did both motors spin forwards?</source>
        <translation>¿Giraron ambos motores hacia adelante?</translation>
    </message>
    <message>
        <source>tick the motors that need to be inverted</source>
        <translation>Marque los motores que hay que invertir</translation>
    </message>
    <message>
        <source>Did the robot try to turn right (Right motor went backward, left motor went forward)?</source>
        <translation>¿Intentó el robot girar a la derecha (el motor derecho giró hacia atrás y el izquierdo hacia adelante)?</translation>
    </message>
    <message>
        <source>Swap left and right</source>
        <translation>Intercambiar lados</translation>
    </message>
    <message>
        <source>Left and right are swapped now: &quot;Swap Left/Right&quot; is on, so the left side drives from the right channel and the right side from the left.</source>
        <translation>Izquierda y derecha están ahora intercambiadas: «Cambiar izq./der.» está activado, así que el lado izquierdo se mueve con el canal derecho y el derecho con el izquierdo.</translation>
    </message>
    <message>
        <source>Left and right are back as they were: &quot;Swap Left/Right&quot; is off.</source>
        <translation>Izquierda y derecha vuelven a estar como antes: «Cambiar izq./der.» está desactivado.</translation>
    </message>
    <message>
        <source>Ready to try again...</source>
        <translation>Listo para reintentar...</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / clamped).

You must have the ESC in its final position before starting this calibration.

Do you want to continue?</source>
        <translation>Para usar la IMU, el ESC debe estar bien sujeto dentro del robot (p. ej., con bridas o abrazaderas).

El ESC debe estar en su posición definitiva antes de iniciar esta calibración.

¿Desea continuar?</translation>
    </message>
    <message>
        <source>Mixing is currently disabled, IMU settings will have no effect!</source>
        <translation>La mezcla está desactivada: ¡los ajustes de la IMU no tendrán efecto!</translation>
    </message>
    <message>
        <source>The ESC will automatically calibrate its IMU. 

First, place your robot on a cradle (so its wheels don&apos;t touch the ground). Make sure it is stable.

The robot must be the right way up.</source>
        <translation>El ESC calibrará automáticamente su IMU.

Primero, coloque el robot sobre un soporte (de modo que las ruedas no toquen el suelo). Asegúrese de que esté estable.

El robot debe estar en su posición normal, no boca abajo.</translation>
    </message>
    <message>
        <source>Waiting for the ESC to detect its IMU axes…</source>
        <translation>Esperando a que el ESC detecte los ejes de su IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate IMU axis. Wizard will now exit...</source>
        <translation>Error: no se pudo autocalibrar el eje de la IMU. El asistente se cerrará ahora...</translation>
    </message>
    <message>
        <source>Waiting for the ESC to calibrate its IMU…</source>
        <translation>Esperando a que el ESC calibre su IMU…</translation>
    </message>
    <message>
        <source>ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...</source>
        <translation>Error: no se pudo autocalibrar el offset del giroscopio. El asistente se cerrará ahora...</translation>
    </message>
    <message>
        <source>Would you like to use the auto invert?

(The esc will detect if the robot is upside down and automatically reverse the controls)</source>
        <translation>¿Desea usar la autoinversión?

(El ESC detectará si el robot está boca abajo e invertirá los controles automáticamente)</translation>
    </message>
    <message>
        <source>Would you like to use the gyroscope?

(the ESC will use data from the IMU to automatically adjust the speed of left &amp; right motors

this can significantly improve drivability)</source>
        <translation>¿Desea usar el giroscopio?

(El ESC usará los datos de la IMU para ajustar automáticamente la velocidad de los motores izquierdo y derecho.

Esto puede mejorar notablemente la conducción.)</translation>
    </message>
    <message>
        <source>Would you like to set the default gyroscope PID parameters?

(The gyro-stabilisation uses a PID algorithm, if unsure click yes)</source>
        <translation>¿Desea establecer los parámetros PID predeterminados del giroscopio?

(La estabilización por giroscopio usa un algoritmo PID; si tiene dudas, pulse Sí)</translation>
    </message>
    <message>
        <source>Waiting for the ESC to set its gyro PID defaults…</source>
        <translation>Esperando a que el ESC establezca los valores PID predeterminados del giroscopio…</translation>
    </message>
    <message>
        <source>ERROR unable set gyro PID defaults. 

Recommend resetting these manually!

Wizard will now exit...</source>
        <translation>Error: no se pudieron establecer los valores PID predeterminados del giroscopio.

¡Se recomienda restablecerlos manualmente!

El asistente se cerrará ahora...</translation>
    </message>
    <message>
        <source>Testing %1</source>
        <translation>Probando %1</translation>
    </message>
    <message>
        <source>Searching for device on %1</source>
        <translation>Buscando dispositivo en %1</translation>
    </message>
    <message>
        <source>Failed to open %1</source>
        <translation>No se pudo abrir %1</translation>
    </message>
    <message>
        <source>Searching %1 (%2 of %3)…</source>
        <translation>Buscando en %1 (%2 de %3)…</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge. Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>El ESC no confirmó la recepción. Compruebe que está alimentado y que el puerto es el del ESC, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Writing settings… attempt %1 of %2</source>
        <translation>Escribiendo ajustes… intento %1 de %2</translation>
    </message>
    <message>
        <source>Write settings: the ESC did not acknowledge; the settings are not saved.</source>
        <translation>Escribir ajustes: el ESC no confirmó la recepción; los ajustes no se han guardado.</translation>
    </message>
    <message>
        <source>Write settings</source>
        <translation>Escribir ajustes</translation>
    </message>
    <message>
        <source>ERROR settings write failed...</source>
        <translation>Error: falló la escritura de los ajustes.</translation>
    </message>
    <message>
        <source>The ESC acknowledged the last write late: those settings are saved.</source>
        <translation>El ESC confirmó tarde la última escritura: esos ajustes están guardados.</translation>
    </message>
    <message>
        <source>Unsaved settings before connecting</source>
        <translation>Ajustes sin guardar antes de conectar</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them before connecting?</source>
        <translation>Tiene ajustes sin guardar. ¿Desea guardarlos antes de conectar?</translation>
    </message>
    <message>
        <source>You have unsaved settings. The wizard writes the whole form to the ESC: save your changes first, or discard them?</source>
        <translation>Tiene ajustes sin guardar. El asistente escribe todo el formulario en el ESC: ¿desea guardar antes sus cambios o descartarlos?</translation>
    </message>
    <message>
        <source>Restore the ESC&apos;s factory settings? Your current settings on the ESC will be replaced.</source>
        <translation>¿Restaurar los ajustes de fábrica del ESC? Se reemplazarán los ajustes actuales del ESC.</translation>
    </message>
    <message>
        <source>Your unsaved changes will be discarded too.</source>
        <translation>También se descartarán sus cambios sin guardar.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Waiting for the ESC to restore its defaults…</source>
        <translation>Esperando a que el ESC restaure sus valores predeterminados…</translation>
    </message>
    <message>
        <source>Place the robot on a flat, level surface and keep it still, then press Calibrate.</source>
        <translation>Coloque el robot sobre una superficie plana y nivelada, manténgalo quieto y pulse Calibrar.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Unsaved settings</source>
        <translation>Ajustes sin guardar</translation>
    </message>
    <message>
        <source>You have unsaved settings, save them now?</source>
        <translation>Tiene ajustes sin guardar. ¿Desea guardarlos ahora?</translation>
    </message>
    <message>
        <source>the ESC did not acknowledge the command; nothing was changed.</source>
        <translation>el ESC no confirmó el comando; no se cambió nada.</translation>
    </message>
    <message>
        <source>The ESC did not acknowledge &quot;%1&quot;: nothing was changed.
Check that it is powered and that the port is the ESC&apos;s, then try again.</source>
        <translation>El ESC no confirmó «%1»: no se cambió nada.
Compruebe que está alimentado y que el puerto es el del ESC, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Reading the ESC&apos;s settings…</source>
        <translation>Leyendo los ajustes del ESC…</translation>
    </message>
    <message>
        <source>The ESC did not send its settings back after the command: the form keeps what it had.</source>
        <translation>El ESC no devolvió sus ajustes después del comando: el formulario conserva lo que tenía.</translation>
    </message>
    <message>
        <source>The ESC acknowledged &quot;%1&quot; but did not send its settings back, so the form still shows the settings from before.
Connect again to read what the ESC holds now.</source>
        <translation>El ESC confirmó «%1», pero no devolvió sus ajustes, así que el formulario sigue mostrando los ajustes anteriores.
Vuelva a conectar para leer lo que contiene ahora el ESC.</translation>
    </message>
</context>
<context>
    <name>PortOpenAdvice</name>
    <message>
        <source>it belongs to the group &quot;root&quot;</source>
        <translation>pertenece al grupo «root»</translation>
    </message>
    <message>
        <source>Your user may not use %1, and joining a group would not help: %2. Ask the administrator for access, or add a udev rule that gives the port to the group %3 (your user must be in it), for example the line SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; in /etc/udev/rules.d/50-serial-port.rules, then unplug the adapter and plug it in again.</source>
        <translation>Su usuario no puede usar %1, y unirse a un grupo no serviría: %2. Pida acceso al administrador o añada una regla udev que asigne el puerto al grupo %3 (su usuario debe pertenecer a él), por ejemplo la línea SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;%3&quot;, MODE=&quot;0660&quot; en /etc/udev/rules.d/50-serial-port.rules; después desconecte el adaptador y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>Another program has %1 open, such as a modem manager or a braille display driver: close that program or stop its service, then connect again.</source>
        <translation>Otro programa tiene %1 abierto, por ejemplo un gestor de módems o un controlador de líneas braille: cierre ese programa o detenga su servicio y vuelva a conectar.</translation>
    </message>
    <message>
        <source>%1 is held by process %2: close that program, then connect again.</source>
        <translation>%1 está ocupado por el proceso %2: cierre ese programa y vuelva a conectar.</translation>
    </message>
    <message>
        <source>Reason: %1. </source>
        <translation>Motivo: %1. </translation>
    </message>
    <message>
        <source>Your user is in the group &quot;%1&quot; that owns %2, but this login began before it was added: log out and log in again.</source>
        <translation>Su usuario pertenece al grupo «%1», propietario de %2, pero esta sesión se inició antes de que se añadiera: cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>Your user may not use %2: add it to the group &quot;%1&quot; that owns the port (sudo usermod -aG %1 $USER), then log out and log in again.</source>
        <translation>Su usuario no puede usar %2: añádalo al grupo «%1», propietario del puerto (sudo usermod -aG %1 $USER), y después cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>The port has gone: check the cable, then %1. On Debian and Ubuntu the braille display driver brltty often claims USB serial adapters and removes their port: remove it (sudo apt remove brltty) or disable its udev rules, then plug the adapter in again.</source>
        <translation>El puerto ha desaparecido: compruebe el cable y después %1. En Debian y Ubuntu, el controlador de líneas braille brltty suele apropiarse de los adaptadores serie USB y eliminar su puerto: desinstálelo (sudo apt remove brltty) o desactive sus reglas udev, y vuelva a conectar el adaptador.</translation>
    </message>
    <message>
        <source>press Refresh</source>
        <translation>pulse Actualizar</translation>
    </message>
    <message>
        <source>The port is already open in this program.</source>
        <translation>El puerto ya está abierto en este programa.</translation>
    </message>
    <message>
        <source>Unplug the adapter, plug it in again and press Refresh.</source>
        <translation>Desconecte el adaptador, vuelva a conectarlo y pulse Actualizar.</translation>
    </message>
    <message>
        <source>its permissions (%1) give its group no access</source>
        <translation>sus permisos (%1) no dan acceso a su grupo</translation>
    </message>
    <message>
        <source>Another program has %1 open, and Windows lets only one program use a port at a time. Most likely it is another configurator program, a serial terminal, a 3D-printer host program or a second copy of this tool: close it, then connect again.</source>
        <translation>Otro programa tiene %1 abierto, y Windows solo permite que un programa use un puerto a la vez. Lo más probable es que sea otro programa de configuración, un terminal serie, un programa host de impresora 3D o una segunda copia de esta herramienta: ciérrelo y vuelva a conectar.</translation>
    </message>
    <message>
        <source>The port is not there: the adapter is unplugged or its driver is missing. Device Manager should list the adapter under &quot;Ports (COM &amp; LPT)&quot;; if it shows as an unknown device, install the driver for its chip (CP210x, CH340 or FTDI) from the chip maker&apos;s website. Check the cable, then %1.</source>
        <translation>No se encuentra el puerto: el adaptador está desconectado o falta su controlador. El Administrador de dispositivos debería mostrar el adaptador en «Puertos (COM y LPT)»; si aparece como dispositivo desconocido, instale el controlador de su chip (CP210x, CH340 o FTDI) desde el sitio web del fabricante del chip. Compruebe el cable y después %1.</translation>
    </message>
</context>
<context>
    <name>SettingsFields</name>
    <message>
        <source>Enable Mixing</source>
        <translation>Activar mezcla</translation>
    </message>
    <message>
        <source>The ESC mixes the two control channels itself: channel 1 becomes the forward-backward command and channel 2 the left-right command. With mixing off, channel 1 drives motor A and channel 2 motor B. Auto-invert, the gyro and Swap Left/Right need Enable Mixing.</source>
        <translation>El propio ESC mezcla los dos canales de control: el canal 1 pasa a ser la orden de avance-retroceso y el canal 2 la de izquierda-derecha. Con la mezcla desactivada, el canal 1 mueve el motor A y el canal 2 el motor B. La autoinversión, el giroscopio y «Cambiar izq./der.» necesitan «Activar mezcla».</translation>
    </message>
    <message>
        <source>EnableButton</source>
        <translation>EnableButton</translation>
    </message>
    <message>
        <source>A flag the window offers no control for. The tool returns it to the ESC unchanged.</source>
        <translation>Un indicador para el que la ventana no ofrece ningún control. La herramienta lo devuelve al ESC sin cambios.</translation>
    </message>
    <message>
        <source>Enable Gryroscope</source>
        <translation>Activar giroscopio</translation>
    </message>
    <message>
        <source>Turns the gyro stabilisation controller on or off. Needs Enable Mixing. The gyroscope settings under it can be changed only while it is on.</source>
        <translation>Activa o desactiva el controlador de estabilización por giroscopio. Necesita «Activar mezcla». Los ajustes del giroscopio que hay debajo solo se pueden cambiar mientras está activado.</translation>
    </message>
    <message>
        <source>Enable auto-invert</source>
        <translation>Activar autoinversión</translation>
    </message>
    <message>
        <source>The ESC detects that the robot is upside down and reverses the controls. Needs Enable Mixing. Accelerometer Axis and Auto-invert delay set it up.</source>
        <translation>El ESC detecta que el robot está boca abajo e invierte los controles. Necesita «Activar mezcla». «Eje del acelerómetro» y «Retardo autoinversión» la configuran.</translation>
    </message>
    <message>
        <source>Reciever Mode:</source>
        <translation>Modo del receptor:</translation>
    </message>
    <message>
        <source>The protocol of the receiver wired to the ESC. PPM takes two channels, on the white and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with an inverted or a normal signal. The channel-source lists offer the channels of the chosen protocol.</source>
        <translation>El protocolo del receptor conectado al ESC. PPM admite dos canales, por el cable blanco y el amarillo; los modos SBUS admiten hasta 16 canales por el cable blanco, con señal invertida o normal. Las listas de fuentes de canal ofrecen los canales del protocolo elegido.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (SBUS)</source>
        <translation>Fuente de izquierda-derecha (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 2: the left-right command with Enable Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>El canal SBUS que proporciona el canal de control 2: la orden de izquierda-derecha con «Activar mezcla» activado, el motor B con él desactivado. Solo en modos SBUS; el modo PPM guarda su propia elección.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (SBUS)</source>
        <translation>Fuente de avance-retroceso (SBUS)</translation>
    </message>
    <message>
        <source>The SBUS channel that gives control channel 1: the forward-backward command with Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of its own.</source>
        <translation>El canal SBUS que proporciona el canal de control 1: la orden de avance-retroceso con «Activar mezcla» activado, el motor A con él desactivado. Solo en modos SBUS; el modo PPM guarda su propia elección.</translation>
    </message>
    <message>
        <source>Left-Right Control Source (PPM)</source>
        <translation>Fuente de izquierda-derecha (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the left-right command with Enable Mixing on, motor B with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>La entrada PPM que proporciona el canal de control 2: PPM 1 por el cable blanco o PPM 2 por el amarillo. Es la orden de izquierda-derecha con «Activar mezcla» activado y el motor B con él desactivado. Solo en modo PPM; los modos SBUS guardan su propia elección.</translation>
    </message>
    <message>
        <source>Forward-Backward Control Source (PPM)</source>
        <translation>Fuente de avance-retroceso (PPM)</translation>
    </message>
    <message>
        <source>The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the yellow wire. It is the forward-backward command with Enable Mixing on, motor A with it off. PPM mode only; the SBUS modes keep a choice of their own.</source>
        <translation>La entrada PPM que proporciona el canal de control 1: PPM 1 por el cable blanco o PPM 2 por el amarillo. Es la orden de avance-retroceso con «Activar mezcla» activado y el motor A con él desactivado. Solo en modo PPM; los modos SBUS guardan su propia elección.</translation>
    </message>
    <message>
        <source>Lef-Right Control Source Invert</source>
        <translation>Invertir izq.-der.</translation>
    </message>
    <message>
        <source>Reverses control channel 2: the left-right command with Enable Mixing on, motor B with it off.</source>
        <translation>Invierte el canal de control 2: la orden de izquierda-derecha con «Activar mezcla» activado, el motor B con él desactivado.</translation>
    </message>
    <message>
        <source>Forward-Backward Invert</source>
        <translation>Invertir avance-retroceso</translation>
    </message>
    <message>
        <source>Reverses control channel 1: the forward-backward command with Enable Mixing on, motor A with it off.</source>
        <translation>Invierte el canal de control 1: la orden de avance-retroceso con «Activar mezcla» activado, el motor A con él desactivado.</translation>
    </message>
    <message>
        <source>Aux Output Control Source</source>
        <translation>Fuente de salida auxiliar</translation>
    </message>
    <message>
        <source>The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for example. SBUS modes only. Disable turns the output off.</source>
        <translation>El canal SBUS que el ESC saca como PPM por el cable amarillo, por ejemplo para un servo. Solo en modos SBUS. «Desactivar» apaga la salida.</translation>
    </message>
    <message>
        <source>Robot Disarm Control Source</source>
        <translation>Fuente de desarme del robot</translation>
    </message>
    <message>
        <source>The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no channel to disarm it.</source>
        <translation>El canal SBUS que arma y desarma el ESC. Solo en modos SBUS. Con «Desactivar», ningún canal puede desarmarlo.</translation>
    </message>
    <message>
        <source>IMU Disable Control Source</source>
        <translation>Fuente de desactivación de la IMU</translation>
    </message>
    <message>
        <source>The SBUS channel that switches the IMU features, auto-invert and the gyro, on and off. SBUS modes only. Disable leaves no channel to switch them.</source>
        <translation>El canal SBUS que activa y desactiva las funciones de la IMU (la autoinversión y el giroscopio). Solo en modos SBUS. Con «Desactivar», ningún canal puede activarlas ni desactivarlas.</translation>
    </message>
    <message>
        <source>Accelerometer Axis</source>
        <translation>Eje del acelerómetro</translation>
    </message>
    <message>
        <source>The accelerometer axis, 0, 1 or 2, on which the ESC detects that the robot is upside down, for auto-invert. Autoset IMU axis lets the ESC find it.</source>
        <translation>El eje del acelerómetro (0, 1 o 2) en el que el ESC detecta que el robot está boca abajo, para la autoinversión. «Autoajustar eje IMU» deja que el ESC lo encuentre.</translation>
    </message>
    <message>
        <source>Gyro Axis</source>
        <translation>Eje giroscopio</translation>
    </message>
    <message>
        <source>The IMU axis, 0, 1 or 2, whose gyro reading the stabilisation controller uses. Autoset IMU axis lets the ESC find it. Needs the gyro on.</source>
        <translation>El eje de la IMU (0, 1 o 2) cuya lectura de giroscopio usa el controlador de estabilización. «Autoajustar eje IMU» deja que el ESC lo encuentre. Necesita el giroscopio activado.</translation>
    </message>
    <message>
        <source>Opaque16</source>
        <translation>Opaque16</translation>
    </message>
    <message>
        <source>A byte whose meaning the tool does not know. It is returned to the ESC unchanged.</source>
        <translation>Un byte cuyo significado desconoce la herramienta. Se devuelve al ESC sin cambios.</translation>
    </message>
    <message>
        <source>Gyro Invert</source>
        <translation>Inv. giroscopio</translation>
    </message>
    <message>
        <source>Inverts the gyro reading. Change it if the robot spins out of control with the gyro on. Needs the gyro on.</source>
        <translation>Invierte la lectura del giroscopio. Cámbielo si el robot gira sin control con el giroscopio activado. Necesita el giroscopio activado.</translation>
    </message>
    <message>
        <source>Opaque18</source>
        <translation>Opaque18</translation>
    </message>
    <message>
        <source>Four bytes whose meaning the tool does not know. They are returned to the ESC unchanged.</source>
        <translation>Cuatro bytes cuyo significado desconoce la herramienta. Se devuelven al ESC sin cambios.</translation>
    </message>
    <message>
        <source>Auto-invert delay</source>
        <translation>Retardo autoinversión</translation>
    </message>
    <message>
        <source>The delay of auto-invert: 1 is the longest, the smallest value the shortest. Used only with Enable auto-invert on.</source>
        <translation>El retardo de la autoinversión: 1 es el más largo y el valor más pequeño, el más corto. Solo se usa con «Activar autoinversión» activado.</translation>
    </message>
    <message>
        <source>PID K</source>
        <translation>PID K</translation>
    </message>
    <message>
        <source>The proportional gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>La ganancia proporcional del controlador de estabilización por giroscopio. Necesita el giroscopio activado. «Restablecer PID» recupera las ganancias propias del ESC.</translation>
    </message>
    <message>
        <source>PID I</source>
        <translation>PID I</translation>
    </message>
    <message>
        <source>The integral gain of the gyro stabilisation controller; PID I Limit bounds its windup. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>La ganancia integral del controlador de estabilización por giroscopio; «Límite PID I» acota su acumulación (windup). Necesita el giroscopio activado. «Restablecer PID» recupera las ganancias propias del ESC.</translation>
    </message>
    <message>
        <source>PID D</source>
        <translation>PID D</translation>
    </message>
    <message>
        <source>The derivative gain of the gyro stabilisation controller. Needs the gyro on. Set PID defaults restores the ESC&apos;s own gains.</source>
        <translation>La ganancia derivativa del controlador de estabilización por giroscopio. Necesita el giroscopio activado. «Restablecer PID» recupera las ganancias propias del ESC.</translation>
    </message>
    <message>
        <source>PID I Limit</source>
        <translation>Límite PID I</translation>
    </message>
    <message>
        <source>The integral windup limit of the gyro stabilisation controller. Needs the gyro on. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>El límite de acumulación integral del controlador de estabilización por giroscopio. Necesita el giroscopio activado. «Valores de fábrica» recupera el valor propio del ESC.</translation>
    </message>
    <message>
        <source>Motor A Current</source>
        <translation>Corriente motor A</translation>
    </message>
    <message>
        <source>The current limit of motor A. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>El límite de corriente del motor A. «Valores de fábrica» recupera el valor propio del ESC.</translation>
    </message>
    <message>
        <source>Motor B Current</source>
        <translation>Corriente motor B</translation>
    </message>
    <message>
        <source>The current limit of motor B. Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>El límite de corriente del motor B. «Valores de fábrica» recupera el valor propio del ESC.</translation>
    </message>
    <message>
        <source>Temperature Throttle Start</source>
        <translation>Inicio de limitación térmica</translation>
    </message>
    <message>
        <source>The temperature at which the ESC starts reducing its current output. Above it, Temperature Throttle Rate sets how fast the maximum current falls.</source>
        <translation>La temperatura a la que el ESC empieza a reducir su corriente de salida. Por encima de ella, «Tasa de limitación térmica» fija la rapidez con la que baja la corriente máxima.</translation>
    </message>
    <message>
        <source>Temperature Throttle Rate</source>
        <translation>Tasa de limitación térmica</translation>
    </message>
    <message>
        <source>The rate at which the ESC reduces its maximum current once it is above the Temperature Throttle Start.</source>
        <translation>El ritmo al que el ESC reduce su corriente máxima una vez superado el «Inicio de limitación térmica».</translation>
    </message>
    <message>
        <source>Temperature Estimation Gain</source>
        <translation>Ganancia de estimación térmica</translation>
    </message>
    <message>
        <source>The gain the ESC uses to estimate the temperature of its driver. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>La ganancia que usa el ESC para estimar la temperatura de su etapa de potencia. Cámbiela solo si hay un motivo; «Valores de fábrica» recupera el valor propio del ESC.</translation>
    </message>
    <message>
        <source>Beep Volume</source>
        <translation>Vol. de pitidos</translation>
    </message>
    <message>
        <source>The volume of the ESC&apos;s beeps.</source>
        <translation>El volumen de los pitidos del ESC.</translation>
    </message>
    <message>
        <source>Deadzone</source>
        <translation>Zona muerta</translation>
    </message>
    <message>
        <source>The size of the deadzone of the control channels: how far a channel may move from its centre before the ESC responds.</source>
        <translation>El tamaño de la zona muerta de los canales de control: cuánto puede alejarse un canal de su centro antes de que el ESC responda.</translation>
    </message>
    <message>
        <source>Steering Sensitvity</source>
        <translation>Sensibilidad de dirección</translation>
    </message>
    <message>
        <source>The turning sensitivity modifier of the gyro stabilisation controller. Needs the gyro on.</source>
        <translation>El modificador de sensibilidad de giro del controlador de estabilización por giroscopio. Necesita el giroscopio activado.</translation>
    </message>
    <message>
        <source>Motor A Invert</source>
        <translation>Invertir motor A</translation>
    </message>
    <message>
        <source>Reverses the direction of motor A, for a motor that turns the wrong way.</source>
        <translation>Invierte el sentido del motor A, para un motor que gira al revés.</translation>
    </message>
    <message>
        <source>Motor B Invert</source>
        <translation>Invertir motor B</translation>
    </message>
    <message>
        <source>Reverses the direction of motor B, for a motor that turns the wrong way.</source>
        <translation>Invierte el sentido del motor B, para un motor que gira al revés.</translation>
    </message>
    <message>
        <source>Swap Left/Right</source>
        <translation>Cambiar izq./der.</translation>
    </message>
    <message>
        <source>Swaps which channels drive the left and the right side. Needs Enable Mixing.</source>
        <translation>Intercambia los canales que mueven el lado izquierdo y el derecho. Necesita «Activar mezcla».</translation>
    </message>
    <message>
        <source>IMU Sample Rate</source>
        <translation>Frec. muestreo IMU</translation>
    </message>
    <message>
        <source>The sample rate of the ESC&apos;s IMU. Change it only for a reason; Reset Defaults restores the ESC&apos;s own value.</source>
        <translation>La frecuencia de muestreo de la IMU del ESC. Cámbiela solo si hay un motivo; «Valores de fábrica» recupera el valor propio del ESC.</translation>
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
        <translation>El modelo y el formato de registro del ESC conectado, tal como los indica. La herramienta solo funciona con el tipo 2, mostrado como TorvanESC Dual V2; nunca cambia este byte.</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión de firmware:</translation>
    </message>
    <message>
        <source>PPM (standard)</source>
        <translation>PPM (servo estándar)</translation>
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
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>PPM 1 (White)</source>
        <translation>PPM 1 (blanco)</translation>
    </message>
    <message>
        <source>PPM 2 (Yellow)</source>
        <translation>PPM 2 (amarillo)</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>activado o desactivado</translation>
    </message>
    <message>
        <source>SBUS 1 to SBUS 16, Disable</source>
        <translation>SBUS 1 a SBUS 16, Desactivar</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>, step %1</source>
        <translation>, paso %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>%1 (not in the list)</source>
        <translation>%1 (no está en la lista)</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>the number %1</source>
        <translation>el número %1</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>el texto «%1»</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>una matriz</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 1 MiB, too large for a settings file.</source>
        <translation>«%1» ocupa más de 1 MiB, demasiado para un archivo de ajustes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid JSON: %2 at %3.</source>
        <translation>«%1» no es un JSON válido: %2 en %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it holds an array, not an object.</source>
        <translation>«%1» no es un archivo de ajustes de TorvanESC: contiene una matriz, no un objeto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: it has no &quot;%2&quot;.</source>
        <translation>«%1» no es un archivo de ajustes de TorvanESC: no tiene «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a TorvanESC settings file: its format is &quot;%2&quot;, not &quot;%3&quot;.</source>
        <translation>«%1» no es un archivo de ajustes de TorvanESC: su formato es «%2», no «%3».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no valid &quot;%2&quot;: it must be a whole number from 1, not %3.</source>
        <translation>«%1» no tiene un «%2» válido: debe ser un número entero a partir de 1, no %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in settings file format version %2, newer than version %3 that this tool reads.</source>
        <translation>«%1» usa la versión %2 del formato de archivo de ajustes, más reciente que la versión %3 que lee esta herramienta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds an unknown entry &quot;%2&quot;.</source>
        <translation>«%1» contiene una entrada desconocida «%2».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no &quot;%2&quot; object, so it sets nothing.</source>
        <translation>«%1» no contiene ningún objeto «%2», así que no establece nada.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>a whole number from 0 to 255</source>
        <translation>un número entero de 0 a 255</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, &quot;%2&quot; must be the record&apos;s %3 bytes in hex.</source>
        <translation>En «%1», «%2» debe contener los %3 bytes del registro en hexadecimal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;; field names are case-sensitive: did you mean &quot;%3&quot;?</source>
        <translation>«%1» menciona un campo desconocido «%2»; los nombres de campo distinguen entre mayúsculas y minúsculas: ¿quería decir «%3»?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names an unknown field &quot;%2&quot;.</source>
        <translation>«%1» menciona un campo desconocido «%2».</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true o false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un número</translation>
    </message>
    <message>
        <source>an index into its list, or {&quot;value&quot;: index, &quot;text&quot;: item}</source>
        <translation>un índice de su lista, o {&quot;value&quot;: índice, &quot;text&quot;: elemento}</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is not in its list: %4 &quot;%5&quot; to %6 &quot;%7&quot;.</source>
        <translation>En «%1», %2 es %3, que no está en su lista: de %4 «%5» a %6 «%7».</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, which is &quot;%4&quot; in its list, not &quot;%5&quot;.</source>
        <translation>En «%1», %2 es %3, que en su lista es «%4», no «%5».</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside what the field can hold, %4 to %5.</source>
        <translation>En «%1», %2 es %3, fuera de lo que el campo puede contener, de %4 a %5.</translation>
    </message>
    <message>
        <source>the form&apos;s range</source>
        <translation>el rango del formulario</translation>
    </message>
    <message>
        <source>its range</source>
        <translation>su rango</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 is %3, outside %4 %5 to %6.</source>
        <translation>En «%1», %2 es %3, fuera de los límites: %4 va de %5 a %6.</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;, %2 must be %3, not %4.</source>
        <translation>En «%1», %2 debe ser %3, no %4.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot save the settings to &quot;%1&quot;: %2.</source>
        <translation>No se pueden guardar los ajustes en «%1»: %2.</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>un directorio</translation>
    </message>
    <message>
        <source>a pipe, a device or a socket</source>
        <translation>una tubería, un dispositivo o un socket</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: it is %2, not a regular file.</source>
        <translation>No se puede leer «%1»: es %2, no un archivo normal.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2.</source>
        <translation>No se puede leer «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>SettingsHelpPane</name>
    <message>
        <source>Point at a setting, or move to it with Tab, to see what it does.</source>
        <translation>Señale un ajuste, o vaya a él con Tab, para ver qué hace.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Choices: %3 · The ESC holds: %4 · Held when connected: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; %2&lt;br&gt;Opciones: %3 · En el ESC: %4 · Al conectar: %5</translation>
    </message>
</context>
<context>
    <name>SettingsLoadDialog</name>
    <message>
        <source>Load Settings from File</source>
        <translation>Cargar ajustes desde archivo</translation>
    </message>
    <message>
        <source>These settings in &quot;%1&quot; differ from the form. The ticked ones are applied as edits; nothing is written to the ESC until you press &quot;Write settings to ESC&quot;.</source>
        <translation>Estos ajustes de «%1» difieren del formulario. Los marcados se aplican como cambios; no se escribe nada en el ESC hasta que pulse «Escribir ajustes en el ESC».</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Compare with ESC</source>
        <translation>Comparar con el ESC</translation>
    </message>
    <message>
        <source>These settings in the form differ from what the ESC holds. Tick the ones to revert to the ESC&apos;s value; the others stay as they are, not yet written.</source>
        <translation>Estos ajustes del formulario difieren de los que tiene el ESC. Marque los que deban volver al valor del ESC; los demás se quedan como están, aún sin escribir.</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Revert Ticked</source>
        <translation>Deshacer marcados</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
</context>
</TS>
