// MainWindow: the setup wizard. Three stages (receiver, motors, IMU) of modal
// boxes and dialogs that edit the working copy and write it to the ESC at
// fixed points; a failed write or command ends the wizard.
#include "dialog_motorinversion.h"
#include "dialog_spinbox.h"
#include "mainwindow.h"
#include "mainwindow_settingsaccess.h"
#include "sbuschannelselect.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QDebug>
#include <QMessageBox>
#include <QThread>

namespace {

constexpr unsigned long MotorTestPauseMs = 1000;
constexpr float MotorTestDrive = 50.0f;
constexpr float MotorCurrentMinimum = 1.0f;
constexpr float MotorCurrentMaximum = 8.0f;
constexpr std::uint16_t WizardDeadzone = 20;
constexpr std::uint8_t PpmMode = 0;
constexpr std::uint8_t NoChannel = 16;

const QString &wizardTitle()
{
    static const QString title = QStringLiteral("Setup Wizard");
    return title;
}

// The box kinds are a question box on the main window, created for its
// question and gone once answered.
QMessageBox::StandardButton ask(QWidget *parent, const QString &text,
                                QMessageBox::StandardButtons buttons)
{
    return QMessageBox::question(parent, wizardTitle(), text, buttons);
}

std::uint8_t flagByte(bool on)
{
    return on ? 1 : 0;
}

QStringList ppmChannels()
{
    return { QStringLiteral("PPM 1 (White)"), QStringLiteral("PPM 2 (Yellow)") };
}

QStringList sbusChannels()
{
    QStringList channels;
    for (int channel = 1; channel <= 16; ++channel)
        channels.append(QStringLiteral("SBUS ") + QString::number(channel));
    return channels;
}

// Labels of the two channel dialogs (first and second control), which follow
// the receiver and the mixing answer.
QStringList channelLabels(bool ppm, bool mixing)
{
    if (ppm && mixing)
        return { QStringLiteral("Select the PPM channel to use for forwards-backwards control:"),
                 QStringLiteral("Select the PPM channel to use for left-right control:") };
    if (ppm)
        return { QStringLiteral("Select the PPM channel to use for Motor A control:"),
                 QStringLiteral("Select the PPM channel to use for Motor B control:") };
    if (mixing)
        return { QStringLiteral("Select the SBUS channel to use for forwards-backwards control:"),
                 QStringLiteral("Select the SBUS channel to use for left-right control:") };
    return { QStringLiteral("Select the SBUS channel to use for Motor A control:"),
             QStringLiteral("Select the SBUS channel to use for Motor B control:") };
}

} // namespace

