// Serves an emulated ESC on a pseudo-terminal until Ctrl-C, logging each frame
// the tool sends. Point the tool at the printed /dev/pts path.
#include "emulatoroptions.h"
#include "escstation.h"
#include "framedescription.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTime>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Carries a signal into the event loop: the handler writes to end 1 and main's notifier watches
// end 0. Both ends are -1 until main creates the pair.
int signalPipe[2] = { -1, -1 };

void onSignal(int)
{
    // A signal handler may call only async-signal-safe functions. write() is one and
    // QCoreApplication::quit() is not, hence the detour through a byte.
    const char byte = 1;
    [[maybe_unused]] const auto ignored = ::write(signalPipe[1], &byte, 1);
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("emulated-esc"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Emulated ESC on a pseudo-terminal."));
    parser.addHelpOption();
    EmulatorOptions::addTo(parser);
    // Ends the program itself on --help or an unknown option, so the code below sees only a
    // command line that parsed.
    parser.process(app);
    QString error;
    const std::optional<EmulatorOptions> options = EmulatorOptions::read(parser, &error);
    if (!options) {
        std::fprintf(stderr, "emulated-esc: %s\n", qPrintable(error));
        return 2;
    }

    EscStation station;
    if (!station.isValid()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal\n");
        return 1;
    }
    EmulatedEsc &esc = station.esc;
    options->applyTo(esc);

    QTextStream out(stdout);
    QObject::connect(&esc, &EmulatedEsc::frameReceived, &app,
                     [&out](int type, const QByteArray &payload, bool checksumOk) {
                         out << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))
                             << "  <- " << FrameDescription::describe(type, payload)
                             << (checksumOk ? "" : "  (bad checksum, ignored)") << Qt::endl;
                     });

    // The pair must exist before the handlers are installed, or an early signal would be written
    // to descriptor -1 and lost.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return 1;
    QSocketNotifier quitNotifier { qintptr(signalPipe[0]), QSocketNotifier::Read };
    QObject::connect(&quitNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // A signal that comes before exec() is not lost: its byte waits in the socket until the loop
    // runs the notifier.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    out << "Emulated ESC on " << station.portPath() << " (" << options->summary(esc) << ")"
        << Qt::endl;
    // quit() ends the loop with 0, so Ctrl-C counts as a normal end.
    const int result = QCoreApplication::exec();
    out << "stopped" << Qt::endl;
    return result;
}
