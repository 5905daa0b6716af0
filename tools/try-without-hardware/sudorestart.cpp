/*
 * Replaces the running process with sudo running the same executable and arguments. Each step that
 * can fail beforehand returns a sentence for the caller to print, and so does a failed exec; on
 * success control does not come back.
 */
#include "sudorestart.h"

#include <QByteArrayList>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>

QString restartThroughSudo(const QString &refused, char *argv[])
{
    const QString why =
            QStringLiteral("user namespaces are not open to ordinary users here (%1)").arg(refused);
    const QString sudo = QStandardPaths::findExecutable(QStringLiteral("sudo"));
    if (sudo.isEmpty())
        return why + QStringLiteral(", and sudo is not installed: run this command as root.");
    char self[PATH_MAX];
    // The link gives the real path of the executable, however it was called. readlink() adds no
    // terminator, so one byte is kept free for it.
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length < 0)
        return why + QStringLiteral(", and this program cannot find itself to ask sudo.");
    self[length] = '\0';

    QByteArrayList arguments {
        "sudo",
        "--preserve-env=DISPLAY,WAYLAND_DISPLAY,XAUTHORITY,XDG_RUNTIME_DIR,"
        "DBUS_SESSION_BUS_ADDRESS,QT_QPA_PLATFORM",
        self,
    };
    // Starts after argv[0], which self replaces, and stops at the null that ends argv.
    for (char **argument = argv + 1; *argument; ++argument)
        arguments.append(*argument);
    // These point into the strings of arguments, so that list must stay alive and unchanged until
    // execv(). The closing null marks the end for execv().
    std::vector<char *> pointers;
    for (QByteArray &argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    std::fprintf(stderr,
                 "try-without-hardware: %s, so asking sudo for root to make the emulated port; "
                 "the tool still runs as you.\n",
                 qPrintable(why));
    // execv() discards whatever is still in the stdio buffers.
    std::fflush(stderr);
    ::execv(QFile::encodeName(sudo).constData(), pointers.data());
    // Reached only when execv() failed.
    return QStringLiteral("cannot start %1: %2")
            .arg(sudo, QString::fromLocal8Bit(std::strerror(errno)));
}
