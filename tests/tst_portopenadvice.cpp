/*
 * Checks the one-line advice given for a serial port that would not open, with every failure built
 * by hand so that no real port is needed. Small builders fill in a failure record, the tables pair
 * it with fragments that must and must not appear, and the tests pass it to PortOpenAdvice::text()
 * with a reader and a system. Since the system is an argument, both the Linux and the Windows
 * wording are tested on one machine. The held-port cases go further: they put a lock file in
 * temporary directories, let PortLockHolder::find() look there, and use this process as the
 * running holder.
 */
#include "portopenadvice.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// QTest runs each private slot as a test and calls the slot of the same name plus _data first,
// once, to fill its table. The names of such a pair must therefore change together.
class tst_PortOpenAdvice : public QObject
{
    Q_OBJECT

private slots:
    void advice_data();
    void advice();
    void commandLineNamesItsPortsCommand_data();
    void commandLineNamesItsPortsCommand();
    void windowsAdvice_data();
    void windowsAdvice();
    void heldPortNamesTheHolder_data();
    void heldPortNamesTheHolder();
    void noFailureGivesNoLine();
};

namespace {
using PortOpenAdvice::Reader;
using PortOpenAdvice::System;

// Builds a Linux failure for ttyUSB0. The defaults describe the ordinary case, a node that its
// group may read and write, so a denied open is cured by joining the group. Passing another group
// changes only the name; the id stays 20, and withNode() sets both when the id matters.
PortOpenFailure failure(QSerialPort::SerialPortError error, const QString &text, bool denied,
                        const QString &group = QStringLiteral("dialout"), bool joinedLate = false)
{
    PortOpenFailure f;
    f.portName = QStringLiteral("ttyUSB0");
    f.systemLocation = QStringLiteral("/dev/ttyUSB0");
    f.error = error;
    f.errorString = text;
    f.nodeDenied = denied;
    f.nodeGroup = group;
    f.groupJoinedAfterLogin = joinedLate;
    // Octal: owner and group may read and write, others nothing. The rows that expect the usermod
    // advice rest on the group having both bits.
    f.nodeMode = 0660;
    f.nodeGroupId = 20;
    return f;
}

// Takes the failure by value and returns the changed copy, so a shared record such as the Windows
// one stays as it was. Error, text and nodeDenied are kept.
PortOpenFailure withNode(PortOpenFailure f, int mode, const QString &group, qint64 groupId)
{
    f.nodeMode = mode;
    f.nodeGroup = group;
    f.nodeGroupId = groupId;
    return f;
}

// Where the lock file of the held-port cases is put, and as what.
enum class LockFile { Regular, InSecondDirectory, Absent, Fifo, SymbolicLink };

// What Windows gives: a COM port, its device path, and nothing about a node.
PortOpenFailure windowsFailure(QSerialPort::SerialPortError error, const QString &text)
{
    PortOpenFailure f;
    f.portName = QStringLiteral("COM5");
    // After C++ escaping this is \\.\COM5, the device path form of Windows, which the advice is
    // expected not to show.
    f.systemLocation = QStringLiteral("\\\\.\\COM5");
    f.error = error;
    f.errorString = text;
    return f;
}

// Checks fragments instead of whole sentences, so wording between them may change freely. A
// failing QVERIFY2 returns from this helper only, not from the test that called it; the callers do
// nothing after it, so no later step runs on a failed line.
void checkLine(const QString &line, const QStringList &mustContain,
               const QStringList &mustNotContain)
{
    QVERIFY2(!line.contains(QLatin1Char('\n')), qPrintable(line));
    for (const QString &part : mustContain)
        QVERIFY2(line.contains(part), qPrintable(line + QStringLiteral("\n lacks: ") + part));
    for (const QString &part : mustNotContain)
        QVERIFY2(!line.contains(part), qPrintable(line + QStringLiteral("\n has: ") + part));
}

// Pads with spaces on the left, as lock files commonly do: 4242 at width 10 becomes six spaces and
// four digits. A number longer than the width is not cut, so width 0 gives the bare digits.
QByteArray decimalPid(qint64 pid, int width)
{
    return QByteArray::number(pid).rightJustified(width, ' ');
}

// Gives a pid that did exist but no longer runs, for a lock left behind by a dead program. Waiting
// for the child matters: until it is reaped it remains a zombie, and its pid still counts as
// existing.
qint64 endedProcess()
{
    const pid_t child = ::fork();
    // The child leaves by _exit(), which skips exit handlers and the flushing of inherited stdio
    // buffers; otherwise it could print the parent's test output a second time.
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Reads the name the kernel keeps for this process; the file ends in a newline, which trimmed()
// removes.
QString ownKernelName()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                          : QString();
}
} // namespace

