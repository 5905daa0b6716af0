#pragma once

#include "controllock.h"
#include "devicemanager.h"
#include "postqueue.h"
#include "reconnectwatch.h"
#include "settingsrecord.h"
#include "settingsstate.h"

#include <QEventLoop>
#include <QList>
#include <QMainWindow>
#include <QMutex>
#include <QSerialPortInfo>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class AfterFirstFrame;
class KeyboardDriveKeys;
class ChangeMarks;
class SettingsHelpPane;

QT_BEGIN_NAMESPACE
class QCloseEvent;
class QComboBox;
class QKeyEvent;
class QLabel;
QT_END_NAMESPACE

namespace Ui {
class MainWindow;
}

// The tool's one window. It owns every other part of the running program: the
// form, the port list, the device manager with the serial port and link, the
// working copy of the ESC's settings record and the keyboard-drive state.
//
// Its operations live with their subsystems: the binding and the writes in
// src/settings, the worker, ports and keyboard in src/app, the wizard in
// src/wizard.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // When the toolbar's controls and the settings panel's boxes are built.
    // Both start hidden, so the program builds them after its first frame;
    // AtOnce gives a window that is whole as soon as it is constructed.
    enum class SettingsBuild { AtOnce, AfterFirstFrame };

    explicit MainWindow(SettingsBuild build = SettingsBuild::AtOnce);
    ~MainWindow() override;

    DeviceManager &device() { return deviceManager; }
    int writeSettings();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Names the wiring diagram when the settings panel is first shown.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_comboBox_serialPorts_activated(int index);
    void on_button_refresh_clicked();
    void on_pushButton_manualConnect_clicked();
    void loadSettingsFields();
    void closeEvent(QCloseEvent *event) override;
    void on_comboBox_ReceiverMode_currentIndexChanged(int index);
    void on_checkBox_EnableMixing_stateChanged(int state);
    void on_checkBox_EnableGyro_stateChanged(int state);
    void on_spinBox_TempThrottleStart_valueChanged(double value);
    void on_spinBox_TempEstGain_valueChanged(double value);
    void on_spinBox_TempThrottleRate_valueChanged(double value);
    void on_checkBox_EnableButton_stateChanged(int state);
    void on_spinBox_BeepVolume_valueChanged(double value);
    void on_spinBox_IMUSampleRate_valueChanged(double value);
    void on_checkBox_EnableAutoInvert_stateChanged(int state);
    void on_spinBox_AccelAxis_valueChanged(double value);
    void on_spinBox_GyroSensitivity_valueChanged(double value);
    void on_spinBox_GyroAxis_valueChanged(double value);
    void on_spinBox_PIDK_valueChanged(double value);
    void on_spinBox_PIDI_valueChanged(double value);
    void on_spinBox_PIDILim_valueChanged(double value);
    void on_spinBox_PIDD_valueChanged(double value);
    void on_doubleSpinBox_motorACurrent_valueChanged(double value);
    void on_checkBox_motorAInvert_stateChanged(int state);
    void on_doubleSpinBox_motorBCurrent_valueChanged(double value);
    void on_checkBox_motorBInvert_stateChanged(int state);
    void on_spinBox_Deadzone_valueChanged(int value);
    void on_comboBox_ControlSource1_currentIndexChanged(int index);
    void on_checkBox_Control1Invert_stateChanged(int state);
    void on_comboBox_ControlSource2_currentIndexChanged(int index);
    void on_checkBox_Control2Invert_stateChanged(int state);
    void on_comboBox_AuxOutControlSource_currentIndexChanged(int index);
    void on_comboBox_DisarmControlSource_currentIndexChanged(int index);
    void on_checkBox_EnableKeyboardControls_stateChanged(int state);
    void on_pushButton_resetDefaults_clicked();
    void on_pushButton_saveSettings_clicked();
    void on_pushButton_caliubrateIMU_clicked();
    void on_pushButton_autoSetIMUAxis_clicked();
    void on_pushButton_gyroDefaults_clicked();
    void on_pushButton_setupWizard_clicked();
    void on_spinBox_autoInvertDelay_valueChanged(double value);
    void on_checkBox_GyroInvert_stateChanged(int state);
    void on_comboBox_IMUDisableControlSource_currentIndexChanged(int index);
    void on_pushButton_gyroTrackerReset_clicked();
    void on_pushButton_gyroTracker_read_clicked();
    void on_pushButton_autoConnect_clicked();
    void on_checkBox_swapLR_checkStateChanged(Qt::CheckState state);

