// Whole setup wizard runs against the emulated ESC: every box is answered as
// it opens, and every record the wizard writes is decoded from the wire.
#include "connectedwindow.h"
#include "modalanswerer.h"
#include "packetframe.h"
#include "recordbytes.h"
#include "settingscomparison.h"
#include "wireframe.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>

using Close = ModalAnswerer::Close;

namespace Text {
// These texts are compared whole with what a box showed, so a changed word, line break or space in
// the wizard's wording fails the tests until it is changed here too. They also serve as the names
// of the stages: the order of boxes a test expects is a list of these constants.
const QString welcome
        = QStringLiteral("Welcome to the Torvan Dual esc setup wizard!\n\nThis wizard "
                         "will guide you through setting up your ESC.");
const QString receiver = QStringLiteral("Would you like to configfure the reciever (RX) settings?");
const QString motors = QStringLiteral("Would you like to configfure the motors?");
const QString imu = QStringLiteral("Would you like to configfure any IMU functions?");
const QString complete = QStringLiteral("Setup wizard is complete!");
const QString signalType = QStringLiteral("What signal type are you using?");
const QString mixing = QStringLiteral(
        "Would you like to Use the built-in signal mixing?\n\n(Note: built in mixing is required "
        "if you want to use the IMU functions later)");
const QString aux = QStringLiteral(
        "Would you like to use the SBUS Aux-output function?\n\n(one SBUS channel can be chosen to "
        "output on the yellow wire\nto control a PPM device e.g. servo or brushless ESC)");
const QString disarm = QStringLiteral(
        "Would you like to use the SBUS disarm function?\n\n(An SBUS channel can be used to "
        "remotely arm/disarm the drive & aux device)");
const QString imuDisable = QStringLiteral(
        "Would you like to use an SBUS channel to disable the IMU functions?\n\n(An SBUS channel "
        "can be used to remotely disable the IMU functions)");
// Also read by cleanup(), which expects a box with this text under another title than the wizard's
// own.
const QString writeFailed = QStringLiteral(
        "ERROR settings write failed...\nThe ESC did not acknowledge. Check that it is powered "
        "and that the port is the ESC's, then try again.");
const QString cradle = QStringLiteral("First, place your robot on a cradle (so its wheels don't "
                                      "touch the ground). Make sure it is stable.");
const QString currentLimit = QStringLiteral(
        "What current limit would you like to use for your motors?\n\rBe sure to check an "
        "appropriate limit for your motors (especially if overvolting (above 4S)!");
const QString forwardWarning = QStringLiteral(
        "BEWARE: The robot is going to spin its wheels now. Both wheels should turn forward, "
        "please watch it closely...");
const QString forwardQuestion = QStringLiteral("Did both motors spin forwards?");
const QString inversion = QStringLiteral("tick the motors that need to be inverted");
const QString turnWarning = QStringLiteral(
        "BEWARE: The robot is going to try and turn right now - the right motor should spin "
        "backwards and the left motor should spin forwards. \n\r please watch it closely...");
const QString turnQuestion = QStringLiteral(
        "Did the robot try to turn right (Right motor went backward, left motor went forward)?");
const QString swappedOn = QStringLiteral(
        "Left and right are swapped now: \"Swap Left/Right\" is on, so the left side drives from "
        "the right channel and the right side from the left.\n\nReady to try again...");
const QString swappedBack = QStringLiteral(
        "Left and right are back as they were: \"Swap Left/Right\" is off.\n\nReady to try "
        "again...");
const QString putBack
        = QStringLiteral("Setup wizard cancelled.\n\nPut back the settings from before the wizard?");
const QString mount = QStringLiteral(
        "To use the IMU, the ESC must be firmly mounted inside the robot (e.g. cable tied / "
        "clamped).\n\nYou must have the ESC in its final position before starting this "
        "calibration.\n\nDo you want to continue?");
const QString mixingOff
        = QStringLiteral("Mixing is currently disabled, IMU settings will have no effect!");
const QString calibrate = QStringLiteral(
        "The ESC will automatically calibrate its IMU. \n\nFirst, place your robot on a cradle "
        "(so its wheels don't touch the ground). Make sure it is stable.\n\nThe robot must be the "
        "right way up.");
const QString autoInvert = QStringLiteral(
        "Would you like to use the auto invert?\n\n(The esc will detect if the robot is upside "
        "down and automatically reverse the controls)");
const QString gyro = QStringLiteral(
        "Would you like to use the gyroscope?\n\n(the ESC will use data from the IMU to "
        "automatically adjust the speed of left & right motors\n\nthis can significantly improve "
        "drivability)");
const QString pid = QStringLiteral(
        "Would you like to set the default gyroscope PID parameters?\n\n(The gyro-stabilisation "
        "uses a PID algorithm, if unsure click yes)");
const QString axisFailed
        = QStringLiteral("ERROR unable to auto-calibrate IMU axis. Wizard will now exit...");
const QString offsetFailed
        = QStringLiteral("ERROR unable to auto-calibrate Gyro Offset. Wizard will now exit...");
const QString pidFailed = QStringLiteral("ERROR unable set gyro PID defaults. \n\nRecommend "
                                         "resetting these manually!\n\nWizard will now exit...");
} // namespace Text

using Edit = std::function<void(SettingsRecord &)>;

// Each test queues its answers first, in the order the boxes will open, then calls runWizard(),
// and only then looks at the boxes seen, the frames the ESC received and the form. The queue has
// to be complete before the click, because the wizard runs inside it and control comes back only
// when the wizard has ended. An extra, dropped or reordered question therefore shifts the answers
// that follow it.
class tst_Wizard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each row
    // of its _data function, so no row sees the boxes or answers of another.
    void init();
    void cleanup();
    void welcomeCancelReloadsTheForm_data();
    void welcomeCancelReloadsTheForm();
    void unsavedEditsAreSettledFirst_data();
    void unsavedEditsAreSettledFirst();
    void noToEveryStageWritesNothing();
    void receiverStage_data();
    void receiverStage();
    void failedReceiverWriteEndsTheWizard();
    void motorStage();
    void motorStageWithGyroOff();
    void failedWriteInTurnTestKeepsGyroOff();
    void imuStageAfterSbusReceiverStage();
    void imuStageGyroOffInPpmMode();
    void imuMountDeclinedStillWrites();
    void imuCommandNeverAcknowledged_data();
    void imuCommandNeverAcknowledged();
    void imuStageCarriesWhatTheEscDetected();
    void recordArrivingDuringTheWizardWaits();
    void closeDuringWheelTestStopsAndEnds_data();
    void closeDuringWheelTestStopsAndEnds();
    void cancelAtEachStageOffersToPutBack_data();
    void cancelAtEachStageOffersToPutBack();
    void oneChannelForTwoJobsIsQuestioned_data();
    void oneChannelForTwoJobsIsQuestioned();
    void summaryListsExactlyTheChangedFields();

private:
    // A connected window whose working copy is the received record with
    // these edits; the ESC's log starts empty.
    std::unique_ptr<ConnectedWindow> rigWith(const Edit &edit);
    void runWizard(ConnectedWindow &rig);
    QStringList seenTexts() const;

    // These helpers only queue an answer; nothing is clicked until the wizard opens the box whose
    // turn it is. A test's run of calls therefore reads as the user's path through the wizard.
    void ok() { answerer->clickButton(QMessageBox::Ok); }
    void yes() { answerer->clickButton(QMessageBox::Yes); }
    void no() { answerer->clickButton(QMessageBox::No); }
    void cancel() { answerer->clickButton(QMessageBox::Cancel); }
    // The wheel and swap buttons are found by their text, so these two also check that the wording
    // is on the box.
    void spin() { answerer->clickButtonText(QStringLiteral("Spin the wheels")); }
    void swap() { answerer->clickButtonText(QStringLiteral("Swap left and right")); }

    std::unique_ptr<ModalAnswerer> answerer;
};

// Every record written, decoded from the type-3 frames the ESC received.
static QList<SettingsRecord> writtenRecords(const EmulatedEsc &esc)
{
    // A settings frame whose payload is not exactly one record long is skipped here, though
    // wireSequence() still shows it as W. Tests compare the sequence or the list's size before
    // they index into the result, as first() on an empty list is not allowed.
    QList<SettingsRecord> records;
    for (const QByteArray &payload : payloadsOfType(esc, PacketFrame::SettingsWrite))
        if (payload.size() == int(SettingsRecord::Size))
            records.append(SettingsRecord::fromPayload(
                    reinterpret_cast<const std::uint8_t *>(payload.constData())));
    return records;
}

