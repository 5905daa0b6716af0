/*
 * Holds pointers to the main window's widgets and layouts, with the functions that build them, set
 * their texts and connect them. Members start null and are filled by the setup functions, either
 * in one go through setupUi or through setupWindow followed by setupSettings. Between those two
 * calls the settings widgets are still null, so code that reads or writes a setting has to wait
 * for the second.
 */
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
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

// The form keeps just a pointer, so this declaration is enough here; code that calls into the
// diagram has to include the full class.
class DiagramPainter;

// Neither a QObject nor given a destructor, so destroying the form deletes no widget. Qt deletes
// child widgets with their parent, after which the pointers here dangle.
class Ui_MainWindow
{
public:
    QWidget *centralwidget = nullptr;
    QGridLayout *gridLayout = nullptr;
    QVBoxLayout *verticalLayout = nullptr;

    // Top strip
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *label_logo = nullptr;
    // Spacer items are not QObjects: they have no object name, cannot be found with findChild and
    // belong to the layout they are added to.
    QSpacerItem *horizontalSpacer = nullptr;
    QWidget *widget_toolbarControls = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QFrame *line_3 = nullptr;

    // Toolbar controls
    QWidget *gridLayoutWidget = nullptr;
    QGridLayout *gridLayout_7 = nullptr;
    QVBoxLayout *verticalLayout_7 = nullptr;
    QCheckBox *checkBox_EnableKeyboardControls = nullptr;
    QHBoxLayout *horizontalLayout_8 = nullptr;
    QLabel *Speed = nullptr;
    QSpinBox *spinBox_keyboardSpeed = nullptr;
    QSpacerItem *horizontalSpacer_3 = nullptr;
    QVBoxLayout *verticalLayout_6 = nullptr;
    QPushButton *pushButton_saveSettings = nullptr;
    QPushButton *pushButton_resetDefaults = nullptr;
    QPushButton *pushButton_setupWizard = nullptr;

    // Connection area
    QGridLayout *gridLayout_2 = nullptr;
    // Built in the first step, but slots are connected by name at the end of the second. A slot
    // called on_pushButton_autoConnect_clicked, for example, does not get this button's clicks
    // through that mechanism until setupSettings has run.
    QPushButton *pushButton_autoConnect = nullptr;
    QPushButton *pushButton_manualConnect = nullptr;
    QComboBox *comboBox_serialPorts = nullptr;
    QToolButton *button_refresh = nullptr;
    QLabel *label_connectionStatus = nullptr;
    QLabel *label_serialPortStatus = nullptr;

    QFrame *line_2 = nullptr;
    QGridLayout *gridLayout_5 = nullptr;
    // The panel scrolls when the window is smaller; until it shows, the hint
    // stands in its place. The help line under it explains each setting.
    QScrollArea *scrollArea_deviceProperties = nullptr;
    // Carrier of the boxes from Motor A down to the gyroscope settings. Children added while it is
    // hidden appear along with it; a child added to a visible parent stays hidden until it is
    // shown itself.
    QWidget *deviceProperties = nullptr;
    QLabel *label_connectHint = nullptr;
    QLabel *label_settingsHelp = nullptr;
    DiagramPainter *diagram = nullptr; // draws the wiring diagram at the panel's scale
    // Belongs to the first step, so it can take output while the settings are still unbuilt.
    QTextEdit *ConsoleOut = nullptr;
    QFrame *line = nullptr;

    // Motor A
    QWidget *verticalLayoutWidget = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *label = nullptr;
    QDoubleSpinBox *doubleSpinBox_motorACurrent = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *label_2 = nullptr;
    QSpacerItem *horizontalSpacer_4 = nullptr;
    QCheckBox *checkBox_motorAInvert = nullptr;
    QSpacerItem *horizontalSpacer_5 = nullptr;

