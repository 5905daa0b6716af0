// Writing the working copy with acknowledgement and retries, the command
// buttons, and the question on closing with unsaved settings.
#include "connectedwindow.h"
#include "labelrecorder.h"
#include "modalanswerer.h"
#include "recordbytes.h"
#include "wireframe.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

// Drives a real main window against an emulated ESC and checks what a settings write, a command or
// a close puts on the wire, on the form and in the console. Many tests start from editedRig(),
// which leaves one unsaved edit and an empty packet log, so later counts cover only the action
// under test. A message box blocks the click that opened it, so its answer is queued in answerer
// beforehand. Packets are told apart by type number: 3 is a settings write, 5 a command, 1 a ping.
// After each test, cleanup() checks that boxes and queued answers matched up.
static bool hasLine(const QStringList &lines, const char *end)
{
    // Only the end is compared, because a console line carries a prefix before its message, as the
    // ":\t" in editDuringTheWriteStaysUnsaved() shows.
    return std::any_of(lines.cbegin(), lines.cend(), [end](const QString &line) {
        return line.endsWith(QLatin1String(end));
    });
}

// Qt Test runs the private slots in the order they are declared, with init() before and cleanup()
// after every data row. A slot whose name ends in _data supplies the rows for the test it is named
// after, so the two must be renamed together.
class tst_SettingsWrite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void acknowledgedWriteSendsOnePacket();
    void unacknowledgedWriteFailsAfterFiveAttempts();
    void writeProgressNamesTheAttempt_data();
    void writeProgressNamesTheAttempt();
    void commandAckIsNotAWriteAck();
    void controlsLockedWhileAWriteWaits();
    void editDuringTheWriteStaysUnsaved();
    void valueTheFormCannotShowIsKept_data();
    void valueTheFormCannotShowIsKept();
    void commandButtons_data();
    void commandButtons();
    void commandsThatChangeTheEscAskFirst_data();
    void commandsThatChangeTheEscAskFirst();
    void disconnectedCommandAsksNothingMore_data();
    void disconnectedCommandAsksNothingMore();
    void resetDefaultsShowsWhatTheEscRestored();
    void commandChangesMergeWithEdits_data();
    void commandChangesMergeWithEdits();
    void readBackWithoutAnswerKeepsTheForm();
    void connectWithUnsavedEditsAsksFirst_data();
    void connectWithUnsavedEditsAsksFirst();
    void gyroTrackerReadingGoesToTheLog();
    void closeQuestion_data();
    void closeQuestion();
    // Runs the application's own event loop: kept last.
    void closeDuringAnUnansweredSaveExits();

private:
    // Finds the status bar's progress label by object name. The result is null when the window has
    // no such label, so renaming it in the form breaks the progress tests.
    static QLabel *waitLabel(ConnectedWindow &rig)
    {
        return rig.window->findChild<QLabel *>(QStringLiteral("label_waitProgress"));
    }
    // A connected window with one edit made, Save enabled.
    std::unique_ptr<ConnectedWindow> editedRig();

    // Replaced for each test and each data row, so seen() and the queued answers never carry over
    // from the one before.
    std::unique_ptr<ModalAnswerer> answerer;
};

void tst_SettingsWrite::init()
{
    answerer = std::make_unique<ModalAnswerer>();
}

void tst_SettingsWrite::cleanup()
{
    // Part of every test's verdict: a test that expects no box needs no check of its own, since an
    // unexpected box, or an answer that was queued and not used, shows up here.
    QCOMPARE(answerer->unanswered(), 0);
    QCOMPARE(answerer->pending(), 0);
    // Every box a test opens is also checked for cut-off text, whatever the test itself is about.
    const QStringList clipped = answerer->clippedTextsSeen();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    answerer.reset();
}

// The record a write must carry: the one received plus the edit, with the
// flags as the ESC sent them.
static SettingsRecord editedRecord()
{
    SettingsRecord expected = EscDefaults::record();
    // Must stay the same value as the one editedRig() types into the form.
    expected.setDeadzone(33);
    return expected;
}

// Returns null when the connection fails, because QVERIFY cannot be used in a function that
// returns a value. Callers therefore check the result with QVERIFY(rig) before touching it.
std::unique_ptr<ConnectedWindow> tst_SettingsWrite::editedRig()
{
    auto rig = std::make_unique<ConnectedWindow>();
    rig->window->show();
    if (!rig->connect())
        return nullptr;
    // The edit has to come after connecting: the record received from the ESC fills the form and
    // would replace it.
    rig->probe.ui().spinBox_Deadzone->setValue(33);
    // Drops the packets of the connection itself. Without this, the test that expects no ping
    // after Cancel would count the one from connecting.
    rig->esc.clearLog();
    return rig;
}

