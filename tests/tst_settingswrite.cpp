// Writing the working copy with acknowledgement and retries, the command
// buttons, and the question on closing with unsaved settings.
#include "connectedwindow.h"
#include "modalanswerer.h"
#include "wireframe.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

class tst_SettingsWrite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void acknowledgedWriteSendsTwoPackets();
    void unacknowledgedWriteFailsAfterFiveAttempts();
    void commandAckIsNotAWriteAck();
    void saveDuringAWriteWaitsItsOwnTime();
    void commandButtons_data();
    void commandButtons();
    void resetDefaultsDiscardsEditsWithoutReload();
    void gyroTrackerReadingGoesToTheLog();
    void closeQuestion_data();
    void closeQuestion();

private:
    // A connected window with one edit made, Save enabled.
    std::unique_ptr<ConnectedWindow> editedRig();

    std::unique_ptr<ModalAnswerer> answerer;
};

void tst_SettingsWrite::init()
{
    answerer = std::make_unique<ModalAnswerer>();
}

void tst_SettingsWrite::cleanup()
{
    QCOMPARE(answerer->unanswered(), 0);
    QCOMPARE(answerer->pending(), 0);
    const QStringList clipped = answerer->clippedTextsSeen();
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    answerer.reset();
}

// The record a write must carry: the one received plus the edit, with its
// two set flags as the form stores a checked box (2).
static SettingsRecord editedRecord()
{
    SettingsRecord expected = EscDefaults::record();
    expected.setDeadzone(33);
    expected.setEnableMixing(2);
    expected.setEnableGyro(2);
    return expected;
}

std::unique_ptr<ConnectedWindow> tst_SettingsWrite::editedRig()
{
    auto rig = std::make_unique<ConnectedWindow>();
    rig->window->show();
    if (!rig->connect())
        return nullptr;
    QTest::qWait(150); // the worker's post-load lock-out of Save
    rig->probe.ui().spinBox_Deadzone->setValue(33);
    rig->esc.clearLog();
    return rig;
}

void tst_SettingsWrite::acknowledgedWriteSendsTwoPackets()
{
    auto rig = editedRig();
    QVERIFY(rig);
    QVERIFY(rig->probe.ui().pushButton_saveSettings->isEnabled());

    rig->probe.ui().pushButton_saveSettings->click(); // returns after the first 250 ms wait
    QVERIFY(!rig->probe.ui().pushButton_saveSettings->isEnabled());
    QTRY_COMPARE(rig->esc.countOfType(3), 2);

    QCOMPARE(rig->esc.lastSettingsWritten().value(), editedRecord());
    QTest::qWait(300); // no further attempt follows an acknowledged one
    QCOMPARE(rig->esc.countOfType(3), 2);
}

void tst_SettingsWrite::unacknowledgedWriteFailsAfterFiveAttempts()
{
    auto rig = editedRig();
    QVERIFY(rig);
    rig->esc.setAcknowledgeWrites(false);
    answerer->clickButton(QMessageBox::Ok);

    rig->probe.ui().pushButton_saveSettings->click();
    QCOMPARE(answerer->seen().size(), 1);
    const auto box = answerer->seen().first();
    QCOMPARE(box.title, QStringLiteral("Setup Wizard"));
    QCOMPARE(box.text, QStringLiteral("ERROR settings write failed..."));
    QCOMPARE(box.icon, QMessageBox::Question);
    QVERIFY(box.hasParent);
    QCOMPARE(rig->esc.countOfType(3), 6);
    QVERIFY(rig->probe.ui().pushButton_saveSettings->isEnabled());

    // Every attempt carries the same record: the last one received plus the edit.
    const SettingsRecord expected = editedRecord();
    for (const QByteArray &payload : payloadsOfType(rig->esc, 3))
        QCOMPARE(payload, QByteArray(reinterpret_cast<const char *>(expected.data()), 94));
}