void tst_PortOpenAdvice::advice_data()
{
    QTest::addColumn<PortOpenFailure>("failure");
    QTest::addColumn<QStringList>("mustContain");
    QTest::addColumn<QStringList>("mustNotContain");

    // All three texts come with the same PermissionError. The rows tell them apart by nodeDenied
    // as well: true where the node's permissions refuse the user, false where another program
    // holds the port.
    const QString denied = QStringLiteral("Permission denied");
    const QString locked = QStringLiteral("Permission error while locking the device");
    const QString busy = QStringLiteral("Device or resource busy");
    // Required in the held-port rows and forbidden in the first group row and the 0600 row, so
    // that advice for one cause cannot leak into the other.
    const QStringList heldHints = { QStringLiteral("Another program has /dev/ttyUSB0 open"),
                                    QStringLiteral("modem manager"),
                                    QStringLiteral("braille display driver") };

    QTest::newRow("not in the owning group")
            << failure(QSerialPort::PermissionError, denied, true)
            << QStringList { QStringLiteral("Reason: Permission denied. "),
                             QStringLiteral("group \"dialout\""),
                             QStringLiteral("usermod -aG dialout"),
                             QStringLiteral("log in again") }
            << heldHints;
    // Forbidding dialout here shows that the group comes from the failure and is not a fixed word
    // in the text.
    QTest::newRow("group named from the node")
            << failure(QSerialPort::PermissionError, denied, true, QStringLiteral("uucp"))
            << QStringList { QStringLiteral("group \"uucp\""), QStringLiteral("usermod -aG uucp") }
            << QStringList { QStringLiteral("dialout") };
    // The user is already a member but the login session predates it. Another usermod would change
    // nothing, so only the new login may be advised.
    QTest::newRow("added to the group after logging in")
            << failure(QSerialPort::PermissionError, denied, true, QStringLiteral("dialout"), true)
            << QStringList { QStringLiteral("is in the group \"dialout\""),
                             QStringLiteral("log out and log in again") }
            << QStringList { QStringLiteral("usermod") };
    QTest::newRow("lock file held")
            << failure(QSerialPort::PermissionError, locked, false)
            << (QStringList { QStringLiteral("Reason: ") + locked + QStringLiteral(". ") }
                + heldHints)
            << QStringList { QStringLiteral("usermod"), QStringLiteral("group") };
    QTest::newRow("opened exclusively")
            << failure(QSerialPort::PermissionError, busy, false)
            << (QStringList { QStringLiteral("Reason: ") + busy + QStringLiteral(". ") }
                + heldHints)
            << QStringList { QStringLiteral("usermod") };
    // Shared by the rows where joining a group would not help or must not be advised. The rule
    // matches the bare kernel name ttyUSB0, without /dev/.
    const QStringList udevRule = { QStringLiteral("Your user may not use /dev/ttyUSB0"),
                                   QStringLiteral("administrator"), QStringLiteral("udev rule"),
                                   QStringLiteral("KERNEL==\"ttyUSB0\""),
                                   QStringLiteral("MODE=\"0660\"") };
    const QStringList joinGroup = { QStringLiteral("usermod"), QStringLiteral("log in again") };
    // With 0600 the group has no bits at all, so even a member would be refused.
    QTest::newRow("node 0600: a udev rule, not the group")
            << withNode(failure(QSerialPort::PermissionError, denied, true), 0600,
                        QStringLiteral("dialout"), 20)
            << (udevRule
                + QStringList { QStringLiteral("Reason: Permission denied. "),
                                QStringLiteral("permissions (0600)"),
                                QStringLiteral("GROUP=\"dialout\"") })
            << joinGroup + heldHints;
    // With 0640 the group may read but not write, and a serial port needs both here. Late joining
    // is set too, to show that the mode takes precedence over the advice to log in again.
    QTest::newRow("node 0640, joined its group after logging in")
            << withNode(failure(QSerialPort::PermissionError, denied, true,
                                QStringLiteral("dialout"), true),
                        0640, QStringLiteral("dialout"), 20)
            << udevRule + QStringList { QStringLiteral("permissions (0640)") } << joinGroup;
    // The mode 0660 would suffice, but the group is root with id 0, and nobody should be told to
    // join that. The rule is expected to hand the node to dialout instead.
    QTest::newRow("node of the group root")
            << withNode(failure(QSerialPort::PermissionError, denied, true), 0660,
                        QStringLiteral("root"), 0)
            << (udevRule
                + QStringList { QStringLiteral("group \"root\""),
                                QStringLiteral("GROUP=\"dialout\"") })
            << joinGroup;
    // The counterpart of the root row: a group other than root stays in the rule, and only the
    // mode has to change.
    QTest::newRow("node 0600 of the group uucp: the rule keeps the group")
            << withNode(failure(QSerialPort::PermissionError, denied, true), 0600,
                        QStringLiteral("uucp"), 14)
            << udevRule + QStringList { QStringLiteral("GROUP=\"uucp\"") } << joinGroup;
    QTest::newRow("unplugged, or taken away by brltty")
            << failure(QSerialPort::DeviceNotFoundError,
                       QStringLiteral("No such file or directory"), false)
            << QStringList { QStringLiteral("Reason: No such file or directory. "),
                             QStringLiteral("check the cable"), QStringLiteral("Refresh"),
                             QStringLiteral("Debian and Ubuntu"), QStringLiteral("brltty"),
                             QStringLiteral("sudo apt remove brltty"),
                             QStringLiteral("udev rules") }
            << QStringList { QStringLiteral("Another program has"),
                             QStringLiteral("modem manager") };
    // The system's text already ends in a full stop. The required fragment has exactly one stop
    // before the next sentence, and the forbidden one catches a doubled stop.
    QTest::newRow("other error, trailing full stop not doubled")
            << failure(QSerialPort::ResourceError, QStringLiteral("Input/output error."), false)
            << QStringList { QStringLiteral("Reason: Input/output error. Unplug") }
            << QStringList { QStringLiteral("error..") };
}

