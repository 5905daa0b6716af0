// The File and Help menus: settings files saved and loaded from the window,
// the comparison before anything is applied, the console log, Quit and About.
#include "connectedwindow.h"
#include "filedialoganswers.h"
#include "filemenus.h"
#include "modalanswerer.h"
#include "settingsfile.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

// One row of the comparison dialog as the user sees it.
struct Row
{
    QString label;
    QString before;
    QString after;
    // Lets QCOMPARE check whole lists of rows, so the order and number of rows count as well as
    // the texts.
    bool operator==(const Row &other) const
    {
        return label == other.label && before == other.before && after == other.after;
    }
};

QString cellText(QGridLayout *grid, int row, int column)
{
    // An empty cell gives a null item and a widget that is no label gives a null cast. Both end as
    // an empty string, so a missing text shows up as a mismatch and not as a crash.
    QLayoutItem *item = grid->itemAtPosition(row, column);
    auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

// Reads the comparison dialog's rows, unticks the rows with these labels, and
// applies.
ModalAnswerer::Answer applyUnticking(QList<Row> *rows, const QStringList &untick = {})
{
    // The answer runs later, while the dialog is open, so the list behind rows must live until
    // then. The labels to untick are copied in.
    return [rows, untick](QWidget *dialog) {
        auto *grid = dialog->findChild<QGridLayout *>();
        if (!grid) {
            qobject_cast<QDialog *>(dialog)->reject(); // a box came instead
            return;
        }
        // Row 0 is never read, and rows without a checkbox in the first column are passed over.
        for (int r = 1; r < grid->rowCount(); ++r) {
            QLayoutItem *item = grid->itemAtPosition(r, 0);
            auto *box = item ? qobject_cast<QCheckBox *>(item->widget()) : nullptr;
            if (!box)
                continue;
            // Recorded before the box is touched, so rows that get unticked are in the list too.
            rows->append({ box->text(), cellText(grid, r, 1), cellText(grid, r, 2) });
            if (untick.contains(box->text()))
                box->setChecked(false);
        }
        // Clicked only after the loop, since the ticks at this moment decide which fields are
        // applied.
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Apply"))
                button->click();
        }
    };
}

// The ESC's record with every value inside the form's lists and ranges, as a
// file must hold it to be loaded.
SettingsRecord escRecord()
{
    // The emulated ESC in connectedRig() starts from this record, so a file saved from the window
    // can be loaded back by the same case.
    SettingsRecord record = EscDefaults::record();
    record.setControlSource1Ppm(0);
    return record;
}

void writeFile(const QString &path, const QByteArray &text)
{
    // Opened without the Text flag, so the bytes land exactly as given, and closed on return, so
    // the caller can use the file at once. A failed check marks the case as failed but returns
    // only from this helper.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

} // namespace

class tst_FileMenus : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void settingsFilesNeedARecordInTheForm();
    void saveThenLoadFromTheWindow();
    void applyingIsAnEditUntilSave_data();
    void applyingIsAnEditUntilSave();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void savingAsksBeforeReplacingTheFinalName();
    void consoleLogIsSaved();
    void quitAsksTheCloseQuestion();
    void aboutNamesVersionsAndLicence();

private:
    // A shown window connected to the emulated ESC, past the worker's
    // post-load lock-out of Save, with the ESC's log cleared.
    std::unique_ptr<ConnectedWindow> connectedRig();
    // The menus are found among the window's children, so the pointer is good only as long as the
    // rig lives.
    FileMenus *menus(ConnectedWindow &rig) { return rig.window->findChild<FileMenus *>(); }

    // Holds the answers to modal dialogs, used in the order they were queued. They must be queued
    // before the action is triggered, because trigger() does not return until the dialogs are
    // closed.
    std::unique_ptr<ModalAnswerer> answerer;
    std::unique_ptr<QTemporaryDir> dir;
};

