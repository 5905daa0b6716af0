// Keyboard drive: arrow keys held in the window become drive packets on the
// wire every sixth worker pass, and one closing stop packet follows.
#include "connectedwindow.h"
#include "modalanswerer.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTest>

namespace {
using Drive = QPair<float, float>;

QList<Drive> drivePackets(const EmulatedEsc &esc)
{
    QList<Drive> packets;
    for (const QByteArray &payload : payloadsOfType(esc, 6))
        packets.append(driveValuesOf(payload));
    return packets;
}

// Enough worker passes for several drive steps to have run.
void letDriveStepsRun()
{
    QTest::qWait(250);
}
} // namespace

class tst_KeyboardDrive : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void heldKeyDrivesThenOneStopPacket();
    void keyCombinations_data();
    void keyCombinations();
    void speedIsReadAtPressOnly();
    void clearedBoxSendsNothing();
    void endingDrivingSendsOneStop_data();
    void endingDrivingSendsOneStop();
    void otherKeysDriveNothing();
    void losingTheKeyboardStops_data();
    void losingTheKeyboardStops();
    void arrowsDriveWhateverHasFocus();
    void stopKeysEndDriving_data();
    void stopKeysEndDriving();
    void bannerShowsDriving();

private:
    std::unique_ptr<ConnectedWindow> rig;
};

void tst_KeyboardDrive::init()
{
    rig = std::make_unique<ConnectedWindow>();
    rig->window->show();
    rig->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig->window.get()));
    QVERIFY(rig->connect());
    rig->probe.ui().checkBox_EnableKeyboardControls->setChecked(true);
    rig->window->setFocus();
    rig->esc.clearLog();
}

void tst_KeyboardDrive::cleanup()
{
    rig.reset();
}

void tst_KeyboardDrive::heldKeyDrivesThenOneStopPacket()
{
    QElapsedTimer held;
    held.start();
    QTest::keyPress(rig->window.get(), Qt::Key_Up);
    QTRY_VERIFY(drivePackets(rig->esc).size() >= 3);
    const qint64 heldMs = held.elapsed();
    QTest::keyRelease(rig->window.get(), Qt::Key_Up);
    QTRY_COMPARE(drivePackets(rig->esc).last(), Drive(0.0f, 0.0f));
    letDriveStepsRun();

    const QList<Drive> packets = drivePackets(rig->esc);
    QCOMPARE(packets.last(), Drive(0.0f, 0.0f));
    QCOMPARE(packets.count(Drive(0.0f, 0.0f)), 1);
    QCOMPARE(packets.count(Drive(50.0f, 0.0f)), packets.size() - 1);

    // At most one packet per six 10 ms passes while the key was held (one
    // more may be on its way at the release). Packets that the busy GUI
    // thread sends late can only lower the count, never raise it; sending on
    // every pass, or every second, exceeds it.
    const qsizetype moving = packets.size() - 1;
    QVERIFY2(moving <= heldMs / 60 + 2,
             qPrintable(QStringLiteral("%1 packets in %2 ms").arg(moving).arg(heldMs)));
}

void tst_KeyboardDrive::keyCombinations_data()
{
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<float>("forwardBackward");
    QTest::addColumn<float>("leftRight");
    QTest::newRow("Up and Right") << QList<int> { Qt::Key_Up, Qt::Key_Right } << 50.0f << 50.0f;
    QTest::newRow("Down and Left") << QList<int> { Qt::Key_Down, Qt::Key_Left } << -50.0f << -50.0f;
    QTest::newRow("Down while Up held") << QList<int> { Qt::Key_Up, Qt::Key_Down } << -50.0f << 0.0f;
}

void tst_KeyboardDrive::keyCombinations()
{
    QFETCH(QList<int>, pressed);
    QFETCH(float, forwardBackward);
    QFETCH(float, leftRight);
    for (int key : pressed)
        QTest::keyPress(rig->window.get(), Qt::Key(key));
    QTRY_VERIFY(drivePackets(rig->esc).contains(Drive(forwardBackward, leftRight)));
    rig->esc.clearLog();
    letDriveStepsRun();
    for (const Drive &packet : drivePackets(rig->esc))
        QCOMPARE(packet, Drive(forwardBackward, leftRight));
}