void tst_PortOpenAdvice::advice()
{
    QFETCH(PortOpenFailure, failure);
    QFETCH(QStringList, mustContain);
    QFETCH(QStringList, mustNotContain);

    // The system is named outright, not taken from the build.
    checkLine(PortOpenAdvice::text(failure, Reader::Window, System::Linux), mustContain,
              mustNotContain);
}

// Where the window says "press Refresh", the command-line program names its
// own way to list the ports.
void tst_PortOpenAdvice::commandLineNamesItsPortsCommand_data()
{
    QTest::addColumn<PortOpenFailure>("failure");
    QTest::newRow("unplugged") << failure(QSerialPort::DeviceNotFoundError,
                                          QStringLiteral("No such file or directory"), false);
    QTest::newRow("not a serial port")
            << failure(QSerialPort::UnsupportedOperationError,
                       QStringLiteral("Inappropriate ioctl for device"), false);
}

void tst_PortOpenAdvice::commandLineNamesItsPortsCommand()
{
    QFETCH(PortOpenFailure, failure);
    const QString line = PortOpenAdvice::text(failure, Reader::CommandLine, System::Linux);
    // The closing bracket is left out on purpose, because the words after the command differ
    // between messages: some end there, others go on with "lists them".
    QVERIFY2(line.contains(QStringLiteral("(torvanesc-cli ports")), qPrintable(line));
    QVERIFY2(!line.contains(QStringLiteral("Refresh")), qPrintable(line));
}