// The record is taken by value, so the caller's copy stays as it was. Tests build what they expect
// as the record from before plus a few edits, which makes a change in any other field a failure as
// well.
static SettingsRecord edited(SettingsRecord record, const Edit &edit)
{
    edit(record);
    return record;
}

// The fields in which two records differ, for a failure message.
static QByteArray differences(const SettingsRecord &actual, const SettingsRecord &expected)
{
    // Compares the raw bytes of each listed field at its offset, so the message names the fields
    // that differ and the reader need not search two whole records.
    QStringList fields;
    for (const auto &field : SettingsFields::all) {
        const auto *a = actual.data() + field.offset;
        const auto *e = expected.data() + field.offset;
        if (!std::equal(a, a + field.size, e))
            fields.append(QString::fromLatin1(field.name));
    }
    // The records can differ although each listed field is equal: then the difference lies in
    // bytes that no field covers, and the message must not come out empty.
    if (fields.isEmpty() && actual != expected)
        fields.append(QStringLiteral("firmware version bytes"));
    return QStringLiteral("differ in: %1").arg(fields.join(QStringLiteral(", "))).toLocal8Bit();
}

// A macro and not a function, because QVERIFY2 ends a failed test with a return: inside a helper
// it would leave only the helper, and the test would run on. For the same reason it can be used
// only in functions that return void.
#define COMPARE_RECORD(actual, expected) \
    QVERIFY2((actual) == (expected), differences((actual), (expected)).constData())

// Frames the wizard sent, as one letter each: W settings write, D drive,
// S stop (a drive packet of 0.0 and 0.0), C command (with its code). Frames
// of other types are left out.
static QString wireSequence(const EmulatedEsc &esc)
{
    // A settings write, a drive of 50 and 0 and then a drive of 0 and 0 give "WDS"; command 3
    // followed by command 2 gives "C3C2". ResetGyroTracker is left out because drainWire() sends
    // it as its marker, which would otherwise end up in the sequence the tests compare.
    QString sequence;
    for (const auto &frame : esc.receivedFrames()) {
        if (frame.type == PacketFrame::SettingsWrite)
            sequence += QLatin1Char('W');
        else if (frame.type == PacketFrame::Drive)
            sequence += driveValuesOf(frame.payload) == QPair<float, float>(0.0f, 0.0f)
                    ? QLatin1Char('S')
                    : QLatin1Char('D');
        else if (frame.type == PacketFrame::Command && !frame.payload.isEmpty()
                 && frame.payload.at(0) != char(PacketFrame::ResetGyroTracker))
            sequence += QStringLiteral("C%1").arg(int(frame.payload.at(0)));
    }
    return sequence;
}

// Frames are written before the wizard returns but reach the emulator a
// little later: send a marker command and wait for it, so that whatever the
// wizard sent is in the log.
static bool drainWire(ConnectedWindow &rig)
{
    // The count is taken before the marker is sent; taken afterwards, it could already include the
    // marker and the wait would run out. The result is false if no further command arrives in
    // time, so callers wrap the call in QVERIFY before they read the log.
    const int before = rig.esc.countOfType(PacketFrame::Command);
    rig.window->device().sendCommand(PacketFrame::ResetGyroTracker);
    return QTest::qWaitFor([&] { return rig.esc.countOfType(PacketFrame::Command) > before; });
}

void tst_Wizard::init()
{
    // A new answerer for each run starts with no answers queued and no boxes seen, which the fixed
    // positions used with seen() depend on.
    answerer = std::make_unique<ModalAnswerer>();
}

void tst_Wizard::cleanup()
{
    // The two counts hold the test to the exact dialogue: a box that found no answer fails the
    // first, an answer that no box used fails the second. This is why tests queue an answer only
    // on the paths where its box opens.
    QCOMPARE(answerer->unanswered(), 0);
    QCOMPARE(answerer->pending(), 0);
    const QStringList clipped = answerer->clippedTextsSeen();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    // The wizard's own boxes; a failed write is titled by what failed.
    for (const auto &box : answerer->seen()) {
        // The title is compared by its start, because the stages add their name and step to it,
        // such as "Receiver (1 of 3)".
        if (box.text == Text::writeFailed)
            QCOMPARE(box.title, QStringLiteral("Write settings"));
        else
            QVERIFY2(box.title.startsWith(QStringLiteral("Setup Wizard")), qPrintable(box.title));
    }
    // Dropped only after the checks above, which still need the boxes it has seen.
    answerer.reset();
}

std::unique_ptr<ConnectedWindow> tst_Wizard::rigWith(const Edit &edit)
{
    // The ESC holds the edited record: the form has nothing unsaved.
    auto rig = std::make_unique<ConnectedWindow>(edited(EscDefaults::record(), edit));
    rig->window->show();
    // QVERIFY cannot be used in a function that returns a value, so a failed connection is
    // reported as a null pointer. Each test checks the result with QVERIFY before it uses the rig.
    if (!rig->connect())
        return nullptr;
    // Connecting exchanges frames too. Clearing the log here, after the connection is up, makes
    // the sequences in the tests begin with the wizard's first frame.
    rig->esc.clearLog();
    return rig;
}

void tst_Wizard::runWizard(ConnectedWindow &rig)
{
    // The click handler runs the whole wizard, its boxes in nested event loops, so the answers
    // have to be queued by now and the results can be read on the next line.
    rig.probe.ui().pushButton_setupWizard->click();
}

QStringList tst_Wizard::seenTexts() const
{
    // Texts come in the order the boxes opened, so an index here is the same index in
    // answerer->seen().
    QStringList texts;
    for (const auto &box : answerer->seen())
        texts.append(box.text);
    return texts;
}

void tst_Wizard::welcomeCancelReloadsTheForm_data()
{
    // The three ways to dismiss the box must lead to the same result, so the rows carry no
    // expected values of their own.
    QTest::addColumn<int>("how"); // 0 Cancel, 1 Escape, 2 close button
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close button") << 2;
}

void tst_Wizard::welcomeCancelReloadsTheForm()
{
    QFETCH(int, how);
    auto rig = rigWith([](SettingsRecord &) {});
    QVERIFY(rig);
    const SettingsRecord before = rig->probe.workingSettings();

    if (how == 0)
        cancel();
    else if (how == 1)
        answerer->pressEscape();
    else
        answerer->closeWindow();
    runWizard(*rig);

    // Cancelling at the welcome box ends the wizard at once: no question about putting settings
    // back follows, unlike a cancel in one of the stages.
    QCOMPARE(seenTexts(), QStringList { Text::welcome });
    const auto box = answerer->seen().first();
    QCOMPARE(box.icon, QMessageBox::Question);
    QVERIFY(box.hasParent);
    QCOMPARE(box.standardButtons, QMessageBox::Ok | QMessageBox::Cancel);
    // A disabled Save button is how the tests see that the form holds nothing unsaved.
    QVERIFY(!rig->probe.ui().pushButton_saveSettings->isEnabled());
    COMPARE_RECORD(rig->probe.workingSettings(), before);
    // Needed above all where nothing is expected: without the marker an empty log could just mean
    // that the frames are still on their way.
    QVERIFY(drainWire(*rig));
    QCOMPARE(wireSequence(rig->esc), QString());
}

void tst_Wizard::unsavedEditsAreSettledFirst_data()
{
    // The answer is kept as an int and cast back in the test, so the column needs no meta type for
    // the button enum.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("wizardRuns");
    QTest::addColumn<int>("deadzoneWritten"); // -1: no write
    QTest::addColumn<bool>("unsavedAfter");
    QTest::newRow("Cancel: no wizard, the edit stays")
            << int(QMessageBox::Cancel) << false << -1 << true;
    QTest::newRow("Discard: the edit goes, the wizard runs")
            << int(QMessageBox::Discard) << true << -1 << false;
    QTest::newRow("Save: written, then the wizard runs")
            << int(QMessageBox::Save) << true << 33 << false;
}