private:
    friend class MainWindowProbe; // tests reach the window's state through it

    // Application shell
    void buildSettings();
    void connectionWorker();
    bool runConnectionStep();
    // How a record the worker saw arrive is taken on the GUI thread.
    enum class Arrival { Connect, Reconnect, Stray };
    void takeRecordFromEsc(Arrival arrival);
    void endAttemptOnIncompatibleFirmware(bool reconnect);
    void closeAfterFailedAttempt(bool listenForLateAnswer);
    void onGuiThread(std::function<void()> call);
    void showStatus(const QString &text);
    void consoleLog(const QString &text);
    void refreshPortList();
    int tryPort(const QSerialPortInfo &info);
    void driveStep();
    void stopDriving();
    void endDriving();
    void setUpKeyboardDrive();
    void stopKeyboardDriving();
    void updateDriveBanner();
    // The adapter vanished, and the reconnect when it comes back.
    void onPortLost();
    void onTriedPortLost(const QString &port, bool attemptRan);
    bool reconnectTo(const QSerialPortInfo &adapter);
    void reconnectFoundNothing();
    void stopReconnecting();
    // The File, Edit and Help menus, wired to the window.
    void setUpFileMenus();
    void setUpEditMenu();
    // Says at once that no ESC is connected, instead of writing into nothing.
    bool refuseWhenDisconnected();
    // Runs the window's events meanwhile; ExcludeUserInputEvents keeps the
    // user's input for after the wait.
    void waitMs(int milliseconds, QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

    // One operation that waits (a write, a search, the wizard): while any
    // runs, the controls that would start another are locked. A close asked
    // for meanwhile is carried out when the last one has returned.
    class BusyScope
    {
    public:
        explicit BusyScope(MainWindow &window);
        ~BusyScope();
        Q_DISABLE_COPY_MOVE(BusyScope)

    private:
        MainWindow &w;
    };
    // The window was asked to close and its question answered: the work in
    // progress ends at its next step.
    bool closing() const { return closeState == CloseState::Closing; }
    void closeOpenDialogs();
    // Waits in short steps until done() or the time is up; false on time-out
    // or when the window closes meanwhile.
    bool waitUntil(const std::function<bool()> &done, int timeoutMs);

    // While held, the worker leaves a record from the ESC where it is instead
    // of loading it over the working copy: the wizard edits that copy, and a
    // command's read-back merges into it.
    class RecordHold
    {
    public:
        explicit RecordHold(MainWindow &window) : w(window) { ++w.recordHolds; }
        ~RecordHold() { --w.recordHolds; }
        Q_DISABLE_COPY_MOVE(RecordHold)

    private:
        MainWindow &w;
    };

    // Settings binding
    void rebuildControlSourceLists(int receiverMode);
    void selectSources(const SettingsRecord &s, int receiverMode);
    void updateWiringDiagram();
    // "Unsaved settings" is derived from the two records of settingsState:
    // this shows it on the Save button (while an operation waits the button
    // is locked, and shows it afterwards) and in the marks of changed fields.
    void settingsChanged();
    bool hasUnsavedSettings();
    void sendWorkingCopy();
    void lateWriteAcknowledged();
    bool sendUntilAcknowledged(std::atomic<bool> &pending,
                               const std::function<void(int attempt)> &send,
                               const std::function<void()> &answered = {});
    int saveNow();
    bool settleUnsaved(const QString &title, const QString &text);
    bool settleUnsavedBeforeConnect();
    bool settleUnsavedBeforeWizard();
    // Commands that change the ESC's record, and reading it back after them.
    enum class ReadBack { None, Merge, RestoresAll };
    void commandFromButton(std::uint8_t code, std::atomic<bool> &pending, ReadBack readBack,
                           const QString &name, const QString &waitText);
    bool readBackRecord(SettingsRecord &answer);
    bool takeCommandResult(ReadBack readBack, bool showInForm, const QString &name);
    void commandFailed(const QString &name, const QString &console, const QString &box);
    SettingsRecord knownEscRecord();
    void reportReceived(const SettingsState::Received &received, bool connect);
    void reportUnshowableValues(const SettingsRecord &record, const QStringList &fields);
    // The value a list item stands for: its index, or the value of the
    // "Unknown (N)" item that shows a value the list lacks.
    static int listValue(const QComboBox *list, int index);
    static void selectListValue(QComboBox *list, int value);
    // Applies one edit to the working copy under its lock; nothing while
    // the form is being loaded, which fires the handlers of every control.
    template<typename Edit>
    void editSettings(Edit edit);
    SettingsRecord settingsSnapshot();
    void revertFields(const QStringList &fields);
    void revertAllChanges();
    void compareWithEsc();

    // Setup wizard. A stage returns false when it ended the wizard: a failed
    // write or command (the user has been told already), the user's Cancel,
    // or the window closing. While the window closes, every box answers
    // Cancel unseen.
    struct ChannelField
    {
        std::uint8_t (SettingsRecord::*get)() const;
        void (SettingsRecord::*set)(std::uint8_t);
        bool operator==(const ChannelField &other) const
        {
            return get == other.get && set == other.set;
        }
    };
    // A channel the receiver stage assigns, and the job it does.
    struct ChannelJob
    {
        ChannelField field;
        QString name;
    };
    static QList<ChannelJob> channelJobs(bool ppm, bool mixing);
    enum class WizardStage { Start, Receiver, Motors, Imu };
    // What one run of the wizard knows beyond the settings.
    struct WizardRun
    {
        WizardStage stage = WizardStage::Start;
        bool cancelled = false;
        bool imuDisableAsked = false;
    };
    QString wizardTitle() const;
    bool wizardStopped() const { return closing() || wizardRun.cancelled; }
    // Yes or No; nothing when the user cancelled the wizard.
    std::optional<bool> askYesNo(const QString &text, const QString &noText = QString());
    // A box to read and go on from: false when the user cancelled instead.
    // Before the wheels spin, Cancel is the default button.
    bool confirm(const QString &text, const QString &goOnText = QString(),
                 bool cancelByDefault = false);
    void notice(const QString &text);
    bool wizardDialogAccepted(int result);
    void runSetupWizard(const SettingsRecord &before);
    void offerToPutBack(const SettingsRecord &before);
    void summariseWizard(const SettingsRecord &before);
    bool runReceiverStage();
    bool chooseSignalType();
    bool offerSbusFunction(const QString &question, const QString &label, ChannelField field);
    bool offerImuDisableChannel();
    bool chooseChannel(const QString &label, const QStringList &channels, ChannelField field);
    bool channelShared(ChannelField field, int channel, bool &chooseAgain);
    bool runMotorStage();
    void pauseBeforeTheWheelsSpin();
    bool runForwardTest();
    bool runTurnTest();
    bool runImuStage();
    bool runImuSetup();
    bool wizardWritePoint();
    bool commandWithRetries(std::uint8_t code, std::atomic<bool> &pending, const QString &waitText);
    WizardRun wizardRun;
    // Time to step back from the robot before the wizard spins its wheels.
    // Only the tests that look at the wizard's texts, not its timing, shorten it.
    int motorTestPauseMs = 1000;

    std::atomic<int> workerState { 0 }; // 0 running, 1 stop requested, 2 stopped
    Ui::MainWindow *ui;
    std::unique_ptr<AfterFirstFrame> settingsLater; // builds the settings, unless built
    SettingsHelpPane *helpPane = nullptr;           // owned by its label
    QList<QSerialPortInfo> portList;
    DeviceManager deviceManager;
    QMutex settingsMutex; // guards settingsState
    // What the ESC holds, as far as the tool knows, and the working copy the
    // form edits and every write is taken from.
    SettingsState settingsState;
    bool formLoading = false; // GUI thread only
    std::atomic<int> recordHolds { 0 };
    std::atomic<int> connectTicks { 0 };
    bool sourceListsUpdating = false;
    std::atomic<float> driveValues[2] = { { 0.0f }, { 0.0f } }; // forward-backward, left-right
    bool wasDriving = false;                                    // worker thread only
    unsigned lastDriveSession = 0;                              // worker thread only
    std::atomic<bool> keyboardControlEnabled { false }; // copy of the check box for the worker
    // Counts the times driving was ended on the GUI thread; a drive packet the
    // worker posted before that is dropped, so it cannot follow the stop.
    std::atomic<unsigned> driveSession { 0 };
    int lineCounter = 0; // number of the next console line; GUI thread only

    // GUI thread only, below.
    ControlLock controlLock;
    int busyDepth = 0;
    enum class CloseState { Open, Asking, Closing };
    CloseState closeState = CloseState::Open;
    // The record sent last by the write in progress, or by the last write
    // if it failed: an acknowledgement arriving late still says the ESC
    // holds it, unless the ESC has sent its record since.
    SettingsRecord lastSentRecord;
    bool writeInProgress = false;
    std::optional<SettingsRecord> unconfirmedWrite;
    ChangeMarks *changeMarks = nullptr;
    KeyboardDriveKeys *driveKeys = nullptr;
    QLabel *driveBanner = nullptr;
    QLabel *waitLabel = nullptr; // what a wait of the window waits for (WaitProgress)
    ReconnectWatch reconnectWatch;
    int reconnectOpenFailures = 0;
    // Set for an attempt the tool started itself after the adapter came back;
    // read by the worker when the attempt ends.
    std::atomic<bool> reconnecting { false };
    std::atomic<bool> keepEditsOnFind { false };
    std::atomic<bool> recordTakeAsked { false }; // a takeRecordFromEsc is on its way
    // An ESC was found on the open port (set by the worker); only such a port
    // is "the ESC" when it vanishes, and only its adapter is watched for.
    std::atomic<bool> escConnected { false };
    PostQueue guiCalls; // the worker's calls into the GUI thread, in order
};
