// The connection worker and the console: what the ESC says reaches the window
// in order, a connection attempt ends as found or as nothing found, and a
// vanished device leaves the tool running and ready for the next attempt.
#include "connectedwindow.h"
#include "modalanswerer.h"
#include "recordbytes.h"
#include "wireframe.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>

#include <sys/resource.h>

namespace {
double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
            + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool hasLineEndingWith(const QStringList &lines, const QString &end)
{
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&](const QString &line) { return line.endsWith(end); });
}

QByteArray settingsFrame(const SettingsRecord &record)
{
    return WireFrame::build(2, recordBytes(record));
}
} // namespace

class tst_Worker : public QObject
{
    Q_OBJECT

private slots:
    void firstConsoleLine();
    void lateAnswerConnectsAndLocksSave();
    void silentEscEndsAsNothingFound();
    void escTooSlowForTheSearchIsNamed();
    void incompatibleFirmwareIsShownAsPlainText();
    void recordOutsideAnAttemptRefreshesForm();
    void pictureFollowsTheAuxOutputOfEachRecord();
    void acknowledgedWriteDisablesSave_data();
    void acknowledgedWriteDisablesSave();
    void consoleKeepsOrderAndNumbering();
    void vanishedDeviceClosesPortAndNextAttemptWorks();
    void closingDuringAnAttemptEndsTheWorker();
};

void tst_Worker::firstConsoleLine()
{
    ConnectedWindow rig;
    QTRY_VERIFY(!rig.consoleLines().isEmpty());
    static const QRegularExpression format(
            QStringLiteral("^0: \\[\\d\\d:\\d\\d:\\d\\d\\] :\\tDevice manager start\\.\\.\\.$"));
    QVERIFY2(format.match(rig.consoleLines().first()).hasMatch(),
             qPrintable(rig.consoleLines().first()));
}

void tst_Worker::lateAnswerConnectsAndLocksSave()
{
    SettingsRecord record = EscDefaults::record();
    record.setDeadzone(42);
    ConnectedWindow rig(record);
    rig.window->show();
    rig.esc.setAnswerDelay(300);

    rig.probe.ui().pushButton_manualConnect->click();
    QCOMPARE(rig.probe.ui().label_serialPortStatus->text(), "Testing " + rig.portName());
    QTRY_COMPARE(rig.probe.ui().label_serialPortStatus->text(), "Connected to " + rig.portName());
    QTRY_VERIFY(hasLineEndingWith(rig.consoleLines(), ":\tSearching for device on " + rig.portName()));
    QTRY_VERIFY(rig.consoleLines().last().endsWith(":\tESC found on " + rig.portName()));
    QTRY_COMPARE(rig.probe.ui().spinBox_Deadzone->value(), 42);
    QVERIFY(rig.probe.ui().deviceProperties->isVisible());
    QVERIFY(rig.probe.ui().widget_toolbarControls->isVisible());
    QVERIFY(!rig.probe.ui().pushButton_saveSettings->isEnabled());
    // Showing the record changes nothing in it: the working copy is the
    // record as received, flags included.
    QCOMPARE(rig.probe.workingSettings(), record);
    QCOMPARE(rig.probe.escRecord(), record);

    // The loaded values fire their handlers; Save follows the records, not
    // them. Time has to pass to show it stays so.
    QTest::qWait(150);
    QVERIFY(!rig.probe.ui().pushButton_saveSettings->isEnabled());
    QCOMPARE(rig.probe.connectTicks(), 0);
}

void tst_Worker::silentEscEndsAsNothingFound()
{
    ConnectedWindow rig;
    rig.window->show();
    rig.esc.setSilent(true);

    rig.probe.ui().pushButton_manualConnect->click();
    QVERIFY(rig.window->device().isPortOpen());
    QTRY_COMPARE_WITH_TIMEOUT(rig.probe.ui().label_serialPortStatus->text(),
                              "Failed to connect to " + rig.portName(), 5000);
    QTRY_VERIFY(rig.consoleLines().last().endsWith(":\tNothing found on " + rig.portName()));
    QTRY_VERIFY(!rig.window->device().isPortOpen());
    QVERIFY(!rig.probe.ui().deviceProperties->isVisible());
    QVERIFY(!rig.probe.ui().widget_toolbarControls->isVisible());
    QVERIFY(!rig.probe.ui().pushButton_saveSettings->isEnabled());
}

