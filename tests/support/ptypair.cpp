/*
 * Opens a pseudo-terminal in raw mode and moves bytes through its master side within a time limit.
 * The master does not block, so writeMaster() and readMaster() try the transfer first and wait in
 * poll() when nothing moved. A master of -1 marks a pair that failed to open or has been closed,
 * and both loops then do nothing. The slave descriptor stays open until the destructor runs.
 */
#include "ptypair.h"

#include "ptyportinfo.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace {
void makeRaw(int fd)
{
    termios attributes {};
    if (::tcgetattr(fd, &attributes) != 0)
        return;
    ::cfmakeraw(&attributes);
    ::tcsetattr(fd, TCSANOW, &attributes);
}

bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    pollfd entry { fd, events, 0 };
    // A timeout of -1 makes a deadline that never expires; remainingTime() is then -1, which
    // poll() takes as no limit.
    const int result = ::poll(&entry, 1, int(deadline.remainingTime()));
    return result > 0 && (entry.revents & events);
}
} // namespace

PtyPair::PtyPair()
{
    int masterSide = -1;
    char name[128] = {};
    if (::openpty(&masterSide, &slave, name, nullptr, nullptr) != 0)
        return;
    // Without raw mode the terminal would echo input and translate bytes, such as carriage return
    // into newline, and binary data would arrive changed.
    makeRaw(masterSide);
    makeRaw(slave);
    ::fcntl(masterSide, F_SETFL, ::fcntl(masterSide, F_GETFL) | O_NONBLOCK);
    ::fcntl(masterSide, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    path = QString::fromLocal8Bit(name);
    master = masterSide;
}

PtyPair::~PtyPair()
{
    closeMaster();
    if (slave >= 0)
        ::close(slave);
}

QSerialPortInfo PtyPair::portInfo() const
{
    return ptyPortInfo(path);
}

void PtyPair::closeMaster()
{
    // exchange() hands the descriptor to one caller only, so two threads closing at once cannot
    // close the same number twice.
    const int fd = master.exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

bool PtyPair::writeMaster(const QByteArray &bytes, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const int fd = masterFd();
    qsizetype done = 0;
    while (fd >= 0 && done < bytes.size()) {
        // A write may take only part: after 4000 of 10000 bytes the next one starts at offset
        // 4000.
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written > 0) {
            done += written;
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        // A signal can end the wait early, so a failed wait gives up only once the deadline has
        // passed.
        if (!waitFor(fd, POLLOUT, deadline) && deadline.hasExpired())
            return false;
    }
    return fd >= 0;
}

QByteArray PtyPair::readMaster(int count, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const int fd = masterFd();
    QByteArray received;
    while (fd >= 0 && received.size() < count) {
        char chunk[512];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            received.append(chunk, got);
            continue;
        }
        if (got < 0 && errno != EAGAIN && errno != EINTR)
            break;
        if (!waitFor(fd, POLLIN, deadline) && deadline.hasExpired())
            break;
    }
    return received;
}

termios PtyPair::slaveAttributes() const
{
    termios attributes {};
    ::tcgetattr(slave, &attributes);
    return attributes;
}

int PtyPair::slaveDescriptorsInProcess() const
{
    const QFileInfo target(path);
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // The links to look for lead to device files, which entryList() lists under the System filter.
    const QStringList entries = fds.entryList(QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (QFileInfo(fds.filePath(entry)).symLinkTarget() == target.absoluteFilePath())
            ++count;
    }
    return count;
}

PtyMasterReader::PtyMasterReader(PtyPair &pty) : notifier(pty.masterFd(), QSocketNotifier::Read)
{
    // Each activation reads one chunk, and the notifier fires again while data remains: 600
    // waiting bytes can come as 256, 256 and 88. The pair is held by reference and must outlive
    // the reader.
    connect(&notifier, &QSocketNotifier::activated, this, [this, &pty] {
        char chunk[256];
        const ssize_t got = ::read(pty.masterFd(), chunk, sizeof chunk);
        if (got > 0)
            bytes.append(chunk, got);
    });
}