// Edits made before the wizard are never written by its first write point
// unasked; whatever it ends with, Save shows what is unsaved.
void tst_Wizard::unsavedEditsAreSettledFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, wizardRuns);
    QFETCH(int, deadzoneWritten);
    QFETCH(bool, unsavedAfter);
    auto rig = rigWith([](SettingsRecord &) {});
    QVERIFY(rig);
    // Set through the widget, as a user would, so that the form counts it as an unsaved edit.
    // Setting it in rigWith() would put 33 on the ESC as well and leave nothing unsaved.
    rig->probe.ui().spinBox_Deadzone->setValue(33); // an edit never saved
    answerer->clickButton(QMessageBox::StandardButton(answer));
    // The welcome box opens only if the first question lets the wizard start. Queued in the Cancel
    // row too, this answer would be left over and fail cleanup().
    if (wizardRuns)
        cancel();
    runWizard(*rig);

    QStringList expected { QStringLiteral("You have unsaved settings. The wizard writes the whole "
                                          "form to the ESC: save your changes first, or discard "
                                          "them?") };
    if (wizardRuns)
        expected.append(Text::welcome);
    QCOMPARE(seenTexts(), expected);
    QCOMPARE(answerer->seen().first().standardButtons,
             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(rig->probe.ui().pushButton_saveSettings->isEnabled(), unsavedAfter);
    // Discard brings back the value the ESC holds; after Save and after Cancel the field still
    // shows 33, in the one case written and in the other still unsaved.
    QCOMPARE(rig->probe.ui().spinBox_Deadzone->value(),
             answer == QMessageBox::Discard ? double(EscDefaults::record().Deadzone()) : 33.0);
    QVERIFY(drainWire(*rig));
    // The result is empty if no settings were written, and is then mapped to -1, the value the
    // rows use for "no write".
    const auto written = rig->esc.lastSettingsWritten();
    QCOMPARE(written ? int(written->Deadzone()) : -1, deadzoneWritten);
}

void tst_Wizard::noToEveryStageWritesNothing()
{
    auto rig = rigWith([](SettingsRecord &) {});
    QVERIFY(rig);
    const SettingsRecord before = rig->probe.workingSettings();

    // One answer for the welcome box, a No for each of the three stages, and an OK for the closing
    // box.
    ok();
    no();
    no();
    no();
    ok();
    runWizard(*rig);

    QCOMPARE(seenTexts(),
             (QStringList { Text::welcome, Text::receiver, Text::motors, Text::imu,
                            Text::complete }));
    // Each stage's question names its step; every question has Cancel.
    const QStringList titles = { QStringLiteral("Setup Wizard"),
                                 QStringLiteral("Setup Wizard \u2014 Receiver (1 of 3)"),
                                 QStringLiteral("Setup Wizard \u2014 Motors (2 of 3)"),
                                 QStringLiteral("Setup Wizard \u2014 IMU (3 of 3)"),
                                 QStringLiteral("Setup Wizard") };
    const QMessageBox::StandardButtons yesNo =
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    // In the order of the boxes: the first can be cancelled, the three stage questions have Yes,
    // No and Cancel, and the last has only OK as there is nothing left to cancel. The loop below
    // runs over this list, so it must stay as long as the titles.
    const QList<QMessageBox::StandardButtons> buttons
            = { QMessageBox::Ok | QMessageBox::Cancel, yesNo, yesNo, yesNo, QMessageBox::Ok };
    for (int i = 0; i < buttons.size(); ++i) {
        const auto &box = answerer->seen().at(i);
        QCOMPARE(box.title, titles.at(i));
        QCOMPARE(box.icon, QMessageBox::Question);
        QVERIFY(box.hasParent);
        QCOMPARE(box.standardButtons, buttons.at(i));
    }
    // With no change to list, the closing box says so in place of the summary that
    // summaryListsExactlyTheChangedFields() checks.
    QCOMPARE(answerer->seen().last().informativeText, QStringLiteral("No setting changed."));
    COMPARE_RECORD(rig->probe.workingSettings(), before);
    QVERIFY(drainWire(*rig));
    QCOMPARE(wireSequence(rig->esc), QString());
}

// Channel dialog answers: an index picks that entry and presses OK; -1
// presses OK without a pick. Extra functions: -1 answers No, else Yes and
// then as above.
void tst_Wizard::receiverStage_data()
{
    // In each row the mode the ESC starts with differs from the one chosen, so a wizard that left
    // the mode alone would fail.
    QTest::addColumn<int>("initialMode");
    QTest::addColumn<QString>("signalButton");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("mixing");
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QList<int>>("extras");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("expectedSources"); // the pair for the mode chosen
    QTest::addColumn<QList<int>>("expectedExtras"); // aux, disarm, IMU disable

    // Initial working copy: PPM sources 1 and 0, SBUS sources 4 and 16 (no
    // channel), extras 5, 6, 7.
    QTest::newRow("PPM with mixing")
            << 2 << "PPM (standard Servo)" << 0 << true << QList<int> { 0, 1 } << QList<int> {}
            << QStringList { "Select the PPM channel to use for forwards-backwards control:",
                             "Select the PPM channel to use for left-right control:" }
            << QList<int> { 0, 1 } << QList<int> { 5, 6, 7 };
    // The first dialog opens on entry 1, the stored PPM source, and OK without a pick keeps it;
    // the second is moved from 0 to 0's own entry by a pick. The expected pair is therefore 1 and
    // 0, and the extras keep 5, 6 and 7 because PPM asks none of those questions.
    QTest::newRow("PPM without mixing, first dialog as it opened")
            << 1 << "PPM (standard Servo)" << 0 << false << QList<int> { -1, 0 } << QList<int> {}
            << QStringList { "Select the PPM channel to use for Motor A control:",
                             "Select the PPM channel to use for Motor B control:" }
            << QList<int> { 1, 0 } << QList<int> { 5, 6, 7 };
    // A No to an extra function stores 16, which stands for no channel, over the channel it had:
    // 5, 6 and 7 all become 16. The picks are indexes from 0, so 11 and 12 are the entries "SBUS
    // 12" and "SBUS 13".
    QTest::newRow("SBUS inverted without mixing, No to the extras")
            << 0 << "SBUS inverted (FrSky)" << 1 << false << QList<int> { 11, 12 }
            << QList<int> { -1, -1, -1 }
            << QStringList { "Select the SBUS channel to use for Motor A control:",
                             "Select the SBUS channel to use for Motor B control:" }
            << QList<int> { 11, 12 } << QList<int> { 16, 16, 16 };
    // The second source starts as 16, so its dialog opens with nothing selected, and OK without a
    // pick leaves it at 16. Extras use the ends of the range as well: 15 is the last entry, "SBUS
    // 16".
    QTest::newRow("SBUS normal with mixing, extras chosen")
            << 0 << "SBUS normal (Futaba)" << 2 << true << QList<int> { 4, -1 }
            << QList<int> { 3, 15, 7 }
            << QStringList { "Select the SBUS channel to use for forwards-backwards control:",
                             "Select the SBUS channel to use for left-right control:" }
            << QList<int> { 4, 16 } << QList<int> { 3, 15, 7 };
}