void tst_FileMenus::init()
{
    answerer = std::make_unique<ModalAnswerer>();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void tst_FileMenus::cleanup()
{
    // No dialog may have come up without an answer, and no queued answer may be left over, so a
    // dialog that failed to appear is caught here as well.
    QCOMPARE(answerer->unanswered(), 0);
    QCOMPARE(answerer->pending(), 0);
    answerer.reset();
    dir.reset();
}

std::unique_ptr<ConnectedWindow> tst_FileMenus::connectedRig()
{
    auto rig = std::make_unique<ConnectedWindow>(escRecord());
    rig->window->show();
    // A null result stands for a failed connection; callers check it with QVERIFY before using the
    // rig.
    if (!rig->connect())
        return nullptr;
    QTest::qWait(150); // the worker's post-load lock-out of Save
    // Cleared last, so that the message counts in the cases cover only what follows the initial
    // load.
    rig->esc.clearLog();
    return rig;
}

// Tracked by the panel's own state, so also while the window is not shown.
void tst_FileMenus::settingsFilesNeedARecordInTheForm()
{
    ConnectedWindow rig;
    FileMenus *m = menus(rig);
    QVERIFY(m);
    QVERIFY(!m->loadSettingsAction()->isEnabled());
    QVERIFY(!m->saveSettingsAction()->isEnabled());
    // The console log needs no settings record, so it can be saved even before a connection.
    QVERIFY(m->saveConsoleLogAction()->isEnabled());

    QVERIFY(rig.connect());
    QVERIFY(m->loadSettingsAction()->isEnabled());
    QVERIFY(m->saveSettingsAction()->isEnabled());

    // An attempt that finds nothing takes the record out of the form.
    rig.esc.setSilent(true);
    rig.probe.ui().pushButton_manualConnect->click();
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false from the
    // start, as this window is never shown.
    QTRY_VERIFY_WITH_TIMEOUT(rig.probe.ui().deviceProperties->isHidden(), 5000);
    QVERIFY(!m->loadSettingsAction()->isEnabled());
    QVERIFY(!m->saveSettingsAction()->isEnabled());
}

void tst_FileMenus::saveThenLoadFromTheWindow()
{
    auto rig = connectedRig();
    QVERIFY(rig);
    FileMenus *m = menus(*rig);
    Ui::MainWindow &ui = rig->probe.ui();
    const QString path = dir->filePath(QStringLiteral("backup.json"));
    QString suggested;
    // Stands in for the file dialogs of both saving and loading, so picking a file adds nothing to
    // answerer->seen(). The name offered to the user ends up in suggested.
    answerFileDialogs(m, path, &suggested);
    const SettingsRecord saved = rig->probe.workingSettings();

    m->saveSettingsAction()->trigger();
    QCOMPARE(QFileInfo(suggested).fileName(),
             QStringLiteral("torvanesc-settings_fw2.4.1_%1.json")
                     .arg(QDate::currentDate().toString(Qt::ISODate)));
    QVERIFY(QFileInfo::exists(path));

    // The file equals the form: said so, and nothing changes.
    answerer->clickButton(QMessageBox::Ok);
    // With no differing field there is nothing to compare, so a plain message with OK comes up in
    // place of the comparison dialog.
    m->loadSettingsAction()->trigger();
    QCOMPARE(answerer->seen().size(), 1);
    QCOMPARE(answerer->seen().at(0).text,
             QStringLiteral("The settings in \"backup.json\" are the same as the form's; nothing "
                            "was changed."));
    QVERIFY(!ui.pushButton_saveSettings->isEnabled());

    // Edited, then loaded back: the dialog lists exactly the edited fields,
    // in the form's words, and applying them restores the saved record.
    ui.spinBox_Deadzone->setValue(33);
    // PID K is edited after Deadzone but listed before it: the rows do not follow the order of the
    // edits. The middle column holds the form's value, 0.5000, and the last one the file's,
    // 0.0200.
    ui.spinBox_PIDK->setValue(0.5);
    QList<Row> rows;
    answerer->enqueue(applyUnticking(&rows));
    m->loadSettingsAction()->trigger();
    QCOMPARE(answerer->seen().size(), 2);
    QCOMPARE(answerer->seen().at(1).title, QStringLiteral("Load Settings from File"));
    const QList<Row> expected = { { QStringLiteral("PID K"), QStringLiteral("0.5000"),
                                    QStringLiteral("0.0200") },
                                  { QStringLiteral("Deadzone"), QStringLiteral("33"),
                                    QStringLiteral("10") } };
    QCOMPARE(rows, expected);
    // Compares the whole record, so a field that changed without being listed would fail here.
    QVERIFY(rig->probe.workingSettings() == saved);
    QCOMPARE(ui.spinBox_Deadzone->value(), 10);
    QCOMPARE(ui.spinBox_PIDK->value(), 0.02);
}

void tst_FileMenus::applyingIsAnEditUntilSave_data()
{
    QTest::addColumn<QStringList>("untick");
    QTest::newRow("all applied") << QStringList();
    // The unticked row must keep the form's own value while the other two fields are still
    // applied.
    QTest::newRow("Deadzone unticked") << QStringList { QStringLiteral("Deadzone") };
}

void tst_FileMenus::applyingIsAnEditUntilSave()
{
    QFETCH(QStringList, untick);
    auto rig = connectedRig();
    QVERIFY(rig);
    FileMenus *m = menus(*rig);
    Ui::MainWindow &ui = rig->probe.ui();
    const SettingsRecord before = rig->probe.workingSettings();

    // Starts from the form's record, so the comparison can differ only in the fields set below.
    SettingsRecord inFile = before;
    inFile.setPIDK(0.5f);
    inFile.setBeepVolume(70);
    inFile.setDeadzone(33);
    inFile.setOpaque16(0x11); // a byte no file changes: not offered
    const QString path = dir->filePath(QStringLiteral("profile.json"));
    QVERIFY(SettingsFile::save(path, inFile, nullptr));
    answerFileDialogs(m, path);

    QList<Row> rows;
    answerer->enqueue(applyUnticking(&rows, untick));
    m->loadSettingsAction()->trigger();
    QCOMPARE(answerer->seen().size(), 1);
    // Three fields for four changes, since the opaque byte is left out. The ticks are recorded
    // before the answer acts, so all three are true even in the row that unticks Deadzone.
    QCOMPARE(answerer->seen().at(0).entries,
             (QStringList { QStringLiteral("PID K"), QStringLiteral("Beep Volume"),
                            QStringLiteral("Deadzone") }));
    QCOMPARE(answerer->seen().at(0).checked, (QList<bool> { true, true, true }));

    // Built from the form's record and not from the file's, so the opaque byte must keep its
    // earlier value. Deadzone ends at 33 when everything is applied and stays at 10 when it is
    // unticked.
    SettingsRecord expected = before;
    expected.setPIDK(0.5f);
    expected.setBeepVolume(70);
    if (untick.isEmpty())
        expected.setDeadzone(33);
    QVERIFY(rig->probe.workingSettings() == expected);
    QCOMPARE(ui.spinBox_Deadzone->value(), int(expected.Deadzone()));
    QCOMPARE(ui.spinBox_BeepVolume->value(), 70.0);
    // Holds for both rows, because PID K and Beep Volume differ from the ESC's values either way.
    QVERIFY(ui.pushButton_saveSettings->isEnabled());

    // A fixed wait is needed to show that nothing happens: QTRY_COMPARE with 0 would pass at once,
    // before a late message could arrive.
    QTest::qWait(200); // room for a write to reach the ESC, if one had gone out
    QCOMPARE(rig->esc.countOfType(3), 0);

    ui.pushButton_saveSettings->click();
    QTRY_VERIFY(rig->esc.lastSettingsWritten().has_value());
    // The ESC must receive the full merged record, including the fields that the file did not
    // change.
    QVERIFY(rig->esc.lastSettingsWritten().value() == expected);
    QVERIFY(!ui.pushButton_saveSettings->isEnabled());
}

void tst_FileMenus::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("problem");
    // Leaves the JSON object open; the rows that use it add the settings and the closing brace.
    // Those texts are valid JSON with the right format and version, so only the field itself can
    // be the reason for refusal.
    const QByteArray header = R"({ "format": "torvanesc-settings", "formatVersion": 1, )";
    QTest::newRow("not JSON") << QByteArray(R"({ "format": )") << "is not valid JSON";
    QTest::newRow("unknown field") << header + R"("settings": { "Deadzon": 5 } })"
                                   << "names an unknown field \"Deadzon\"";
    // The range 0 to 99 is the form's own, so 120 is refused and not cut down to 99.
    QTest::newRow("outside the range") << header + R"("settings": { "Deadzone": 120 } })"
                                       << "outside the form's range 0 to 99";
}

