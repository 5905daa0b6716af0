#pragma once

// The main window's form: the fixed widget tree, shaped like a uic-generated
// form class so the window binds to its widgets by object name.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

class Ui_MainWindow
{
public:
    QWidget *centralwidget;
    QGridLayout *gridLayout;
    QVBoxLayout *verticalLayout;

    // Top strip
    QHBoxLayout *horizontalLayout;
    QLabel *label_logo;
    QSpacerItem *horizontalSpacer;
    QWidget *widget_toolbarControls;
    QSpacerItem *horizontalSpacer_2;
    QFrame *line_3;

    // Toolbar controls
    QWidget *gridLayoutWidget;
    QGridLayout *gridLayout_7;
    QVBoxLayout *verticalLayout_7;
    QCheckBox *checkBox_EnableKeyboardControls;
    QHBoxLayout *horizontalLayout_8;
    QLabel *Speed;
    QSpinBox *spinBox_keyboardSpeed;
    QSpacerItem *horizontalSpacer_3;
    QVBoxLayout *verticalLayout_6;
    QPushButton *pushButton_saveSettings;
    QPushButton *pushButton_resetDefaults;
    QPushButton *pushButton_setupWizard;

    // Connection area
    QGridLayout *gridLayout_2;
    QPushButton *pushButton_autoConnect;
    QPushButton *pushButton_manualConnect;
    QComboBox *comboBox_serialPorts;
    QToolButton *button_refresh;
    QLabel *label_connectionStatus;
    QLabel *label_serialPortStatus;

    QFrame *line_2;
    QGridLayout *gridLayout_5;
    QWidget *deviceProperties;
    QSpacerItem *verticalSpacer;
    QTextEdit *ConsoleOut;
    QFrame *line;

    // Motor A
    QWidget *verticalLayoutWidget;
    QVBoxLayout *verticalLayout_2;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label;
    QDoubleSpinBox *doubleSpinBox_motorACurrent;
    QHBoxLayout *horizontalLayout_3;
    QLabel *label_2;
    QSpacerItem *horizontalSpacer_4;
    QCheckBox *checkBox_motorAInvert;
    QSpacerItem *horizontalSpacer_5;

    // Motor B
    QWidget *verticalLayoutWidget_2;
    QVBoxLayout *verticalLayout_3;
    QHBoxLayout *horizontalLayout_4;
    QLabel *label_3;
    QDoubleSpinBox *doubleSpinBox_motorBCurrent;
    QHBoxLayout *horizontalLayout_5;
    QLabel *label_4;
    QSpacerItem *horizontalSpacer_6;
    QCheckBox *checkBox_motorBInvert;
    QSpacerItem *horizontalSpacer_7;

    // Swap left/right
    QWidget *layoutWidget;
    QHBoxLayout *horizontalLayout_7;
    QLabel *label_swapLR;
    QSpacerItem *horizontalSpacer_8;
    QCheckBox *checkBox_swapLR;
    QSpacerItem *horizontalSpacer_9;

    // ESC info
    QWidget *gridLayoutWidget_3;
    QGridLayout *gridLayout_6;
    QLabel *label_19;
    QLabel *label_29;
    QLabel *label_ESCType;
    QLabel *label_30;
    QLabel *label_FirmwareVersion;

    // Receiver settings
    QWidget *verticalLayoutWidget_4;
    QVBoxLayout *verticalLayout_5;
    QGridLayout *gridLayout_11;
    QLabel *label_20;
    QLabel *label_14;
    QComboBox *comboBox_ReceiverMode;
    QLabel *label_25;
    QSpinBox *spinBox_Deadzone;
    QLabel *label_21;
    QCheckBox *checkBox_EnableMixing;
    QGridLayout *gridLayout_12;
    QLabel *label_Control1Source;
    QComboBox *comboBox_ControlSource1;
    QLabel *label_Control1Invert;
    QCheckBox *checkBox_Control1Invert;
    QLabel *label_Control2Source;
    QComboBox *comboBox_ControlSource2;
    QLabel *label_Control2Invert;
    QCheckBox *checkBox_Control2Invert;
    QGridLayout *gridLayout_sbusExtraChannels;
    QLabel *label_22;
    QComboBox *comboBox_AuxOutControlSource;
    QLabel *label_23;
    QComboBox *comboBox_DisarmControlSource;
    QLabel *label_35;
    QComboBox *comboBox_IMUDisableControlSource;
    QSpacerItem *verticalSpacer_2;

    // ESC settings and gyroscope settings
    QWidget *verticalLayoutWidget_3;
    QVBoxLayout *verticalLayout_4;
    QGridLayout *gridLayout_3;
    QLabel *label_15;
    QLabel *label_17;
    QDoubleSpinBox *spinBox_TempThrottleStart;
    QLabel *label_18;
    QDoubleSpinBox *spinBox_TempEstGain;
    QLabel *label_24;
    QDoubleSpinBox *spinBox_TempThrottleRate;
    QLabel *label_7;
    QDoubleSpinBox *spinBox_BeepVolume;
    QLabel *label_9;
    QDoubleSpinBox *spinBox_IMUSampleRate;
    QLabel *label_8;
    QCheckBox *checkBox_EnableAutoInvert;
    QLabel *label_11;
    QDoubleSpinBox *spinBox_autoInvertDelay;
    QLabel *label_31;
    QDoubleSpinBox *spinBox_AccelAxis;
    QLabel *label_10;
    QCheckBox *checkBox_EnableGyro;
    QHBoxLayout *horizontalLayout_6;
    QPushButton *pushButton_autoSetIMUAxis;
    QPushButton *pushButton_caliubrateIMU;
    QGridLayout *gridLayout_4;
    QLabel *label_GyroSettings;
    QLabel *label_34;
    QCheckBox *checkBox_GyroInvert;
    QLabel *label_32;
    QDoubleSpinBox *spinBox_GyroSensitivity;
    QLabel *label_33;
    QDoubleSpinBox *spinBox_GyroAxis;
    QLabel *label_13;
    QDoubleSpinBox *spinBox_PIDK;
    QLabel *label_26;
    QDoubleSpinBox *spinBox_PIDI;
    QLabel *label_27;
    QDoubleSpinBox *spinBox_PIDILim;
    QLabel *label_28;
    QDoubleSpinBox *spinBox_PIDD;
    QPushButton *pushButton_gyroDefaults;

    QMenuBar *menubar;
    QStatusBar *statusbar;

    void setupUi(QMainWindow *MainWindow);
    void retranslateUi(QMainWindow *MainWindow);

private:
    void setupCentral(QMainWindow *MainWindow);
    void setupTopStrip();
    void setupToolbarControls();
    void setupConnectionArea();
    void setupConsole();
    void setupDeviceProperties();
    void setupMotorGroups();
    void setupSwapGroup();
    void setupEscInfo();
    void setupReceiverSettings();
    void setupEscAndGyroSettings();
    void setupMenuAndStatusBar(QMainWindow *MainWindow);
    void fitToTexts();

    void retranslateToolbarAndConnection();
    void retranslateDevicePanel();
    void retranslateEscAndGyroSettings();
};

namespace Ui {
class MainWindow : public Ui_MainWindow
{ };
} // namespace Ui