// The button's send is the first attempt: one packet, one ack, one console
// line.
void tst_SettingsWrite::acknowledgedWriteSendsOnePacket()
{
    auto rig = editedRig();
    QVERIFY(rig);
    QVERIFY(rig->probe.ui().pushButton_saveSettings->isEnabled());

    rig->probe.ui().pushButton_saveSettings->click(); // returns after the first 250 ms wait
    // The acknowledgement was handled inside the click, so nothing is left to save by the time it
    // returns.
    QVERIFY(!rig->probe.ui().pushButton_saveSettings->isEnabled());
    QTRY_COMPARE(rig->esc.countOfType(3), 1);

    QCOMPARE(rig->esc.lastSettingsWritten().value(), editedRecord());
    // The window's own idea of what the ESC holds moves on with the write; otherwise 33 would
    // still count as an edit.
    QCOMPARE(rig->probe.escRecord(), editedRecord());
    QTest::qWait(300); // no further attempt follows an acknowledged one
    QCOMPARE(rig->esc.countOfType(3), 1);
    const QStringList lines = rig->consoleLines();
    // Counted rather than searched for, so that an acknowledgement reported twice fails as well.
    QCOMPARE(std::count_if(lines.cbegin(), lines.cend(),
                           [](const QString &line) {
                               return line.endsWith(QLatin1String("ESC settings write OK..."));
                           }),
             1);
}

void tst_SettingsWrite::unacknowledgedWriteFailsAfterFiveAttempts()
{
    auto rig = editedRig();
    QVERIFY(rig);
    // The emulator still receives and logs the packets, it only stays silent, which is why they
    // can be counted below.
    rig->esc.setAcknowledgeWrites(false);
    answerer->clickButton(QMessageBox::Ok);

    // Returns only after all attempts and the answered box: five waits of 250 ms, so at least 1.25
    // seconds.
    rig->probe.ui().pushButton_saveSettings->click();
    QCOMPARE(answerer->seen().size(), 1);
    const auto box = answerer->seen().first();
    QCOMPARE(box.title, QStringLiteral("Write settings"));
    QCOMPARE(box.text, QStringLiteral("ERROR settings write failed...\nThe ESC did not "
                                      "acknowledge. Check that it is powered and that the port "
                                      "is the ESC's, then try again."));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY(box.hasParent);
    QCOMPARE(rig->esc.countOfType(3), 5);
    // The edit is still not on the ESC, so the user must be able to try again.
    QVERIFY(rig->probe.ui().pushButton_saveSettings->isEnabled());
    QVERIFY(hasLine(rig->consoleLines(), "Write settings: the ESC did not acknowledge; the "
                                         "settings are not saved."));

    // Every attempt carries the same record: the last one received plus the edit.
    const SettingsRecord expected = editedRecord();
    for (const QByteArray &payload : payloadsOfType(rig->esc, 3))
        QCOMPARE(payload, recordBytes(expected));
}

void tst_SettingsWrite::writeProgressNamesTheAttempt_data()
{
    QTest::addColumn<bool>("acknowledged");
    QTest::addColumn<QStringList>("shown");
    // The expected history of the label, in order: empty before the write, five attempt texts,
    // empty again, seven entries in all. An empty entry between two attempts would be the blink
    // this test rules out.
    QStringList attempts { QString() };
    for (int attempt = 1; attempt <= 5; ++attempt)
        attempts << QStringLiteral("Writing settings… attempt %1 of 5").arg(attempt);
    attempts << QString();
    QTest::newRow("silent ESC: each attempt, then cleared") << false << attempts;
    // A single empty entry means the label never showed a text, so a write that is acknowledged at
    // once does not flash a message.
    QTest::newRow("quick acknowledgement: nothing") << true << QStringList { QString() };
}

