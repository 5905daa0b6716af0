// A USB adapter pulled out and plugged in again: the window says the ESC is
// gone, stops the robot, keeps the form, and connects again by itself to the
// same adapter only, keeping edits not yet written.
#include "escdefaults.h"
#include "escstation.h"
#include "fakeusbports.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "modalanswerer.h"
#include "packetframe.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTextEdit>

#include <memory>
#include <vector>

namespace {

// One fake adapter with an ESC behind it.
struct Adapter : EscStation
{
    using EscStation::EscStation;
    int number = -1; // ttyUSB<number>
};

UsbIdentity identity(const QString &serial)
{
    UsbIdentity id;
    id.serialNumber = serial;
    return id;
}

// A CP2102 adapter: another maker's ids than the default FTDI one.
UsbIdentity cp2102(const QString &serial)
{
    UsbIdentity id;
    id.vendorId = 0x10c4;
    id.productId = 0xea60;
    id.manufacturer = QStringLiteral("Silicon Labs");
    id.product = QStringLiteral("CP2102 USB to UART Bridge Controller");
    id.serialNumber = serial;
    id.driver = QStringLiteral("cp210x");
    return id;
}

SettingsRecord recordWithDeadzone(int deadzone)
{
    SettingsRecord record = EscDefaults::record();
    record.setDeadzone(std::uint16_t(deadzone));
    return record;
}

} // namespace

// The data tables carry UsbIdentity columns, which need the type known to QVariant. The macro
// specialises a Qt template and so must stand outside any namespace.
Q_DECLARE_METATYPE(UsbIdentity)

class tst_Reconnect : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it constructs the application object, so the switch to fake
    // ports is made before a test or the window can list a port.
    static void initMain() { FakeUsbPorts::enterForTestMain(); }

private slots:
    void init();
    void cleanup();
    void unplugSaysSoAndKeepsTheForm();
    void sameAdapterReconnects_data();
    void sameAdapterReconnects();
    void drivingAtUnplugStopsFirstOnReplug();
    void otherAdapterIsNeverTaken_data();
    void otherAdapterIsNeverTaken();
    void portLostWhileOnlyTriedIsNotTheEsc();
    void adapterLostAgainDuringItsRetryIsStillWatched();
    void portsAreListedOnlyWhileDisconnected();

private:
    Adapter &plug(const SettingsRecord &record, const QString &serial);
    Adapter &plug(const SettingsRecord &record, const UsbIdentity &id);
    void unplug(Adapter &adapter);
    // Opens the window and connects it to ttyUSB0 as the user would.
    void connectWindow();
    bool hasLine(const QString &text) const;
    Ui::MainWindow &ui() { return probe->ui(); }
    QString status() { return ui().label_serialPortStatus->text(); }

    std::unique_ptr<FakeUsbPorts> ports;
    // Held by pointer: the references plug() returns stay valid when a later plug() makes the
    // vector grow. Unplugged adapters stay here too, until cleanup().
    std::vector<std::unique_ptr<Adapter>> adapters;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MainWindowProbe> probe;
    std::unique_ptr<ModalAnswerer> answerer;
};

// Runs before each test and each data row. No port may be listed yet, since the tests count on the
// first plug() becoming ttyUSB0.
void tst_Reconnect::init()
{
    QVERIFY(QSerialPortInfo::availablePorts().isEmpty());
    ports = std::make_unique<FakeUsbPorts>();
    answerer = std::make_unique<ModalAnswerer>();
}

void tst_Reconnect::cleanup()
{
    QCOMPARE(answerer->unanswered(), 0);
    QCOMPARE(answerer->pending(), 0);
    answerer.reset();
    // probe refers to the window and goes first; the window goes before the ports and adapters, so
    // it shuts down while the devices it may still have open exist.
    probe.reset();
    window.reset();
    ports.reset();
    adapters.clear();
}

Adapter &tst_Reconnect::plug(const SettingsRecord &record, const QString &serial)
{
    return plug(record, identity(serial));
}

