/*
 * Tries out and enters a user namespace with its own mount namespace. allowsMounting() forks, lets
 * the child run enter() and a test mount, and carries the child's reason back through a pipe, so
 * the caller can find out before committing its own process. A failed step ends enter(), with its
 * reason in *whyNot.
 */
#include "usernamespace.h"

#include <QByteArray>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads errno, so call it right after the failed call, before another one can overwrite it.
QString errnoText(const QString &what)
{
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

bool writeProcFile(const char *path, const QByteArray &contents, QString *whyNot)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    // A short write counts as a failure too: the kernel expects a map in a single write.
    const bool written = fd >= 0
            && ::write(fd, contents.constData(), size_t(contents.size())) == contents.size();
    // The text is made before close(), which could change errno.
    if (!written)
        *whyNot = errnoText(QStringLiteral("cannot write %1").arg(QString::fromLatin1(path)));
    if (fd >= 0)
        ::close(fd);
    return written;
}

} // namespace

bool UserNamespace::enter(QString *whyNot)
{
    // Both ids are taken before unshare(): in the new namespace, until the maps are written, they
    // read as the overflow id.
    const QByteArray uid = QByteArray::number(::geteuid());
    const QByteArray gid = QByteArray::number(::getegid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        if (errno == EINVAL) {
            *whyNot = QStringLiteral("cannot make a user namespace once threads run: make it "
                                     "before the application object exists");
        } else if (errno == ENOSPC) {
            *whyNot = QStringLiteral("cannot make a user namespace: no more are allowed, "
                                     "see the sysctl user.max_user_namespaces");
        } else {
            *whyNot = errnoText(QStringLiteral("cannot make a user namespace"));
        }
        return false;
    }
    // Without privileges outside, a process may map only its own ids, and
    // its gid only after giving up setgroups() for good.
    return writeProcFile("/proc/self/setgroups", "deny", whyNot)
            && writeProcFile("/proc/self/uid_map", uid + ' ' + uid + " 1", whyNot)
            && writeProcFile("/proc/self/gid_map", gid + ' ' + gid + " 1", whyNot);
}

bool UserNamespace::allowsMounting(QString *whyNot)
{
    int reason[2] = { -1, -1 };
    if (::pipe2(reason, O_CLOEXEC) != 0) {
        *whyNot = errnoText(QStringLiteral("cannot try a user namespace"));
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        *whyNot = errnoText(QStringLiteral("cannot try a user namespace"));
        ::close(reason[0]);
        ::close(reason[1]);
        return false;
    }
    if (child == 0) {
        // Some systems allow the namespace but not mounting in it. A mount
        // namespace made along with a user namespace passes no mounts back to
        // the one it came from: the tmpfs is the child's alone.
        ::close(reason[0]);
        QString why;
        bool allowed = enter(&why);
        if (allowed && ::mount("probe", "/dev", "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr)
                    != 0) {
            why = errnoText(QStringLiteral("cannot mount in a user namespace"));
            allowed = false;
        }
        const QByteArray text = why.toLocal8Bit();
        // The exit code carries the verdict and the pipe just the reason, so a failed write costs
        // no more than the explanation.
        [[maybe_unused]] const auto ignored =
                ::write(reason[1], text.constData(), size_t(text.size()));
        ::_exit(allowed ? 0 : 1);
    }

    ::close(reason[1]);
    QByteArray text;
    char buffer[256];
    ssize_t n = 0;
    // End of file comes once no write end is open, which is why the parent closes its own first. A
    // read broken off by a signal is repeated.
    while ((n = ::read(reason[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0)
            text.append(buffer, n);
    }
    ::close(reason[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    // A child killed by a signal counts as a refusal; having written nothing, it leaves the
    // general text below.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    *whyNot = text.isEmpty() ? QStringLiteral("trying a user namespace failed")
                             : QString::fromLocal8Bit(text);
    return false;
}