// The status bar follows the write from attempt to attempt without blinking
// off between them, and is clear again before the failure box opens.
void tst_SettingsWrite::writeProgressNamesTheAttempt()
{
    QFETCH(bool, acknowledged);
    QFETCH(QStringList, shown);
    auto rig = editedRig();
    QVERIFY(rig);
    rig->esc.setAcknowledgeWrites(acknowledged);
    QLabel *label = waitLabel(*rig);
    QVERIFY(label);
    QStringList shownUnderBox;
    if (!acknowledged) {
        // A function is queued instead of a plain button, because the label has to be read while
        // the failure box is still open. It must then close the box itself, or the Save click
        // would never return.
        answerer->enqueue([&](QWidget *box) {
            // A hidden label counts as empty whatever text it still holds, since the user sees
            // nothing.
            shownUnderBox << (label->isVisible() ? label->text() : QString());
            qobject_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
        });
    }

    LabelRecorder recorder(label);
    rig->probe.ui().pushButton_saveSettings->click();
    // Takes in the state after the click has returned, so that a text left behind would show up as
    // the last entry.
    recorder.sample();

    QCOMPARE(recorder.shown(), shown);
    // One empty entry proves two things: the box opened exactly once, and the label was already
    // cleared at that moment. With an acknowledgement the function is not queued and the list
    // stays empty.
    QCOMPARE(shownUnderBox, acknowledged ? QStringList() : QStringList { QString() });
    QVERIFY(label->isHidden());
    QVERIFY(label->text().isEmpty());
}

// An acknowledgement names the packet type it answers. One for a command, type 5, arriving during
// a settings write, type 3, must not end the write.
void tst_SettingsWrite::commandAckIsNotAWriteAck()
{
    auto rig = editedRig();
    QVERIFY(rig);
    rig->esc.setAcknowledgeWrites(false);
    answerer->clickButton(QMessageBox::Ok);
    // Fires 100 ms into the first 250 ms wait, because the write keeps the event loop running
    // while it waits. The frame is of type 0 and its payload starts with 5.
    QTimer::singleShot(100, rig->window.get(),
                       [&] { rig->esc.sendRaw(WireFrame::build(0, QByteArray::fromHex("0500"))); });
    // If the stray frame were taken for the write's own acknowledgement, the call would not return
    // -1, no box would open, and the queued Ok would be left over.
    QCOMPARE(rig->probe.writeSettings(), -1);
    QCOMPARE(answerer->seen().size(), 1);
}

void tst_SettingsWrite::controlsLockedWhileAWriteWaits()
{
    auto rig = editedRig();
    QVERIFY(rig);
    rig->esc.setAcknowledgeWrites(false);
    Ui::MainWindow &ui = rig->probe.ui();
    // A new control that starts a wait on the ESC belongs in this list too, or its locking goes
    // unchecked.
    const QList<QWidget *> starters
            = { ui.pushButton_saveSettings,  ui.pushButton_resetDefaults,
                ui.pushButton_gyroDefaults,  ui.pushButton_caliubrateIMU,
                ui.pushButton_autoSetIMUAxis, ui.pushButton_setupWizard,
                ui.pushButton_autoConnect,   ui.pushButton_manualConnect,
                ui.button_refresh,           ui.comboBox_serialPorts };
    // Checked before the write so that a control found disabled later was disabled by the write
    // and not from the start.
    for (QWidget *control : starters)
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));

    // 100 ms into the write: everything that starts another wait is locked,
    // and a second Save or the wizard is refused.
    QStringList unlocked;
    // Capturing by reference works here because the Save click below does not return until long
    // after these 100 ms.
    QTimer::singleShot(100, rig->window.get(), [&] {
        for (QWidget *control : starters)
            if (control->isEnabled())
                unlocked.append(control->objectName());
        // QPushButton::click() does nothing on a disabled button. If this one got through, more
        // than five packets of type 3 would be counted below.
        ui.pushButton_saveSettings->click();
        ui.pushButton_setupWizard->click();
    });
    answerer->clickButton(QMessageBox::Ok);
    ui.pushButton_saveSettings->click();

    QCOMPARE(unlocked, QStringList());
    QCOMPARE(answerer->seen().size(), 1); // the one failure, no wizard
    QCOMPARE(rig->esc.countOfType(3), 5);
    // Each attempt waited its full 250 ms (the bound leaves room for the
    // emulator reading late).
    QList<std::chrono::steady_clock::time_point> sent;
    for (const auto &frame : rig->esc.receivedFrames())
        if (frame.type == 3)
            sent.append(frame.received);
    // Starts at 1 because each packet is compared with the one before it: five packets give four
    // gaps.
    for (int i = 1; i < sent.size(); ++i) {
        const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(sent.at(i)
                                                                               - sent.at(i - 1));
        QVERIFY2(gap.count() >= 200, QByteArray::number(qint64(gap.count())).constData());
    }
    // A failed write must hand the controls back as well, not only a successful one.
    for (QWidget *control : starters)
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
}