void tst_FileMenus::refusedFileChangesNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, problem);
    auto rig = connectedRig();
    QVERIFY(rig);
    FileMenus *m = menus(*rig);
    const QString path = dir->filePath(QStringLiteral("bad.json"));
    writeFile(path, text);
    answerFileDialogs(m, path);
    // Taken before loading, so that the record, the spin box and the Save button can all be shown
    // to be untouched afterwards.
    const SettingsRecord before = rig->probe.workingSettings();

    answerer->clickButton(QMessageBox::Ok);
    m->loadSettingsAction()->trigger();
    QCOMPARE(answerer->seen().size(), 1); // the refusal, and no comparison
    const QString shown = answerer->seen().at(0).text;
    // The message has to name both the file and the reason, so that the user knows what to correct
    // and where.
    QVERIFY2(shown.contains(path) && shown.contains(problem), qPrintable(shown));
    QVERIFY(rig->probe.workingSettings() == before);
    QCOMPARE(rig->probe.ui().spinBox_Deadzone->value(), int(before.Deadzone()));
    QVERIFY(!rig->probe.ui().pushButton_saveSettings->isEnabled());
    // The console keeps what the box said.
    QVERIFY(rig->probe.ui().ConsoleOut->toPlainText().endsWith(
            QStringLiteral(":\tSettings not loaded: ") + shown));
}

