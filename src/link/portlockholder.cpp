#include "portlockholder.h"

#include <QByteArray>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_UNIX
// The usual lock file is eleven bytes; longer formats add the program's name
// and the host after the first line, which is all that is read.
constexpr qsizetype LockFileReadLimit = 128;
constexpr qsizetype NameReadLimit = 4096;
// The kernel keeps at most this many bytes of a process's name.
constexpr qsizetype KernelNameLength = 15;
constexpr qsizetype LongestDecimalPid = 10;

// Up to limit bytes of a regular file. The open neither follows a symbolic
// link nor waits (a FIFO in place of a lock file would block a plain open),
// and anything but a regular file reads as nothing.
QByteArray readSmallFile(const QString &path, qsizetype limit)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes;
    struct stat info
    { };
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.resize(limit);
        qsizetype got = 0;
        while (got < limit) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(limit - got));
            if (n > 0)
                got += n;
            else if (n == 0 || errno != EINTR)
                break;
        }
        bytes.truncate(got);
    }
    ::close(fd);
    return bytes;
}

QString lockFileName(const QString &systemLocation)
{
    QString name = systemLocation;
    const QLatin1String devices("/dev/");
    if (name.startsWith(devices))
        name.remove(0, devices.size());
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("LCK..") + name;
}

bool isDecimal(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > LongestDecimalPid)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// ASCII decimal on the first line, padded with spaces or not, or a four-byte
// binary number as some old programs write it; 0 for anything else.
qint64 pidFromContents(const QByteArray &contents)
{
    const qsizetype lineEnd = contents.indexOf('\n');
    const QByteArray firstLine = (lineEnd < 0 ? contents : contents.first(lineEnd)).trimmed();
    qint64 pid = 0;
    if (isDecimal(firstLine)) {
        pid = firstLine.toLongLong();
    } else if (contents.size() == qsizetype(sizeof(qint32))) {
        qint32 binary = 0;
        std::memcpy(&binary, contents.constData(), sizeof binary);
        pid = binary;
    }
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid : 0;
}

bool isAlive(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// One line of printable text, whatever a process made of its name.
QString printable(const QByteArray &name)
{
    QString text = QString::fromLocal8Bit(name);
    for (QChar &c : text) {
        if (!c.isPrint())
            c = QLatin1Char('?');
    }
    return text;
}

// The name from /proc/<pid>/comm. The kernel cuts it to 15 bytes; when it is
// that long, the program's file name from the command line, if it begins with
// those bytes, is the whole of it.
QString processName(qint64 pid)
{
    const QString directory = QStringLiteral("/proc/%1/").arg(pid);
    QByteArray name = readSmallFile(directory + QStringLiteral("comm"), NameReadLimit);
    if (name.endsWith('\n'))
        name.chop(1);
    if (name.size() == KernelNameLength) {
        const QByteArray commandLine =
                readSmallFile(directory + QStringLiteral("cmdline"), NameReadLimit);
        const qsizetype end = commandLine.indexOf('\0');
        const QByteArray program = end < 0 ? commandLine : commandLine.first(end);
        const QByteArray fileName = program.mid(program.lastIndexOf('/') + 1);
        if (fileName.startsWith(name))
            name = fileName;
    }
    return printable(name);
}
#endif
} // namespace

PortLockHolder PortLockHolder::find(const QString &systemLocation,
                                    const QStringList &lockDirectories)
{
    PortLockHolder holder;
#ifdef Q_OS_UNIX
    if (systemLocation.isEmpty())
        return holder;
    const QString fileName = lockFileName(systemLocation);
    for (const QString &directory : lockDirectories) {
        const qint64 pid = pidFromContents(
                readSmallFile(directory + QLatin1Char('/') + fileName, LockFileReadLimit));
        if (pid > 0 && isAlive(pid)) {
            holder.pid = pid;
            holder.name = processName(pid);
            break;
        }
    }
#else
    // Windows keeps no lock files and does not say which program has a port
    // open, so no holder is named there.
    Q_UNUSED(systemLocation);
    Q_UNUSED(lockDirectories);
#endif
    return holder;
}

QStringList PortLockHolder::systemLockDirectories()
{
    return { QStringLiteral("/run/lock"), QStringLiteral("/var/lock") };
}