void tst_SettingsWrite::editDuringTheWriteStaysUnsaved()
{
    auto rig = editedRig(); // Deadzone 33, not saved
    QVERIFY(rig);
    // The timing puts the edit between sending and acknowledgement: sent at 0 ms, edited at 60 ms,
    // acknowledged at about 150 ms. That is still within the first 250 ms wait, so no second
    // attempt picks up the new value.
    rig->esc.setAnswerDelay(150);
    QTimer::singleShot(60, rig->window.get(),
                       [&] { rig->probe.ui().spinBox_Deadzone->setValue(44); });
    rig->probe.ui().pushButton_saveSettings->click();

    // The packet holds the value from the moment Save was pressed, while the working copy already
    // has the later one. The acknowledgement covers 33 only, so 44 remains unsaved.
    QCOMPARE(rig->esc.lastSettingsWritten()->Deadzone(), std::uint16_t(33));
    QCOMPARE(rig->probe.workingSettings().Deadzone(), std::uint16_t(44));
    QVERIFY(rig->probe.ui().pushButton_saveSettings->isEnabled());
    // Nor does the worker's look at the ack change that.
    QTRY_VERIFY(rig->consoleLines().last().endsWith(":\tESC settings write OK..."));
    QTest::qWait(100);
    QVERIFY(rig->probe.ui().pushButton_saveSettings->isEnabled());

    answerer->clickButton(QMessageBox::Discard);
    // The question on closing is the second proof that 44 counts as unsaved; without it the queued
    // Discard would go unused.
    QVERIFY(rig->window->close());
    QCOMPARE(answerer->seen().size(), 1);
    QCOMPARE(answerer->seen().first().title, QStringLiteral("Unsaved settings"));
}

void tst_SettingsWrite::valueTheFormCannotShowIsKept_data()
{
    QTest::addColumn<float>("value");
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
    QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity();
}

// The spin box clamps what it cannot show; the clamped value must not become
// the ESC's setting behind the user's back.
void tst_SettingsWrite::valueTheFormCannotShowIsKept()
{
    QFETCH(float, value);
    SettingsRecord received = EscDefaults::record();
    received.setPIDK(value);
    ConnectedWindow rig(received);
    rig.window->show();
    QVERIFY(rig.connect());
    QTRY_VERIFY(rig.consoleLines().last().contains("The ESC reported PIDK as "));
    // Loading the clamped value into the box must not count as an edit by the user.
    QVERIFY(!rig.probe.ui().pushButton_saveSettings->isEnabled());

    // An edit of an unrelated field enables Save, which then writes the whole record, PIDK
    // included.
    rig.probe.ui().spinBox_Deadzone->setValue(33);
    rig.probe.ui().pushButton_saveSettings->click();
    // Compares the raw bytes 26 to 29, where PIDK lies in the record. Comparing as float would
    // fail in the NaN row even when the value was kept, because NaN is not equal to itself.
    const auto pidkBytes = [](const SettingsRecord &record) {
        return recordBytes(record).mid(26, 4);
    };
    QCOMPARE(pidkBytes(rig.esc.lastSettingsWritten().value()), pidkBytes(received));

    // Edited by the user, the field takes the box's value like any other.
    rig.probe.ui().spinBox_PIDK->setValue(0.5);
    QCOMPARE(rig.probe.workingSettings().PIDK(), 0.5f);
}

void tst_SettingsWrite::commandButtons_data()
{
    QTest::addColumn<QString>("slot");
    // The command code, expected as the single payload byte of the packet.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("confirm"); // the answer to the box it asks first
    // An empty confirm text means the command is sent without asking; if a box did open there, no
    // answer would be queued for it.
    QTest::newRow("Reset Defaults") << "on_pushButton_resetDefaults_clicked" << 0 << "Restore";
    QTest::newRow("Set PID defaults") << "on_pushButton_gyroDefaults_clicked" << 1 << "";
    QTest::newRow("Calibrate IMU") << "on_pushButton_caliubrateIMU_clicked" << 2 << "Calibrate";
    QTest::newRow("Autoset IMU axis") << "on_pushButton_autoSetIMUAxis_clicked" << 3 << "";
    QTest::newRow("gyro tracker reset") << "on_pushButton_gyroTrackerReset_clicked" << 4 << "";
    QTest::newRow("gyro tracker read") << "on_pushButton_gyroTracker_read_clicked" << 5 << "";
}

