/*
 * Plugs ptys in through FakeUsbPorts and checks that QSerialPortInfo and QSerialPort then see them
 * as USB serial adapters. Process-wide setup happens once in initMain(); after that init() gives
 * each case three fresh ptys and a FakeUsbPorts with nothing plugged in, and cleanup() drops them.
 * One index ties the fixture together: pty k is plugged in with identity k and must become
 * ttyUSBk. Cases that need the full set call plugThree() first, then remove, replug or open ports
 * and compare what Qt reports.
 */
#include "fakeusbports.h"
#include "ptypair.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

UsbIdentity identity(quint16 vid, quint16 pid, const QString &maker, const QString &product,
                     const QString &serial, const QString &driver)
{
    UsbIdentity id;
    id.vendorId = vid;
    id.productId = pid;
    id.manufacturer = maker;
    id.product = product;
    id.serialNumber = serial;
    id.driver = driver;
    return id;
}

// Built on first use and shared by all cases, so a case that wants a variation copies an entry, as
// the replug case does. The strings are compared whole against what Qt reports, so the spaces and
// the ampersand in them must come back unchanged.
const std::array<UsbIdentity, 3> &threeAdapters()
{
    static const std::array<UsbIdentity, 3> ids = {
        identity(0x0403, 0x6001, QStringLiteral("FTDI"), QStringLiteral("FT232R USB UART"),
                 QStringLiteral("A50285BI"), QStringLiteral("ftdi_sio")),
        identity(0x10c4, 0xea60, QStringLiteral("Silicon Labs"),
                 QStringLiteral("CP2102 USB to UART Bridge Controller"), QStringLiteral("0001"),
                 QStringLiteral("cp210x")),
        identity(0x1a86, 0x7523, QStringLiteral("QinHeng Electronics"),
                 QStringLiteral("USB Serial"), QStringLiteral("5&2AB3C1F"),
                 QStringLiteral("ch341")),
    };
    return ids;
}

QByteArray readLink(const QString &path)
{
    char target[256] = {};
    // readlink() writes no terminating NUL, so the array is built from the returned length. At
    // most 255 bytes are taken; a failed call returns -1 and gives an empty array.
    const ssize_t n = ::readlink(qPrintable(path), target, sizeof target - 1);
    return n > 0 ? QByteArray(target, int(n)) : QByteArray();
}

// Keeps the order of availablePorts() rather than sorting, so comparing the result with a list
// also checks the order of the ports.
QStringList portNames()
{
    QStringList names;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        names.append(info.portName());
    return names;
}

} // namespace

class tst_FakeUsbPorts : public QObject
{
    Q_OBJECT

public:
    // Qt Test calls this static hook before it constructs the application object, and so before
    // any case runs.
    static void initMain() { FakeUsbPorts::enterForTestMain(); }

private slots:
    void init();
    void cleanup();

    void listsPortsInOrderWithTheirIdentity_data();
    void listsPortsInOrderWithTheirIdentity();
    void portCarriesRawBytesBothWays();
    void unpluggedPortLeavesTheList();
    void replugTakesTheLowestFreeNumber();
    void leavingScopeUnplugsEverything();
    void refusesWhatIsNotAPtySlave_data();
    void refusesWhatIsNotAPtySlave();
    void nothingShowsOutsideTheProcess();

private:
    // Three adapters on fresh ptys: ttyUSB0..2 with threeAdapters()' identities.
    void plugThree();

    std::array<std::unique_ptr<PtyPair>, 3> m_ptys;
    std::unique_ptr<FakeUsbPorts> m_ports;
};

void tst_FakeUsbPorts::init()
{
    QVERIFY(portNames().isEmpty()); // the previous case left nothing behind
    for (auto &pty : m_ptys) {
        pty = std::make_unique<PtyPair>();
        QVERIFY(pty->isValid());
    }
    // No port is plugged in yet: the refusal cases depend on starting from an empty list, and the
    // others call plugThree() themselves.
    m_ports = std::make_unique<FakeUsbPorts>();
}

void tst_FakeUsbPorts::cleanup()
{
    m_ports.reset();
    for (auto &pty : m_ptys)
        pty.reset();
}

void tst_FakeUsbPorts::plugThree()
{
    for (int k = 0; k < 3; ++k) {
        // addPort() answers with the device path, or with an empty string on failure and the
        // reason in errorString(). Numbers are handed out from 0, so the three calls must give
        // /dev/ttyUSB0, 1 and 2.
        const QString device = m_ports->addPort(m_ptys[k]->slavePath(), threeAdapters()[k]);
        QVERIFY2(!device.isEmpty(), qPrintable(m_ports->errorString()));
        QCOMPARE(device, QStringLiteral("/dev/ttyUSB%1").arg(k));
    }
}

