// Serves an emulated ESC on a pseudo-terminal until Ctrl-C, logging each frame
// the tool sends. Point the tool at the printed /dev/pts path.
#include "emulatedesc.h"
#include "escdefaults.h"
#include "packetframe.h"
#include "ptypair.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTime>
#include <QtEndian>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = { -1, -1 };

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto ignored = ::write(signalPipe[1], &byte, 1);
}

QString describe(int type, const QByteArray &payload)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(payload.constData());
    switch (type) {
    case PacketFrame::Ping:
        return QStringLiteral("ping");
    case PacketFrame::SettingsWrite:
        if (payload.size() == int(SettingsRecord::Size)) {
            const SettingsRecord record = SettingsRecord::fromPayload(bytes);
            return QStringLiteral("settings write: mixing %1, receiver mode %2, currents %3/%4, "
                                  "PID %5/%6/%7")
                    .arg(record.EnableMixing())
                    .arg(record.ReceiverMode())
                    .arg(record.motorACurrent())
                    .arg(record.motorBCurrent())
                    .arg(record.PIDK(), 0, 'f', 4)
                    .arg(record.PIDI(), 0, 'f', 4)
                    .arg(record.PIDD(), 0, 'f', 4);
        }
        return QStringLiteral("settings write of %1 bytes").arg(payload.size());
    case PacketFrame::Command:
        return QStringLiteral("command %1").arg(payload.isEmpty() ? -1 : int(bytes[0]));
    case PacketFrame::Drive:
        if (payload.size() == 8)
            return QStringLiteral("drive %1 %2")
                    .arg(qFromLittleEndian<float>(bytes), 0, 'f', 3)
                    .arg(qFromLittleEndian<float>(bytes + 4), 0, 'f', 3);
        break;
    default:
        break;
    }
    return QStringLiteral("type %1").arg(type);
}

void addOptions(QCommandLineParser &parser)
{
    parser.addHelpOption();
    parser.addOptions({
        { QStringLiteral("receiver-mode"), QStringLiteral("Receiver mode byte of the record."),
            QStringLiteral("mode") },
        { QStringLiteral("firmware"), QStringLiteral("Firmware version text of the record."),
            QStringLiteral("text") },
        { QStringLiteral("silent"), QStringLiteral("Answer nothing.") },
        { QStringLiteral("no-ack"), QStringLiteral("Never acknowledge writes or commands.") },
        { QStringLiteral("no-ack-writes"), QStringLiteral("Never acknowledge settings writes.") },
        { QStringLiteral("no-ack-commands"), QStringLiteral("Never acknowledge commands.") },
        { QStringLiteral("incompatible"),
            QStringLiteral("Report an incompatible record format (byte 72 = 3).") },
        { QStringLiteral("noise"),
            QStringLiteral("Send noise and an oversize header before each answer.") },
        { QStringLiteral("split"), QStringLiteral("Write answers in chunks of this many bytes."),
            QStringLiteral("bytes") },
        { QStringLiteral("delay"), QStringLiteral("Delay each answer by this many ms."),
            QStringLiteral("ms") },
        { QStringLiteral("gyro"), QStringLiteral("Gyro tracker reading for command 5."),
            QStringLiteral("value") },
    });
}

void configure(EmulatedEsc &esc, const QCommandLineParser &parser)
{
    SettingsRecord record = EscDefaults::record();
    if (parser.isSet(QStringLiteral("receiver-mode")))
        record.setReceiverMode(
                std::uint8_t(parser.value(QStringLiteral("receiver-mode")).toUInt()));
    if (parser.isSet(QStringLiteral("firmware")))
        record.setFirmwareVersion(parser.value(QStringLiteral("firmware")));
    esc.setRecord(record);
    esc.setSilent(parser.isSet(QStringLiteral("silent")));
    const bool noAck = parser.isSet(QStringLiteral("no-ack"));
    esc.setAcknowledgeWrites(!noAck && !parser.isSet(QStringLiteral("no-ack-writes")));
    esc.setAcknowledgeCommands(!noAck && !parser.isSet(QStringLiteral("no-ack-commands")));
    esc.setIncompatibleFirmware(parser.isSet(QStringLiteral("incompatible")),
                                record.FirmwareVersion());
    esc.setNoise(parser.isSet(QStringLiteral("noise")));
    esc.setSplitAnswers(parser.value(QStringLiteral("split")).toInt(), 5);
    esc.setAnswerDelay(parser.value(QStringLiteral("delay")).toInt());
    esc.setGyroReading(std::int16_t(parser.value(QStringLiteral("gyro")).toInt()));
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("emulated-esc"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Emulated ESC on a pseudo-terminal."));
    addOptions(parser);
    parser.process(app);

    PtyPair pty;
    if (!pty.isValid()) {
        std::fprintf(stderr, "cannot open a pseudo-terminal\n");
        return 1;
    }
    EmulatedEsc esc(pty);
    configure(esc, parser);

    QTextStream out(stdout);
    QObject::connect(&esc, &EmulatedEsc::frameReceived, &app,
                     [&out](int type, const QByteArray &payload, bool checksumOk) {
                         out << QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"))
                             << "  <- " << describe(type, payload)
                             << (checksumOk ? "" : "  (bad checksum, ignored)") << Qt::endl;
                     });

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return 1;
    QSocketNotifier quitNotifier { qintptr(signalPipe[0]), QSocketNotifier::Read };
    QObject::connect(&quitNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);

    out << "Emulated ESC on " << pty.slavePath() << Qt::endl;
    const int result = QCoreApplication::exec();
    out << "stopped" << Qt::endl;
    return result;
}