// Returns a reference into the adapters list. A freed number is handed out again: after ttyUSB0 is
// removed the next adapter becomes ttyUSB0, which the replug tests depend on.
Adapter &tst_Reconnect::plug(const SettingsRecord &record, const UsbIdentity &id)
{
    adapters.push_back(std::make_unique<Adapter>(record));
    Adapter &adapter = *adapters.back();
    const QString device = ports->addPort(adapter.portPath(), id);
    // "/dev/ttyUSB" is 11 characters long, so "/dev/ttyUSB1" leaves "1" and number becomes 1.
    adapter.number = device.mid(int(qstrlen("/dev/ttyUSB"))).toInt();
    return adapter;
}

// As a pulled cable: the device hangs up and leaves the port list.
void tst_Reconnect::unplug(Adapter &adapter)
{
    adapter.esc.closeSide();
    ports->removePort(adapter.number);
}

// An adapter whose ESC answers must already be plugged in as ttyUSB0, or the wait for the status
// below times out.
void tst_Reconnect::connectWindow()
{
    window = std::make_unique<MainWindow>();
    probe = std::make_unique<MainWindowProbe>(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    ui().button_refresh->click();
    ui().pushButton_manualConnect->click();
    QTRY_COMPARE(status(), QStringLiteral("Connected to ttyUSB0"));
    QTest::qWait(150); // the worker's post-load lock-out of Save
}

// Compares the end of each console line. The texts passed in begin with ":\t", so whatever a line
// carries before that is ignored, while the wording after it has to match to the last character.
bool tst_Reconnect::hasLine(const QString &text) const
{
    const QStringList lines = probe->ui().ConsoleOut->toPlainText().split(QLatin1Char('\n'));
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&text](const QString &line) { return line.endsWith(text); });
}

// The edit to 33 is made before the unplug, so the later checks tell a kept form from one that was
// reset or reloaded.
void tst_Reconnect::unplugSaysSoAndKeepsTheForm()
{
    Adapter &adapter = plug(EscDefaults::record(), QStringLiteral("A1"));
    connectWindow();
    ui().spinBox_Deadzone->setValue(33);

    unplug(adapter);
    QTRY_COMPARE(status(), QStringLiteral("Disconnected from ttyUSB0"));
    QVERIFY(hasLine(QStringLiteral(":\tLost the ESC on ttyUSB0: the adapter was unplugged, or its "
                                   "power failed. The tool connects again when it comes back.")));
    QVERIFY(ui().deviceProperties->isVisible());
    QCOMPARE(ui().spinBox_Deadzone->value(), 33);
    QCOMPARE(probe->workingSettings().Deadzone(), std::uint16_t(33));
    QVERIFY(ui().pushButton_saveSettings->isEnabled());

    // Save says at once that nothing is there to write to.
    answerer->clickButton(QMessageBox::Ok);
    // The box runs inside click(), so its answer has to be queued beforehand, and seen() already
    // holds it when click() returns.
    ui().pushButton_saveSettings->click();
    QCOMPARE(answerer->seen().size(), 1);
    QCOMPARE(answerer->seen().first().title, QStringLiteral("No ESC connected"));
    QVERIFY(ui().pushButton_saveSettings->isEnabled());
}

void tst_Reconnect::sameAdapterReconnects_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("nothing unsaved: the record loads") << false;
    QTest::newRow("unsaved edits are kept") << true;
}