void tst_KeyboardDrive::speedIsReadAtPressOnly()
{
    QTest::keyPress(rig->window.get(), Qt::Key_Up);
    QTRY_VERIFY(!drivePackets(rig->esc).isEmpty());
    rig->probe.ui().spinBox_keyboardSpeed->setValue(80);
    rig->window->setFocus();
    rig->esc.clearLog();
    letDriveStepsRun();
    QVERIFY(drivePackets(rig->esc).contains(Drive(50.0f, 0.0f)));
    QVERIFY(!drivePackets(rig->esc).contains(Drive(80.0f, 0.0f)));

    QTest::keyPress(rig->window.get(), Qt::Key_Up); // an auto-repeat counts as a press
    QTRY_VERIFY(drivePackets(rig->esc).contains(Drive(80.0f, 0.0f)));
}

void tst_KeyboardDrive::clearedBoxSendsNothing()
{
    rig->probe.ui().checkBox_EnableKeyboardControls->setChecked(false);
    rig->window->setFocus();
    QTest::keyPress(rig->window.get(), Qt::Key_Up);
    letDriveStepsRun();
    QCOMPARE(rig->esc.countOfType(6), 0);
    QCOMPARE(rig->probe.driveValue(0), 50.0f);
}

void tst_KeyboardDrive::endingDrivingSendsOneStop_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("window closed") << "close";
    QTest::newRow("keyboard control cleared") << "clear";
    QTest::newRow("connected again") << "connect";
}

// A key still held when driving ends for another reason than its release:
// one stop goes out at once, and nothing moves the robot afterwards.
void tst_KeyboardDrive::endingDrivingSendsOneStop()
{
    QFETCH(QString, how);
    ModalAnswerer answerer;
    if (how == "close") {
        QTest::qWait(150); // the worker's post-load lock-out of Save
        rig->probe.ui().spinBox_Deadzone->setValue(33); // unsaved: the close asks first
        answerer.clickButton(QMessageBox::Discard);
    }
    QTest::keyPress(rig->window.get(), Qt::Key_Up);
    QTest::keyPress(rig->window.get(), Qt::Key_Left);
    QTRY_VERIFY(drivePackets(rig->esc).contains(Drive(50.0f, -50.0f)));

    if (how == "close") {
        QVERIFY(rig->window->close());
    } else if (how == "clear") {
        rig->probe.ui().checkBox_EnableKeyboardControls->setChecked(false);
        rig->window->setFocus();
    } else {
        // Checking the box may have left Save enabled: connecting then asks.
        if (rig->probe.ui().pushButton_saveSettings->isEnabled())
            answerer.clickButton(QMessageBox::Discard);
        QVERIFY(rig->connect());
    }
    QTRY_COMPARE(drivePackets(rig->esc).last(), Drive(0.0f, 0.0f));
    letDriveStepsRun();
    if (how == "close")
        rig->window.reset(); // the port closes; nothing more may come before it
    QTRY_COMPARE(answerer.pending(), 0);
    QCOMPARE(answerer.unanswered(), 0);

    const QList<Drive> packets = drivePackets(rig->esc);
    const qsizetype lastMoving = packets.lastIndexOf(Drive(50.0f, -50.0f));
    QCOMPARE(packets.mid(lastMoving + 1), QList<Drive> { Drive(0.0f, 0.0f) });
}