    // Motor B
    QWidget *verticalLayoutWidget_2 = nullptr;
    QVBoxLayout *verticalLayout_3 = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *label_3 = nullptr;
    QDoubleSpinBox *doubleSpinBox_motorBCurrent = nullptr;
    QHBoxLayout *horizontalLayout_5 = nullptr;
    QLabel *label_4 = nullptr;
    QSpacerItem *horizontalSpacer_6 = nullptr;
    QCheckBox *checkBox_motorBInvert = nullptr;
    QSpacerItem *horizontalSpacer_7 = nullptr;

    // Swap left/right
    QWidget *layoutWidget = nullptr;
    QHBoxLayout *horizontalLayout_7 = nullptr;
    QLabel *label_swapLR = nullptr;
    QSpacerItem *horizontalSpacer_8 = nullptr;
    QCheckBox *checkBox_swapLR = nullptr;
    QSpacerItem *horizontalSpacer_9 = nullptr;

    // ESC info
    QWidget *gridLayoutWidget_3 = nullptr;
    QGridLayout *gridLayout_6 = nullptr;
    QLabel *label_19 = nullptr;
    QLabel *label_29 = nullptr;
    QLabel *label_ESCType = nullptr;
    QLabel *label_30 = nullptr;
    QLabel *label_FirmwareVersion = nullptr;

    // Receiver settings
    QWidget *verticalLayoutWidget_4 = nullptr;
    QVBoxLayout *verticalLayout_5 = nullptr;
    QGridLayout *gridLayout_11 = nullptr;
    QLabel *label_20 = nullptr;
    QLabel *label_14 = nullptr;
    QComboBox *comboBox_ReceiverMode = nullptr;
    QLabel *label_25 = nullptr;
    QSpinBox *spinBox_Deadzone = nullptr;
    QLabel *label_21 = nullptr;
    QCheckBox *checkBox_EnableMixing = nullptr;
    QGridLayout *gridLayout_12 = nullptr;
    QLabel *label_Control1Source = nullptr;
    QComboBox *comboBox_ControlSource1 = nullptr;
    QLabel *label_Control1Invert = nullptr;
    QCheckBox *checkBox_Control1Invert = nullptr;
    QLabel *label_Control2Source = nullptr;
    QComboBox *comboBox_ControlSource2 = nullptr;
    QLabel *label_Control2Invert = nullptr;
    QCheckBox *checkBox_Control2Invert = nullptr;
    // A layout has no visibility of its own, so making this block disappear means hiding its
    // labels and combo boxes one by one.
    QGridLayout *gridLayout_sbusExtraChannels = nullptr;
    QLabel *label_22 = nullptr;
    QComboBox *comboBox_AuxOutControlSource = nullptr;
    QLabel *label_23 = nullptr;
    QComboBox *comboBox_DisarmControlSource = nullptr;
    QLabel *label_35 = nullptr;
    QComboBox *comboBox_IMUDisableControlSource = nullptr;
    QSpacerItem *verticalSpacer_2 = nullptr;