// An ESC answering after the attempt gave up: the console says it answered
// too late, its record is not taken, and nothing is sent to it meanwhile.
void tst_Worker::escTooSlowForTheSearchIsNamed()
{
    ConnectedWindow rig;
    rig.window->show();
    rig.esc.setAnswerDelay(2500);

    rig.probe.ui().pushButton_manualConnect->click();
    QTRY_COMPARE_WITH_TIMEOUT(rig.probe.ui().label_serialPortStatus->text(),
                              "Failed to connect to " + rig.portName(), 5000);
    QVERIFY(!rig.window->device().isPortOpen()); // only listening
    const int framesAtGivingUp = rig.esc.frameCount();
    static const QRegularExpression late(QStringLiteral(
            ":\\t%1 answered too late: the ESC's settings came \\d+\\.\\d s after the search "
            "had given up on it, and were not taken\\.$")
                                                 .arg(QRegularExpression::escape(rig.portName())));
    QTRY_VERIFY_WITH_TIMEOUT(late.match(rig.consoleLines().last()).hasMatch(), 5000);
    QVERIFY(hasLineEndingWith(rig.consoleLines(), ":\tNothing found on " + rig.portName()));
    QVERIFY(!rig.probe.ui().deviceProperties->isVisible());
    QCOMPARE(rig.probe.ui().label_serialPortStatus->text(), "Failed to connect to " + rig.portName());
    QCOMPARE(rig.esc.frameCount(), framesAtGivingUp);
}

void tst_Worker::incompatibleFirmwareIsShownAsPlainText()
{
    ConnectedWindow rig;
    const QString version = QStringLiteral("<b>1.4</b>&amp;");
    rig.esc.setIncompatibleFirmware(true, version);

    rig.probe.ui().pushButton_manualConnect->click();
    const QString expected = "Possibly found an ESC, but it looks like its firmware (Version: "
            + version + ") is incompatible with this version of the companion tool software.";
    QTRY_VERIFY(rig.probe.ui().ConsoleOut->toPlainText().contains(expected));
    QVERIFY(!rig.window->device().newSettings.load());
    // One story: the status names the firmware, and no "Nothing found"
    // follows for the port that answered.
    QTRY_COMPARE(rig.probe.ui().label_serialPortStatus->text(),
                 "ESC on " + rig.portName() + " has incompatible firmware (version " + version
                         + ")");
    QTRY_VERIFY(!rig.window->device().isPortOpen());
    QTest::qWait(1200); // past the attempt's countdown
    QVERIFY(!rig.probe.ui().ConsoleOut->toPlainText().contains("Nothing found"));
    QCOMPARE(rig.probe.ui().label_serialPortStatus->text(),
             "ESC on " + rig.portName() + " has incompatible firmware (version " + version + ")");
}

void tst_Worker::recordOutsideAnAttemptRefreshesForm()
{
    ConnectedWindow rig;
    rig.window->show();
    QVERIFY(rig.connect());
    const QString status = rig.probe.ui().label_serialPortStatus->text();
    QTRY_VERIFY(rig.consoleLines().last().contains("ESC found on"));
    const int lines = rig.consoleLines().size();

    SettingsRecord changed = EscDefaults::record();
    changed.setDeadzone(77);
    rig.esc.sendRaw(settingsFrame(changed));
    QTRY_COMPARE(rig.probe.ui().spinBox_Deadzone->value(), 77);
    QTRY_VERIFY(!rig.probe.ui().pushButton_saveSettings->isEnabled());
    QCOMPARE(rig.probe.workingSettings(), changed);
    QCOMPARE(rig.probe.ui().label_serialPortStatus->text(), status);
    QTRY_COMPARE(rig.consoleLines().size(), lines + 1);
    QVERIFY2(rig.consoleLines().last().endsWith(
                     ":\tThe ESC changed Deadzone; the form shows its new values."),
             qPrintable(rig.consoleLines().last()));
    QTest::qWait(100); // nothing more may arrive on the console
    QCOMPARE(rig.consoleLines().size(), lines + 1);
}

// Records in the same SBUS mode that switch the aux output on and off: the
// panel's picture follows each one.
void tst_Worker::pictureFollowsTheAuxOutputOfEachRecord()
{
    SettingsRecord record = EscDefaults::record();
    record.setReceiverMode(2);
    record.setAuxOutControlSource(16); // "Disable"
    ConnectedWindow rig(record);
    rig.window->show();
    QVERIFY(rig.connect());
    const auto picture = [&rig] { return rig.probe.ui().deviceProperties->styleSheet(); };
    QVERIFY(picture().contains("layout_SBUSMode.png"));

    record.setAuxOutControlSource(3);
    rig.esc.sendRaw(settingsFrame(record));
    QTRY_COMPARE(rig.probe.ui().comboBox_AuxOutControlSource->currentIndex(), 3);
    QTRY_VERIFY(picture().contains("layout_SBUS_AUX.png"));

    record.setAuxOutControlSource(16);
    rig.esc.sendRaw(settingsFrame(record));
    QTRY_VERIFY(picture().contains("layout_SBUSMode.png"));
}