void tst_Wizard::receiverStage()
{
    QFETCH(int, initialMode);
    QFETCH(QString, signalButton);
    QFETCH(int, mode);
    QFETCH(bool, mixing);
    QFETCH(QList<int>, picks);
    QFETCH(QList<int>, extras);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, expectedSources);
    QFETCH(QList<int>, expectedExtras);
    // The starting values are chosen so that each thing the stage sets has to change: mixing
    // starts as the opposite of the answer, the deadzone at 10 where 20 is written, and both
    // control inverts at non-zero where 0 is written. The PPM and SBUS pairs differ, so using the
    // wrong pair shows.
    auto rig = rigWith([&](SettingsRecord &s) {
        s.setReceiverMode(std::uint8_t(initialMode));
        s.setEnableMixing(mixing ? 0 : 1);
        s.setDeadzone(10);
        s.setControl1Invert(1);
        s.setControl2Invert(2);
        s.setControlSource1Ppm(1);
        s.setControlSource2Ppm(0);
        s.setControlSource1Sbus(4);
        s.setControlSource2Sbus(16);
        s.setAuxOutControlSource(5);
        s.setDisarmControlSource(6);
        s.setIMUDisableControlSource(7);
    });
    QVERIFY(rig);
    const SettingsRecord before = rig->probe.workingSettings();

    auto answerChannel = [this](int pick) { answerer->pickEntry(pick); };
    ok();
    yes();
    answerer->clickButtonText(signalButton);
    mixing ? yes() : no();
    answerChannel(picks.at(0));
    answerChannel(picks.at(1));
    // Empty for PPM, so the loop queues nothing there. For SBUS a No is one answer, while a Yes is
    // two: the button and the channel dialog it opens.
    for (int extra : extras) {
        if (extra == -1) {
            no();
        } else {
            yes();
            answerChannel(extra);
        }
    }
    // No to the motors and to the IMU, then OK on the closing box; what reaches the wire is the
    // receiver stage's alone.
    no();
    no();
    ok();
    runWizard(*rig);

    // The boxes in order, and what each offered.
    const bool ppm = mode == 0;
    QStringList expectedTexts = { Text::welcome, Text::receiver, Text::signalType, Text::mixing };
    // The labels tell whether the mixing answer was used: with mixing the dialogs ask for
    // forwards-backwards and left-right control, without it for Motor A and Motor B.
    expectedTexts << labels;
    const QStringList extraQuestions = { Text::aux, Text::disarm, Text::imuDisable };
    const QStringList extraLabels
            = { QStringLiteral("Select the SBUS channel to output on the yellow wire"),
                QStringLiteral("Select the SBUS channel to use for arming / disarming:"),
                QStringLiteral("Select the SBUS channel to remotely disable IMU functions:") };
    for (int i = 0; i < extras.size(); ++i) {
        expectedTexts << extraQuestions.at(i);
        // An extra that was declined opens no channel dialog, so its label is left out. For 3, 15
        // and 7 the list alternates question and label, six boxes in all.
        if (extras.at(i) != -1)
            expectedTexts << extraLabels.at(i);
    }
    expectedTexts << Text::motors << Text::imu << Text::complete;
    QCOMPARE(seenTexts(), expectedTexts);

    // Positions up to here do not depend on the row: welcome, receiver, signal type and mixing are
    // boxes 0 to 3, and the two source dialogs are 4 and 5.
    const auto signalBox = answerer->seen().at(2);
    QCOMPARE(signalBox.icon, QMessageBox::NoIcon);
    QVERIFY(!signalBox.hasParent);
    // Only the first three are compared, because the list of buttons also holds Cancel, which is
    // checked as a standard button below.
    QCOMPARE(signalBox.buttons.mid(0, 3),
             (QStringList { "PPM (standard Servo)", "SBUS inverted (FrSky)",
                            "SBUS normal (Futaba)" }));
    QCOMPARE(signalBox.standardButtons, QMessageBox::Cancel);

    QStringList sbus;
    // Entries are numbered from 1 for the user while the record stores the index from 0: stored
    // source 4 is the entry "SBUS 5".
    for (int channel = 1; channel <= 16; ++channel)
        sbus.append(QStringLiteral("SBUS %1").arg(channel));
    const QStringList channelList = ppm
            ? QStringList { QStringLiteral("PPM 1 (White)"), QStringLiteral("PPM 2 (Yellow)") }
            : sbus;
    // The positions follow from the stored sources. 16 is past the last SBUS entry, index 15, so
    // that dialog opens with no selection, -1.
    const QList<int> openedOn = ppm ? QList<int> { 1, 0 } : QList<int> { 4, -1 };
    for (int i = 0; i < 2; ++i) {
        const auto dialog = answerer->seen().at(4 + i);
        QCOMPARE(dialog.className, QStringLiteral("SbusChannelSelect"));
        QVERIFY(!dialog.hasParent);
        QCOMPARE(dialog.entries, channelList);
        QCOMPARE(dialog.currentIndex, openedOn.at(i));
    }

    // One write, carrying the stage's choices.
    QVERIFY(drainWire(*rig));
    // The whole stage is written once, after its last question, so the ESC is never sent half of
    // the choices.
    QCOMPARE(wireSequence(rig->esc), QStringLiteral("W"));
    const SettingsRecord expected = edited(before, [&](SettingsRecord &s) {
        s.setDeadzone(20);
        s.setControl1Invert(0);
        s.setControl2Invert(0);
        s.setReceiverMode(std::uint8_t(mode));
        s.setEnableMixing(mixing ? 1 : 0);
        // Only the pair of the chosen mode may change; the other pair is expected as it was in the
        // record from before.
        if (ppm) {
            s.setControlSource1Ppm(std::uint8_t(expectedSources.at(0)));
            s.setControlSource2Ppm(std::uint8_t(expectedSources.at(1)));
        } else {
            s.setControlSource1Sbus(std::uint8_t(expectedSources.at(0)));
            s.setControlSource2Sbus(std::uint8_t(expectedSources.at(1)));
        }
        // For PPM these are 5, 6 and 7 again, so the three lines change nothing there and the
        // comparison proves that the extras were left alone.
        s.setAuxOutControlSource(std::uint8_t(expectedExtras.at(0)));
        s.setDisarmControlSource(std::uint8_t(expectedExtras.at(1)));
        s.setIMUDisableControlSource(std::uint8_t(expectedExtras.at(2)));
    });
    COMPARE_RECORD(writtenRecords(rig->esc).first(), expected);
    QCOMPARE(rig->probe.ui().spinBox_Deadzone->value(), 20);
    // The write was acknowledged, so the form and the ESC agree and there is nothing to save.
    QVERIFY(!rig->probe.ui().pushButton_saveSettings->isEnabled());
}

void tst_Wizard::failedReceiverWriteEndsTheWizard()
{
    auto rig = rigWith([](SettingsRecord &s) {
        s.setReceiverMode(0);
        s.setDeadzone(10);
    });
    QVERIFY(rig);
    // Writes still reach the emulator and its log; only the acknowledgement is held back. It is
    // switched off after rigWith(), once the connection is up.
    rig->esc.setAcknowledgeWrites(false);

    ok();
    yes();
    answerer->clickButtonText(QStringLiteral("PPM (standard Servo)"));
    yes();
    answerer->pickEntry(0);
    answerer->pickEntry(1);
    ok(); // the write's own failure notice
    runWizard(*rig);

    // Seven boxes: welcome, receiver, signal type, mixing, two channel dialogs and the failure
    // notice. Neither the motor question nor the closing box follows.
    QCOMPARE(seenTexts().size(), 7);
    QCOMPARE(seenTexts().last(), Text::writeFailed);
    QVERIFY(!seenTexts().contains(Text::motors));
    QVERIFY(drainWire(*rig));
    // A write that gets no acknowledgement is sent five times before it is given up; all five are
    // the same stage's one write.
    QCOMPARE(wireSequence(rig->esc), QStringLiteral("WWWWW"));
    // The form shows the choices although the ESC never took them: they
    // are unsaved, and Save says so.
    QCOMPARE(rig->probe.ui().spinBox_Deadzone->value(), 20);
    QVERIFY(rig->probe.ui().pushButton_saveSettings->isEnabled());
}