void tst_FakeUsbPorts::listsPortsInOrderWithTheirIdentity_data()
{
    // Each row checks one port through one lookup route: three rows for udev, and three more for
    // sysfs from Qt 6.8 on.
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("throughSysfs");
    const char *const rows[] = { "first", "second", "third" };
    for (int k = 0; k < 3; ++k)
        QTest::addRow("udev, %s", rows[k]) << k << false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Without libudev Qt reads sysfs itself; 6.8 can be told to do so here.
    for (int k = 0; k < 3; ++k)
        QTest::addRow("sysfs, %s", rows[k]) << k << true;
#endif
}

void tst_FakeUsbPorts::listsPortsInOrderWithTheirIdentity()
{
    QFETCH(int, k);
    QFETCH(bool, throughSysfs);
    plugThree();
    // A failed check inside plugThree() returns only from plugThree(), so each caller has to look
    // for the failure and stop by itself.
    if (QTest::currentTestFailed())
        return;

    if (throughSysfs)
        qputenv("QT_SERIALPORT_SKIP_UDEV_LOOKUP", "1");
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    // Cleared before the first comparison, because a failing QCOMPARE returns at once and would
    // leave the variable set for later rows.
    qunsetenv("QT_SERIALPORT_SKIP_UDEV_LOOKUP");
    // Exactly three also means that no adapter of the host machine shows up in the list, which
    // at(k) relies on below.
    QCOMPARE(infos.size(), 3);
    const QSerialPortInfo &info = infos.at(k);
    const UsbIdentity &id = threeAdapters()[k];
    QCOMPARE(info.portName(), QStringLiteral("ttyUSB%1").arg(k));
    QCOMPARE(info.systemLocation(), QStringLiteral("/dev/ttyUSB%1").arg(k));
    QVERIFY(info.hasVendorIdentifier());
    QCOMPARE(info.vendorIdentifier(), id.vendorId);
    QVERIFY(info.hasProductIdentifier());
    QCOMPARE(info.productIdentifier(), id.productId);
    QCOMPARE(info.manufacturer(), id.manufacturer);
    QCOMPARE(info.description(), id.product);
    QCOMPARE(info.serialNumber(), id.serialNumber);
}

void tst_FakeUsbPorts::portCarriesRawBytesBothWays()
{
    plugThree();
    if (QTest::currentTestFailed())
        return;

    // value(1) gives a default-constructed info when the list is too short, so the name check
    // below fails instead of at() asserting.
    QSerialPort port(QSerialPortInfo::availablePorts().value(1));
    QCOMPARE(port.portName(), QStringLiteral("ttyUSB1"));
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    QCOMPARE(port.baudRate(), 9600);

    // Bytes a tty would otherwise eat or translate: NUL, ^C, LF, CR, XON,
    // XOFF, DEL, 0xff.
    const QByteArray raw("\x00\x03\x0a\x0d\x11\x13\x7f\xff", 8);

    QByteArray atPort;
    connect(&port, &QSerialPort::readyRead, this, [&] { atPort += port.readAll(); });
    // The bytes reach atPort through readyRead, which needs a running event loop; QTRY_COMPARE
    // spins it until the eight bytes match or the time runs out.
    QVERIFY(m_ptys[1]->writeMaster(raw));
    QTRY_COMPARE(atPort, raw);

    PtyMasterReader master(*m_ptys[1]);
    // write() only reports how many bytes were accepted into the port's buffer. That they reach
    // the master is shown by the next check.
    QCOMPARE(port.write(raw), qint64(raw.size()));
    QTRY_COMPARE(master.received(), raw);
}

void tst_FakeUsbPorts::unpluggedPortLeavesTheList()
{
    plugThree();
    if (QTest::currentTestFailed())
        return;

    m_ports->removePort(1);
    QVERIFY2(m_ports->errorString().isEmpty(), qPrintable(m_ports->errorString()));
    // The remaining ports keep their numbers: taking 1 out of 0, 1, 2 leaves 0 and 2, not 0 and 1.
    QCOMPARE(m_ports->ports(), QList<int>({ 0, 2 }));
    QCOMPARE(portNames(), QStringList({ QStringLiteral("ttyUSB0"), QStringLiteral("ttyUSB2") }));

    QSerialPort gone(QStringLiteral("ttyUSB1"));
    QVERIFY(!gone.open(QIODevice::ReadWrite));
    QCOMPARE(gone.error(), QSerialPort::DeviceNotFoundError);

    // Number 1 is already free, so a second removal must report an error, whereas the first one
    // left errorString() empty.
    m_ports->removePort(1);
    QVERIFY(!m_ports->errorString().isEmpty());
}

