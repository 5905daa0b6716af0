// MainWindow: the setup wizard. Three stages (receiver, motors, IMU) of modal
// boxes and dialogs that edit the working copy and write it to the ESC at
// fixed points; a failed write or command, or the user's Cancel, ends the
// wizard.
#include "dialog_motorinversion.h"
#include "dialog_spinbox.h"
#include "mainwindow.h"
#include "mainwindow_settingsaccess.h"
#include "sbuschannelselect.h"
#include "settingscomparison.h"
#include "ui_mainwindow.h"
#include "waitprogress.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr float MotorTestDrive = 50.0f;
constexpr float MotorCurrentMinimum = 1.0f;
constexpr float MotorCurrentMaximum = 8.0f;
constexpr std::uint16_t WizardDeadzone = 20;
constexpr std::uint8_t PpmMode = 0;
constexpr std::uint8_t NoChannel = 16;

std::uint8_t flagByte(bool on)
{
    return on ? 1 : 0;
}

QStringList ppmChannels()
{
    return { QCoreApplication::translate("MainWindow", "PPM 1 (White)"),
             QCoreApplication::translate("MainWindow", "PPM 2 (Yellow)") };
}

QStringList sbusChannels()
{
    QStringList channels;
    for (int channel = 1; channel <= 16; ++channel)
        channels.append(QCoreApplication::translate("MainWindow", "SBUS %1").arg(channel));
    return channels;
}

// Labels of the two channel dialogs (first and second control), which follow
// the receiver and the mixing answer.
QStringList channelLabels(bool ppm, bool mixing)
{
    if (ppm && mixing)
        return { QCoreApplication::translate(
                         "MainWindow",
                         "Select the PPM channel to use for forwards-backwards control:"),
                 QCoreApplication::translate(
                         "MainWindow", "Select the PPM channel to use for left-right control:") };
    if (ppm)
        return { QCoreApplication::translate("MainWindow",
                                             "Select the PPM channel to use for Motor A control:"),
                 QCoreApplication::translate(
                         "MainWindow", "Select the PPM channel to use for Motor B control:") };
    if (mixing)
        return { QCoreApplication::translate(
                         "MainWindow",
                         "Select the SBUS channel to use for forwards-backwards control:"),
                 QCoreApplication::translate(
                         "MainWindow", "Select the SBUS channel to use for left-right control:") };
    return { QCoreApplication::translate("MainWindow",
                                         "Select the SBUS channel to use for Motor A control:"),
             QCoreApplication::translate("MainWindow",
                                         "Select the SBUS channel to use for Motor B control:") };
}

} // namespace

// The channels the receiver stage assigns, in the order it asks for them.
QList<MainWindow::ChannelJob> MainWindow::channelJobs(bool ppm, bool mixing)
{
    const QString first = mixing ? tr("Forward/Back") : tr("Motor A");
    const QString second = mixing ? tr("Left/Right") : tr("Motor B");
    if (ppm)
        return { { { &SettingsRecord::ControlSource1Ppm, &SettingsRecord::setControlSource1Ppm },
                   first },
                 { { &SettingsRecord::ControlSource2Ppm, &SettingsRecord::setControlSource2Ppm },
                   second } };
    return {
        { { &SettingsRecord::ControlSource1Sbus, &SettingsRecord::setControlSource1Sbus }, first },
        { { &SettingsRecord::ControlSource2Sbus, &SettingsRecord::setControlSource2Sbus }, second },
        { { &SettingsRecord::AuxOutControlSource, &SettingsRecord::setAuxOutControlSource },
          tr("Aux output") },
        { { &SettingsRecord::DisarmControlSource, &SettingsRecord::setDisarmControlSource },
          tr("Disarm") },
        { { &SettingsRecord::IMUDisableControlSource, &SettingsRecord::setIMUDisableControlSource },
          tr("IMU disable") },
    };
}

namespace {

// A question box on the main window, created for its question and gone once
// answered; Escape and its close button mean Cancel.
class WizardBox
{
public:
    WizardBox(QWidget *parent, const QString &title, const QString &text)
        : box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent)
    { }
    QAbstractButton *add(QMessageBox::StandardButton button, const QString &text = QString())
    {
        QPushButton *added = box.addButton(button);
        if (!text.isEmpty())
            added->setText(text);
        return added;
    }
    // Enter then does nothing that cannot be undone.
    void cancelByDefault() { box.setDefaultButton(QMessageBox::Cancel); }
    // The button clicked; null when the box ended otherwise.
    const QAbstractButton *exec()
    {
        box.setEscapeButton(box.button(QMessageBox::Cancel));
        box.exec();
        return box.clickedButton();
    }

private:
    QMessageBox box;
};

} // namespace

