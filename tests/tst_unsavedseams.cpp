// Where two features meet over "unsaved": each row is a path that once lost
// an edit, called unsaved edits saved, or wrote a value nobody chose.
#include "connectedwindow.h"
#include "filemenus.h"
#include "labelrecorder.h"
#include "modalanswerer.h"
#include "recordbytes.h"
#include "wireframe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Matches part of a line, so callers can pass just the phrase they care about and ignore whatever
// stands around it.
bool hasLine(const QStringList &lines, const QString &text)
{
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&text](const QString &line) { return line.contains(text); });
}

// Looks one level deep, at the entries of each top menu but not of submenus. The text must match
// exactly, including any ampersand for a mnemonic. The result is null when nothing matches, and
// the caller below uses it unchecked, so renaming the menu entry would crash that test.
QAction *menuAction(QMainWindow &window, const QString &text)
{
    for (QAction *menu : window.menuBar()->actions()) {
        if (!menu->menu())
            continue;
        for (QAction *action : menu->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots as tests, once per row where a slot with the suffix _data
// supplies rows, with init() and cleanup() around each run. Each test queues its dialog answers
// before the action that opens the dialog, because a modal box blocks the calling code until it is
// answered.
class tst_UnsavedSeams : public QObject
{
    Q_OBJECT

private slots:
    void init() { answerer = std::make_unique<ModalAnswerer>(); }
    // Fails a test that met a dialog it had no answer for, or that queued an answer no dialog
    // used. A test therefore has to queue exactly as many answers as boxes it expects.
    void cleanup();
    void keyboardControlIsNoSetting();
    void lateSecondAnswerKeepsTheEdits();
    void unacknowledgedRestoreDefaultsKeepsTheEdits();
    void closeQuestionCanKeepTheWindow_data();
    void closeQuestionCanKeepTheWindow();
    void unknownListValueIsNeverWritten_data();
    void unknownListValueIsNeverWritten();
    void fileIsReadOntoTheEscsRecord();
    void changedFieldsAreMarkedAndRevert();
    void ctrlSWrites();

private:
    // Returns null when the connection fails, since QVERIFY can't be used in a function that
    // returns a value. Each caller checks the pointer first.
    std::unique_ptr<ConnectedWindow> connected(const SettingsRecord &record = EscDefaults::record());
    std::unique_ptr<ModalAnswerer> answerer;
};

void tst_UnsavedSeams::cleanup()
{
    QCOMPARE(answerer->unanswered(), 0);
    QCOMPARE(answerer->pending(), 0);
    answerer.reset();
}

std::unique_ptr<ConnectedWindow> tst_UnsavedSeams::connected(const SettingsRecord &record)
{
    auto rig = std::make_unique<ConnectedWindow>(record);
    rig->window->show();
    if (!rig->connect())
        return nullptr;
    return rig;
}

void tst_UnsavedSeams::keyboardControlIsNoSetting()
{
    auto rig = connected();
    QVERIFY(rig);
    rig->probe.ui().checkBox_EnableKeyboardControls->setChecked(true);
    QVERIFY(!rig->probe.ui().pushButton_saveSettings->isEnabled());
    rig->probe.ui().checkBox_EnableKeyboardControls->setChecked(false);
    // close() returns true only if the window accepted the close. With no answer queued, a
    // question here would also show up in the count below.
    QVERIFY(rig->window->close()); // nothing to ask about
    QCOMPARE(answerer->seen().size(), 0);
}

// A read-back ping answered twice: the second answer comes after the user
// has edited again, and must not replace the form.
void tst_UnsavedSeams::lateSecondAnswerKeepsTheEdits()
{
    auto rig = connected();
    QVERIFY(rig);
    rig->probe.ui().pushButton_autoSetIMUAxis->click();
    rig->probe.ui().spinBox_Deadzone->setValue(33);
    // The ESC's record doesn't hold the 33, which was never saved, so accepting this frame would
    // overwrite the edit.
    rig->esc.sendRaw(WireFrame::build(2, recordBytes(rig->esc.record())));
    // The expected result is that nothing changes, so there is no condition to wait for. The fixed
    // wait runs the event loop long enough for the frame to be handled.
    QTest::qWait(200);
    QCOMPARE(rig->probe.ui().spinBox_Deadzone->value(), 33);
    QCOMPARE(rig->probe.workingSettings().Deadzone(), std::uint16_t(33));
    QVERIFY(rig->probe.ui().pushButton_saveSettings->isEnabled());
}

void tst_UnsavedSeams::unacknowledgedRestoreDefaultsKeepsTheEdits()
{
    auto rig = connected();
    QVERIFY(rig);
    rig->probe.ui().spinBox_Deadzone->setValue(33);
    rig->esc.setAcknowledgeCommand(0, false);
    // Two boxes appear in turn: the confirmation, then the warning about the missing
    // acknowledgement. The answers are queued in that order.
    answerer->clickButtonText(QStringLiteral("Restore"));
    answerer->clickButton(QMessageBox::Ok);
    LabelRecorder progress(
            rig->window->findChild<QLabel *>(QStringLiteral("label_waitProgress")));
    rig->probe.ui().pushButton_resetDefaults->click();
    // Takes one last reading after the click has returned, so the list ends with the label's final
    // state.
    progress.sample();

    // The status bar said what the tool waited for, and is clear again.
    QCOMPARE(progress.shown(),
             QStringList({ QString(), QStringLiteral("Waiting for the ESC to restore its defaults…"),
                           QString() }));
    QCOMPARE(answerer->seen().size(), 2);
    QCOMPARE(answerer->seen().at(1).title, QStringLiteral("Reset Defaults"));
    QCOMPARE(answerer->seen().at(1).icon, QMessageBox::Warning);
    QVERIFY(hasLine(rig->consoleLines(),
                    QStringLiteral("Reset Defaults: the ESC did not acknowledge the command")));
    QVERIFY(rig->probe.ui().pushButton_saveSettings->isEnabled());
    QCOMPARE(rig->probe.workingSettings().Deadzone(), std::uint16_t(33));
    // The edit is still unsaved, so closing asks once more and needs its own answer.
    answerer->clickButton(QMessageBox::Discard);
    rig->window->close();
    QCOMPARE(answerer->seen().last().title, QStringLiteral("Unsaved settings"));
}

void tst_UnsavedSeams::closeQuestionCanKeepTheWindow_data()
{
    QTest::addColumn<int>("how"); // 0 Cancel, 1 Escape, 2 Save that fails
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("Save that fails") << 2;
}

void tst_UnsavedSeams::closeQuestionCanKeepTheWindow()
{
    QFETCH(int, how);
    auto rig = connected();
    QVERIFY(rig);
    rig->probe.ui().spinBox_Deadzone->setValue(33);
    if (how == 0)
        answerer->clickButton(QMessageBox::Cancel);
    else if (how == 1)
        answerer->pressEscape();
    else {
        // Save leads to two boxes here, the question and then the failure message, hence two
        // answers. The failed write must also stop the close.
        rig->esc.setAcknowledgeWrites(false);
        answerer->clickButton(QMessageBox::Save);
        answerer->clickButton(QMessageBox::Ok); // the failure box
    }
    QVERIFY(!rig->window->close());
    QVERIFY(rig->window->isVisible());
    // Uses first() because the failing Save has added a second box to the list by now.
    QCOMPARE(answerer->seen().first().standardButtons,
             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(rig->probe.ui().spinBox_Deadzone->value(), 33);
    QVERIFY(rig->probe.ui().pushButton_saveSettings->isEnabled());

    // Asked again, Discard closes.
    answerer->clickButton(QMessageBox::Discard);
    QVERIFY(rig->window->close());
}

void tst_UnsavedSeams::unknownListValueIsNeverWritten_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("source"); // ControlSource1Sbus
    // Each row puts at least one value outside its list. With 3 and 0, only the mode is above its
    // limit of 2, so the form must show "Unknown (3)". With 1 and 200, only the source is above
    // 16, giving "Unknown (200)".
    QTest::newRow("receiver mode 3") << 3 << 0;
    QTest::newRow("receiver mode 7") << 7 << 2;
    QTest::newRow("SBUS source 200") << 1 << 200;
}

// The lists show what they lack as "Unknown (N)", and a Save of another edit
// sends the ESC's own value back, never 255.
void tst_UnsavedSeams::unknownListValueIsNeverWritten()
{
    QFETCH(int, mode);
    QFETCH(int, source);
    SettingsRecord record = EscDefaults::record();
    record.setReceiverMode(std::uint8_t(mode));
    record.setControlSource1Sbus(std::uint8_t(source));
    auto rig = connected(record);
    QVERIFY(rig);
    Ui::MainWindow &ui = rig->probe.ui();
    if (mode > 2)
        QCOMPARE(ui.comboBox_ReceiverMode->currentText(), QStringLiteral("Unknown (%1)").arg(mode));
    if (source > 16)
        QCOMPARE(ui.comboBox_ControlSource1->currentText(),
                 QStringLiteral("Unknown (%1)").arg(source));
    // Showing an unknown value must not count as an edit, so Save stays off until the user changes
    // something.
    QVERIFY(!ui.pushButton_saveSettings->isEnabled());
    QVERIFY(hasLine(rig->consoleLines(), QStringLiteral("which the form cannot show")));

    // Edits an unrelated field, so the unknown value travels along in the same record. A list with
    // no selection has index -1, which becomes 255 as a std::uint8_t.
    ui.spinBox_Deadzone->setValue(33);
    ui.pushButton_saveSettings->click();
    const SettingsRecord written = rig->esc.lastSettingsWritten().value();
    QCOMPARE(int(written.ReceiverMode()), mode);
    QCOMPARE(int(written.ControlSource1Sbus()), source);
}

// A backup of the connected ESC restores although the form clamps one of its
// values, and a value with more decimals than the box shows is applied as the
// file holds it.
void tst_UnsavedSeams::fileIsReadOntoTheEscsRecord()
{
    SettingsRecord record = EscDefaults::record();
    record.setTempThrottleStart(20); // the box shows 30
    auto rig = connected(record);
    QVERIFY(rig);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("backup.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "torvanesc-settings", "formatVersion": 1,
                   "settings": {"TempThrottleStart": 20, "PIDK": 0.01234}})");
    // Closing flushes the text to disk before the menu action reads it.
    file.close();
    auto *menus = rig->window->findChild<FileMenus *>();
    // Replaces the file dialog with a function that returns the path at once, so the only dialog
    // left to answer is the one with the Apply button.
    menus->askOpenFileName = [path](QWidget *, const QString &, const QString &,
                                    const QString &) { return path; };
    answerer->enqueue([](QWidget *dialog) {
        for (auto *button : dialog->findChildren<QPushButton *>())
            if (button->text() == QLatin1String("Apply"))
                QTimer::singleShot(0, button, &QPushButton::click);
    });
    menus->loadSettingsAction()->trigger();
    QCOMPARE(answerer->seen().size(), 1);
    // The 20 must survive although the box shows 30: the file is laid over the ESC's record, not
    // over what the form displays.
    QCOMPARE(rig->probe.workingSettings().TempThrottleStart(), std::int16_t(20));
    // Rounded to four decimals the value would be 0.0123, which is far enough from 0.01234 for
    // this comparison to fail.
    QCOMPARE(rig->probe.workingSettings().PIDK(), 0.01234f);
    // TempThrottleStart equals the ESC's own 20, so it carries no mark even though its box shows
    // another number.
    QCOMPARE(rig->probe.markedControls(), QStringList { "spinBox_PIDK" });
}

void tst_UnsavedSeams::changedFieldsAreMarkedAndRevert()
{
    auto rig = connected();
    QVERIFY(rig);
    Ui::MainWindow &ui = rig->probe.ui();
    // Kept before the edit, as the reference for both the mark's text and the revert.
    const float escPidk = rig->probe.escRecord().PIDK();
    ui.spinBox_PIDK->setValue(0.5);
    ui.checkBox_motorAInvert->toggle();
    QCOMPARE(rig->probe.markedControls(),
             (QStringList { "spinBox_PIDK", "checkBox_motorAInvert" }));
    // The mark gives the ESC's value with four decimals, so 0.5 would read "ESC: 0.5000".
    QCOMPARE(rig->probe.markText(QStringLiteral("spinBox_PIDK")),
             QStringLiteral("ESC: %1").arg(double(escPidk), 0, 'f', 4));
    // The label's underline follows the mark on spinBox_PIDK and must go when that one field is
    // reverted.
    QVERIFY(ui.label_13->font().underline());

    // Reverting one field leaves the other edit marked.
    rig->probe.revert(QStringLiteral("spinBox_PIDK"));
    QCOMPARE(rig->probe.workingSettings().PIDK(), escPidk);
    QCOMPARE(rig->probe.markedControls(), QStringList { "checkBox_motorAInvert" });
    QVERIFY(!ui.label_13->font().underline());

    menuAction(*rig->window, QStringLiteral("Revert All Changes"))->trigger();
    QVERIFY(rig->probe.markedControls().isEmpty());
    QVERIFY(!ui.pushButton_saveSettings->isEnabled());
    // Compares the whole records, which also catches a field that changed without being marked.
    QCOMPARE(rig->probe.workingSettings(), rig->probe.escRecord());
}

void tst_UnsavedSeams::ctrlSWrites()
{
    auto rig = connected();
    QVERIFY(rig);
    rig->probe.ui().spinBox_Deadzone->setValue(33);
    // A window shortcut fires only while its window is active.
    rig->window->activateWindow();
    QTest::keyClick(rig->window.get(), Qt::Key_S, Qt::ControlModifier);
    // The key press is handled through the event loop, so both checks poll: first for exactly one
    // frame of type 3, then for Save to switch off.
    QTRY_COMPARE(rig->esc.countOfType(3), 1);
    QTRY_VERIFY(!rig->probe.ui().pushButton_saveSettings->isEnabled());
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_UnsavedSeams)
#include "tst_unsavedseams.moc"