void tst_FakeUsbPorts::replugTakesTheLowestFreeNumber()
{
    plugThree();
    if (QTest::currentTestFailed())
        return;
    m_ports->removePort(1);

    PtyPair replacement;
    // Same vendor and product as ttyUSB0, so the serial number is what tells the newcomer apart.
    UsbIdentity other = threeAdapters()[0];
    other.serialNumber = QStringLiteral("REPLUGGED");
    // With 0 and 2 still taken, the gap at 1 is filled before 3 would be used.
    QCOMPARE(m_ports->addPort(replacement.slavePath(), other), QStringLiteral("/dev/ttyUSB1"));

    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    QCOMPARE(infos.size(), 3);
    QCOMPARE(infos.at(1).portName(), QStringLiteral("ttyUSB1"));
    QCOMPARE(infos.at(1).serialNumber(), QStringLiteral("REPLUGGED"));

    // The new device file reaches the new pty, not the old one.
    QSerialPort port(infos.at(1));
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    PtyMasterReader master(replacement);
    QCOMPARE(port.write("ping"), qint64(4));
    QTRY_COMPARE(master.received(), QByteArray("ping"));
}

void tst_FakeUsbPorts::leavingScopeUnplugsEverything()
{
    plugThree();
    if (QTest::currentTestFailed())
        return;
    // The ptys stay open here, so it is the destructor of FakeUsbPorts that makes the ports
    // disappear. The reset in cleanup() then finds a null pointer and does nothing.
    m_ports.reset();

    QVERIFY(portNames().isEmpty());
    for (int k = 0; k < 3; ++k)
        QVERIFY(!QFileInfo::exists(QStringLiteral("/dev/ttyUSB%1").arg(k)));
    // entryList() is also empty for a directory that does not exist, so this holds whether the
    // directory was emptied or removed.
    QVERIFY(QDir(QStringLiteral("/sys/devices/fakeusb"))
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                    .isEmpty());
}

void tst_FakeUsbPorts::refusesWhatIsNotAPtySlave_data()
{
    // Each path fails in a different way: a character device that is no pty, a file that is no
    // device, and a name under /dev/pts with nothing behind it.
    QTest::addColumn<QString>("path");
    QTest::newRow("char device off devpts") << QStringLiteral("/dev/null");
    QTest::newRow("regular file") << QStringLiteral("/proc/self/status");
    QTest::newRow("missing") << QStringLiteral("/dev/pts/does-not-exist");
}

void tst_FakeUsbPorts::refusesWhatIsNotAPtySlave()
{
    QFETCH(QString, path);
    QVERIFY(m_ports->addPort(path).isEmpty());
    QVERIFY(m_ports->errorString().contains(path));
    // A refusal must leave nothing half made: no number taken, no entry in Qt's list, and no
    // ttyUSB0, the name a first port would have received.
    QVERIFY(m_ports->ports().isEmpty());
    QVERIFY(portNames().isEmpty());
    QVERIFY(!QFileInfo::exists(QStringLiteral("/dev/ttyUSB0")));
}

// The parent (the test runner) is outside this process's mount namespace: it
// must see none of the mounts, files or links made here.
void tst_FakeUsbPorts::nothingShowsOutsideTheProcess()
{
    plugThree();
    if (QTest::currentTestFailed())
        return;

    // Paths below /proc/<pid>/root are resolved in that process's root and mount namespace, so
    // this prefix shows the file system as the parent sees it.
    const QString outside = QStringLiteral("/proc/%1/root").arg(::getppid());
    const QByteArray ownNamespace = readLink(QStringLiteral("/proc/self/ns/mnt"));
    QVERIFY(!ownNamespace.isEmpty());
    // The link text names the namespace by type and inode number, so two processes share a mount
    // namespace exactly when the texts are equal.
    QVERIFY(ownNamespace != readLink(QStringLiteral("/proc/%1/ns/mnt").arg(::getppid())));
    QVERIFY(!QFileInfo::exists(outside + QStringLiteral("/sys/devices/fakeusb")));
    for (int k = 0; k < 3; ++k) {
        const QString name = QStringLiteral("ttyUSB%1").arg(k);
        const QFileInfo classEntry(outside + QStringLiteral("/sys/class/tty/") + name);
        QVERIFY(!classEntry.isSymLink() || !classEntry.symLinkTarget().contains(u"fakeusb"));

        // A real adapter may sit there, but never one of these ptys.
        struct stat inside
        {
        };
        struct stat out
        {
        };
        // The device must exist in here, while outside a failing stat() is fine and simply means
        // that no such name is there. If both exist, their device numbers must differ.
        QCOMPARE(::stat(qPrintable(QStringLiteral("/dev/") + name), &inside), 0);
        if (::stat(qPrintable(outside + QStringLiteral("/dev/") + name), &out) == 0)
            QVERIFY(out.st_rdev != inside.st_rdev);
    }
}

QTEST_GUILESS_MAIN(tst_FakeUsbPorts)
#include "tst_fakeusbports.moc"
