// What the user is told when a port will not open, on real device nodes: a
// node the user may not open, and a port another process holds.
#include "fakeusbports.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "ptypair.h"
#include "unprivileged.h"

#include <QProcess>
#include <QPushButton>
#include <QSerialPort>
#include <QTest>
#include <QTextEdit>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Both ids come from one passwd entry. If getpwnam finds none and returns null, uid and gid both
// fall back to 65534.
Unprivileged::Account nobody()
{
    const passwd *entry = ::getpwnam("nobody");
    return entry ? Unprivileged::Account { entry->pw_uid, entry->pw_gid }
                 : Unprivileged::Account { 65534, 65534 };
}

// Returns the id the group database gives for dialout, or 20 if it has no such entry. The tests
// use the result as the node's owning group.
gid_t dialoutGroup()
{
    const group *entry = ::getgrnam("dialout");
    return entry ? entry->gr_gid : 20;
}

// The probe's "key=value" lines.
QMap<QString, QString> runProbe(const QString &device, bool asNobody)
{
    QProcess probe;
    if (asNobody) {
        const Unprivileged::Account who = nobody();
        // The modifier runs in the child between fork and exec, so this process keeps its root
        // ids. The account is looked up before the fork and captured by value, because getpwnam is
        // not safe to call in a forked child. If the switch fails, _exit gives a non-zero code,
        // which the check below turns into "failed", and the probe never runs as root by mistake.
        probe.setChildProcessModifier([who] {
            // No supplementary groups: nobody is not in dialout.
            if (!Unprivileged::become(who))
                ::_exit(126);
        });
    }
    probe.start(QStringLiteral(PORTOPEN_PROBE), { device });
    QMap<QString, QString> values;
    // waitForFinished also returns false when the program could not be started or is still running
    // after 20 seconds. Callers test for the key "failed" and not for its text, since standard
    // error may be empty.
    if (!probe.waitForFinished(20000) || probe.exitCode() != 0) {
        values.insert(QStringLiteral("failed"),
                      QString::fromLocal8Bit(probe.readAllStandardError()));
        return values;
    }
    const QStringList lines = QString::fromLocal8Bit(probe.readAllStandardOutput()).split('\n');
    for (const QString &line : lines) {
        // The line is cut at its first equals sign, so a value may contain more of them: advice
        // with MODE="0660" in it stays whole. Lines without a key, and the empty piece after the
        // last newline, are dropped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

// Gives the node to root and the given group, then sets the exact mode, which chmod does
// regardless of the umask. A failed chown skips the chmod, and either failure returns false.
bool setNode(const QString &device, mode_t mode, gid_t group)
{
    const QByteArray path = QFile::encodeName(device);
    return ::chown(path.constData(), 0, group) == 0 && ::chmod(path.constData(), mode) == 0;
}

} // namespace

class tst_PortOpen : public QObject
{
    Q_OBJECT

public:
    // The port is given to root and to nobody in turn.
    static void initMain() { FakeUsbPorts::enterForTestMain(FakeUsbPorts::Runner::RootOnly); }

private slots:
    void init();
    void cleanup();

    void nodeTheUserMayNotOpen_data();
    void nodeTheUserMayNotOpen();
    void portHeldByAnotherProcess_data();
    void portHeldByAnotherProcess();
    void consoleGivesTheReasonAfterFailedToOpen();

private:
    // Declared before ports, so it is also destroyed after it: the fake port refers to this
    // pseudo-terminal's slave side.
    std::unique_ptr<PtyPair> pty;
    std::unique_ptr<FakeUsbPorts> ports;
    QString device;
};

// The pseudo-terminal has to exist first, because addPort needs its slave path. An empty device
// path means that addPort failed.
void tst_PortOpen::init()
{
    pty = std::make_unique<PtyPair>();
    QVERIFY(pty->isValid());
    ports = std::make_unique<FakeUsbPorts>();
    device = ports->addPort(pty->slavePath());
    QVERIFY2(!device.isEmpty(), qPrintable(ports->errorString()));
}

void tst_PortOpen::cleanup()
{
    ports.reset();
    pty.reset();
}

// Modes are octal literals. In the first row the group may read and write, so membership is all
// the user lacks; in the others the node itself has to change.
void tst_PortOpen::nodeTheUserMayNotOpen_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("rootGroup");
    QTest::addColumn<QStringList>("mustContain");

    QTest::newRow("root:dialout 0660, as udev leaves an adapter")
            << 0660 << false
            << QStringList { QStringLiteral("group \"dialout\""), QStringLiteral("usermod"),
                             QStringLiteral("log in again") };
    // Joining the group would not help with these: a udev rule would.
    QTest::newRow("root:dialout 0600")
            << 0600 << false
            << QStringList { QStringLiteral("permissions (0600)"), QStringLiteral("udev rule"),
                             QStringLiteral("MODE=\"0660\"") };
    QTest::newRow("root:root 0660")
            << 0660 << true
            << QStringList { QStringLiteral("group \"root\""), QStringLiteral("udev rule"),
                             QStringLiteral("GROUP=\"dialout\"") };
}