bool MainWindow::askYesNo(const QString &text)
{
    return !closing() && ask(this, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool MainWindow::askOkCancel(const QString &text)
{
    return !closing() && ask(this, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool MainWindow::askYesCancel(const QString &text)
{
    return !closing()
           && ask(this, text, QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
}

void MainWindow::notice(const QString &text)
{
    if (!closing())
        ask(this, text, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void MainWindow::on_pushButton_setupWizard_clicked()
{
    if (!settleUnsavedBeforeWizard())
        return;
    {
        const BusyScope busy(*this);
        {
            // A record the ESC sends meanwhile waits for the wizard's end.
            const RecordHold hold(*this);
            runSetupWizard();
        }
        // However it ended, the wheels stop before anything else happens.
        deviceManager.sendStopIfDriving();
        // What the wizard wrote is saved; what it changed after its last
        // write is not, and Save says so.
        loadSettingsFields();
    }
}

void MainWindow::runSetupWizard()
{
    if (!askOkCancel(QStringLiteral("Welcome to the Torvan Dual esc setup wizard!\n\nThis wizard "
                                    "will guide you through setting up your ESC.")))
        return;
    if (askYesNo(QStringLiteral("Would you like to configfure the reciever (RX) settings?"))
        && !runReceiverStage())
        return;
    if (askYesNo(QStringLiteral("Would you like to configfure the motors?")) && !runMotorStage())
        return;
    if (askYesNo(QStringLiteral("Would you like to configfure any IMU functions?"))
        && !runImuStage())
        return;
    notice(QStringLiteral("Setup wizard is complete!"));
}

// A write point: the whole working copy to the ESC. On failure writeSettings
// has told the user already, and the wizard ends without a word of its own.
bool MainWindow::wizardWritePoint()
{
    if (closing())
        return false;
    // A record held back since the wizard began is older than this write.
    deviceManager.newSettings.store(false);
    return writeSettings() == 0;
}

bool MainWindow::commandWithRetries(std::uint8_t code, std::atomic<bool> &pending)
{
    const BusyScope busy(*this);
    return sendUntilAcknowledged(pending, [this, code](int) { deviceManager.sendCommand(code); });
}

void MainWindow::chooseChannel(const QString &label, const QStringList &channels,
                               ChannelField field)
{
    if (closing())
        return;
    const std::uint8_t current = (settingsSnapshot().*field.get)();
    SbusChannelSelect dialog(wizardTitle(), label, channels, current);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Accepted without a selection (it opened on "no channel" and nothing was
    // picked) reports -1: keep the field, as storing it would put 255 there.
    const int chosen = dialog.currentIndex();
    if (chosen < 0)
        return;
    editSettings([&](SettingsRecord &s) { (s.*field.set)(std::uint8_t(chosen)); });
}

void MainWindow::offerSbusFunction(const QString &question, const QString &label,
                                   ChannelField field)
{
    if (askYesNo(question))
        chooseChannel(label, sbusChannels(), field);
    else
        editSettings([&](SettingsRecord &s) { (s.*field.set)(NoChannel); });
}

// Asked in the receiver stage and again in the IMU stage; the later answer wins.
void MainWindow::offerImuDisableChannel()
{
    offerSbusFunction(
            QStringLiteral("Would you like to use an SBUS channel to disable the IMU "
                           "functions?\n\n(An SBUS channel can be used to remotely disable "
                           "the IMU functions)"),
            QStringLiteral("Select the SBUS channel to remotely disable IMU functions:"),
            { &SettingsRecord::IMUDisableControlSource,
              &SettingsRecord::setIMUDisableControlSource });
}

// Receiver stage

bool MainWindow::runReceiverStage()
{
    editSettings([](SettingsRecord &s) {
        s.setDeadzone(WizardDeadzone);
        s.setControl1Invert(0);
        s.setControl2Invert(0);
    });

    chooseSignalType();

    const bool mixing = askYesNo(
            QStringLiteral("Would you like to Use the built-in signal mixing?\n\n(Note: built in "
                           "mixing is required if you want to use the IMU functions later)"));
    editSettings([&](SettingsRecord &s) { s.setEnableMixing(flagByte(mixing)); });

    const bool ppm = settingsSnapshot().ReceiverMode() == PpmMode;
    const QStringList labels = channelLabels(ppm, mixing);
    if (ppm) {
        chooseChannel(
                labels.at(0), ppmChannels(),
                { &SettingsRecord::ControlSource1Ppm, &SettingsRecord::setControlSource1Ppm });
        chooseChannel(
                labels.at(1), ppmChannels(),
                { &SettingsRecord::ControlSource2Ppm, &SettingsRecord::setControlSource2Ppm });
    } else {
        chooseChannel(
                labels.at(0), sbusChannels(),
                { &SettingsRecord::ControlSource1Sbus, &SettingsRecord::setControlSource1Sbus });
        chooseChannel(
                labels.at(1), sbusChannels(),
                { &SettingsRecord::ControlSource2Sbus, &SettingsRecord::setControlSource2Sbus });

        offerSbusFunction(
                QStringLiteral("Would you like to use the SBUS Aux-output function?\n\n(one SBUS "
                               "channel can be chosen to output on the yellow wire\nto control a "
                               "PPM device e.g. servo or brushless ESC)"),
                QStringLiteral("Select the SBUS channel to output on the yellow wire"),
                { &SettingsRecord::AuxOutControlSource, &SettingsRecord::setAuxOutControlSource });
        offerSbusFunction(
                QStringLiteral("Would you like to use the SBUS disarm function?\n\n(An SBUS "
                               "channel can be used to remotely arm/disarm the drive & aux "
                               "device)"),
                QStringLiteral("Select the SBUS channel to use for arming / disarming:"),
                { &SettingsRecord::DisarmControlSource, &SettingsRecord::setDisarmControlSource });
        offerImuDisableChannel();
    }

    editSettings([](SettingsRecord &s) {
        s.setControl1Invert(0);
        s.setControl2Invert(0);
    });
    return wizardWritePoint();
}

// A plain box without a parent whose three buttons are the receiver modes 0,
// 1 and 2. It has no escape button; should it end some other way, the mode
// stays as it was.
void MainWindow::chooseSignalType()
{
    if (closing())
        return;
    QMessageBox box;
    box.setWindowTitle(wizardTitle());
    box.setText(QStringLiteral("What signal type are you using?"));
    const QAbstractButton *modes[] = {
        box.addButton(tr("PPM (standard Servo)"), QMessageBox::ActionRole),
        box.addButton(tr("SBUS inverted (FrSky)"), QMessageBox::ActionRole),
        box.addButton(tr("SBUS normal (Futaba)"), QMessageBox::ActionRole),
    };
    const int result = box.exec();
    qDebug().nospace() << "signal type box result: " << result;
    for (std::uint8_t mode = 0; mode < 3; ++mode) {
        if (box.clickedButton() == modes[mode])
            editSettings([mode](SettingsRecord &s) { s.setReceiverMode(mode); });
    }
}

// Motor stage: the robot stands on a cradle and its wheels spin for the user
// to watch.

bool MainWindow::runMotorStage()
{
    notice(QStringLiteral("First, place your robot on a cradle (so its wheels don't touch the "
                          "ground). Make sure it is stable."));

    if (closing())
        return false;
    { // the dialog is gone before the write
        Dialog_SpinBox limit(
                wizardTitle(),
                QStringLiteral("What current limit would you like to use for your motors?\n\rBe "
                               "sure to check an appropriate limit for your motors (especially "
                               "if overvolting (above 4S)!"),
                settingsSnapshot().motorACurrent(), MotorCurrentMinimum, MotorCurrentMaximum, 1);
        if (limit.exec() == QDialog::Accepted) {
            const float current = float(limit.value());
            editSettings([current](SettingsRecord &s) {
                s.setmotorACurrent(current);
                s.setmotorBCurrent(current);
            });
        }
    }
    if (!wizardWritePoint())
        return false;

    notice(QStringLiteral("BEWARE: The robot is going to spin its wheels now. Both wheels should "
                          "turn forward, please watch it closely..."));
    if (!runForwardTest())
        return false;

    // The gyro would fight the turn test: off until it is over.
    const bool gyroWasOn = settingsSnapshot().EnableGyro() != 0;
    editSettings([](SettingsRecord &s) { s.setEnableGyro(0); });
    if (!wizardWritePoint())
        return false;

    notice(QStringLiteral("BEWARE: The robot is going to try and turn right now - the right "
                          "motor should spin backwards and the left motor should spin forwards. "
                          "\n\r please watch it closely..."));
    if (!runTurnTest())
        return false;

    if (gyroWasOn)
        editSettings([](SettingsRecord &s) { s.setEnableGyro(1); });
    return wizardWritePoint();
}

// Spins both wheels forward until the user confirms they did, setting the
// motor inversion in between. The pause blocks the GUI thread on purpose:
// nothing else may reach the ESC while the user steps back from the robot.
// The wheels spin while the question is open and stop once it is answered.
bool MainWindow::runForwardTest()
{
    for (;;) {
        if (closing())
            return false;
        QThread::msleep(MotorTestPauseMs);
        deviceManager.sendDrive(MotorTestDrive, 0.0f);
        const bool forward = askYesNo(QStringLiteral("Did both motors spin forwards?"));
        deviceManager.sendStopIfDriving(); // answered: the wheels have been watched
        if (closing())
            return false;
        if (forward)
            return true;

        const SettingsRecord current = settingsSnapshot();
        Dialog_motorInversion inversion(
                wizardTitle(), QStringLiteral("tick the motors that need to be inverted"),
                { QStringLiteral("Motor A Invert"), QStringLiteral("Motor B Invert") },
                { current.motorAInvert() != 0, current.motorBInvert() != 0 });
        inversion.exec(); // Retry or Escape alike: the ticks are the answer
        const bool invertA = inversion.isChecked(0);
        const bool invertB = inversion.isChecked(1);
        editSettings([&](SettingsRecord &s) {
            s.setmotorAInvert(flagByte(invertA));
            s.setmotorBInvert(flagByte(invertB));
        });
        if (!wizardWritePoint())
            return false;
    }
}

// Turns the robot right until the user confirms it did, swapping the motors
// after each failed try.
bool MainWindow::runTurnTest()
{
    for (;;) {
        if (closing())
            return false;
        QThread::msleep(MotorTestPauseMs);
        deviceManager.sendDrive(0.0f, MotorTestDrive);
        const bool turned = askYesNo(QStringLiteral(
                "Did the robot try to turn right (Right motor went backward, left motor went "
                "forward)?"));
        deviceManager.sendStopIfDriving();
        if (closing())
            return false;
        if (turned)
            return true;

        editSettings([](SettingsRecord &s) { s.setswapLR(flagByte(s.swapLR() == 0)); });
        if (!wizardWritePoint())
            return false;
        notice(QStringLiteral("Ready to try again..."));
    }
}

// IMU stage: ends the wizard itself, with the completion notice after its
// final write.

bool MainWindow::runImuStage()
{
    if (askYesCancel(QStringLiteral("To use the IMU, the ESC must be firmly mounted inside the "
                                    "robot (e.g. cable tied / clamped).\n\nYou must have the ESC "
                                    "in its final position before starting this "
                                    "calibration.\n\nDo you want to continue?"))
        && !runImuSetup())
        return false;
    return wizardWritePoint();
}

// Calibration on the ESC, then auto invert and gyro stabilisation. False when
// a write or a command failed.
bool MainWindow::runImuSetup()
{
    if (settingsSnapshot().EnableMixing() == 0)
        notice(QStringLiteral("Mixing is currently disabled, IMU settings will have no effect!"));
    notice(QStringLiteral("The ESC will automatically calibrate its IMU. \n\nFirst, place your "
                          "robot on a cradle (so its wheels don't touch the ground). Make sure it "
                          "is stable.\n\nThe robot must be the right way up."));

    // The detection changes the ESC's axes: read them back, so the later
    // writes carry them and not the old ones.
    if (!commandWithRetries(PacketFrame::AutoDetectImuAxes, deviceManager.axisDetectPending)) {
        notice(QStringLiteral("ERROR unable to auto-calibrate IMU axis. Wizard will now exit..."));
        return false;
    }
    // Without the detected axes the next write would put the old ones back.
    if (!takeCommandResult(ReadBack::Merge, false, QStringLiteral("Autoset IMU axis")))
        return false;
    if (!commandWithRetries(PacketFrame::CalibrateGyroOffsets, deviceManager.calibrationPending)) {
        notice(QStringLiteral(
                "ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit..."));
        return false;
    }

    const bool autoInvert = askYesNo(
            QStringLiteral("Would you like to use the auto invert?\n\n(The esc will detect if the "
                           "robot is upside down and automatically reverse the controls)"));
    editSettings([&](SettingsRecord &s) { s.setEnableAutoInvert(flagByte(autoInvert)); });
    if (!wizardWritePoint())
        return false;

    if (askYesNo(QStringLiteral("Would you like to use the gyroscope?\n\n(the ESC will use data "
                                "from the IMU to automatically adjust the speed of left & right "
                                "motors\n\nthis can significantly improve drivability)"))) {
        editSettings([](SettingsRecord &s) { s.setEnableGyro(1); });
        if (!wizardWritePoint())
            return false;
        if (askYesNo(QStringLiteral("Would you like to set the default gyroscope PID "
                                    "parameters?\n\n(The gyro-stabilisation uses a PID algorithm, "
                                    "if unsure click yes)"))) {
            if (!commandWithRetries(PacketFrame::RestoreGyroPidDefaults,
                                    deviceManager.gyroDefaultsPending)) {
                notice(QStringLiteral("ERROR unable set gyro PID defaults. \n\nRecommend "
                                      "resetting these manually!\n\nWizard will now exit..."));
                return false;
            }
            // The restored gains, or the wizard ends before writing the old ones.
            if (!takeCommandResult(ReadBack::Merge, false, QStringLiteral("Set PID defaults")))
                return false;
        }
        editSettings([](SettingsRecord &s) { s.setEnableGyro(1); });
    } else {
        editSettings([](SettingsRecord &s) { s.setEnableGyro(0); });
    }

    if (settingsSnapshot().ReceiverMode() != PpmMode)
        offerImuDisableChannel();
    return true;
}