// The user types a name without ".json" where that file exists: the file
// dialog itself adds the suffix, so its question is about the file that
// would be replaced, and "No" leaves it alone.
void tst_FileMenus::savingAsksBeforeReplacingTheFinalName()
{
    // This case leaves the real file dialog in place, without answerFileDialogs(), because the
    // dialog's own question is what is tested.
    auto rig = connectedRig();
    QVERIFY(rig);
    const QString existing = dir->filePath(QStringLiteral("robot1.json"));
    writeFile(existing, "another robot's settings");

    answerer->enqueue([this](QWidget *widget) {
        auto *dialog = qobject_cast<QFileDialog *>(widget);
        QVERIFY(dialog);
        dialog->setDirectory(dir->path());
        // fileNameEdit is the name field inside Qt's own file dialog, so this works only while
        // that dialog is used and not the platform's native one.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("robot1"));
        // Queued, so this answer returns before accept() runs. Called directly, accept() would
        // open the replace question while this answer was still on the stack.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    // Answering No returns to the file dialog, which the next answer then cancels.
    answerer->clickButton(QMessageBox::No);
    answerer->enqueue([](QWidget *widget) { qobject_cast<QDialog *>(widget)->reject(); });
    menus(*rig)->saveSettingsAction()->trigger();

    // The file dialog, the question about robot1.json, and the file dialog again.
    QCOMPARE(answerer->seen().size(), 3);
    QVERIFY2(answerer->seen().at(1).text.contains(QStringLiteral("robot1.json already exists")),
             qPrintable(answerer->seen().at(1).text));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("another robot's settings"));
    // Nothing may have been written under the name as typed, without the suffix, either.
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("robot1"))));
}

void tst_FileMenus::consoleLogIsSaved()
{
    auto rig = connectedRig();
    QVERIFY(rig);
    const QString path = dir->filePath(QStringLiteral("console.txt"));
    answerFileDialogs(menus(*rig), path);

    menus(*rig)->saveConsoleLogAction()->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    // The console is read after the save, so the two match only if saving adds no line of its own
    // to it. The file has one newline more than the widget's text.
    QCOMPARE(saved, rig->probe.ui().ConsoleOut->toPlainText() + QLatin1Char('\n'));
    QVERIFY(saved.contains(QStringLiteral("ESC found on ") + rig->portName()));
}

void tst_FileMenus::quitAsksTheCloseQuestion()
{
    auto rig = connectedRig();
    QVERIFY(rig);
    // The edit is what makes closing ask; it has to come before Quit.
    rig->probe.ui().spinBox_Deadzone->setValue(33);
    answerer->clickButton(QMessageBox::Discard);

    menus(*rig)->quitAction()->trigger();
    QCOMPARE(answerer->seen().size(), 1);
    QCOMPARE(answerer->seen().at(0).title, QStringLiteral("Unsaved settings"));
    // Discard closes the window and drops the edit, so nothing is sent to the ESC.
    QVERIFY(!rig->window->isVisible());
    QCOMPARE(rig->esc.countOfType(3), 0);
}

void tst_FileMenus::aboutNamesVersionsAndLicence()
{
    // Neither shown nor connected, so About must work without an ESC.
    ConnectedWindow rig;
    answerer->clickButton(QMessageBox::Ok);
    menus(rig)->aboutAction()->trigger();
    QCOMPARE(answerer->seen().size(), 1);
    const QString text = answerer->seen().at(0).text;
    // The comma after the version is part of the match, so a longer version that merely begins the
    // same way does not pass. qVersion() gives the Qt version in use at run time, not the one
    // compiled against.
    QVERIFY2(text.contains(QStringLiteral("Version " COMPANION_VERSION ","))
                     && text.contains(QStringLiteral("Qt ") + QLatin1String(qVersion()))
                     && text.contains(QStringLiteral("GPL-3.0-or-later")),
             qPrintable(text));
}

// The cases use widgets, so this main creates a QApplication.
QTEST_MAIN(tst_FileMenus)
#include "tst_filemenus.moc"