void tst_PortOpen::nodeTheUserMayNotOpen()
{
    QFETCH(int, mode);
    QFETCH(bool, rootGroup);
    QFETCH(QStringList, mustContain);

    const gid_t group = rootGroup ? 0 : dialoutGroup();
    QVERIFY(setNode(device, mode_t(mode), group));
    // The probe runs as nobody because root would pass the permission bits and open the port.
    const auto probe = runProbe(device, true);
    QVERIFY2(!probe.contains(QStringLiteral("failed")), qPrintable(probe.value("failed")));

    QCOMPARE(probe.value("opened"), QStringLiteral("-1"));
    QCOMPARE(probe.value("error").toInt(), int(QSerialPort::PermissionError));
    QCOMPARE(probe.value("errorString"), QStringLiteral("Permission denied"));
    QCOMPARE(probe.value("nodeDenied"), QStringLiteral("1"));
    QCOMPARE(probe.value("nodeGroup"), QString::fromLocal8Bit(::getgrgid(group)->gr_name));
    // The probe's text is read as octal: "660" and "0660" both give 432, which is the value of the
    // literal 0660.
    QCOMPARE(probe.value("nodeMode").toInt(nullptr, 8), mode);
    const QString advice = probe.value("advice");
    QVERIFY2(advice.startsWith(QStringLiteral("Reason: Permission denied. ")), qPrintable(advice));
    for (const QString &part : mustContain)
        QVERIFY2(advice.contains(part), qPrintable(advice + QStringLiteral("\n lacks: ") + part));
}

void tst_PortOpen::portHeldByAnotherProcess_data()
{
    QTest::addColumn<bool>("exclusiveOpen");
    QTest::addColumn<QString>("reason");
    // Another Qt program (or one that honours lock files) holds the lock file.
    QTest::newRow("lock file") << false
                               << QStringLiteral("Permission error while locking the device");
    // A program that takes no lock file but opens the port exclusively; root
    // is exempt from that, so the probe runs as nobody on a node it may open.
    QTest::newRow("exclusive open") << true << QStringLiteral("Device or resource busy");
}

