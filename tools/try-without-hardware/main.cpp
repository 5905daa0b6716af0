// Tries the companion tool without hardware: in a private mount namespace a
// pseudo-terminal shows as the USB serial adapter /dev/ttyUSB0, an emulated
// ESC answers on it, and the real tool runs in that namespace. Each frame the
// tool sends is logged here; closing the tool ends it all, and nothing of it
// is left on the machine. An ordinary user needs no root for it, except where
// the system keeps user namespaces from ordinary users: then it asks sudo.
#include "emulatedadapter.h"
#include "fakeusbports.h"
#include "invokinguser.h"
#include "sudorestart.h"
#include "tryoutoptions.h"
#include "usernamespace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int CannotRun = 1;
constexpr int BadCommandLine = 2;
constexpr int ToolDidNotStart = 127;

int signalPipe[2] = { -1, -1 };

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto ignored = ::write(signalPipe[1], &byte, 1);
}

int refuse(const QString &why)
{
    std::fprintf(stderr, "try-without-hardware: %s\n", qPrintable(why));
    return CannotRun;
}

bool haveDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY")
            || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

// A file of its own in the temporary directory for the tool's standard error,
// given to the tool's user; its path, or empty when none can be made.
QString openToolLog(const std::optional<InvokingUser> &user)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/torvanesc-tryout-XXXXXX.log"));
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    if (user && ::fchown(file.handle(), user->uid(), user->gid()) != 0) {
        file.remove();
        return {};
    }
    return file.fileName();
}

// --unplug-after and --replug-after: the cable pulled out and put back, so
// that the user sees the tool lose the ESC and find it again.
void simulateTheCable(const TryOutOptions &options, EmulatedAdapter &adapter, QTextStream &out)
{
    if (options.unplugAfterSeconds == 0)
        return;
    const int replugMs = options.replugAfterSeconds * 1000;
    QTimer::singleShot(options.unplugAfterSeconds * 1000, &adapter, [&adapter, &out, replugMs] {
        adapter.unplug();
        out << "try-without-hardware: the emulated adapter was pulled out" << Qt::endl;
        if (replugMs == 0)
            return;
        QTimer::singleShot(replugMs, &adapter, [&adapter, &out] {
            QString error;
            const QString device = adapter.plug(&error);
            out << "try-without-hardware: "
                << (device.isEmpty() ? QStringLiteral("cannot plug the adapter in again: ") + error
                                     : QStringLiteral("the emulated adapter was plugged in "
                                                      "again as ")
                                               + device)
                << Qt::endl;
        });
    });
}

// The tool's user must be able to open the port, as udev would let a member
// of dialout.
bool handPortTo(const QString &ptySlave, const std::optional<InvokingUser> &user)
{
    if (!user)
        return true;
    const QByteArray path = QFile::encodeName(ptySlave);
    return ::chown(path.constData(), user->uid(), user->gid()) == 0
            && ::chmod(path.constData(), 0660) == 0;
}
} // namespace