// Windows opens a port for one program at a time and keeps no groups, udev
// rules or lock files: its advice names other programs and drivers, and none
// of Linux's remedies.
void tst_PortOpenAdvice::windowsAdvice_data()
{
    QTest::addColumn<PortOpenFailure>("failure");
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QStringList>("mustContain");
    QTest::addColumn<QStringList>("mustNotContain");

    // Besides whole remedies this holds short fragments such as /dev/ and group, so any sentence
    // borrowed from the Linux advice is caught even if reworded.
    const QStringList linuxAdvice = {
        QStringLiteral("dialout"), QStringLiteral("udev"),         QStringLiteral("usermod"),
        QStringLiteral("brltty"),  QStringLiteral("/dev/"),        QStringLiteral("sudo"),
        QStringLiteral("group"),   QStringLiteral("log in again"), QStringLiteral("modem manager"),
        QStringLiteral("braille")
    };
    const PortOpenFailure denied =
            windowsFailure(QSerialPort::PermissionError, QStringLiteral("Access is denied."));
    const QStringList culprits = { QStringLiteral("Reason: Access is denied. "),
                                   QStringLiteral("Another program has COM5 open"),
                                   QStringLiteral("one program"),
                                   QStringLiteral("configurator program"),
                                   QStringLiteral("serial terminal"),
                                   QStringLiteral("3D-printer host program"),
                                   QStringLiteral("second copy of this tool"),
                                   QStringLiteral("connect again") };
    // The device path is not what Windows users call the port.
    const QStringList noPath = { QStringLiteral("\\\\.\\") };
    QTest::newRow("access denied: another program has the port")
            << denied << Reader::Window << culprits << linuxAdvice + noPath;
    QTest::newRow("access denied, command line")
            << denied << Reader::CommandLine << culprits << linuxAdvice + noPath;
    // Were a node or a lock file ever reported, Windows's advice stays its own.
    PortOpenFailure deniedWithNode = withNode(denied, 0600, QStringLiteral("root"), 0);
    // A denied node of mode 0600 and a lock holder would each steer the Linux advice; the row
    // below expects the same fragments as the plain denial and no trace of the pid.
    deniedWithNode.nodeDenied = true;
    deniedWithNode.lockHolder.pid = 4242;
    QTest::newRow("access denied, node facts ignored")
            << deniedWithNode << Reader::Window << culprits
            << linuxAdvice + noPath + QStringList { QStringLiteral("4242") };

    const PortOpenFailure missing =
            windowsFailure(QSerialPort::DeviceNotFoundError,
                           QStringLiteral("The system cannot find the file specified."));
    // Common to both readers; only the closing instruction, added in the two rows below, depends
    // on who reads it.
    const QStringList drivers = {
        QStringLiteral("Reason: The system cannot find the file specified. "),
        QStringLiteral("unplugged"),
        QStringLiteral("driver is missing"),
        QStringLiteral("Device Manager"),
        QStringLiteral("under \"Ports (COM & LPT)\""),
        QStringLiteral("unknown device"),
        QStringLiteral("CP210x"),
        QStringLiteral("CH340"),
        QStringLiteral("FTDI"),
        QStringLiteral("chip maker"),
        QStringLiteral("Check the cable")
    };
    // The fragment includes its full stop, so nothing may be added to this sentence for the
    // window, and the command's name is forbidden.
    QTest::newRow("port missing")
            << missing << Reader::Window
            << drivers + QStringList { QStringLiteral("then press Refresh.") }
            << linuxAdvice + QStringList { QStringLiteral("torvanesc-cli") };
    QTest::newRow("port missing, command line")
            << missing << Reader::CommandLine
            << drivers
                       + QStringList {
                             QStringLiteral("then list the ports again (torvanesc-cli ports).") }
            << linuxAdvice + QStringList { QStringLiteral("Refresh") };

    // This error means that the same QSerialPort object is open already, so the advice must speak
    // of this program and not of another one.
    const PortOpenFailure open = windowsFailure(QSerialPort::OpenError,
                                                QStringLiteral("Device is already open"));
    QTest::newRow("already open here")
            << open << Reader::Window
            << QStringList { QStringLiteral("already open in this program") } << linuxAdvice;
    const PortOpenFailure other = windowsFailure(QSerialPort::UnsupportedOperationError,
                                                 QStringLiteral("The parameter is incorrect."));
    QTest::newRow("other error")
            << other << Reader::Window
            << QStringList { QStringLiteral("Reason: The parameter is incorrect. Unplug"),
                             QStringLiteral("press Refresh") }
            << linuxAdvice;
    QTest::newRow("other error, command line")
            << other << Reader::CommandLine
            << QStringList { QStringLiteral("(torvanesc-cli ports lists them)") }
            << linuxAdvice + QStringList { QStringLiteral("Refresh") };
}