void tst_SettingsWrite::commandAckIsNotAWriteAck()
{
    auto rig = editedRig();
    QVERIFY(rig);
    rig->esc.setAcknowledgeWrites(false);
    answerer->clickButton(QMessageBox::Ok);
    QTimer::singleShot(100, rig->window.get(),
                       [&] { rig->esc.sendRaw(WireFrame::build(0, QByteArray::fromHex("0500"))); });
    QCOMPARE(rig->probe.writeSettings(), -1);
    QCOMPARE(answerer->seen().size(), 1);
}

void tst_SettingsWrite::saveDuringAWriteWaitsItsOwnTime()
{
    auto rig = editedRig();
    QVERIFY(rig);
    rig->esc.setAnswerDelay(150);
    // The second Save arrives while the first write waits for its ack. Each
    // must wait for its own ack, not return at once and report a failure.
    QTimer::singleShot(50, rig->window.get(),
                       [&] { rig->probe.ui().pushButton_saveSettings->click(); });
    rig->probe.ui().pushButton_saveSettings->click();
    QCOMPARE(answerer->seen().size(), 0);
    QTRY_COMPARE(rig->esc.countOfType(3), 4);
}

void tst_SettingsWrite::commandButtons_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("code");
    QTest::newRow("Reset Defaults") << "on_pushButton_resetDefaults_clicked" << 0;
    QTest::newRow("Set PID defaults") << "on_pushButton_gyroDefaults_clicked" << 1;
    QTest::newRow("Calibrate IMU") << "on_pushButton_caliubrateIMU_clicked" << 2;
    QTest::newRow("Autoset IMU axis") << "on_pushButton_autoSetIMUAxis_clicked" << 3;
    QTest::newRow("gyro tracker reset") << "on_pushButton_gyroTrackerReset_clicked" << 4;
    QTest::newRow("gyro tracker read") << "on_pushButton_gyroTracker_read_clicked" << 5;
}

void tst_SettingsWrite::commandButtons()
{
    QFETCH(QString, slot);
    QFETCH(int, code);
    ConnectedWindow rig;
    QVERIFY(rig.connect());
    rig.esc.clearLog();

    // The first four are buttons of the form; the last two have none and are
    // reached only as slots.
    auto *button = rig.window->findChild<QPushButton *>(slot.mid(3).chopped(8));
    if (code <= 3) {
        QVERIFY(button);
        button->click();
    } else {
        QVERIFY(!button);
        QVERIFY(QMetaObject::invokeMethod(rig.window.get(), slot.toLatin1().constData()));
    }
    QTRY_COMPARE(rig.esc.countOfType(5), 1);
    QCOMPARE(payloadsOfType(rig.esc, 5).first(), QByteArray(1, char(code)));
}

void tst_SettingsWrite::resetDefaultsDiscardsEditsWithoutReload()
{
    auto rig = editedRig();
    QVERIFY(rig);
    rig->probe.ui().pushButton_resetDefaults->click();
    QVERIFY(!rig->probe.ui().pushButton_saveSettings->isEnabled());
    QCOMPARE(rig->probe.ui().spinBox_Deadzone->value(), 33);
    QTRY_VERIFY(rig->consoleLines().last().endsWith(":\tESC settings write OK..."));
}

void tst_SettingsWrite::gyroTrackerReadingGoesToTheLog()
{
    ConnectedWindow rig;
    QVERIFY(rig.connect());
    rig.esc.setGyroReading(-5);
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
    QTest::newRow("nothing unsaved asks nothing") << false << 0 << 0;
    QTest::newRow("Save writes, then closes") << true << int(QMessageBox::Save) << 2;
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
        rig->probe.ui().pushButton_saveSettings->setEnabled(false);
    if (answer)
        answerer->clickButton(QMessageBox::StandardButton(answer));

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

QTEST_MAIN(tst_SettingsWrite)
#include "tst_settingswrite.moc"