QString MainWindow::wizardTitle() const
{
    switch (wizardRun.stage) {
    case WizardStage::Receiver:
        return tr("Setup Wizard \u2014 Receiver (1 of 3)");
    case WizardStage::Motors:
        return tr("Setup Wizard \u2014 Motors (2 of 3)");
    case WizardStage::Imu:
        return tr("Setup Wizard \u2014 IMU (3 of 3)");
    case WizardStage::Start:
        break;
    }
    return tr("Setup Wizard");
}

// Every question of the wizard has Cancel beside its answers. noText names
// the No button by what it does, where plain "No" would not say.
std::optional<bool> MainWindow::askYesNo(const QString &text, const QString &noText)
{
    if (!wizardStopped()) {
        WizardBox box(this, wizardTitle(), text);
        const QAbstractButton *yes = box.add(QMessageBox::Yes);
        const QAbstractButton *no = box.add(QMessageBox::No, noText);
        box.add(QMessageBox::Cancel);
        const QAbstractButton *clicked = box.exec();
        if (clicked == yes && !closing())
            return true;
        if (clicked == no && !closing())
            return false;
    }
    wizardRun.cancelled = true;
    return std::nullopt;
}

bool MainWindow::confirm(const QString &text, const QString &goOnText, bool cancelByDefault)
{
    if (!wizardStopped()) {
        WizardBox box(this, wizardTitle(), text);
        const QAbstractButton *goOn = box.add(QMessageBox::Ok, goOnText);
        box.add(QMessageBox::Cancel);
        if (cancelByDefault)
            box.cancelByDefault();
        if (box.exec() == goOn && !closing())
            return true;
    }
    wizardRun.cancelled = true;
    return false;
}

// A box that only tells: the wizard has ended, or is about to.
void MainWindow::notice(const QString &text)
{
    if (!closing())
        QMessageBox::question(this, wizardTitle(), text,
                              QMessageBox::StandardButtons(QMessageBox::Ok));
}

// A dialog's Cancel, Escape or close button ends the wizard.
bool MainWindow::wizardDialogAccepted(int result)
{
    if (result == QDialog::Accepted && !closing())
        return true;
    wizardRun.cancelled = true;
    return false;
}

void MainWindow::on_pushButton_setupWizard_clicked()
{
    if (!settleUnsavedBeforeWizard())
        return;
    // The wizard drives the wheels itself: no key may drive them meanwhile.
    if (keyboardControlEnabled.load())
        stopKeyboardDriving();
    const SettingsRecord before = knownEscRecord();
    wizardRun = WizardRun {};
    {
        const BusyScope busy(*this);
        {
            // A record the ESC sends meanwhile waits for the wizard's end.
            const RecordHold hold(*this);
            runSetupWizard(before);
        }
        // However it ended, the wheels stop before anything else happens.
        deviceManager.sendStopIfDriving();
        wizardRun.stage = WizardStage::Start;
        if (wizardRun.cancelled && !closing())
            offerToPutBack(before);
        // What the wizard wrote is saved; what it changed after its last
        // write is not, and Save says so.
        loadSettingsFields();
    }
}

// Ends with the list of what it changed from the ESC's record before.
void MainWindow::runSetupWizard(const SettingsRecord &before)
{
    if (!confirm(tr("Welcome to the Torvan Dual esc setup wizard!\n\nThis wizard "
                    "will guide you through setting up your ESC.")))
        return;

    wizardRun.stage = WizardStage::Receiver;
    const auto receiver = askYesNo(tr("Would you like to configfure the reciever (RX) settings?"));
    if (!receiver || (*receiver && !runReceiverStage()))
        return;
    wizardRun.stage = WizardStage::Motors;
    const auto motors = askYesNo(tr("Would you like to configfure the motors?"));
    if (!motors || (*motors && !runMotorStage()))
        return;
    wizardRun.stage = WizardStage::Imu;
    const auto imu = askYesNo(tr("Would you like to configfure any IMU functions?"));
    if (!imu || (*imu && !runImuStage()))
        return;
    wizardRun.stage = WizardStage::Start;
    summariseWizard(before);
}