// The returning ESC holds 44 and the edited form 33, so the spin box shows which of the two won.
void tst_Reconnect::sameAdapterReconnects()
{
    QFETCH(bool, edited);
    Adapter &first = plug(EscDefaults::record(), QStringLiteral("A1"));
    connectWindow();
    if (edited)
        ui().spinBox_Deadzone->setValue(33);
    unplug(first);
    QTRY_COMPARE(status(), QStringLiteral("Disconnected from ttyUSB0"));

    plug(recordWithDeadzone(44), QStringLiteral("A1")); // the same adapter, its ESC changed
    // Longer than the five seconds QTRY waits by default, as the tool must first notice the port
    // in its repeated listing and then get an answer from the ESC.
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Connected to ttyUSB0"), 8000);
    QVERIFY(hasLine(QStringLiteral(":\tSearching for device on ttyUSB0")));
    QVERIFY(hasLine(QStringLiteral(":\tESC found on ttyUSB0")));
    if (!edited) {
        QTRY_COMPARE(ui().spinBox_Deadzone->value(), 44);
        QTRY_VERIFY(!ui().pushButton_saveSettings->isEnabled());
        return;
    }
    // Both records come from the same defaults, so Deadzone, 33 against 44, is the one difference
    // to report.
    QTRY_VERIFY(hasLine(QStringLiteral(":\tThe ESC and the form differ in: Deadzone")));
    QVERIFY(hasLine(QStringLiteral(":\tFound the ESC again on ttyUSB0: your changes are kept in "
                                   "the form, not yet written.")));
    QTest::qWait(200); // worker passes that must leave the form alone
    QCOMPARE(ui().spinBox_Deadzone->value(), 33);
    QCOMPARE(probe->workingSettings().Deadzone(), std::uint16_t(33));
    QVERIFY(ui().pushButton_saveSettings->isEnabled());
}

// The key is pressed and not released, so the drive command is still active when the adapter goes.
// The returning ESC must be told to stop before anything else is sent to it.
void tst_Reconnect::drivingAtUnplugStopsFirstOnReplug()
{
    Adapter &first = plug(EscDefaults::record(), QStringLiteral("A1"));
    connectWindow();
    ui().checkBox_EnableKeyboardControls->setChecked(true);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->setFocus();
    QTest::keyPress(window.get(), Qt::Key_Up);
    QTRY_VERIFY(first.esc.countOfType(PacketFrame::Drive) >= 2);

    unplug(first);
    QTRY_COMPARE(status(), QStringLiteral("Disconnected from ttyUSB0"));
    // The held key must not survive as a stored speed, or the reconnected robot would move off by
    // itself.
    QCOMPARE(probe->driveValue(0), 0.0f);
    Adapter &second = plug(EscDefaults::record(), QStringLiteral("A1"));
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Connected to ttyUSB0"), 8000);

    const auto frames = second.esc.receivedFrames();
    QVERIFY(frames.size() >= 2);
    QCOMPARE(int(frames.at(0).type), int(PacketFrame::Drive));
    // Eight zero bytes are two 32-bit floats of 0.0, a full stop. The ping that looks for the ESC
    // may come only after it.
    QCOMPARE(frames.at(0).payload, QByteArray(8, '\0'));
    QCOMPARE(int(frames.at(1).type), int(PacketFrame::Ping));
}

void tst_Reconnect::otherAdapterIsNeverTaken_data()
{
    QTest::addColumn<UsbIdentity>("lost");
    QTest::addColumn<UsbIdentity>("other");
    QTest::newRow("another serial number") << identity("A1") << identity("B2");
    // "0001" is a common factory serial: the maker's ids tell them apart.
    QTest::newRow("the same serial number, another maker") << cp2102("0001") << identity("0001");
}

// The stranger gets the lost adapter's old name, ttyUSB0, so recognising an adapter by port name
// would connect to it. The identity has to decide.
void tst_Reconnect::otherAdapterIsNeverTaken()
{
    QFETCH(UsbIdentity, lost);
    QFETCH(UsbIdentity, other);
    Adapter &first = plug(EscDefaults::record(), lost);
    connectWindow();
    unplug(first);
    QTRY_COMPARE(status(), QStringLiteral("Disconnected from ttyUSB0"));

    Adapter &another = plug(EscDefaults::record(), other); // takes ttyUSB0
    QCOMPARE(another.number, 0);
    QTest::qWait(2500);
    QCOMPARE(status(), QStringLiteral("Disconnected from ttyUSB0"));
    QCOMPARE(another.esc.frameCount(), 0);

    // The lost adapter itself, now under another name, is known again.
    plug(EscDefaults::record(), lost);
    // ttyUSB0 is still occupied by the other adapter, so the returning one becomes ttyUSB1.
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Connected to ttyUSB1"), 8000);
    QCOMPARE(another.esc.frameCount(), 0);
}