    // ESC settings and gyroscope settings
    QWidget *verticalLayoutWidget_3 = nullptr;
    QVBoxLayout *verticalLayout_4 = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QLabel *label_15 = nullptr;
    QLabel *label_17 = nullptr;
    // Despite the spinBox_ prefix this is a QDoubleSpinBox, as are the others in this group:
    // valueChanged carries a double, whereas spinBox_Deadzone and spinBox_keyboardSpeed deliver an
    // int.
    QDoubleSpinBox *spinBox_TempThrottleStart = nullptr;
    QLabel *label_18 = nullptr;
    QDoubleSpinBox *spinBox_TempEstGain = nullptr;
    QLabel *label_24 = nullptr;
    QDoubleSpinBox *spinBox_TempThrottleRate = nullptr;
    QLabel *label_7 = nullptr;
    QDoubleSpinBox *spinBox_BeepVolume = nullptr;
    QLabel *label_9 = nullptr;
    QDoubleSpinBox *spinBox_IMUSampleRate = nullptr;
    QLabel *label_8 = nullptr;
    QCheckBox *checkBox_EnableAutoInvert = nullptr;
    QLabel *label_11 = nullptr;
    QDoubleSpinBox *spinBox_autoInvertDelay = nullptr;
    QLabel *label_31 = nullptr;
    QDoubleSpinBox *spinBox_AccelAxis = nullptr;
    QLabel *label_10 = nullptr;
    QCheckBox *checkBox_EnableGyro = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QPushButton *pushButton_autoSetIMUAxis = nullptr;
    // The spelling matters: connection by name compares the object name with the slot's name as
    // text at run time, so renaming one without the other loses the connection with no compile
    // error.
    QPushButton *pushButton_caliubrateIMU = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    QLabel *label_GyroSettings = nullptr;
    QLabel *label_34 = nullptr;
    QCheckBox *checkBox_GyroInvert = nullptr;
    QLabel *label_32 = nullptr;
    QDoubleSpinBox *spinBox_GyroSensitivity = nullptr;
    QLabel *label_33 = nullptr;
    QDoubleSpinBox *spinBox_GyroAxis = nullptr;
    QLabel *label_13 = nullptr;
    QDoubleSpinBox *spinBox_PIDK = nullptr;
    QLabel *label_26 = nullptr;
    QDoubleSpinBox *spinBox_PIDI = nullptr;
    QLabel *label_27 = nullptr;
    QDoubleSpinBox *spinBox_PIDILim = nullptr;
    QLabel *label_28 = nullptr;
    QDoubleSpinBox *spinBox_PIDD = nullptr;
    QPushButton *pushButton_gyroDefaults = nullptr;

    QMenuBar *menubar = nullptr;
    QStatusBar *statusbar = nullptr;

    // The whole form at once.
    void setupUi(QMainWindow *MainWindow);
    void retranslateUi(QMainWindow *MainWindow);

    // The form in two steps, so the window can be on the screen before the
    // parts that start hidden are built. setupWindow builds all but the
    // toolbar's controls and the settings panel's boxes: their carriers,
    // widget_toolbarControls and deviceProperties, are there but empty, and
    // every widget inside them is null. setupSettings fills them, fits them to
    // their texts and then connects the window's slots by name, all of them.
    void setupWindow(QMainWindow *MainWindow);
    // Call it once, after setupWindow, since it fills carriers made there. Connecting last lets
    // the lookup find the widgets of both steps, and keeps value changes made while building from
    // reaching those slots. A second pass by name would connect the slots twice, so one click
    // would run its slot twice.
    void setupSettings(QMainWindow *MainWindow);
    // Lets code that may run between the two steps find out whether the settings widgets can be
    // used yet.
    bool hasSettings() const;

private:
    void setupCentral(QMainWindow *MainWindow);
    void setupTopStrip();
    void setupToolbarControls();
    void setupConnectionArea();
    void setupConsole();
    void setupDeviceProperties();
    void setupPanelArea();
    void setupPanelContents();
    void setupMotorGroups();
    void setupSwapGroup();
    void setupEscInfo();
    void setupReceiverSettings();
    void setupEscAndGyroSettings();
    void setupMenuAndStatusBar(QMainWindow *MainWindow);
    // Measuring is meaningful only once the texts are set, as a translation can be wider than the
    // text it replaces.
    void fitToTexts();
    void scalePanelToFit();
    // Qt's default focus order follows the order in which widgets are created, which need not
    // match what the user sees, particularly with construction split in two.
    void followLayoutInTabOrder();

    void retranslateWindow(QMainWindow *MainWindow);
    void retranslateSettings();
    void retranslateConnection();
    void retranslateToolbar();
    void retranslateDevicePanel();
    void retranslateEscAndGyroSettings();
};

namespace Ui {
// Adds no members; it supplies the Ui::MainWindow name that uic-style window classes expect. The
// private helpers above remain out of its reach.
class MainWindow : public Ui_MainWindow
{ };
} // namespace Ui