void tst_PortOpen::portHeldByAnotherProcess()
{
    QFETCH(bool, exclusiveOpen);
    QFETCH(QString, reason);

    // Everyone may read and write the node, so a refusal can only come from the holder. The check
    // for nodeDenied "0" below relies on this.
    QVERIFY(setNode(device, 0666, dialoutGroup()));
    // Declared outside the branch so that the port and its lock file stay held until the function
    // returns, after the probe has finished.
    QSerialPort lockHolder(device);
    int exclusiveFd = -1;
    if (exclusiveOpen) {
        // O_CLOEXEC keeps the probe from inheriting this descriptor, and O_NOCTTY keeps the device
        // from becoming the controlling terminal.
        exclusiveFd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(exclusiveFd >= 0);
        QCOMPARE(::ioctl(exclusiveFd, TIOCEXCL), 0);
    } else {
        QVERIFY2(lockHolder.open(QIODevice::ReadWrite), qPrintable(lockHolder.errorString()));
    }
    // The flag also picks the account: nobody for the exclusive open, root for the lock file.
    const auto probe = runProbe(device, exclusiveOpen);
    // Closed before the checks, since a failing QVERIFY or QCOMPARE returns from the function at
    // once.
    if (exclusiveFd >= 0)
        ::close(exclusiveFd);
    QVERIFY2(!probe.contains(QStringLiteral("failed")), qPrintable(probe.value("failed")));

    QCOMPARE(probe.value("opened"), QStringLiteral("-1"));
    QCOMPARE(probe.value("error").toInt(), int(QSerialPort::PermissionError));
    QCOMPARE(probe.value("errorString"), reason);
    QCOMPARE(probe.value("nodeDenied"), QStringLiteral("0"));
    const QString advice = probe.value("advice");
    if (exclusiveOpen) {
        // No lock file names the holder.
        QVERIFY2(advice.startsWith(QStringLiteral("Reason: ") + reason
                                   + QStringLiteral(". Another program")),
                 qPrintable(advice));
        QVERIFY2(advice.contains(QStringLiteral("modem manager")), qPrintable(advice));
    } else {
        // QSerialPort's lock file names this test's process.
        QCOMPARE(advice,
                 QStringLiteral("Reason: %1. %2 is held by process %3 (%4): close that program, "
                                "then connect again.")
                         .arg(reason, device, QString::number(QCoreApplication::applicationPid()),
                              QCoreApplication::applicationName()));
    }
}

void tst_PortOpen::consoleGivesTheReasonAfterFailedToOpen()
{
    QSerialPort holder(device);
    QVERIFY2(holder.open(QIODevice::ReadWrite), qPrintable(holder.errorString()));

    MainWindow window;
    MainWindowProbe probe(window);
    probe.refreshPortList();
    QCOMPARE(probe.ui().comboBox_serialPorts->currentText(), QStringLiteral("ttyUSB0"));
    // The worker's start-up line first, so that nothing it posts lands
    // between the lines under test.
    QTRY_VERIFY(probe.ui().ConsoleOut->toPlainText().contains(
            QStringLiteral("Device manager start...")));
    // The checks that follow do not wait, so label and console must already be updated when
    // click() returns.
    probe.ui().pushButton_manualConnect->click();

    QCOMPARE(probe.ui().label_serialPortStatus->text(), QStringLiteral("Failed to open ttyUSB0"));
    const QStringList lines = probe.ui().ConsoleOut->toPlainText().split(QLatin1Char('\n'));
    qsizetype failed = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).endsWith(QStringLiteral("Failed to open ttyUSB0")))
            failed = i;
    }
    QVERIFY2(failed >= 0, qPrintable(lines.join('\n')));
    // Indexes start at 0: with the failure at index 1, the reason is at index 2 and the size is 3.
    QCOMPARE(lines.size(), failed + 2); // exactly one more line, and it is the last
    // The holder is this very process, which a second copy of the tool would be.
    const QString advice = QStringLiteral("Reason: Permission error while locking the device. "
                                          "/dev/ttyUSB0 is held by process %1 (%2): close that "
                                          "program, then connect again.")
                                   .arg(QString::number(QCoreApplication::applicationPid()),
                                        QCoreApplication::applicationName());
    QVERIFY2(lines.at(failed + 1).endsWith(advice), qPrintable(lines.at(failed + 1)));
}

// Calls the static initMain before it creates the application object, so the fake port environment
// is entered first.
QTEST_MAIN(tst_PortOpen)
#include "tst_portopen.moc"