void tst_PortOpenAdvice::windowsAdvice()
{
    QFETCH(PortOpenFailure, failure);
    QFETCH(Reader, reader);
    QFETCH(QStringList, mustContain);
    QFETCH(QStringList, mustNotContain);

    checkLine(PortOpenAdvice::text(failure, reader, System::Windows), mustContain,
              mustNotContain);
}

// Each row gives the kind of file, its name and its bytes, and whether the pid in it may be
// reported. The rejected rows each differ from a good lock file in one respect, so a failure
// points at the check that broke.
void tst_PortOpenAdvice::heldPortNamesTheHolder_data()
{
    QTest::addColumn<LockFile>("where");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("namesThisProcess");

    // This process is the one holder that is sure to be running during the lookup and whose
    // program name the test can work out for itself.
    const qint64 pid = ::getpid();
    // LCK.. followed by the last part of the device path: /dev/ttyUSB0 gives LCK..ttyUSB0.
    const QString ours = QStringLiteral("LCK..ttyUSB0");
    // Fixed at 32 bits because the binary row copies its memory, four bytes in the machine's own
    // byte order.
    const qint32 binaryPid = qint32(pid);
    QTest::newRow("ten characters and a newline")
            << LockFile::Regular << ours << decimalPid(pid, 10) + '\n' << true;
    QTest::newRow("unpadded, no newline")
            << LockFile::Regular << ours << decimalPid(pid, 0) << true;
    // The pid is taken from the first line; what follows must neither spoil it nor appear in the
    // advice.
    QTest::newRow("pid, program and host on three lines")
            << LockFile::Regular << ours << decimalPid(pid, 0) + "\nsomeprogram\nsomehost\n"
            << true;
    QTest::newRow("four-byte binary pid")
            << LockFile::Regular << ours
            << QByteArray(reinterpret_cast<const char *>(&binaryPid), sizeof binaryPid) << true;
    QTest::newRow("in the second lock directory")
            << LockFile::InSecondDirectory << ours << decimalPid(pid, 10) + '\n' << true;

    // The number is well formed, so only the check that the process still runs can reject it.
    QTest::newRow("process that has ended")
            << LockFile::Regular << ours << decimalPid(endedProcess(), 10) + '\n' << false;
    QTest::newRow("garbage") << LockFile::Regular << ours << QByteArray("not a pid\n") << false;
    // With pid 4242 the file reads 4242x. A parser that stops at the first non-digit would accept
    // it and name a process the file does not clearly give.
    QTest::newRow("digits run into letters")
            << LockFile::Regular << ours << decimalPid(pid, 0) + "x\n" << false;
    // 4096 digits overflow every integer type, and must neither wrap round to some pid nor be cut
    // to a shorter number.
    QTest::newRow("too many digits")
            << LockFile::Regular << ours << QByteArray(4096, '1') << false;
    QTest::newRow("empty") << LockFile::Regular << ours << QByteArray() << false;
    // Zero and minus one parse as numbers but name no single process. To kill(), 0 means the
    // caller's own process group and -1 every process it may signal, so neither may pass for a
    // running holder.
    QTest::newRow("pid 0") << LockFile::Regular << ours << decimalPid(0, 10) + '\n' << false;
    QTest::newRow("pid -1") << LockFile::Regular << ours << QByteArray("        -1\n") << false;
    // The pid is valid and running, but the lookup is for ttyUSB0 and must not take a neighbour's
    // lock.
    QTest::newRow("lock of another port")
            << LockFile::Regular << QStringLiteral("LCK..ttyUSB1") << decimalPid(pid, 10) + '\n'
            << false;
    QTest::newRow("no lock file") << LockFile::Absent << ours << QByteArray() << false;
    // Opening a FIFO for reading waits for a writer: the lookup must not.
    QTest::newRow("FIFO in place of the lock file")
            << LockFile::Fifo << ours << QByteArray() << false;
    // The target's contents would be accepted in a regular file, so the link itself has to be the
    // reason for the refusal.
    QTest::newRow("symbolic link to a lock file naming this process")
            << LockFile::SymbolicLink << ours << decimalPid(pid, 10) + '\n' << false;
}