int main(int argc, char *argv[])
{
    QString error;
    const std::optional<TryOutOptions> options =
            TryOutOptions::parse(argumentsOf(argc, argv), QStringLiteral(COMPANION_TOOL), &error);
    if (!options) {
        std::fprintf(stderr, "try-without-hardware: %s\nTry --help.\n", qPrintable(error));
        return BadCommandLine;
    }
    if (options->help) {
        std::printf("%s", qPrintable(options->helpText));
        return 0;
    }

    // Everything that can be checked before touching the system, plainly.
    if (options->command.isEmpty() && !haveDisplay()) {
        return refuse(QStringLiteral(
                "there is no display to open the tool's window on (DISPLAY and WAYLAND_DISPLAY "
                "are not set). Run it from a desktop session; through sudo, keep the display "
                "with: sudo --preserve-env=DISPLAY,WAYLAND_DISPLAY,XAUTHORITY,XDG_RUNTIME_DIR"));
    }
    const QFileInfo program(options->program());
    if (options->command.isEmpty() && !program.isExecutable()) {
        return refuse(QStringLiteral("cannot find the tool at %1: build it first "
                                     "(scripts/try-without-hardware.sh does), or name it "
                                     "with --tool")
                              .arg(options->program()));
    }
    const bool asRoot = ::geteuid() == 0;
    const std::optional<InvokingUser> user = asRoot
            ? InvokingUser::fromEnvironment(QProcessEnvironment::systemEnvironment())
            : std::nullopt;

    // Before the application object: entering needs a single thread.
    QString whyNot;
    if (!asRoot && !UserNamespace::allowsMounting(&whyNot))
        return refuse(restartThroughSudo(whyNot, argv));
    if (!FakeUsbPorts::enter(&whyNot)) {
        return refuse(QStringLiteral("cannot make the emulated port: %1. It needs private "
                                     "mount namespaces; in a container, run it with "
                                     "--privileged or CAP_SYS_ADMIN.")
                              .arg(whyNot));
    }

    QCoreApplication app(argc, argv);
    // With a COMMAND, standard output is the command's alone: the launcher's
    // own lines go to standard error, so that the command's result can be
    // redirected or piped clean.
    const bool runsTool = options->command.isEmpty();
    QTextStream out(runsTool ? stdout : stderr);

    EmulatedAdapter adapter(
            options->esc, [&user](const QString &pty) { return handPortTo(pty, user); },
            [&out](const QString &line) { out << line << Qt::endl; });
    QString plugError;
    const QString device = adapter.plug(&plugError);
    if (device.isEmpty())
        return refuse(plugError);
    simulateTheCable(*options, adapter, out);

    // The tool's development log would drown the frames in the terminal.
    QString logPath;
    if (runsTool && !options->verbose) {
        logPath = openToolLog(user);
        if (logPath.isEmpty())
            return refuse(QStringLiteral("cannot make a file for the tool's log in %1")
                                  .arg(QDir::tempPath()));
    }

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return refuse(QStringLiteral("cannot set up signal handling"));

    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!logPath.isEmpty()) {
        tool.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        tool.setStandardErrorFile(logPath);
    }
    tool.setInputChannelMode(QProcess::ForwardedInputChannel);
    QProcessEnvironment environment = user
            ? user->environmentFor(QProcessEnvironment::systemEnvironment())
            : QProcessEnvironment::systemEnvironment();
    // A COMMAND finds the command-line program of this build first.
    environment.insert(QStringLiteral("PATH"),
                       QFileInfo(QStringLiteral(COMPANION_CLI)).absolutePath() + QLatin1Char(':')
                               + environment.value(QStringLiteral("PATH")));
    tool.setProcessEnvironment(environment);
    if (user) {
        const InvokingUser who = *user;
        tool.setChildProcessModifier([who] {
            if (!who.becomeInChild())
                ::_exit(ToolDidNotStart);
        });
    }
    int result = 0;
    QObject::connect(&tool, &QProcess::finished, &app,
                     [&](int exitCode, QProcess::ExitStatus status) {
                         result = status == QProcess::NormalExit ? exitCode : 128 + SIGTERM;
                         out << "try-without-hardware: " << program.fileName() << " ended"
                             << (status == QProcess::NormalExit
                                         ? QStringLiteral(" with exit code %1").arg(exitCode)
                                         : QStringLiteral(" by a signal"))
                             << Qt::endl;
                         app.exit(result);
                     });
    QObject::connect(&tool, &QProcess::errorOccurred, &app, [&](QProcess::ProcessError e) {
        if (e != QProcess::FailedToStart)
            return;
        std::fprintf(stderr, "try-without-hardware: cannot start %s: %s\n",
                     qPrintable(options->program()), qPrintable(tool.errorString()));
        app.exit(ToolDidNotStart);
    });
    // Ctrl-C reaches the tool too (same process group); a plain kill of the
    // launcher is passed on, and the launcher ends with the tool.
    QSocketNotifier stopNotifier { qintptr(signalPipe[0]), QSocketNotifier::Read };
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, [&] {
        char drained[16];
        [[maybe_unused]] const auto ignored = ::read(signalPipe[0], drained, sizeof drained);
        if (tool.state() != QProcess::NotRunning)
            tool.terminate();
        else
            app.exit(128 + SIGTERM);
    });
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);

    out << "Emulated ESC on " << device << " (" << adapter.summary() << ")" << Qt::endl;
    if (!logPath.isEmpty())
        out << "The tool's development log goes to " << logPath << " (--verbose shows it here)."
            << Qt::endl;
    out << "Starting " << options->program()
        << (user ? QStringLiteral(" as ") + QString::fromLocal8Bit(user->name()) : QString());
    if (runsTool)
        out << ": press Auto Connect. Frames the tool sends are logged below; close the tool to "
               "stop.";
    out << Qt::endl;
    // Looked up on the PATH the command gets, not the launcher's own.
    QString started = options->program();
    if (!started.contains(QLatin1Char('/'))) {
        const QString found = QStandardPaths::findExecutable(
                started, environment.value(QStringLiteral("PATH")).split(QLatin1Char(':')));
        if (!found.isEmpty())
            started = found;
    }
    tool.start(started, options->programArguments());
    const int exitCode = QCoreApplication::exec();
    if (tool.state() != QProcess::NotRunning) {
        tool.terminate();
        if (!tool.waitForFinished(3000))
            tool.kill();
        tool.waitForFinished(1000);
    }
    return exitCode;
}