void tst_SettingsWrite::commandButtons()
{
    QFETCH(QString, slot);
    QFETCH(int, code);
    QFETCH(QString, confirm);
    ConnectedWindow rig;
    QVERIFY(rig.connect());
    rig.esc.clearLog();
    if (!confirm.isEmpty())
        answerer->clickButtonText(confirm);

    // The first four are buttons of the form; the last two have none and are
    // reached only as slots.
    auto *button = rig.window->findChild<QPushButton *>(slot.mid(3).chopped(8));
    if (code <= 3) {
        QVERIFY(button);
        button->click();
    } else {
        QVERIFY(!button);
        // Calls the slot by name through the meta-object and returns false when there is no such
        // slot, so a renamed slot fails here.
        QVERIFY(QMetaObject::invokeMethod(rig.window.get(), slot.toLatin1().constData()));
    }
    QTRY_COMPARE(rig.esc.countOfType(5), 1);
    // For code 0 this is an array of one zero byte, not an empty array.
    QCOMPARE(payloadsOfType(rig.esc, 5).first(), QByteArray(1, char(code)));
}

void tst_SettingsWrite::commandsThatChangeTheEscAskFirst_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QString>("answer"); // a button's text, or Escape or Enter
    QTest::addColumn<int>("code"); // -1: nothing sent
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("go");

    const QString reset = QStringLiteral("pushButton_resetDefaults");
    const QString restoreText = QStringLiteral("Restore the ESC's factory settings? Your current "
                                               "settings on the ESC will be replaced.");
    // Only restoring warns about unsaved changes. The Calibrate IMU row that runs with an edit
    // expects the same text as the rows without one.
    const QString restoreWithEdits =
            restoreText + QStringLiteral(" Your unsaved changes will be discarded too.");
    const QString calibrate = QStringLiteral("pushButton_caliubrateIMU");
    const QString calibrateText = QStringLiteral("Place the robot on a flat, level surface and "
                                                 "keep it still, then press Calibrate.");
    QTest::newRow("Reset Defaults, Restore")
            << reset << false << "Restore" << 0 << "Reset Defaults" << restoreText << "Restore";
    QTest::newRow("Reset Defaults, Cancel")
            << reset << false << "Cancel" << -1 << "Reset Defaults" << restoreText << "Restore";
    QTest::newRow("Reset Defaults, Escape")
            << reset << false << "Escape" << -1 << "Reset Defaults" << restoreText << "Restore";
    // Enter must not send the command, which means that Cancel is the box's default button.
    QTest::newRow("Reset Defaults, Enter takes the default")
            << reset << false << "Enter" << -1 << "Reset Defaults" << restoreText << "Restore";
    QTest::newRow("Reset Defaults with edits, Cancel keeps them")
            << reset << true << "Cancel" << -1 << "Reset Defaults" << restoreWithEdits
            << "Restore";
    QTest::newRow("Calibrate IMU, Calibrate")
            << calibrate << false << "Calibrate" << 2 << "Calibrate IMU" << calibrateText
            << "Calibrate";
    QTest::newRow("Calibrate IMU, Cancel")
            << calibrate << true << "Cancel" << -1 << "Calibrate IMU" << calibrateText
            << "Calibrate";
    QTest::newRow("Calibrate IMU, Escape")
            << calibrate << false << "Escape" << -1 << "Calibrate IMU" << calibrateText
            << "Calibrate";
}

// One box before the command, owned by the window; only its go button sends.
void tst_SettingsWrite::commandsThatChangeTheEscAskFirst()
{
    QFETCH(QString, button);
    QFETCH(bool, edited);
    QFETCH(QString, answer);
    QFETCH(int, code);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, go);
    auto rig = editedRig(); // Deadzone 33, not saved
    QVERIFY(rig);
    // Typing the received value back in leaves nothing unsaved, so both kinds of row can start
    // from the same rig.
    if (!edited)
        rig->probe.ui().spinBox_Deadzone->setValue(EscDefaults::record().Deadzone());
    if (answer == QLatin1String("Escape")) {
        answerer->pressEscape();
    } else if (answer == QLatin1String("Enter")) {
        answerer->enqueue([](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); });
    } else if (answer == QLatin1String("Cancel")) {
        answerer->clickButton(QMessageBox::Cancel);
    } else {
        // The go button has a text of its own and is not a standard button, so it can only be
        // found by that text.
        answerer->clickButtonText(answer);
    }

    rig->window->findChild<QPushButton *>(button)->click();

    QCOMPARE(answerer->seen().size(), 1);
    const ModalAnswerer::Seen &box = answerer->seen().first();
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, QMessageBox::Question);
    QVERIFY(box.hasParent);
    // Cancel is the only standard button although the box has two; the other one is checked by its
    // text below.
    QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Cancel));
    QCOMPARE(box.buttons.size(), 2);
    QVERIFY(box.buttons.contains(go));
    if (code >= 0) {
        QTRY_COMPARE(rig->esc.countOfType(5), 1);
        QCOMPARE(payloadsOfType(rig->esc, 5).first(), QByteArray(1, char(code)));
    } else {
        QTest::qWait(100); // anything sent has reached the ESC
        QCOMPARE(rig->esc.countOfType(5), 0);
        // A cancelled command leaves the unsaved state as it was: Save is enabled exactly when
        // there was an edit.
        QCOMPARE(rig->probe.ui().pushButton_saveSettings->isEnabled(), edited);
    }
}