// After a Cancel: the ESC and the form may hold some of the wizard's answers.
// The user chooses whether they stay.
void MainWindow::offerToPutBack(const SettingsRecord &before)
{
    SettingsRecord esc;
    SettingsRecord working;
    {
        const QMutexLocker locker(&settingsMutex);
        esc = settingsState.esc();
        working = settingsState.working();
    }
    const bool escChanged = !SettingsComparison::sameByMeaning(esc, before);
    if (!escChanged && SettingsComparison::sameByMeaning(working, before))
        return; // cancelled before it changed anything
    QMessageBox box(QMessageBox::Question, wizardTitle(),
                    tr("Setup wizard cancelled.\n\nPut back the settings from before the "
                       "wizard?"),
                    QMessageBox::NoButton, this);
    box.setInformativeText(escChanged ? tr("The wizard has written some of its changes to the "
                                           "ESC: they are written back as they were.")
                                      : tr("The wizard's changes are only in the form: they "
                                           "are undone."));
    const QAbstractButton *putBack = box.addButton(tr("Put back"), QMessageBox::AcceptRole);
    box.setEscapeButton(box.addButton(tr("Keep the changes"), QMessageBox::RejectRole));
    box.exec();
    if (box.clickedButton() != putBack || closing())
        return;
    editSettings([&before](SettingsRecord &s) { s = before; });
    if (escChanged && writeSettings() == 0)
        consoleLog(tr("Setup wizard cancelled: the settings from before it are written back."));
}

// The end: every setting the wizard changed on the ESC, old and new, in a
// box and in the console.
void MainWindow::summariseWizard(const SettingsRecord &before)
{
    const QList<SettingsDifference> changes = SettingsComparison::differences(
            before, knownEscRecord(), SettingsFormFields::Language::Translated);
    QStringList lines;
    for (const SettingsDifference &change : changes)
        lines.append(
                QStringLiteral("%1: %2 \u2192 %3").arg(change.label, change.before, change.after));
    if (lines.isEmpty())
        consoleLog(tr("Setup wizard: no setting changed."));
    for (const QString &line : std::as_const(lines))
        consoleLog(tr("Setup wizard changed %1").arg(line));
    if (closing())
        return;
    QMessageBox box(QMessageBox::Question, wizardTitle(), tr("Setup wizard is complete!"),
                    QMessageBox::Ok, this);
    box.setInformativeText(lines.isEmpty() ? tr("No setting changed.")
                                           : tr("Changed on the ESC:") + QLatin1Char('\n')
                                                     + lines.join(QLatin1Char('\n')));
    box.exec();
}

// A write point: the whole working copy to the ESC. On failure writeSettings
// has told the user already, and the wizard ends without a word of its own.
bool MainWindow::wizardWritePoint()
{
    if (wizardStopped())
        return false;
    // A record held back since the wizard began is older than this write.
    deviceManager.newSettings.store(false);
    return writeSettings() == 0;
}

bool MainWindow::commandWithRetries(std::uint8_t code, std::atomic<bool> &pending,
                                    const QString &waitText)
{
    const BusyScope busy(*this);
    const WaitProgress progress(waitLabel, waitText);
    return sendUntilAcknowledged(pending, [this, code](int) { deviceManager.sendCommand(code); });
}

// The channel dialog, until the user has a channel for the field; false when
// the wizard was cancelled.
bool MainWindow::chooseChannel(const QString &label, const QStringList &channels,
                               ChannelField field)
{
    for (;;) {
        if (wizardStopped())
            return false;
        const std::uint8_t current = (settingsSnapshot().*field.get)();
        SbusChannelSelect dialog(wizardTitle(), label, channels, current);
        if (!wizardDialogAccepted(dialog.exec()))
            return false;
        // Accepted without a selection (it opened on "no channel" and nothing
        // was picked) reports -1: keep the field, as storing it would put 255
        // there.
        const int chosen = dialog.currentIndex();
        if (chosen < 0)
            return true;
        bool chooseAgain = false;
        if (!channelShared(field, chosen, chooseAgain))
            return false;
        if (chooseAgain)
            continue;
        editSettings([&](SettingsRecord &s) { (s.*field.set)(std::uint8_t(chosen)); });
        return true;
    }
}

