#pragma once

#include <QtGlobal>
#include <QList>
#include <QString>
#include <QStringList>

// What a fake adapter reports about itself, as a real USB serial adapter
// would through sysfs and udev.
struct UsbIdentity
{
    quint16 vendorId = 0x0403;
    quint16 productId = 0x6001;
    QString manufacturer = QStringLiteral("FTDI");
    QString product = QStringLiteral("FT232R USB UART");
    QString serialNumber; // empty: one is made up from the port number
    QString driver = QStringLiteral("ftdi_sio");
};

// USB serial adapters made of pseudo-terminals, so that
// QSerialPortInfo::availablePorts() lists them: /dev/ttyUSB<k> opens the pty
// slave, and sysfs holds the tree of a real adapter for each one.
//
// QSerialPortInfo never lists ptys, and the connection flows start from that
// list, so this is the only way to test them with real devices. enter() moves
// the whole process into a private mount namespace (for a user other than
// root, inside a user namespace of the same user, see usernamespace.h) and
// mounts over /dev, /sys/class/tty, /sys/devices and /run/lock there. The
// machine's own /dev and /sys are never written to, and everything goes away
// with the process, so nothing is ever cleaned up by deleting.
//
// Setting up takes about a second: enter once per test executable, from the
// test class's static initMain(), before the application object exists and
// before any thread starts:
//
//     static void initMain() { FakeUsbPorts::enterForTestMain(); }
//
// then, in each test case, plug ports into a FakeUsbPorts and let it go out of
// scope to unplug them:
//
//     FakeUsbPorts ports;
//     const QString device = ports.addPort(pty.slavePath(), identity);
//
// Link the test with companion_fakeports and mark its SKIP_RETURN_CODE with
// companion_use_fakeports() in tests/CMakeLists.txt.
class FakeUsbPorts
{
public:
    // Exit status of a test that skipped itself because it cannot enter;
    // ctest reports it as skipped (SKIP_RETURN_CODE).
    static constexpr int SkipExitCode = 77;

    FakeUsbPorts() = default;
    ~FakeUsbPorts(); // unplugs the ports still plugged in through this object
    Q_DISABLE_COPY_MOVE(FakeUsbPorts)

    // Enters the private mount namespace and prepares /dev, sysfs and
    // /run/lock. Call it before any thread starts. Returns false, with the
    // reason in *whyNot, when the system refuses the namespaces or a step
    // fails; calling it again returns the first outcome.
    static bool enter(QString *whyNot);
    static bool entered();

    // Tests that give the port to another user or change its owner need
    // root; the others run as any user.
    enum class Runner { AnyUser, RootOnly };

    // For a test's initMain(): enter(), or print why not and end the process,
    // with SkipExitCode, or with 1 when CI=true so that CI never skips these
    // tests without anyone noticing.
    static void enterForTestMain(Runner runner = Runner::AnyUser);

    // Plugs in an adapter on the lowest free ttyUSB number, as the kernel
    // does, and returns its device path "/dev/ttyUSB<k>", or an empty string
    // with errorString() set. ptySlavePath is the slave side of a pty
    // ("/dev/pts/N"); its master plays the device.
    QString addPort(const QString &ptySlavePath, const UsbIdentity &id = {});

    // Unplugs ttyUSB<k>: its sysfs entries and device file go, so the next
    // availablePorts() no longer lists it. A file descriptor already open on
    // it stays usable; close the pty master too to make it hang up as an
    // unplugged adapter does.
    void removePort(int k);

    QList<int> ports() const; // the ttyUSB numbers plugged in through this object
    QString errorString() const { return m_error; }

private:
    struct Port
    {
        int number = -1;
        bool deviceMade = false;  // /dev/ttyUSB<k> exists
        bool deviceBound = false; // and the pty slave is bound on it
        QStringList created;      // sysfs entries in creation order, removed in reverse
    };

    bool buildSysfsTree(Port *port, const UsbIdentity &id);
    bool makeDir(Port *port, const QString &path);
    bool makeFile(Port *port, const QString &path, const QByteArray &contents);
    bool makeLink(Port *port, const QString &path, const QString &sysTarget);
    void unplug(const Port &port);
    bool fail(const QString &why);

    QList<Port> m_ports;
    QString m_error;
};