void tst_SettingsWrite::disconnectedCommandAsksNothingMore_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Reset Defaults") << "pushButton_resetDefaults";
    QTest::newRow("Calibrate IMU") << "pushButton_caliubrateIMU";
}

// Without an ESC the one box says so; no question about the ESC follows.
void tst_SettingsWrite::disconnectedCommandAsksNothingMore()
{
    QFETCH(QString, button);
    ConnectedWindow rig; // never connected
    answerer->pressEscape(); // whichever box comes first, it ends the click
    rig.window->findChild<QPushButton *>(button)->click();
    QCOMPARE(answerer->seen().size(), 1);
    QCOMPARE(answerer->seen().first().title, QStringLiteral("No ESC connected"));
}

// The ESC's own defaults, as the emulated ESC restores them.
static SettingsRecord restoredDefaults()
{
    SettingsRecord restored = EscDefaults::record();
    // 5 differs from the received 10 and from the edited 33, so a form that shows 5 can only have
    // it from the ESC.
    restored.setDeadzone(5);
    restored.setPIDK(0.03f);
    restored.setGyroAxis(0);
    return restored;
}

void tst_SettingsWrite::resetDefaultsShowsWhatTheEscRestored()
{
    auto rig = editedRig(); // Deadzone 33, not saved
    QVERIFY(rig);
    // The effect changes the emulator's record when command 0 arrives. The window learns of it
    // only by reading the settings back.
    rig->esc.setCommandEffect(0, [](SettingsRecord &s) { s = restoredDefaults(); });
    answerer->clickButtonText(QStringLiteral("Restore")); // the unsaved edit goes

    rig->probe.ui().pushButton_resetDefaults->click(); // returns once the record is back
    QCOMPARE(answerer->seen().size(), 1);
    QCOMPARE(answerer->seen().first().text,
             QStringLiteral("Restore the ESC's factory settings? Your current settings on the ESC "
                            "will be replaced. Your unsaved changes will be discarded too."));
    QCOMPARE(rig->probe.ui().spinBox_Deadzone->value(), 5);
    // Compares with the double 0.03, not with 0.03f: the box rounds to its number of decimals,
    // which removes the small error of the float.
    QCOMPARE(rig->probe.ui().spinBox_PIDK->value(), 0.03);
    QCOMPARE(rig->probe.ui().spinBox_GyroAxis->value(), 0.0);
    QVERIFY(!rig->probe.ui().pushButton_saveSettings->isEnabled());
    QCOMPARE(rig->esc.countOfType(5), 1); // the button sends its command once

    // A later Save of another edit keeps what the ESC restored.
    rig->probe.ui().spinBox_BeepVolume->setValue(7);
    rig->probe.ui().pushButton_saveSettings->click();
    const SettingsRecord written = rig->esc.lastSettingsWritten().value();
    QCOMPARE(written.Deadzone(), std::uint16_t(5));
    // The exact float the ESC sent is written back, not the rounded value that the box displays.
    QCOMPARE(written.PIDK(), 0.03f);
    QCOMPARE(written.BeepVolume(), std::int16_t(7));
}

void tst_SettingsWrite::commandChangesMergeWithEdits_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("code");
    // The field names as the console line lists them, in this order and separated by a comma and a
    // space.
    QTest::addColumn<QString>("changed");
    QTest::newRow("Autoset IMU axis") << "pushButton_autoSetIMUAxis" << 3 << "AccelAxis, GyroAxis";
    QTest::newRow("Set PID defaults") << "pushButton_gyroDefaults" << 1 << "PIDK, PIDI";
}