// A channel already given to a job asked for earlier: the user confirms the
// second job, or chooses again. False when the wizard was cancelled.
bool MainWindow::channelShared(ChannelField field, int channel, bool &chooseAgain)
{
    const SettingsRecord record = settingsSnapshot();
    const QList<ChannelJob> jobs =
            channelJobs(record.ReceiverMode() == PpmMode, record.EnableMixing() != 0);
    const auto self = std::find_if(jobs.cbegin(), jobs.cend(),
                                   [&field](const ChannelJob &job) { return job.field == field; });
    if (self == jobs.cend())
        return true; // a job no other shares a channel with
    for (auto earlier = jobs.cbegin(); earlier != self; ++earlier) {
        if ((record.*earlier->field.get)() != channel)
            continue;
        const auto useIt = askYesNo(tr("Channel %1 is already used for %2. Use it for %3 too?")
                                            .arg(channel + 1)
                                            .arg(earlier->name, self->name),
                                    tr("Choose again"));
        if (!useIt)
            return false;
        chooseAgain = !*useIt;
        return true;
    }
    return true;
}

bool MainWindow::offerSbusFunction(const QString &question, const QString &label,
                                   ChannelField field)
{
    const auto use = askYesNo(question);
    if (!use)
        return false;
    if (*use)
        return chooseChannel(label, sbusChannels(), field);
    editSettings([&](SettingsRecord &s) { (s.*field.set)(NoChannel); });
    return true;
}