void tst_Wizard::motorStage()
{
    // The inverts start unequal and the currents apart, so that the dialogs show whether they read
    // the record. The gyro is on, which makes both its switching off before the turn test and its
    // return afterwards visible on the wire.
    auto rig = rigWith([](SettingsRecord &s) {
        s.setEnableMixing(1);
        s.setEnableGyro(1);
        s.setmotorACurrent(9.5f);
        s.setmotorBCurrent(3.0f);
        s.setmotorAInvert(0);
        s.setmotorBInvert(1);
        s.setswapLR(0);
    });
    QVERIFY(rig);
    const SettingsRecord before = rig->probe.workingSettings();

    ok();
    no(); // receiver
    yes(); // motors
    ok(); // cradle
    // The stored 9.5 is above the dialog's maximum, so it opens on 8.0. Accepting it unchanged
    // writes 8.0 to both motors, also to motor B, which had 3.0.
    answerer->pressDialogButton(); // the limit as shown: 8.0
    spin(); // forward warning
    no();
    // The values are for Motor A and Motor B in that order. The dialog opened on false and true,
    // so this ticks A; the test drive is then repeated and its No opens the dialog a second time.
    answerer->setCheckBoxes({ true, true });
    no();
    answerer->setCheckBoxes({ false, false });
    yes();
    spin(); // turn warning
    // The first swap turns "Swap Left/Right" on, the second turns it off again, and each is
    // followed by a notice and a new turn test.
    swap();
    ok(); // swapped: try again
    swap();
    ok();
    yes();
    no(); // IMU
    ok();
    QStringList progressSeen;
    // The wait progress is shown and gone again while runWizard() is still busy, so it cannot be
    // checked afterwards. The timer fires in the event loops the wizard runs and notes each
    // different text it finds on the visible label.
    QTimer sampler;
    const auto *progress = rig->window->findChild<QLabel *>(QStringLiteral("label_waitProgress"));
    QVERIFY(progress);
    connect(&sampler, &QTimer::timeout, [&] {
        if (!progress->isHidden() && !progressSeen.contains(progress->text()))
            progressSeen.append(progress->text());
    });
    sampler.start(20);
    runWizard(*rig);
    sampler.stop();

    // Each warning opens once per direction: a repeated forward or turn test goes straight to its
    // question, since the "Try again" of the box before already announced it.
    QCOMPARE(seenTexts(),
             (QStringList { Text::welcome, Text::receiver, Text::motors, Text::cradle,
                            Text::currentLimit, Text::forwardWarning, Text::forwardQuestion,
                            Text::inversion, Text::forwardQuestion, Text::inversion,
                            Text::forwardQuestion, Text::turnWarning, Text::turnQuestion,
                            Text::swappedOn, Text::turnQuestion, Text::swappedBack,
                            Text::turnQuestion,
                            Text::imu, Text::complete }));
    const auto limit = answerer->seen().at(4);
    QCOMPARE(limit.className, QStringLiteral("Dialog_SpinBox"));
    QVERIFY(!limit.hasParent);
    QCOMPARE(limit.spinText, QStringLiteral("8.0"));
    QCOMPARE(limit.minimum, 1.0);
    QCOMPARE(limit.maximum, 8.0);
    QCOMPARE(limit.decimals, 1);
    const auto firstInversion = answerer->seen().at(7);
    QCOMPARE(firstInversion.className, QStringLiteral("Dialog_motorInversion"));
    QVERIFY(!firstInversion.hasParent);
    QCOMPARE(firstInversion.entries,
             (QStringList { QStringLiteral("Motor A Invert"), QStringLiteral("Motor B Invert") }));
    // The first inversion dialog opens on the record's own values, the second on the ticks given
    // in the first.
    QCOMPARE(firstInversion.checked, (QList<bool> { false, true }));
    QCOMPARE(answerer->seen().at(9).checked, (QList<bool> { true, true }));
    // The buttons say what they do; each can stop the wizard instead.
    QVERIFY(answerer->seen().at(5).buttons.contains(QStringLiteral("Spin the wheels")));
    QVERIFY(firstInversion.buttons.contains(QStringLiteral("Try again")));
    QVERIFY(answerer->seen().at(12).buttons.contains(QStringLiteral("Swap left and right")));
    QVERIFY(answerer->seen().at(13).buttons.contains(QStringLiteral("Try again")));
    for (int i : { 5, 6, 11, 12, 13 })
        QVERIFY(answerer->seen().at(i).standardButtons.testFlag(QMessageBox::Cancel));
    // The pause before the wheels spin says what comes; nothing stays after.
    QVERIFY(progressSeen.contains(QStringLiteral("The wheels start to spin in a moment\u2026")));
    QVERIFY(rig->window->findChild<QLabel *>(QStringLiteral("label_waitProgress"))->isHidden());

    QVERIFY(drainWire(*rig));
    // Seven writes and six test drives. The first write carries the limits, the next two the
    // inversions, then gyro off, swap on and swap off, each followed by a drive and its stop. The
    // last one restores the gyro and has no drive after it.
    QCOMPARE(wireSequence(rig->esc), QStringLiteral("WDSWDSWDSWDSWDSWDSW"));

    QList<SettingsRecord> expected;
    SettingsRecord step = before;
    // Each expected record builds on the one before, as the wizard's writes do: the last still has
    // the 8.0 limits of the first.
    auto next = [&](const Edit &edit) { expected.append(step = edited(step, edit)); };
    next([](SettingsRecord &s) {
        s.setmotorACurrent(8.0f);
        s.setmotorBCurrent(8.0f);
    });
    // Motor B was inverted from the start, so ticking both boxes changes only motor A.
    next([](SettingsRecord &s) { s.setmotorAInvert(1); }); // both ticked
    next([](SettingsRecord &s) {
        s.setmotorAInvert(0);
        s.setmotorBInvert(0);
    });
    next([](SettingsRecord &s) { s.setEnableGyro(0); }); // before the turn test
    next([](SettingsRecord &s) { s.setswapLR(1); });
    next([](SettingsRecord &s) { s.setswapLR(0); });
    next([](SettingsRecord &s) { s.setEnableGyro(1); }); // restored after it
    const QList<SettingsRecord> written = writtenRecords(rig->esc);
    // Compared before the loop so that written.at(i) stays within the list.
    QCOMPARE(written.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        COMPARE_RECORD(written.at(i), expected.at(i));

    // Forward drives, then turn drives; each after a pause of one second, and
    // each stopped once its question was answered.
    const auto frames = rig->esc.receivedFrames();
    QList<QPair<float, float>> drives;
    // Starts at 1 because the pause is measured from the frame before. In this run that frame is
    // the settings write that leads to the drive, so the gap is the time between the ESC learning
    // the settings and its wheels starting.
    for (int i = 1; i < frames.size(); ++i) {
        if (frames.at(i).type != PacketFrame::Drive
            || driveValuesOf(frames.at(i).payload) == QPair<float, float>(0.0f, 0.0f))
            continue;
        drives.append(driveValuesOf(frames.at(i).payload));
        const auto pause = std::chrono::duration_cast<std::chrono::milliseconds>(
                frames.at(i).received - frames.at(i - 1).received);
        QVERIFY2(pause.count() >= 1000, QByteArray::number(qint64(pause.count())).constData());
    }
    const QPair<float, float> forward { 50.0f, 0.0f };
    const QPair<float, float> turn { 0.0f, 50.0f };
    // The first value of a drive is the forward part and the second the turn: three forward tests,
    // one for each forward question, then three turn tests.
    QCOMPARE(drives, (QList<QPair<float, float>> { forward, forward, forward, turn, turn, turn }));
}

void tst_Wizard::motorStageWithGyroOff()
{
    // The gyro is off from the start, and the two currents differ so that one value has to replace
    // both.
    auto rig = rigWith([](SettingsRecord &s) {
        s.setEnableMixing(1);
        s.setEnableGyro(0);
        s.setmotorACurrent(4.0f);
        s.setmotorBCurrent(6.0f);
    });
    QVERIFY(rig);
    const SettingsRecord before = rig->probe.workingSettings();

    ok();
    no();
    yes();
    ok();
    answerer->setSpinBox(7.0);
    spin();
    yes(); // forward
    spin();
    yes(); // turn
    no();
    ok();
    runWizard(*rig);

    QCOMPARE(seenTexts().last(), Text::complete);
    QVERIFY(drainWire(*rig));
    // Limits, forward test, gyro off, turn test, gyro restored. The writes around the turn test
    // are sent although the gyro was already off, so all three carry the same record, which is
    // what the loop below compares.
    QCOMPARE(wireSequence(rig->esc), QStringLiteral("WDSWDSW"));
    // Both limits set, and the gyro stays off after the turn test.
    const SettingsRecord expected = edited(before, [](SettingsRecord &s) {
        s.setmotorACurrent(7.0f);
        s.setmotorBCurrent(7.0f);
    });
    for (const SettingsRecord &record : writtenRecords(rig->esc))
        COMPARE_RECORD(record, expected);
}

void tst_Wizard::failedWriteInTurnTestKeepsGyroOff()
{
    auto rig = rigWith([](SettingsRecord &s) {
        s.setEnableMixing(1);
        s.setEnableGyro(1);
        s.setswapLR(0);
    });
    QVERIFY(rig);

    ok();
    no();
    yes();
    ok();
    answerer->pressDialogButton();
    spin();
    yes();
    spin();
    EmulatedEsc &esc = rig->esc;
    // A queued function runs when its box is open, so the ESC falls silent exactly between the
    // turn drive and the write that the click on No causes. Switched off any earlier, the limits
    // or the gyro write would already fail.
    answerer->enqueue([&esc](QWidget *box) {
        esc.setAcknowledgeWrites(false); // the ESC stops answering from here
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
    });
    ok(); // the write's failure notice
    runWizard(*rig);

    QCOMPARE(seenTexts().last(), Text::writeFailed);
    QVERIFY(!seenTexts().contains(Text::swappedOn));
    QVERIFY(drainWire(*rig));
    // The limits and the gyro write succeed, each followed by a drive and a stop; the five writes
    // at the end are one swap write tried five times. No further write follows that would turn the
    // gyro on again.
    QCOMPARE(wireSequence(rig->esc), QStringLiteral("WDSWDSWWWWW"));
    const SettingsRecord now = rig->probe.workingSettings();
    // The form keeps the state the wizard had reached: the gyro still off for the turn test, and
    // the swap set although the ESC never acknowledged it.
    QCOMPARE(now.EnableGyro(), std::uint8_t(0));
    QVERIFY(now.swapLR() != 0);
    QVERIFY(!rig->probe.ui().checkBox_EnableGyro->isChecked());
}

void tst_Wizard::imuStageAfterSbusReceiverStage()
{
    // Auto invert and gyro start off so that the two Yes answers show up as changes, and the
    // disable channel starts at 7 so that the pick of 2 does too.
    auto rig = rigWith([](SettingsRecord &s) {
        s.setReceiverMode(0);
        s.setEnableGyro(0);
        s.setEnableAutoInvert(0);
        s.setIMUDisableControlSource(7);
    });
    QVERIFY(rig);

    ok();
    yes(); // receiver
    answerer->clickButtonText(QStringLiteral("SBUS normal (Futaba)"));
    no(); // mixing: the IMU stage warns about it
    answerer->pickEntry(0);
    answerer->pickEntry(1);
    no(); // aux
    no(); // disarm
    yes();
    answerer->pickEntry(2); // IMU disable, first time
    no(); // motors
    yes(); // IMU
    yes(); // mounted
    ok(); // mixing off
    ok(); // calibrate
    yes(); // auto invert
    yes(); // gyroscope
    yes(); // PID defaults; the IMU-disable question is not asked again
    ok();
    runWizard(*rig);

    // The ten boxes skipped are the welcome box and the receiver stage: its question, signal type,
    // mixing, two sources, aux, disarm, the IMU disable question and its channel dialog.
    QCOMPARE(seenTexts().mid(10),
             (QStringList { Text::motors, Text::imu, Text::mount, Text::mixingOff, Text::calibrate,
                            Text::autoInvert, Text::gyro, Text::pid, Text::complete }));
    QVERIFY(drainWire(*rig));
    // The receiver stage's write, then axis detection and gyro offsets, one write for auto invert
    // and one for the gyro, the PID defaults command, and a last write after it.
    QCOMPARE(wireSequence(rig->esc), QStringLiteral("WC3C2WWC1W"));
    const QList<SettingsRecord> written = writtenRecords(rig->esc);
    QCOMPARE(written.at(0).IMUDisableControlSource(), std::uint8_t(2));
    QCOMPARE(written.at(1).EnableAutoInvert(), std::uint8_t(1));
    // The gyro answer has a write of its own: the one for auto invert still carries the gyro as
    // off.
    QCOMPARE(written.at(1).EnableGyro(), std::uint8_t(0));
    QCOMPARE(written.at(2).EnableGyro(), std::uint8_t(1));
    // Here the emulated ESC was given no effect for its commands, so the PID defaults bring
    // nothing new and the last write repeats the one before.
    COMPARE_RECORD(written.at(3), written.at(2));
    QCOMPARE(rig->probe.ui().checkBox_EnableAutoInvert->isChecked(), true);
}

void tst_Wizard::imuStageGyroOffInPpmMode()
{
    // Both functions start on, so that a No has something to switch off.
    auto rig = rigWith([](SettingsRecord &s) {
        s.setReceiverMode(0);
        s.setEnableMixing(1);
        s.setEnableGyro(1);
        s.setEnableAutoInvert(1);
    });
    QVERIFY(rig);
    const SettingsRecord before = rig->probe.workingSettings();

    ok();
    no();
    no();
    yes(); // IMU
    yes(); // mounted
    ok(); // calibrate; mixing is on, so no warning
    no(); // auto invert
    no(); // gyroscope: no PID question follows
    ok();
    runWizard(*rig);

    // The first four boxes are the welcome box and the three stage questions. The list also shows
    // that PPM mode has no question about an SBUS channel to disable the IMU.
    QCOMPARE(seenTexts().mid(4),
             (QStringList { Text::mount, Text::calibrate, Text::autoInvert, Text::gyro,
                            Text::complete }));
    QVERIFY(drainWire(*rig));
    QCOMPARE(wireSequence(rig->esc), QStringLiteral("C3C2WW"));
    const QList<SettingsRecord> written = writtenRecords(rig->esc);
    // Each No is written by itself: the first record differs from the start only in auto invert,
    // the second from the first only in the gyro.
    COMPARE_RECORD(written.at(0),
                   edited(before, [](SettingsRecord &s) { s.setEnableAutoInvert(0); }));
    COMPARE_RECORD(written.at(1),
                   edited(written.at(0), [](SettingsRecord &s) { s.setEnableGyro(0); }));
}

void tst_Wizard::imuMountDeclinedStillWrites()
{
    auto rig = rigWith([](SettingsRecord &) {});
    QVERIFY(rig);
    const SettingsRecord before = rig->probe.workingSettings();

    ok();
    no();
    no();
    yes();
    no();
    ok();
    runWizard(*rig);

    QCOMPARE(seenTexts().mid(4), (QStringList { Text::mount, Text::complete }));
    QCOMPARE(answerer->seen().at(4).standardButtons,
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QVERIFY(drainWire(*rig));
    // Declining the mounting question sends no calibration command, but the stage still ends with
    // one write of the unchanged record.
    QCOMPARE(wireSequence(rig->esc), QStringLiteral("W"));
    COMPARE_RECORD(writtenRecords(rig->esc).first(), before);
}

void tst_Wizard::imuCommandNeverAcknowledged_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("wire");
    // The wizard stops at the command that fails, so what comes before it on the wire differs.
    // Axis detection is the first frame of the stage; the gyro offsets come after one acknowledged
    // C3; the PID defaults come after both calibrations and the two writes for auto invert and
    // gyro.
    QTest::newRow("axis detection") << 3 << Text::axisFailed << "C3C3C3C3C3";
    QTest::newRow("gyro offsets") << 2 << Text::offsetFailed << "C3C2C2C2C2C2";
    QTest::newRow("PID defaults") << 1 << Text::pidFailed << "C3C2WWC1C1C1C1C1";
}

void tst_Wizard::imuCommandNeverAcknowledged()
{
    QFETCH(int, code);
    QFETCH(QString, error);
    QFETCH(QString, wire);
    auto rig = rigWith([](SettingsRecord &s) {
        s.setReceiverMode(1); // an SBUS mode: the IMU-disable question would follow
        s.setEnableMixing(1);
    });
    QVERIFY(rig);
    // Only the command under test goes unanswered; the others and the settings writes are
    // acknowledged, so the wizard reaches it.
    rig->esc.setAcknowledgeCommand(std::uint8_t(code), false);

    ok();
    no();
    no();
    yes();
    yes();
    ok(); // calibrate
    // The other two commands fail straight after the calibrate box, before these questions open.
    if (code == 1) {
        yes(); // auto invert
        yes(); // gyroscope
        yes(); // PID defaults
    }
    ok(); // the error
    runWizard(*rig);

    // The error is the last box: neither the question about the disable channel nor the closing
    // box may come after it.
    QCOMPARE(seenTexts().last(), error);
    QVERIFY(!seenTexts().contains(Text::complete));
    QVERIFY(drainWire(*rig));
    QCOMPARE(wireSequence(rig->esc), wire);

    // Five packets of the failing command, one every 250 ms (the bound leaves
    // room for the emulator reading them late).
    QList<std::chrono::steady_clock::time_point> sent;
    // The payload must be just the one code byte. This leaves out the commands that succeeded and
    // the marker from drainWire().
    for (const auto &frame : rig->esc.receivedFrames())
        if (frame.type == PacketFrame::Command && frame.payload == QByteArray(1, char(code)))
            sent.append(frame.received);
    QCOMPARE(sent.size(), 5);
    for (int i = 1; i < sent.size(); ++i) {
        const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(sent.at(i)
                                                                               - sent.at(i - 1));
        QVERIFY2(gap.count() >= 150, QByteArray::number(qint64(gap.count())).constData());
    }
    // Each of the three commands has its own flag on the device, so the row's code picks which one
    // is checked.
    std::atomic<bool> &pending = code == 3 ? rig->window->device().axisDetectPending
            : code == 2                    ? rig->window->device().calibrationPending
                                           : rig->window->device().gyroDefaultsPending;
    QVERIFY(pending.load()); // never acknowledged: the flag stays raised
}

// The ESC detects other axes and restores its gains while the wizard runs:
// the writes after each command carry what the ESC now holds, with the
// wizard's own answers.
void tst_Wizard::imuStageCarriesWhatTheEscDetected()
{
    auto rig = rigWith([](SettingsRecord &s) {
        s.setReceiverMode(0);
        s.setEnableMixing(1);
        s.setEnableAutoInvert(0);
        s.setEnableGyro(0);
        s.setAccelAxis(1);
        s.setGyroAxis(2);
    });
    QVERIFY(rig);
    const SettingsRecord before = rig->probe.workingSettings();
    rig->esc.setRecord(before); // the ESC holds what the form holds
    // Both axes differ from the 1 and 2 the form started with. A wizard that wrote its old copy
    // would undo the detection and fail the comparison.
    const auto detected = [](SettingsRecord &s) {
        s.setAccelAxis(0);
        s.setGyroAxis(1);
    };
    const auto defaultGains = [](SettingsRecord &s) {
        s.setPIDK(0.05f);
        s.setPIDI(0.002f);
        s.setPIDD(0.006f);
        s.setPIDILim(150.0f);
    };
    // The emulator applies the edit to the record it holds when the command arrives, so the wizard
    // can learn the new values only from the ESC.
    rig->esc.setCommandEffect(PacketFrame::AutoDetectImuAxes, detected);
    rig->esc.setCommandEffect(PacketFrame::RestoreGyroPidDefaults, defaultGains);

    ok();
    no(); // receiver
    no(); // motors
    yes(); // IMU
    yes(); // mounted
    ok(); // calibrate
    yes(); // auto invert
    yes(); // gyroscope
    yes(); // PID defaults
    ok();
    runWizard(*rig);

    QCOMPARE(seenTexts().last(), Text::complete);
    QVERIFY(drainWire(*rig));
    QCOMPARE(wireSequence(rig->esc), QStringLiteral("C3C2WWC1W"));
    const QList<SettingsRecord> written = writtenRecords(rig->esc);
    // The first write after the calibration joins two sources: axes 0 and 1 from the ESC, and auto
    // invert from the user's answer.
    COMPARE_RECORD(written.at(0), edited(before, [&](SettingsRecord &s) {
                       detected(s);
                       s.setEnableAutoInvert(1);
                   }));
    // Compared with the write before the command, so the four gains are the only permitted
    // difference; the gyro the user just switched on has to survive the reading of the new record.
    COMPARE_RECORD(written.last(), edited(written.at(1), defaultGains));
    QCOMPARE(written.last().EnableGyro(), std::uint8_t(1));
}

// A record in another mode arrives while the mixing question is open: the
// wizard goes on with the user's choices, and its write carries them.
void tst_Wizard::recordArrivingDuringTheWizardWaits()
{
    auto rig = rigWith([](SettingsRecord &s) {
        s.setReceiverMode(1);
        s.setDeadzone(10);
    });
    QVERIFY(rig);
    // Mode 1 is not the PPM the user has chosen by then, and a deadzone of 77 is neither the 10 at
    // the start nor the 20 the stage writes. Whichever record wins can be told from these two
    // fields.
    SettingsRecord pushed = rig->probe.workingSettings();
    pushed.setReceiverMode(1);
    pushed.setDeadzone(77);
    EmulatedEsc &esc = rig->esc;
    MainWindow *window = rig->window.get();

    ok();
    yes(); // receiver
    answerer->clickButtonText(QStringLiteral("PPM (standard Servo)"));
    // The record is sent from inside the open box, after the signal type was answered and before
    // anything is written, when the wizard's choices exist only in the form.
    answerer->enqueue([&](QWidget *box) { // the mixing question
        esc.sendRaw(WireFrame::build(PacketFrame::SettingsFromEsc, recordBytes(pushed)));
        QTRY_VERIFY(window->device().newSettings.load()); // arrived, and held
        QTest::qWait(100); // worker passes that must leave it alone
        qobject_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
    });
    answerer->pickEntry(0);
    answerer->pickEntry(1);
    no(); // motors
    no(); // IMU
    ok();
    runWizard(*rig);

    // The label is the first sign that the mode survived: with the pushed mode 1 the dialog would
    // have offered SBUS channels.
    QCOMPARE(seenTexts().at(4),
             QStringLiteral("Select the PPM channel to use for forwards-backwards control:"));
    QVERIFY(drainWire(*rig));
    const QList<SettingsRecord> written = writtenRecords(rig->esc);
    QCOMPARE(written.size(), 1);
    QCOMPARE(written.first().ReceiverMode(), std::uint8_t(0));
    QCOMPARE(written.first().Deadzone(), std::uint16_t(20));
    // The held record is older than the write: the form keeps the wizard's.
    QTest::qWait(100);
    // Read after another wait, which gives the held record time to be applied if it were going to
    // be.
    QCOMPARE(rig->probe.workingSettings().ReceiverMode(), std::uint8_t(0));
    QCOMPARE(rig->probe.ui().spinBox_Deadzone->value(), 20);
}

void tst_Wizard::closeDuringWheelTestStopsAndEnds_data()
{
    QTest::addColumn<bool>("turnTest");
    QTest::newRow("forward test") << false;
    QTest::newRow("turn test") << true;
}

// The window is closed while the wheels spin and their question is open:
// the wheels stop at once, the wizard asks and writes nothing more, and the
// window closes once it has returned.
void tst_Wizard::closeDuringWheelTestStopsAndEnds()
{
    QFETCH(bool, turnTest);
    auto rig = rigWith([](SettingsRecord &s) { s.setEnableMixing(1); });
    QVERIFY(rig);
    MainWindow *window = rig->window.get();
    // close() has to report a refusal: the window must not go while the wizard is still running
    // inside its click handler. It closes later, which the test waits for below.
    const auto closeWindow = [window](QWidget *) { QVERIFY(window->close() == false); };

    ok();
    no(); // receiver
    yes(); // motors
    ok(); // cradle
    answerer->pressDialogButton(); // the limit
    spin(); // forward warning
    // The forward test has to be passed first to reach the turn test.
    if (turnTest) {
        yes();
        spin(); // turn warning
    }
    answerer->enqueue(closeWindow); // while the wheels spin
    runWizard(*rig);

    // The question that was open when the window was closed is the last box. Nothing is left in
    // the queue either, so a further box would fail cleanup().
    QCOMPARE(seenTexts().last(), turnTest ? Text::turnQuestion : Text::forwardQuestion);
    QTRY_VERIFY(!window->isVisible());
    // The log is read after a plain wait, not after drainWire(), which would need the window's
    // device to send its marker.
    QTest::qWait(1200); // longer than a wheel test's pause: nothing more may follow
    rig->window.reset(); // the port closes
    // In the turn test the second W is the gyro being switched off. Restoring it would add a third
    // W after the last stop, and none is expected.
    QCOMPARE(wireSequence(rig->esc), turnTest ? QStringLiteral("WDSWDS") : QStringLiteral("WDS"));
}

// Where the wizard is cancelled, and how.
enum class CancelAt { Mixing, ForwardWarning, WheelsSpinning, InversionEscaped, AutoInvert };

void tst_Wizard::cancelAtEachStageOffersToPutBack_data()
{
    QTest::addColumn<CancelAt>("at");
    QTest::addColumn<bool>("putBack"); // the answer to the put-back question
    QTest::addColumn<QString>("wire");
    // The question about putting back is asked although nothing was written, and a Yes then sends
    // nothing: only the form has to go back.
    QTest::newRow("receiver stage, nothing written yet")
            << CancelAt::Mixing << true << QString();
    // The first W carries the current limit and the second puts the old record back. The next row
    // gives the other answer to the same path, so its second W is gone.
    QTest::newRow("motor stage, at the wheels' warning")
            << CancelAt::ForwardWarning << true << "WW";
    QTest::newRow("motor stage, kept") << CancelAt::ForwardWarning << false << "W";
    // The S comes before the last W: the wheels are stopped before the old settings are written.
    QTest::newRow("motor stage, while the wheels spin")
            << CancelAt::WheelsSpinning << true << "WDSW";
    QTest::newRow("motor stage, inversion dialog escaped")
            << CancelAt::InversionEscaped << true << "WDSW";
    // The wizard itself has written no settings yet, but the detection changed the ESC's own
    // record. Putting back therefore still needs a write.
    QTest::newRow("IMU stage, after the ESC detected its axes")
            << CancelAt::AutoInvert << true << "C3C2W";
}

// Cancel ends the wizard with the wheels stopped; the user is asked whether
// the settings from before come back, on the ESC and in the form.
void tst_Wizard::cancelAtEachStageOffersToPutBack()
{
    QFETCH(CancelAt, at);
    QFETCH(bool, putBack);
    QFETCH(QString, wire);
    auto rig = rigWith([](SettingsRecord &s) {
        s.setReceiverMode(1);
        s.setEnableMixing(1);
        s.setDeadzone(10);
        s.setmotorACurrent(9.5f); // the limit dialog shows 8.0, its most
        s.setAccelAxis(1);
    });
    QVERIFY(rig);
    const SettingsRecord before = rig->probe.workingSettings();
    rig->esc.setRecord(before);
    // The axis goes from 1 to 2 on the ESC, so the record from before no longer matches what it
    // holds.
    rig->esc.setCommandEffect(PacketFrame::AutoDetectImuAxes,
                              [](SettingsRecord &s) { s.setAccelAxis(2); });

    ok();
    if (at == CancelAt::Mixing) {
        yes();
        answerer->clickButtonText(QStringLiteral("PPM (standard Servo)"));
        cancel();
    } else if (at == CancelAt::AutoInvert) {
        no();
        no();
        yes();
        yes(); // mounted
        ok(); // calibrate
        cancel();
    } else {
        no();
        yes();
        ok(); // cradle
        answerer->pressDialogButton(); // the limit: written
        if (at == CancelAt::ForwardWarning) {
            cancel();
        } else {
            spin();
            if (at == CancelAt::WheelsSpinning) {
                cancel();
            } else {
                no();
                // The ticks are set and the dialog is then left with Escape, so they must not be
                // written. Escape counts as cancelling the wizard, not as an answer to the dialog.
                answerer->setCheckBoxes({ true, true }, Close::Escape);
            }
        }
    }
    answerer->clickButtonText(putBack ? QStringLiteral("Put back")
                                      : QStringLiteral("Keep the changes"));
    runWizard(*rig);

    QCOMPARE(seenTexts().last(), Text::putBack);
    QCOMPARE(answerer->seen().last().title, QStringLiteral("Setup Wizard"));
    QVERIFY(drainWire(*rig));
    QCOMPARE(wireSequence(rig->esc), wire); // no drive after the stop
    if (putBack) {
        COMPARE_RECORD(rig->probe.workingSettings(), before);
        // Without a write the list of records is empty and last() may not be called.
        if (!wire.isEmpty())
            COMPARE_RECORD(writtenRecords(rig->esc).last(), before);
        QVERIFY(!rig->probe.ui().pushButton_saveSettings->isEnabled());
    } else {
        // The ESC keeps what the wizard wrote, and the form shows it.
        QCOMPARE(rig->probe.workingSettings().motorACurrent(), 8.0f);
        QVERIFY(!rig->probe.ui().pushButton_saveSettings->isEnabled());
    }
}

void tst_Wizard::oneChannelForTwoJobsIsQuestioned_data()
{
    QTest::addColumn<bool>("useIt");
    QTest::addColumn<int>("disarm");
    // The first disarm pick is 2 in both rows; accepting the warning keeps it, and choosing again
    // replaces it with 9.
    QTest::newRow("used for both") << true << 2;
    QTest::newRow("chosen again") << false << 9;
}

void tst_Wizard::oneChannelForTwoJobsIsQuestioned()
{
    QFETCH(bool, useIt);
    QFETCH(int, disarm);
    auto rig = rigWith([](SettingsRecord &s) { s.setReceiverMode(2); });
    QVERIFY(rig);

    ok();
    yes(); // receiver
    answerer->clickButtonText(QStringLiteral("SBUS normal (Futaba)"));
    yes(); // mixing
    answerer->pickEntry(2); // forward/back on channel 3
    answerer->pickEntry(5);
    no(); // aux
    yes(); // disarm
    // The same entry as the forward/back source above, which is what brings up the warning.
    answerer->pickEntry(2);
    if (useIt) {
        yes();
    } else {
        answerer->clickButtonText(QStringLiteral("Choose again"));
        answerer->pickEntry(9);
    }
    no(); // IMU disable
    no(); // motors
    no(); // IMU
    ok();
    runWizard(*rig);

    // The warning counts channels as the user sees them: stored index 2 is channel 3. The job is
    // named Forward/Back because mixing was switched on.
    const QString warning = QStringLiteral(
            "Channel 3 is already used for Forward/Back. Use it for Disarm too?");
    // The warning may appear only once: the second choice, 9, is free, and an accepted clash is
    // not questioned again.
    QCOMPARE(seenTexts().count(warning), 1);
    const int at = int(seenTexts().indexOf(warning));
    QVERIFY(answerer->seen().at(at).standardButtons.testFlag(QMessageBox::Cancel));
    // "Choose again" leads straight back to the channel dialog, without asking the disarm question
    // a second time.
    if (!useIt)
        QCOMPARE(answerer->seen().at(at + 1).className, QStringLiteral("SbusChannelSelect"));
    QVERIFY(drainWire(*rig));
    const QList<SettingsRecord> written = writtenRecords(rig->esc);
    QCOMPARE(written.size(), 1);
    // The earlier job keeps its channel in both rows; only the disarm channel depends on the
    // answer.
    QCOMPARE(written.first().ControlSource1Sbus(), std::uint8_t(2));
    QCOMPARE(written.first().DisarmControlSource(), std::uint8_t(disarm));
}

// The closing box and the console list each setting the wizard changed on
// the ESC, old and new, and nothing else.
void tst_Wizard::summaryListsExactlyTheChangedFields()
{
    // The stage sets the control inverts and both PPM sources as well, but to the values they have
    // here, so they must not be listed. Three fields change: mixing from 0 to 1, the mode from 2
    // to 0 and the deadzone from 10 to 20.
    auto rig = rigWith([](SettingsRecord &s) {
        s.setReceiverMode(2);
        s.setEnableMixing(0);
        s.setDeadzone(10);
        s.setControl1Invert(0);
        s.setControl2Invert(0);
        s.setControlSource1Ppm(0);
        s.setControlSource2Ppm(1);
    });
    QVERIFY(rig);
    const SettingsRecord before = rig->probe.workingSettings();

    ok();
    yes();
    answerer->clickButtonText(QStringLiteral("PPM (standard Servo)"));
    yes(); // mixing
    answerer->pickEntry(0); // as it was
    answerer->pickEntry(1);
    no();
    no();
    ok();
    runWizard(*rig);

    // The lines are built from the record before and the one the ESC now holds, so the summary is
    // measured against the ESC and not the form. The variable hides the file's differences()
    // function, so COMPARE_RECORD cannot be used below it in this test.
    const auto differences = SettingsComparison::differences(before, rig->probe.escRecord());
    QStringList fields;
    QStringList lines;
    for (const SettingsDifference &difference : differences) {
        fields.append(difference.field);
        lines.append(QStringLiteral("%1: %2 \u2192 %3")
                             .arg(difference.label, difference.before, difference.after));
    }
    // Guards the comparison below: if no difference were found, an empty list of lines could match
    // an empty summary.
    QCOMPARE(fields,
             (QStringList { QStringLiteral("EnableMixing"), QStringLiteral("ReceiverMode"),
                            QStringLiteral("Deadzone") }));
    const auto summary = answerer->seen().last();
    QCOMPARE(summary.text, Text::complete);
    // The first line of the summary is skipped; the rest must be the same lines in the same order,
    // with nothing added.
    QCOMPARE(summary.informativeText.split(QLatin1Char('\n')).mid(1), lines);
    const QStringList console = rig->consoleLines();
    for (const QString &line : std::as_const(lines)) {
        const QString logged = QStringLiteral("Setup wizard changed ") + line;
        // Only the end of a console line is compared, so that text in front of the message does
        // not matter.
        QVERIFY2(std::any_of(console.cbegin(), console.cend(),
                             [&](const QString &text) { return text.endsWith(logged); }),
                 qPrintable(line));
    }
}

// Provides main() with a QApplication, which the windows and boxes need. The moc output is
// included below because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(tst_Wizard)
#include "tst_wizard.moc"