// The ESC changes some fields; the user has an unsaved edit of another one.
// Both end up in the form, and a Save writes both.
void tst_SettingsWrite::commandChangesMergeWithEdits()
{
    QFETCH(QString, button);
    QFETCH(int, code);
    QFETCH(QString, changed);
    auto rig = editedRig(); // Deadzone 33, not saved
    QVERIFY(rig);
    // The same function changes the emulator's record and, further down, the expected one, so the
    // two cannot drift apart.
    const auto changes = [code](SettingsRecord &s) {
        if (code == 3) { // the detected axes
            s.setAccelAxis(0);
            s.setGyroAxis(1);
        } else { // the default gains
            s.setPIDK(0.05f);
            s.setPIDI(0.002f);
        }
    };
    rig->esc.setCommandEffect(std::uint8_t(code), changes);

    rig->window->findChild<QPushButton *>(button)->click();
    Ui::MainWindow &ui = rig->probe.ui();
    QCOMPARE(ui.spinBox_Deadzone->value(), 33);
    QVERIFY(ui.pushButton_saveSettings->isEnabled());
    // Only the fields changed by the ESC are listed; the user's Deadzone edit must not appear in
    // front of them.
    QVERIFY(rig->consoleLines().last().contains(QStringLiteral("The ESC changed ") + changed));
    SettingsRecord expected = editedRecord();
    changes(expected);
    // The axes and the gain are checked in both rows, so each row also proves that the fields its
    // command leaves alone stay as received.
    QCOMPARE(ui.spinBox_AccelAxis->value(), double(expected.AccelAxis()));
    QCOMPARE(ui.spinBox_GyroAxis->value(), double(expected.GyroAxis()));
    // The box holds a double and the record a float; the cast brings both to the same precision.
    QCOMPARE(float(ui.spinBox_PIDK->value()), expected.PIDK());

    ui.pushButton_saveSettings->click();
    QCOMPARE(rig->esc.lastSettingsWritten().value(), expected);
    QVERIFY(!ui.pushButton_saveSettings->isEnabled());
}

void tst_SettingsWrite::readBackWithoutAnswerKeepsTheForm()
{
    auto rig = editedRig();
    QVERIFY(rig);
    // The command is acknowledged, but no usable record comes back.
    rig->esc.setIncompatibleFirmware(true, QStringLiteral("9.9"));
    answerer->clickButton(QMessageBox::Ok);
    // Must exist before the click, because the label's texts come and go while the click is still
    // running.
    LabelRecorder progress(waitLabel(*rig));
    rig->probe.ui().pushButton_autoSetIMUAxis->click();
    progress.sample();
    // The acknowledgement is quick; the read-back's three tries are not.
    QCOMPARE(progress.shown(),
             QStringList({ QString(), QStringLiteral("Reading the ESC's settings…"), QString() }));
    QTRY_VERIFY(hasLine(rig->consoleLines(), "Autoset IMU axis: The ESC did not send its "
                                              "settings back after the command: the form keeps "
                                              "what it had."));
    QCOMPARE(answerer->seen().size(), 1);
    QCOMPARE(answerer->seen().first().title, QStringLiteral("Autoset IMU axis"));
    QCOMPARE(answerer->seen().first().icon, QMessageBox::Warning);
    // The whole record is compared: a failed read-back must neither drop the edit of 33 nor alter
    // another field.
    QCOMPARE(rig->probe.workingSettings(), editedRecord());
    QVERIFY(rig->probe.ui().pushButton_saveSettings->isEnabled());
}

void tst_SettingsWrite::connectWithUnsavedEditsAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("writes");
    QTest::addColumn<int>("pings");
    QTest::addColumn<int>("deadzoneAfter");
    // A ping stands for a connection attempt. After Discard the form shows the ESC's own 10 again;
    // after Save it shows 33, because the ESC now holds that value.
    QTest::newRow("Cancel does nothing") << int(QMessageBox::Cancel) << 0 << 0 << 33;
    QTest::newRow("Discard connects") << int(QMessageBox::Discard) << 0 << 1 << 10;
    QTest::newRow("Save writes, then connects") << int(QMessageBox::Save) << 1 << 1 << 33;
}

void tst_SettingsWrite::connectWithUnsavedEditsAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, writes);
    QFETCH(int, pings);
    QFETCH(int, deadzoneAfter);
    auto rig = editedRig(); // Deadzone 33, not saved
    QVERIFY(rig);
    answerer->clickButton(QMessageBox::StandardButton(answer));

    rig->probe.ui().pushButton_manualConnect->click();
    QCOMPARE(answerer->seen().size(), 1);
    QCOMPARE(answerer->seen().first().title, QStringLiteral("Unsaved settings before connecting"));
    QCOMPARE(answerer->seen().first().text,
             QStringLiteral("You have unsaved settings, save them before connecting?"));
    // Connecting goes on after the click has returned, so the form needs time to fill. After
    // Cancel there is nothing to wait for.
    if (pings > 0)
        QTRY_COMPARE(rig->probe.ui().spinBox_Deadzone->value(), deadzoneAfter);
    QTest::qWait(300); // whatever the answer sent has reached the ESC
    QCOMPARE(rig->esc.countOfType(3), writes);
    QCOMPARE(rig->esc.countOfType(1), pings);
    QCOMPARE(rig->probe.ui().spinBox_Deadzone->value(), deadzoneAfter);
    // Only Cancel leaves the edit unsaved: Save has written it, and Discard has replaced it with
    // what the ESC sent.
    QCOMPARE(rig->probe.ui().pushButton_saveSettings->isEnabled(),
             answer == QMessageBox::Cancel);
}

