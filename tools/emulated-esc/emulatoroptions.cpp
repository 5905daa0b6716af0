/*
 * Carries the emulated ESC's settings from the command line to the emulator. The options are first
 * registered on a parser, read back into a plain struct once the parser has processed its
 * arguments, and then applied to an ESC. The summary takes the mode and firmware from the ESC's
 * record but the faults from the struct, so it describes the ESC properly only after the same
 * options were applied to it.
 */
#include "emulatoroptions.h"

#include "emulatedesc.h"
#include "escdefaults.h"

#include <QCommandLineParser>
#include <QStringList>

#include <limits>

namespace {
// Registration and reading share these names, so an option cannot be spelt differently in the two
// places.
const QString ReceiverMode = QStringLiteral("receiver-mode");
const QString Firmware = QStringLiteral("firmware");
const QString Silent = QStringLiteral("silent");
const QString NoAck = QStringLiteral("no-ack");
const QString NoAckWrites = QStringLiteral("no-ack-writes");
const QString NoAckCommands = QStringLiteral("no-ack-commands");
const QString Incompatible = QStringLiteral("incompatible");
const QString Noise = QStringLiteral("noise");
const QString Split = QStringLiteral("split");
const QString Delay = QStringLiteral("delay");
const QString Gyro = QStringLiteral("gyro");

// Reads an integer option within [low, high]; an unset option keeps *value.
bool readInt(const QCommandLineParser &parser, const QString &name, int low, int high, int *value,
             QString *error)
{
    // Success, because leaving an option out is allowed and the caller's default then stands.
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    // Reads decimal only, so "0x10" and "2.5" are refused along with an empty value.
    const int read = parser.value(name).toInt(&ok);
    if (!ok || read < low || read > high) {
        *error = QStringLiteral("--%1 takes a whole number from %2 to %3, not \"%4\"")
                         .arg(name)
                         .arg(low)
                         .arg(high)
                         .arg(parser.value(name));
        // *value is untouched on failure. The user's text goes in as the last argument above, so a
        // "%1" inside it is not replaced.
        return false;
    }
    *value = read;
    return true;
}
} // namespace

void EmulatorOptions::addTo(QCommandLineParser &parser)
{
    // Entries with a value name expect a value after them; the others are plain switches, for
    // which only their presence is read.
    parser.addOptions({
        { ReceiverMode,
          QStringLiteral("Receiver mode byte of the ESC's record (0 to 255; the form knows 0 "
                         "to 3)."),
          QStringLiteral("mode") },
        { Firmware, QStringLiteral("Firmware version text of the ESC's record."),
          QStringLiteral("text") },
        { Silent, QStringLiteral("Fault: answer nothing, as a wrong port or a dead ESC.") },
        { NoAck, QStringLiteral("Fault: never acknowledge writes or commands.") },
        { NoAckWrites, QStringLiteral("Fault: never acknowledge settings writes.") },
        { NoAckCommands, QStringLiteral("Fault: never acknowledge commands.") },
        { Incompatible,
          QStringLiteral("Fault: report an incompatible firmware (record format byte 3).") },
        { Noise,
          QStringLiteral("Fault: send line noise and an oversize header before each answer.") },
        { Split, QStringLiteral("Write answers in chunks of this many bytes."),
          QStringLiteral("bytes") },
        { Delay, QStringLiteral("Delay each answer by this many ms."), QStringLiteral("ms") },
        { Gyro, QStringLiteral("Gyro tracker reading the ESC reports."), QStringLiteral("value") },
    });
}

std::optional<EmulatorOptions> EmulatorOptions::read(const QCommandLineParser &parser,
                                                     QString *error)
{
    EmulatorOptions options;
    // Stands for "not given". The range check starts at 0, so a user cannot enter it, and an
    // explicit mode 0 stays distinct from an unset one.
    int mode = -1;
    int gyro = 0;
    // Evaluation stops at the first bad value, so *error describes that one and no partly filled
    // struct is returned.
    if (!readInt(parser, ReceiverMode, 0, 255, &mode, error)
        || !readInt(parser, Split, 0, 10000, &options.splitBytes, error)
        || !readInt(parser, Delay, 0, 60000, &options.delayMs, error)
        || !readInt(parser, Gyro, std::numeric_limits<std::int16_t>::min(),
                    std::numeric_limits<std::int16_t>::max(), &gyro, error)) {
        return std::nullopt;
    }
    if (mode >= 0)
        options.receiverMode = std::uint8_t(mode);
    // The range check above has already limited the value to 16 bits, so the cast loses nothing.
    options.gyroReading = std::int16_t(gyro);
    if (parser.isSet(Firmware))
        options.firmware = parser.value(Firmware);
    options.silent = parser.isSet(Silent);
    // The general switch overrides the two specific ones: with --no-ack both acknowledgements are
    // off, whether or not the others are given.
    const bool noAck = parser.isSet(NoAck);
    options.acknowledgeWrites = !noAck && !parser.isSet(NoAckWrites);
    options.acknowledgeCommands = !noAck && !parser.isSet(NoAckCommands);
    options.incompatible = parser.isSet(Incompatible);
    options.noise = parser.isSet(Noise);
    return options;
}

void EmulatorOptions::applyTo(EmulatedEsc &esc) const
{
    // Starts from the default record, so anything not set on the command line keeps its default,
    // and the ESC's earlier record is replaced as a whole.
    SettingsRecord record = EscDefaults::record();
    if (receiverMode)
        record.setReceiverMode(*receiverMode);
    if (firmware)
        record.setFirmwareVersion(*firmware);
    esc.setRecord(record);
    esc.setSilent(silent);
    esc.setAcknowledgeWrites(acknowledgeWrites);
    esc.setAcknowledgeCommands(acknowledgeCommands);
    // Takes the version from the record just built, so a --firmware text is passed along here too.
    esc.setIncompatibleFirmware(incompatible, record.FirmwareVersion());
    esc.setNoise(noise);
    // Only the chunk size has an option; the second argument is fixed.
    esc.setSplitAnswers(splitBytes, 5);
    esc.setAnswerDelay(delayMs);
    esc.setGyroReading(gyroReading);
}

QString EmulatorOptions::summary(const EmulatedEsc &esc) const
{
    const SettingsRecord record = esc.record();
    QStringList faults;
    if (silent)
        faults << QStringLiteral("silent");
    if (!acknowledgeWrites)
        faults << QStringLiteral("never acknowledges writes");
    if (!acknowledgeCommands)
        faults << QStringLiteral("never acknowledges commands");
    if (incompatible)
        faults << QStringLiteral("incompatible firmware");
    if (noise)
        faults << QStringLiteral("noise");
    // Zero means no delay and is left out of the list; 250 gives "answers 250 ms late".
    if (delayMs > 0)
        faults << QStringLiteral("answers %1 ms late").arg(delayMs);
    if (splitBytes > 0)
        faults << QStringLiteral("answers in %1-byte chunks").arg(splitBytes);
    // Firmware and faults are filled in by one two-argument call, so a "%3" inside the firmware
    // text is not taken for a placeholder.
    return QStringLiteral("receiver mode %1, firmware %2, faults: %3")
            .arg(record.ReceiverMode())
            .arg(record.FirmwareVersion(),
                 faults.isEmpty() ? QStringLiteral("none") : faults.join(QStringLiteral(", ")));
}