// Sets up the lock file, looks the holder up, and judges the advice made from the result, so that
// finding and wording are tested together.
void tst_PortOpenAdvice::heldPortNamesTheHolder()
{
    QFETCH(LockFile, where);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);
    QFETCH(bool, namesThisProcess);

    // Both directories exist in every row and are removed when the test returns, also after a
    // failed check. Rows using the first leave the second without a matching lock name.
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    const QString directory = where == LockFile::InSecondDirectory ? second.path() : first.path();
    const QString path = directory + QLatin1Char('/') + fileName;
    // Lies in a searched directory, but under a name the lookup does not ask for; it can be
    // reached only through the link.
    const QString target = second.filePath(QStringLiteral("elsewhere"));
    switch (where) {
    case LockFile::Regular:
    case LockFile::InSecondDirectory: {
        // The file object lives in this block so that its destructor closes it and writes out the
        // buffered bytes before the lookup reads them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
        break;
    }
    case LockFile::Fifo:
        // Nobody ever opens the other end, so a lookup that blocks on opening would hang the test
        // here instead of failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    case LockFile::SymbolicLink: {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
        QVERIFY(QFile::link(target, path));
        break;
    }
    case LockFile::Absent:
        break;
    }

    // nodeDenied is false, as when the node itself may be used, so the advice turns on the lock
    // holder alone.
    PortOpenFailure held = failure(QSerialPort::PermissionError,
                                   QStringLiteral("Permission error while locking the device"),
                                   false);
    // The directories are passed in, which keeps the real lock directories of the system out of
    // the test; their order is the order given.
    held.lockHolder = PortLockHolder::find(held.systemLocation, { first.path(), second.path() });
    const QString line = PortOpenAdvice::text(held, Reader::Window, System::Linux);
    // Worth checking again here because some rows put newlines in the lock file.
    QVERIFY2(!line.contains(QLatin1Char('\n')), qPrintable(line));

    if (namesThisProcess) {
        // The kernel's name is cut to 15 bytes; the whole program name is given.
        const QString program = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")))
                                        .fileName();
        // Ties the two names together: a binary called tst_portopenadvice has the kernel name
        // tst_portopenadv, its first 15 bytes.
        QVERIFY(program.startsWith(ownKernelName()));
        // The whole line is compared, so the general hints about other programs must be gone once
        // the holder is known. Giving arg() both strings at once fills the places in one pass, and
        // a percent sign in the program name cannot be taken for a place.
        QCOMPARE(line,
                 QStringLiteral("Reason: Permission error while locking the device. /dev/ttyUSB0 "
                                "is held by process %1 (%2): close that program, then connect "
                                "again.")
                         .arg(QString::number(::getpid()), program));
    } else {
        // Pid 0 stands for no holder found; the advice must then fall back to the general hints.
        QCOMPARE(held.lockHolder.pid, 0);
        QVERIFY2(line.contains(QStringLiteral("Another program has /dev/ttyUSB0 open")),
                 qPrintable(line));
        QVERIFY2(!line.contains(QStringLiteral("held by")), qPrintable(line));
    }
}

// A default-constructed failure carries no error, and a caller can show the text only when it is
// not empty, on either system.
void tst_PortOpenAdvice::noFailureGivesNoLine()
{
    QVERIFY(PortOpenAdvice::text(PortOpenFailure {}, Reader::Window, System::Linux).isEmpty());
    QVERIFY(PortOpenAdvice::text(PortOpenFailure {}, Reader::Window, System::Windows).isEmpty());
}

// No application object is created: the advice is plain text work and needs neither an event loop
// nor a display.
QTEST_APPLESS_MAIN(tst_PortOpenAdvice)
#include "tst_portopenadvice.moc"