void tst_SettingsWrite::gyroTrackerReadingGoesToTheLog()
{
    ConnectedWindow rig;
    QVERIFY(rig.connect());
    rig.esc.setGyroReading(-5);
    // Registered before the command is sent. Qt Test also fails the test when the announced
    // message never appears, so this line is the check that the reading was logged. The negative
    // value shows that the sign survives the transfer.
    QTest::ignoreMessage(QtDebugMsg, "read gyro tracker: -5");
    const int lines = rig.consoleLines().size();
    QVERIFY(QMetaObject::invokeMethod(rig.window.get(), "on_pushButton_gyroTracker_read_clicked"));
    QTRY_COMPARE(rig.esc.countOfType(5), 1);
    QTest::qWait(200); // the answer travels back; the console must stay as it is
    QCOMPARE(rig.consoleLines().size(), lines);
}

void tst_SettingsWrite::closeQuestion_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("writes");
    // An answer of 0 means that no answer is queued, since no box is expected in this row.
    QTest::newRow("nothing unsaved asks nothing") << false << 0 << 0;
    QTest::newRow("Save writes, then closes") << true << int(QMessageBox::Save) << 1;
    QTest::newRow("Discard closes at once") << true << int(QMessageBox::Discard) << 0;
}

void tst_SettingsWrite::closeQuestion()
{
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(int, writes);
    auto rig = editedRig();
    QVERIFY(rig);
    if (!edited)
        rig->probe.ui().spinBox_Deadzone->setValue(EscDefaults::record().Deadzone());
    if (answer)
        answerer->clickButton(QMessageBox::StandardButton(answer));

    // Returns only after the question has been answered, and gives true when the window accepted
    // the close.
    QVERIFY(rig->window->close());
    QVERIFY(!rig->window->isVisible());
    QCOMPARE(answerer->seen().size(), edited ? 1 : 0);
    if (edited) {
        QCOMPARE(answerer->seen().first().title, QStringLiteral("Unsaved settings"));
        QCOMPARE(answerer->seen().first().text,
                 QStringLiteral("You have unsaved settings, save them now?"));
    }
    QTRY_COMPARE(rig->esc.countOfType(3), writes);
}

// The close question answered Discard while a write waits for an ack that
// never comes: the write ends at its next step, without its failure box, and
// the application's event loop returns by itself.
void tst_SettingsWrite::closeDuringAnUnansweredSaveExits()
{
    auto rig = editedRig();
    QVERIFY(rig);
    rig->esc.setAcknowledgeWrites(false);
    // The answer is held back for 400 ms. Save is clicked at 0 ms, the close comes at 100 ms and
    // Discard at about 500 ms, so the first 250 ms wait runs out while the question is still open.
    // Even so, no second packet may be sent.
    answerer->enqueue([](QWidget *box) {
        QTimer::singleShot(400, box, [box] {
            qobject_cast<QMessageBox *>(box)->button(QMessageBox::Discard)->click();
        });
    });
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    QVERIFY(lastWindowClosed.isValid());
    // Started by a timer so that the click happens inside exec() below; a direct click would block
    // here before the event loop runs.
    QTimer::singleShot(0, rig->probe.ui().pushButton_saveSettings, &QPushButton::click);
    QTimer::singleShot(100, rig->window.get(), [&] { rig->window->close(); });
    QTimer hang; // a close that never ends fails the test instead of stalling it
    hang.setSingleShot(true);
    // Makes exec() return 1 after ten seconds, which the comparison with 0 below reports as a
    // failure.
    connect(&hang, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    hang.start(10000);

    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(lastWindowClosed.count(), 1);
    QVERIFY(!rig->window->isVisible());
    // The only box is the close question, so the abandoned write did not report its failure.
    QCOMPARE(answerer->seen().size(), 1);
    QCOMPARE(answerer->seen().first().title, QStringLiteral("Unsaved settings"));
    // The first attempt only; none after the answer.
    QTest::qWait(300);
    QCOMPARE(rig->esc.countOfType(3), 1);
    // Destroys the window while the rest of the rig, the emulated ESC included, still exists.
    rig->window.reset();
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_SettingsWrite)
#include "tst_settingswrite.moc"