// Auto Connect tries ttyUSB0, which has no ESC, and its adapter is pulled out
// meanwhile. That was never the ESC: the search goes on to the ESC on
// ttyUSB1, and the adapter's return takes the tool off nothing.
void tst_Reconnect::portLostWhileOnlyTriedIsNotTheEsc()
{
    Adapter &tried = plug(EscDefaults::record(), QStringLiteral("S0"));
    // The port opens but nothing answers, which keeps the search on ttyUSB0 long enough to pull
    // the adapter out.
    tried.esc.setSilent(true);
    plug(EscDefaults::record(), QStringLiteral("E1"));
    window = std::make_unique<MainWindow>();
    probe = std::make_unique<MainWindowProbe>(*window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Started before the click, it fires while the event loop runs during the search. The compare
    // makes sure the search is still on ttyUSB0; a failed one returns from the lambda and leaves
    // the adapter plugged in.
    QTimer::singleShot(200, this, [&] {
        QCOMPARE(status(), QStringLiteral("Testing ttyUSB0"));
        unplug(tried);
    });
    ui().pushButton_autoConnect->click();
    QTRY_COMPARE(status(), QStringLiteral("Connected to ttyUSB1"));
    QVERIFY(hasLine(QStringLiteral(":\tttyUSB0 vanished while the tool searched for the ESC on "
                                   "it: the adapter was unplugged, or its power failed.")));
    QVERIFY(!ui().ConsoleOut->toPlainText().contains(QStringLiteral("Lost the ESC")));

    Adapter &back = plug(EscDefaults::record(), QStringLiteral("S0"));
    QCOMPARE(back.number, 0);
    QTest::qWait(2500);
    QCOMPARE(status(), QStringLiteral("Connected to ttyUSB1"));
    QVERIFY(window->device().isPortOpen());
    QCOMPARE(window->device().portName(), QStringLiteral("ttyUSB1"));
    QCOMPARE(back.esc.frameCount(), 0);
    QCOMPARE(probe->reconnectListings(), 0); // no watch ran
}

// The ESC's adapter comes back, and goes again before its ESC answers: it is
// still the ESC's adapter, and its next return connects.
void tst_Reconnect::adapterLostAgainDuringItsRetryIsStillWatched()
{
    Adapter &first = plug(EscDefaults::record(), QStringLiteral("A1"));
    connectWindow();
    unplug(first);
    QTRY_COMPARE(status(), QStringLiteral("Disconnected from ttyUSB0"));

    Adapter &flaky = plug(EscDefaults::record(), QStringLiteral("A1"));
    // Silenced straight after plugging in, so the retry stays at Testing and can be interrupted
    // there.
    flaky.esc.setSilent(true);
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Testing ttyUSB0"), 8000);
    unplug(flaky);
    // The interrupted retry must go back to waiting for A1; if it dropped that identity, the third
    // plug() would not connect.
    QTRY_COMPARE(status(), QStringLiteral("Disconnected from ttyUSB0"));

    plug(EscDefaults::record(), QStringLiteral("A1"));
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Connected to ttyUSB0"), 8000);
}

// Counts the port listings made by the watch in three phases: none while connected, at least two
// after the unplug, which shows that it repeats, and no further ones once connected again.
void tst_Reconnect::portsAreListedOnlyWhileDisconnected()
{
    Adapter &first = plug(EscDefaults::record(), QStringLiteral("A1"));
    connectWindow();
    QTest::qWait(1500);
    QCOMPARE(probe->reconnectListings(), 0);

    unplug(first);
    QTRY_VERIFY_WITH_TIMEOUT(probe->reconnectListings() >= 2, 4000);
    plug(EscDefaults::record(), QStringLiteral("A1"));
    QTRY_COMPARE_WITH_TIMEOUT(status(), QStringLiteral("Connected to ttyUSB0"), 8000);
    const int listed = probe->reconnectListings();
    QTest::qWait(1500);
    QCOMPARE(probe->reconnectListings(), listed);
}

QTEST_MAIN(tst_Reconnect)
#include "tst_reconnect.moc"