void tst_KeyboardDrive::otherKeysDriveNothing()
{
    QTest::keyPress(rig->window.get(), Qt::Key_W);
    QTest::keyPress(rig->window.get(), Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyRelease(rig->window.get(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(rig->probe.driveValue(0), 50.0f); // the arrow counts, with or without modifiers
    QCOMPARE(rig->probe.driveValue(1), 0.0f);
}

void tst_KeyboardDrive::losingTheKeyboardStops_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("another window activated") << "window";
    QTest::newRow("a control takes the focus") << "control";
    QTest::newRow("a menu opens") << "menu";
}

void tst_KeyboardDrive::losingTheKeyboardStops()
{
    QFETCH(QString, how);
    QTest::keyPress(rig->window.get(), Qt::Key_Up);
    QTest::keyPress(rig->window.get(), Qt::Key_Right);
    QTRY_VERIFY(drivePackets(rig->esc).contains(Drive(50.0f, 50.0f)));

    // The release of a key held while the window loses the keyboard never
    // reaches it; the robot must not drive on.
    QWidget other;
    QMenu *menu = rig->window->menuBar()->actions().constFirst()->menu();
    if (how == "window") {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else if (how == "menu") {
        menu->popup(rig->window->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    } else {
        rig->probe.ui().spinBox_Deadzone->setFocus();
    }
    QTRY_COMPARE(drivePackets(rig->esc).last(), Drive(0.0f, 0.0f));
    menu->close();
    rig->esc.clearLog();
    letDriveStepsRun();
    QCOMPARE(rig->esc.countOfType(6), 0);
}

// With keyboard control on, an arrow in a spin box drives and leaves the
// value alone; digits still type. Cleared, the arrows are the field's again.
void tst_KeyboardDrive::arrowsDriveWhateverHasFocus()
{
    QDoubleSpinBox *pidk = rig->probe.ui().spinBox_PIDK;
    const double before = pidk->value();
    pidk->setFocus();
    QTest::keyPress(pidk, Qt::Key_Up);
    QTRY_VERIFY(drivePackets(rig->esc).contains(Drive(50.0f, 0.0f)));
    QTest::keyRelease(pidk, Qt::Key_Up);
    QTRY_COMPARE(drivePackets(rig->esc).last(), Drive(0.0f, 0.0f));
    QCOMPARE(pidk->value(), before);
    QVERIFY(!rig->probe.ui().pushButton_saveSettings->isEnabled());

    QSpinBox *deadzone = rig->probe.ui().spinBox_Deadzone;
    deadzone->setFocus();
    deadzone->selectAll();
    QTest::keyClicks(deadzone, QStringLiteral("42"));
    QCOMPARE(deadzone->value(), 42);

    rig->probe.ui().checkBox_EnableKeyboardControls->setChecked(false);
    rig->esc.clearLog();
    QTest::keyClick(deadzone, Qt::Key_Up);
    QCOMPARE(deadzone->value(), 43);
    letDriveStepsRun();
    QVERIFY(drivePackets(rig->esc).isEmpty());
}

void tst_KeyboardDrive::stopKeysEndDriving_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// Space or Escape: one stop packet at once, keyboard control off, and the
// arrows drive again only once the box is ticked again.
void tst_KeyboardDrive::stopKeysEndDriving()
{
    QFETCH(int, key);
    QWidget *focus = rig->probe.ui().spinBox_TempEstGain;
    focus->setFocus();
    QTest::keyPress(focus, Qt::Key_Left);
    QTRY_VERIFY(drivePackets(rig->esc).contains(Drive(0.0f, -50.0f)));
    QTest::keyClick(focus, Qt::Key(key));
    QTRY_COMPARE(drivePackets(rig->esc).last(), Drive(0.0f, 0.0f));
    QVERIFY(!rig->probe.ui().checkBox_EnableKeyboardControls->isChecked());

    letDriveStepsRun();
    const QList<Drive> packets = drivePackets(rig->esc);
    QCOMPARE(packets.last(), Drive(0.0f, 0.0f));
    QCOMPARE(packets.count(Drive(0.0f, 0.0f)), 1);
    rig->esc.clearLog();
    QTest::keyPress(rig->window.get(), Qt::Key_Up); // the key is still held
    letDriveStepsRun();
    QVERIFY(drivePackets(rig->esc).isEmpty());

    rig->probe.ui().checkBox_EnableKeyboardControls->setChecked(true);
    rig->window->setFocus();
    QTest::keyPress(rig->window.get(), Qt::Key_Up);
    QTRY_VERIFY(drivePackets(rig->esc).contains(Drive(50.0f, 0.0f)));
}

void tst_KeyboardDrive::bannerShowsDriving()
{
    auto *banner = rig->window->findChild<QLabel *>(QStringLiteral("label_driveBanner"));
    QVERIFY(banner);
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->text(), QStringLiteral("Keyboard driving: arrows drive, Space stops"));
    QTest::keyPress(rig->window.get(), Qt::Key_Up);
    QTest::keyPress(rig->window.get(), Qt::Key_Right);
    QCOMPARE(banner->text(),
             QStringLiteral("Keyboard driving: forward and right at 50 %, Space stops"));
    QTest::keyRelease(rig->window.get(), Qt::Key_Up);
    QTest::keyRelease(rig->window.get(), Qt::Key_Right);
    QCOMPARE(banner->text(), QStringLiteral("Keyboard driving: arrows drive, Space stops"));
    rig->probe.ui().checkBox_EnableKeyboardControls->setChecked(false);
    QVERIFY(!banner->isVisible());
}

QTEST_MAIN(tst_KeyboardDrive)
#include "tst_keyboarddrive.moc"