// Offered in the receiver stage, or in the IMU stage when the receiver stage
// did not ask it: once in a run.
bool MainWindow::offerImuDisableChannel()
{
    if (wizardRun.imuDisableAsked)
        return true;
    wizardRun.imuDisableAsked = true;
    return offerSbusFunction(tr("Would you like to use an SBUS channel to disable the IMU "
                                "functions?\n\n(An SBUS channel can be used to remotely disable "
                                "the IMU functions)"),
                             tr("Select the SBUS channel to remotely disable IMU functions:"),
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

    if (!chooseSignalType())
        return false;

    const auto mixing =
            askYesNo(tr("Would you like to Use the built-in signal mixing?\n\n(Note: built in "
                        "mixing is required if you want to use the IMU functions later)"));
    if (!mixing)
        return false;
    editSettings([&](SettingsRecord &s) { s.setEnableMixing(flagByte(*mixing)); });

    const bool ppm = settingsSnapshot().ReceiverMode() == PpmMode;
    const QStringList labels = channelLabels(ppm, *mixing);
    if (ppm) {
        if (!chooseChannel(
                    labels.at(0), ppmChannels(),
                    { &SettingsRecord::ControlSource1Ppm, &SettingsRecord::setControlSource1Ppm })
            || !chooseChannel(
                    labels.at(1), ppmChannels(),
                    { &SettingsRecord::ControlSource2Ppm, &SettingsRecord::setControlSource2Ppm }))
            return false;
    } else {
        if (!chooseChannel(
                    labels.at(0), sbusChannels(),
                    { &SettingsRecord::ControlSource1Sbus, &SettingsRecord::setControlSource1Sbus })
            || !chooseChannel(labels.at(1), sbusChannels(),
                              { &SettingsRecord::ControlSource2Sbus,
                                &SettingsRecord::setControlSource2Sbus }))
            return false;

        if (!offerSbusFunction(tr("Would you like to use the SBUS Aux-output function?\n\n(one "
                                  "SBUS channel can be chosen to output on the yellow wire\nto "
                                  "control a PPM device e.g. servo or brushless ESC)"),
                               tr("Select the SBUS channel to output on the yellow wire"),
                               { &SettingsRecord::AuxOutControlSource,
                                 &SettingsRecord::setAuxOutControlSource })
            || !offerSbusFunction(tr("Would you like to use the SBUS disarm function?\n\n(An SBUS "
                                     "channel can be used to remotely arm/disarm the drive & aux "
                                     "device)"),
                                  tr("Select the SBUS channel to use for arming / disarming:"),
                                  { &SettingsRecord::DisarmControlSource,
                                    &SettingsRecord::setDisarmControlSource })
            || !offerImuDisableChannel())
            return false;
    }

    editSettings([](SettingsRecord &s) {
        s.setControl1Invert(0);
        s.setControl2Invert(0);
    });
    return wizardWritePoint();
}

// A plain box without a parent whose three buttons are the receiver modes 0,
// 1 and 2, and Cancel.
bool MainWindow::chooseSignalType()
{
    if (wizardStopped())
        return false;
    QMessageBox box;
    box.setWindowTitle(wizardTitle());
    box.setText(tr("What signal type are you using?"));
    const QAbstractButton *modes[] = {
        box.addButton(tr("PPM (standard Servo)"), QMessageBox::ActionRole),
        box.addButton(tr("SBUS inverted (FrSky)"), QMessageBox::ActionRole),
        box.addButton(tr("SBUS normal (Futaba)"), QMessageBox::ActionRole),
    };
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    const int result = box.exec();
    qDebug().nospace() << "signal type box result: " << result;
    for (std::uint8_t mode = 0; mode < 3; ++mode) {
        if (box.clickedButton() == modes[mode] && !closing()) {
            editSettings([mode](SettingsRecord &s) { s.setReceiverMode(mode); });
            return true;
        }
    }
    wizardRun.cancelled = true;
    return false;
}

// Motor stage: the robot stands on a cradle and its wheels spin for the user
// to watch.

bool MainWindow::runMotorStage()
{
    if (!confirm(tr("First, place your robot on a cradle (so its wheels don't touch "
                    "the ground). Make sure it is stable.")))
        return false;

    { // the dialog is gone before the write
        Dialog_SpinBox limit(wizardTitle(),
                             tr("What current limit would you like to use for your motors?\n\rBe "
                                "sure to check an appropriate limit for your motors (especially "
                                "if overvolting (above 4S)!"),
                             settingsSnapshot().motorACurrent(), MotorCurrentMinimum,
                             MotorCurrentMaximum, 1);
        if (!wizardDialogAccepted(limit.exec()))
            return false;
        const float current = float(limit.value());
        editSettings([current](SettingsRecord &s) {
            s.setmotorACurrent(current);
            s.setmotorBCurrent(current);
        });
    }
    if (!wizardWritePoint())
        return false;

    const QString spin = tr("Spin the wheels");
    if (!confirm(tr("BEWARE: The robot is going to spin its wheels now. Both wheels "
                    "should turn forward, please watch it closely..."),
                 spin, true)
        || !runForwardTest())
        return false;

    // The gyro would fight the turn test: off until it is over.
    const bool gyroWasOn = settingsSnapshot().EnableGyro() != 0;
    editSettings([](SettingsRecord &s) { s.setEnableGyro(0); });
    if (!wizardWritePoint())
        return false;

    if (!confirm(tr("BEWARE: The robot is going to try and turn right now - the right "
                    "motor should spin backwards and the left motor should spin "
                    "forwards. \n\r please watch it closely..."),
                 spin, true)
        || !runTurnTest())
        return false;

    if (gyroWasOn)
        editSettings([](SettingsRecord &s) { s.setEnableGyro(1); });
    return wizardWritePoint();
}

// The user steps back from the robot. The window keeps painting, and keeps
// the user's input for after the pause: nothing else reaches the ESC
// meanwhile.
void MainWindow::pauseBeforeTheWheelsSpin()
{
    const WaitProgress progress(waitLabel, tr("The wheels start to spin in a moment\u2026"));
    waitMs(motorTestPauseMs, QEventLoop::ExcludeUserInputEvents);
}

// Spins both wheels forward until the user confirms they did, setting the
// motor inversion in between. The wheels spin while the question is open
// and stop once it is answered.
bool MainWindow::runForwardTest()
{
    for (;;) {
        if (wizardStopped())
            return false;
        pauseBeforeTheWheelsSpin();
        if (wizardStopped())
            return false;
        deviceManager.sendDrive(MotorTestDrive, 0.0f);
        const auto forward = askYesNo(tr("Did both motors spin forwards?"));
        deviceManager.sendStopIfDriving(); // answered: the wheels have been watched
        if (!forward)
            return false;
        if (*forward)
            return true;

        const SettingsRecord current = settingsSnapshot();
        Dialog_motorInversion inversion(
                wizardTitle(), tr("tick the motors that need to be inverted"),
                { tr("Motor A Invert"), tr("Motor B Invert") },
                { current.motorAInvert() != 0, current.motorBInvert() != 0 });
        if (!wizardDialogAccepted(inversion.exec()))
            return false;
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
        if (wizardStopped())
            return false;
        pauseBeforeTheWheelsSpin();
        if (wizardStopped())
            return false;
        deviceManager.sendDrive(0.0f, MotorTestDrive);
        const auto turned =
                askYesNo(tr("Did the robot try to turn right (Right motor went backward, left "
                            "motor went forward)?"),
                         tr("Swap left and right"));
        deviceManager.sendStopIfDriving();
        if (!turned)
            return false;
        if (*turned)
            return true;

        editSettings([](SettingsRecord &s) { s.setswapLR(flagByte(s.swapLR() == 0)); });
        if (!wizardWritePoint())
            return false;
        const QString swapped =
                settingsSnapshot().swapLR() != 0
                        ? tr("Left and right are swapped now: \"Swap Left/Right\" is on, so the "
                             "left "
                             "side drives from the right channel and the right side from the left.")
                        : tr("Left and right are back as they were: \"Swap Left/Right\" is off.");
        if (!confirm(swapped + QStringLiteral("\n\n") + tr("Ready to try again..."),
                     tr("Try again")))
            return false;
    }
}

// IMU stage: ends the wizard itself, with the completion summary after its
// final write.

bool MainWindow::runImuStage()
{
    const auto mounted = askYesNo(tr("To use the IMU, the ESC must be firmly mounted inside the "
                                     "robot (e.g. cable tied / clamped).\n\nYou must have the ESC "
                                     "in its final position before starting this "
                                     "calibration.\n\nDo you want to continue?"));
    if (!mounted || (*mounted && !runImuSetup()))
        return false;
    return wizardWritePoint();
}

// Calibration on the ESC, then auto invert and gyro stabilisation. False when
// a write or a command failed, or the user cancelled.
bool MainWindow::runImuSetup()
{
    if (settingsSnapshot().EnableMixing() == 0
        && !confirm(tr("Mixing is currently disabled, IMU settings will have no effect!")))
        return false;
    if (!confirm(tr("The ESC will automatically calibrate its IMU. \n\nFirst, place "
                    "your robot on a cradle (so its wheels don't touch the ground). "
                    "Make sure it is stable.\n\nThe robot must be the right way up.")))
        return false;

    // The detection changes the ESC's axes: read them back, so the later
    // writes carry them and not the old ones.
    if (!commandWithRetries(PacketFrame::AutoDetectImuAxes, deviceManager.axisDetectPending,
                            tr("Waiting for the ESC to detect its IMU axes\u2026"))) {
        notice(tr("ERROR unable to auto-calibrate IMU axis. Wizard will now exit..."));
        return false;
    }
    // Without the detected axes the next write would put the old ones back.
    if (!takeCommandResult(ReadBack::Merge, false, tr("Autoset IMU axis")))
        return false;
    if (!commandWithRetries(PacketFrame::CalibrateGyroOffsets, deviceManager.calibrationPending,
                            tr("Waiting for the ESC to calibrate its IMU\u2026"))) {
        notice(tr("ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit..."));
        return false;
    }

    const auto autoInvert =
            askYesNo(tr("Would you like to use the auto invert?\n\n(The esc will detect if the "
                        "robot is upside down and automatically reverse the controls)"));
    if (!autoInvert)
        return false;
    editSettings([&](SettingsRecord &s) { s.setEnableAutoInvert(flagByte(*autoInvert)); });
    if (!wizardWritePoint())
        return false;

    const auto gyro = askYesNo(tr("Would you like to use the gyroscope?\n\n(the ESC will use data "
                                  "from the IMU to automatically adjust the speed of left & right "
                                  "motors\n\nthis can significantly improve drivability)"));
    if (!gyro)
        return false;
    if (*gyro) {
        editSettings([](SettingsRecord &s) { s.setEnableGyro(1); });
        if (!wizardWritePoint())
            return false;
        const auto pidDefaults =
                askYesNo(tr("Would you like to set the default gyroscope PID "
                            "parameters?\n\n(The gyro-stabilisation uses a PID algorithm, "
                            "if unsure click yes)"));
        if (!pidDefaults)
            return false;
        if (*pidDefaults) {
            if (!commandWithRetries(PacketFrame::RestoreGyroPidDefaults,
                                    deviceManager.gyroDefaultsPending,
                                    tr("Waiting for the ESC to set its gyro PID defaults\u2026"))) {
                notice(tr("ERROR unable set gyro PID defaults. \n\nRecommend "
                          "resetting these manually!\n\nWizard will now exit..."));
                return false;
            }
            // The restored gains, or the wizard ends before writing the old ones.
            if (!takeCommandResult(ReadBack::Merge, false, tr("Set PID defaults")))
                return false;
        }
        editSettings([](SettingsRecord &s) { s.setEnableGyro(1); });
    } else {
        editSettings([](SettingsRecord &s) { s.setEnableGyro(0); });
    }

    if (settingsSnapshot().ReceiverMode() != PpmMode)
        return offerImuDisableChannel();
    return true;
}
