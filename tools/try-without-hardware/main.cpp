// Tries the companion tool without hardware: in a private mount namespace a
// pseudo-terminal shows as the USB serial adapter /dev/ttyUSB0, an emulated
// ESC answers on it, and the real tool runs in that namespace. Each frame the
// tool sends is logged here; closing the tool ends it all, and nothing of it
// is left on the machine. An ordinary user needs no root for it, except where
// the system keeps user namespaces from ordinary users: then it asks sudo.
#include "escstation.h"
#include "fakeusbports.h"
#include "framedescription.h"
#include "invokinguser.h"
#include "sudorestart.h"
#include "tryoutoptions.h"
#include "usernamespace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTime>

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
    QTextStream out(stdout);

    EscStation station;
    if (!station.isValid())
        return refuse(QStringLiteral("cannot open a pseudo-terminal"));
    EmulatedEsc &esc = station.esc;
    options->esc.applyTo(esc);
    FakeUsbPorts ports;
    const QString device = ports.addPort(station.portPath());
    if (device.isEmpty())
        return refuse(QStringLiteral("cannot make the emulated port: %1").arg(ports.errorString()));
    if (!handPortTo(station.portPath(), user))
        return refuse(QStringLiteral("cannot hand %1 to %2")
                              .arg(device, QString::fromLocal8Bit(user->name())));

    QObject::connect(&esc, &EmulatedEsc::frameReceived, &app,
                     [&out](int type, const QByteArray &payload, bool checksumOk) {
                         out << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))
                             << "  ESC <- " << FrameDescription::describe(type, payload)
                             << (checksumOk ? "" : "  (bad checksum, ignored)") << Qt::endl;
                     });

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return refuse(QStringLiteral("cannot set up signal handling"));

    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.setInputChannelMode(QProcess::ForwardedInputChannel);
    if (user) {
        tool.setProcessEnvironment(user->environmentFor(QProcessEnvironment::systemEnvironment()));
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

    out << "Emulated ESC on " << device << " (" << options->esc.summary(esc) << ")" << Qt::endl
        << "Starting " << options->program()
        << (user ? QStringLiteral(" as ") + QString::fromLocal8Bit(user->name()) : QString())
        << ": press Auto Connect. Frames the tool sends are logged below; close the tool to "
           "stop."
        << Qt::endl;
    tool.start(options->program(), options->programArguments());
    const int exitCode = QCoreApplication::exec();
    if (tool.state() != QProcess::NotRunning) {
        tool.terminate();
        if (!tool.waitForFinished(3000))
            tool.kill();
        tool.waitForFinished(1000);
    }
    return exitCode;
}