void tst_Worker::acknowledgedWriteDisablesSave_data()
{
    QTest::addColumn<bool>("writeFirst");
    QTest::addColumn<bool>("editAfterWrite");
    QTest::addColumn<bool>("saved");
    QTest::newRow("late ack of the record as it is") << true << false << true;
    QTest::newRow("edited after the write") << true << true << false;
    QTest::newRow("an ack of nothing sent") << false << false << false;
}

// An ack that arrives after the write gave up: the edit counts as saved only
// when the working copy is still what was sent.
void tst_Worker::acknowledgedWriteDisablesSave()
{
    QFETCH(bool, writeFirst);
    QFETCH(bool, editAfterWrite);
    QFETCH(bool, saved);
    ConnectedWindow rig;
    rig.window->show();
    QVERIFY(rig.connect());
    QTRY_VERIFY(rig.consoleLines().last().contains("ESC found on"));
    QTest::qWait(150); // let the post-load lock-out run out
    rig.probe.ui().spinBox_Deadzone->setValue(12);
    QVERIFY(rig.probe.ui().pushButton_saveSettings->isEnabled());
    if (writeFirst) {
        ModalAnswerer answerer;
        answerer.clickButton(QMessageBox::Ok);
        rig.esc.setAcknowledgeWrites(false);
        QCOMPARE(rig.probe.writeSettings(), -1);
        QCOMPARE(answerer.unanswered(), 0);
    }
    if (editAfterWrite)
        rig.probe.ui().spinBox_Deadzone->setValue(13);

    rig.esc.sendRaw(WireFrame::build(0, QByteArray::fromHex("03")));
    QTRY_VERIFY(rig.consoleLines().last().endsWith(":\tESC settings write OK..."));
    if (saved) {
        QTRY_VERIFY(!rig.probe.ui().pushButton_saveSettings->isEnabled());
    } else {
        QTest::qWait(100); // a few worker passes
        QVERIFY(rig.probe.ui().pushButton_saveSettings->isEnabled());
    }
}

void tst_Worker::consoleKeepsOrderAndNumbering()
{
    ConnectedWindow rig;
    QTRY_COMPARE(rig.consoleLines().size(), 1);
    for (int i = 0; i < 300; ++i)
        rig.window->device().appendMessage(QStringLiteral("message %1").arg(i));
    QTRY_COMPARE(rig.consoleLines().size(), 301);
    const QStringList lines = rig.consoleLines();
    for (int i = 1; i <= 300; ++i) {
        QVERIFY2(lines.at(i).startsWith(QString::number(i) + ": ["), qPrintable(lines.at(i)));
        QVERIFY2(lines.at(i).endsWith(":\tmessage " + QString::number(i - 1)), qPrintable(lines.at(i)));
    }
}

void tst_Worker::vanishedDeviceClosesPortAndNextAttemptWorks()
{
    ConnectedWindow rig;
    rig.window->show();
    QVERIFY(rig.connect());

    rig.esc.closeSide();
    QTRY_VERIFY(!rig.window->device().isPortOpen());

    // A port left open on a vanished device reports errors as fast as it can
    // and burns a core; closed, the tool idles (one worker pass per 10 ms).
    const double before = processCpuSeconds();
    QTest::qWait(1000);
    const double used = processCpuSeconds() - before;
    QVERIFY2(used < 0.5, qPrintable(QStringLiteral("%1 s of CPU in 1 s").arg(used)));

    EscStation replacement;
    rig.probe.showPorts({ replacement.portInfo() });
    rig.probe.ui().pushButton_manualConnect->click();
    QTRY_COMPARE(rig.probe.ui().label_serialPortStatus->text(),
                 "Connected to " + replacement.portInfo().portName());
}

void tst_Worker::closingDuringAnAttemptEndsTheWorker()
{
    ConnectedWindow rig;
    rig.esc.setSilent(true);
    rig.probe.ui().pushButton_manualConnect->click();
    QVERIFY(rig.probe.connectTicks() > 0);
    rig.window.reset(); // must not hang: the worker stops within a pass
    QVERIFY(rig.window == nullptr);
}

QTEST_MAIN(tst_Worker)
#include "tst_worker.moc"
