/*
 * Carries out one command of the command-line tool and turns its outcome into a result on standard
 * output, sentences on standard error and an exit code. run() dispatches by name; a command either
 * streams text to out or leaves its answer in jsonResult, which run() prints at the end together
 * with any error. Commands that talk to the ESC do so through a local EscSession and close its
 * port before they report. Settings files are loaded with differing strictness: show and diff read
 * values outside the form, so as to display them, and afterwards apply the check that write makes.
 */
#include "clicommands.h"

#include "escsession.h"
#include "exitcode.h"
#include "fieldlisting.h"
#include "interruptwatch.h"
#include "settingscomparison.h"
#include "settingsfile.h"
#include "settingsformfields.h"
#include "settingsstate.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

using SettingsFormFields::FormField;

namespace {
// An ESC procedure by its name on the command line, and what it did in words.
struct NamedCommand
{
    const char *name;
    std::uint8_t code;
    // A pointer to member, so the table can name the flag that belongs to each command without
    // having a DeviceManager; sendCommand() receives it together with the code.
    std::atomic<bool> DeviceManager::*pending;
    const char *done;
};

// The names are spelled out once more in the message command() gives for an unknown name, so a new
// row needs that sentence extended too.
const NamedCommand namedCommands[] = {
    { "restore-defaults", PacketFrame::RestoreDefaults, &DeviceManager::restoreDefaultsPending,
      "The ESC restored its default settings." },
    { "gyro-pid-defaults", PacketFrame::RestoreGyroPidDefaults, &DeviceManager::gyroDefaultsPending,
      "The ESC restored its gyro PID defaults." },
    { "calibrate-gyro", PacketFrame::CalibrateGyroOffsets, &DeviceManager::calibrationPending,
      "The ESC calibrated its gyro offsets." },
    { "detect-imu-axes", PacketFrame::AutoDetectImuAxes, &DeviceManager::axisDetectPending,
      "The ESC detected its IMU axes." },
};

const QString FirmwareVersionName = QStringLiteral("FirmwareVersion");

QString hexId(bool has, quint16 id)
{
    // Four hex digits, padded with zeros: 0x403 becomes "0403". A missing id gives an empty text,
    // for which ports() prints no line, so it cannot be mistaken for an id of zero.
    return has ? QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')) : QString();
}

QJsonObject fileSide(const QString &path)
{
    return { { QStringLiteral("kind"), QStringLiteral("file") }, { QStringLiteral("path"), path } };
}

QJsonObject escSide(const QString &port)
{
    return { { QStringLiteral("kind"), QStringLiteral("esc") }, { QStringLiteral("port"), port } };
}

// A side of a comparison in words: the file's path, or "the ESC on ttyUSB0".
QString sideText(const QJsonObject &side)
{
    // The kind decides which key is read: a side made by escSide() has a port and no path, one
    // made by fileSide() the reverse.
    if (side.value(QStringLiteral("kind")).toString() == QLatin1String("esc"))
        return QStringLiteral("the ESC on ") + side.value(QStringLiteral("port")).toString();
    return side.value(QStringLiteral("path")).toString();
}

// A value the form cannot take: past a control's range or not in its list.
bool outsideTheForm(const FormField &formField, const SettingsRecord &record)
{
    // Flags and fields that no file can set never count as outside, whatever they hold; the range
    // is asked only for the rest.
    return formField.fromFile && formField.kind != SettingsFormFields::Kind::Flag
           && !SettingsFormFields::inRange(formField,
                                           SettingsFormFields::value(record, formField.field));
}

// The value as a JSON value of its kind: a flag as true or false, a number
// as a number, and the floats JSON numbers cannot carry as the texts a
// settings file uses for them ("nan", "inf", "-inf", "-0").
QJsonValue typedValue(const FormField &formField, const SettingsRecord &record)
{
    const double value = SettingsFormFields::value(record, formField.field);
    if (formField.kind == SettingsFormFields::Kind::Flag)
        return value != 0;
    if (formField.kind != SettingsFormFields::Kind::Decimal)
        return value;
    const float stored = float(value);
    const QString text = SettingsFormFields::floatText(stored);
    // Negative zero compares equal to 0, so only signbit() tells it apart; as a plain number its
    // sign could be lost. For ordinary values the detour through text matters: the float nearest
    // to 0.1 widens to 0.10000000149011612, while its text reads back as 0.1.
    if (!std::isfinite(stored) || (stored == 0 && std::signbit(stored)))
        return text;
    // The shortest number that reads back as this float, not the float's
    // exact binary value with its long tail of digits.
    return text.toDouble();
}

// The value as the form shows it, marked when the form cannot take it.
QString markedText(const FormField &formField, const SettingsRecord &record)
{
    const QString text = SettingsFormFields::displayText(formField, record);
    if (!outsideTheForm(formField, record) || SettingsFormFields::isList(formField.kind))
        return text; // a list says "(not in the list)" itself
    // A value of 120 in a control that goes from 0 to 100 reads "120 (outside the form's range 0
    // to 100)".
    return QStringLiteral("%1 (outside the form's range %2 to %3)")
            .arg(text, SettingsFormFields::numberText(formField.minimum),
                 SettingsFormFields::numberText(formField.maximum));
}

// One field of one record for --json: its value, the form's text for it,
// and whether the form can take it.
QJsonObject valueJson(const QString &field, const SettingsRecord &record)
{
    const FormField *formField = SettingsFormFields::find(field);
    if (!formField) { // the firmware version: text, outside the table
        return { { QStringLiteral("value"), record.FirmwareVersion() },
                 { QStringLiteral("text"), record.FirmwareVersion() },
                 { QStringLiteral("outsideFormRange"), false } };
    }
    // The text of a number carries no remark about the range here, unlike the one markedText()
    // gives; outsideFormRange tells a program the same thing.
    return { { QStringLiteral("value"), typedValue(*formField, record) },
             { QStringLiteral("text"), SettingsFormFields::displayText(*formField, record) },
             { QStringLiteral("outsideFormRange"), outsideTheForm(*formField, record) } };
}

QString valueText(const QString &field, const SettingsRecord &record)
{
    // As in valueJson(), a name that is not in the table is taken to be the firmware version.
    const FormField *formField = SettingsFormFields::find(field);
    return formField ? markedText(*formField, record) : record.FirmwareVersion();
}

QJsonArray differencesJson(const QList<SettingsDifference> &differences, const QString &firstName,
                           const SettingsRecord &first, const QString &secondName,
                           const SettingsRecord &second)
{
    // The two names become keys in every row: diff uses "first" and "second", write uses "wanted"
    // and "esc". The values are read from the records again rather than taken from the difference,
    // so that they keep their JSON types.
    QJsonArray rows;
    for (const SettingsDifference &difference : differences)
        rows.append(QJsonObject { { QStringLiteral("field"), difference.field },
                                  { QStringLiteral("label"), difference.label },
                                  { firstName, valueJson(difference.field, first) },
                                  { secondName, valueJson(difference.field, second) } });
    return rows;
}

QList<SettingsDifference> limitedTo(const QList<SettingsDifference> &differences,
                                    const QStringList &fields)
{
    // The set only speeds up the lookup; the result keeps the order of the differences, not that
    // of the fields.
    const QSet<QString> wanted(fields.cbegin(), fields.cend());
    QList<SettingsDifference> kept;
    for (const SettingsDifference &difference : differences) {
        if (wanted.contains(difference.field))
            kept.append(difference);
    }
    return kept;
}

bool isFailure(int code)
{
    // Differs is an answer, not a failure: it adds no error to the JSON, and run() replaces it
    // when the output could not be written.
    return code != ExitCode::Ok && code != ExitCode::Differs;
}
} // namespace

CliCommands::CliCommands(const CliOptions &options, const InterruptWatch &interrupt)
    : options(options), interrupt(interrupt), out(stdout), err(stderr)
{ }

int CliCommands::run()
{
    int code = runCommand();
    if (options.json && isFailure(code)) {
        // An object the command has already left is kept and extended, so a diff that ends with a
        // bad file still lists its differences beside "error". Anything else gives way to a new
        // object, as an array has no place for the two keys.
        QJsonObject answer = jsonResult.isObject() ? jsonResult.toObject() : QJsonObject();
        answer.insert(QStringLiteral("error"), error);
        answer.insert(QStringLiteral("exitCode"), code);
        jsonResult = answer;
    }
    // An undefined result means that the command left no JSON answer, as when fields() has written
    // its listing to out itself.
    if (options.json && !jsonResult.isUndefined()) {
        out << (jsonResult.isArray() ? QJsonDocument(jsonResult.toArray())
                                     : QJsonDocument(jsonResult.toObject()))
                        .toJson();
    }
    QString reason;
    if (flushOutput(out, &reason))
        return code;
    // A write blocked when Ctrl+C came ends with the interruption.
    if (interrupt.isRaised())
        return code == ExitCode::Interrupted ? code : stoppedByInterrupt();
    err << "Cannot write the result to standard output: " << reason << ".\n";
    err.flush();
    // The command's own failure outranks the failed output: Ok and Differs become OutputFailed,
    // while BadFile, say, stays BadFile.
    return isFailure(code) ? code : ExitCode::OutputFailed;
}

int CliCommands::stoppedByInterrupt()
{
    // Used by run() once the command has returned and its local session is gone, so there is no
    // port to close here, unlike in stopped(). The error member is left alone as well, since the
    // JSON answer has been composed by then.
    err << "Interrupted: the port is closed.\n";
    err.flush();
    return ExitCode::Interrupted;
}

bool CliCommands::flushOutput(QTextStream &stream, QString *reason)
{
    // Text passes through the stream's own buffer and then through that of stdio. Both are flushed
    // and checked, because a full disk or a closed pipe may show only when the last bytes leave.
    stream.flush();
    bool written = stream.status() == QTextStream::Ok;
    // Cleared after the stream's flush, so that a value found below stems from the calls that
    // follow. ferror() also reports a write that failed earlier, for which errno may stay 0; the
    // reason then comes from the stream's device.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        written = false;
    if (!written && reason) {
        *reason = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                             : stream.device()->errorString();
    }
    return written;
}

int CliCommands::runCommand()
{
    const QString &name = options.command;
    if (name == QLatin1String("ports"))
        return ports();
    if (name == QLatin1String("read"))
        return read();
    if (name == QLatin1String("write"))
        return write();
    if (name == QLatin1String("diff"))
        return diff();
    if (name == QLatin1String("show"))
        return show();
    if (name == QLatin1String("fields"))
        return fields();
    // Every other name ends up here. command() does not look at options.command again: it takes
    // the name of the ESC procedure from the first argument.
    return command();
}

int CliCommands::fail(int code, const QString &sentence)
{
    // Kept for run(), which puts it into the JSON answer, and printed as well, so standard error
    // carries the sentence with or without --json. A problem the session has already printed goes
    // through stopped() instead, or it would appear twice.
    error = sentence;
    err << sentence << '\n';
    err.flush();
    return code;
}

int CliCommands::stopped(EscSession &session, int code)
{
    // Closed first, because the sentence for an interruption says that the port is closed.
    session.closePort();
    if (code == ExitCode::Interrupted)
        return fail(code, QStringLiteral("Interrupted: the port is closed."));
    error = session.problem(); // the session has said it already
    return code;
}

int CliCommands::ports()
{
    EscSession session(interrupt, err);
    // Text and JSON are both made from these rows, so they cannot disagree. It also means that
    // with --probe nothing is printed until each port has been tried.
    QJsonArray rows;
    const auto found = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : found) {
        QJsonObject row { { QStringLiteral("name"), port.portName() },
                          { QStringLiteral("systemLocation"), port.systemLocation() },
                          { QStringLiteral("description"), port.description() },
                          { QStringLiteral("manufacturer"), port.manufacturer() },
                          { QStringLiteral("vendorId"),
                            hexId(port.hasVendorIdentifier(), port.vendorIdentifier()) },
                          { QStringLiteral("productId"),
                            hexId(port.hasProductIdentifier(), port.productIdentifier()) },
                          { QStringLiteral("serialNumber"), port.serialNumber() } };
        if (options.probe) {
            row.insert(QStringLiteral("esc"), session.probe(port));
            // An interruption discards the rows gathered so far: jsonResult is not set yet, so
            // --json yields only the error and the exit code.
            if (session.interrupted())
                return stopped(session, ExitCode::Interrupted);
        }
        rows.append(row);
    }
    if (options.json) {
        jsonResult = rows;
        return ExitCode::Ok;
    }
    // A machine without ports is no failure. The remark goes to standard error, which leaves
    // standard output empty for a script; with --json the answer was an empty array above.
    if (rows.isEmpty())
        err << "No serial ports on this machine.\n";
    for (const auto &value : std::as_const(rows)) {
        const QJsonObject row = value.toObject();
        out << row.value(QStringLiteral("name")).toString();
        if (options.probe)
            out << (row.value(QStringLiteral("esc")).toBool() ? "  ESC answers" : "  no ESC");
        out << '\n';
        const auto line = [this, &row](const char *label, const char *key) {
            const QString text = row.value(QLatin1String(key)).toString();
            if (!text.isEmpty())
                out << "    " << label << ": " << text << '\n';
        };
        line("device", "systemLocation");
        line("description", "description");
        line("manufacturer", "manufacturer");
        line("USB vendor id", "vendorId");
        line("USB product id", "productId");
        line("serial number", "serialNumber");
    }
    return ExitCode::Ok;
}

int CliCommands::read()
{
    EscSession session(interrupt, err);
    if (const int result = session.connectToEsc(options.port); result != ExitCode::Ok)
        return stopped(session, result);
    const SettingsRecord record = session.escRecord();
    // The port is released before the file is written or printed, so a slow or failing output does
    // not keep the ESC's port occupied.
    session.closePort();
    if (options.output.isEmpty()) {
        // The settings file itself is the result, with or without --json.
        out << SettingsFile::toJson(record, QDateTime::currentDateTimeUtc());
        return ExitCode::Ok;
    }
    QString problem;
    if (!SettingsFile::save(options.output, record, &problem))
        return fail(ExitCode::BadFile, problem);
    if (options.json)
        jsonResult =
                QJsonObject { { QStringLiteral("port"), session.portName() },
                              { QStringLiteral("file"), options.output },
                              { QStringLiteral("firmwareVersion"), record.FirmwareVersion() } };
    else
        out << "Saved the settings of the ESC on " << session.portName() << " to " << options.output
            << '\n';
    return ExitCode::Ok;
}

int CliCommands::checkBeforeWriting(const QString &path)
{
    // The same load as the first check in write(), with an empty record as the base, so that show
    // and a diff of two files can judge a file without an ESC. Callers run it after they have set
    // their result: the error of fail() then joins that answer instead of replacing it.
    const SettingsFileLoad checked = SettingsFile::load(
            path, SettingsRecord(), SettingsFile::OutsideTheForm::RefusedUnlessInItsRecord);
    return checked.ok() ? ExitCode::Ok : fail(ExitCode::BadFile, checked.error);
}

int CliCommands::write()
{
    // Needs at least one argument, since constFirst() must not be called on an empty list. The
    // same holds in diff(), show() and command().
    const QString &path = options.arguments.constFirst();
    // The file is checked before any port is opened. A value outside the
    // form passes only where the file's own record holds it (a backup of an
    // ESC that held it), and is applied only if the ESC holds it too, which
    // waits for its record.
    const SettingsFileLoad checked = SettingsFile::load(
            path, SettingsRecord(), SettingsFile::OutsideTheForm::RefusedUnlessInItsRecord);
    if (!checked.ok())
        return fail(ExitCode::BadFile, checked.error);
    // Checked before the port is opened, so a mistyped name costs no connection. A name that no
    // file can set is a usage error; one that this file merely leaves out is reported as a bad
    // file.
    for (const QString &name : options.only) {
        const SettingsFormFields::FormField *formField = SettingsFormFields::find(name);
        if (!formField || !formField->fromFile)
            return fail(ExitCode::Usage,
                        QStringLiteral("--only names %1, which is not a field a file can set.")
                                .arg(name));
        if (!checked.fields.contains(name))
            return fail(ExitCode::BadFile, QStringLiteral("%1 does not set %2.").arg(path, name));
    }

    EscSession session(interrupt, err);
    if (const int result = session.connectToEsc(options.port); result != ExitCode::Ok)
        return stopped(session, result);
    // Loaded a second time with the ESC's record as the base, which the first check could not
    // have. A file that passed above can therefore still be refused here, with nothing written
    // yet.
    const SettingsFileLoad loaded = SettingsFile::load(path, session.escRecord());
    if (!loaded.ok()) {
        session.closePort();
        return fail(ExitCode::BadFile, loaded.error);
    }
    // From here on this list is both what gets written and what gets verified. If the file sets A
    // and B and --only names A, then A alone is copied, and the counts in the result say 1.
    // Without --only all the fields of the file stay.
    QStringList fields = loaded.fields;
    if (!options.only.isEmpty())
        fields.removeIf([this](const QString &name) { return !options.only.contains(name); });
    // The file's fields are edits of the ESC's record, as in the window.
    SettingsState state;
    state.connected(session.escRecord());
    SettingsState::copyFields(loaded.record, fields, state.edit());
    // A whole record is sent, not single fields: those the file or --only leaves out go back to
    // the ESC with the values it reported on connecting.
    const SettingsRecord wanted = state.working();

    if (!session.writeRecord(wanted)) {
        // An interrupted write fails too, so the interruption is asked about first and the lost
        // port second. What remains is an ESC that is still connected but did not answer.
        if (session.interrupted())
            return stopped(session, ExitCode::Interrupted);
        if (session.portLost()) {
            session.closePort();
            return fail(ExitCode::NoEsc,
                        QStringLiteral("Lost the ESC on %1 during the write: the adapter was "
                                       "unplugged, or its power failed. Whether the ESC took the "
                                       "settings is not known: connect it again and compare "
                                       "(torvanesc-cli diff %2).")
                                .arg(session.portName(), path));
        }
        session.closePort();
        return fail(ExitCode::NotAcknowledged,
                    QStringLiteral("The ESC did not acknowledge the settings write."));
    }
    SettingsRecord held;
    // An acknowledgement does not show what the ESC kept, so its record is fetched again. A
    // failure at this point is VerifyFailed or NoEsc and not NotAcknowledged, because the write
    // itself was accepted.
    if (!session.readBack(held)) {
        if (session.interrupted())
            return stopped(session, ExitCode::Interrupted);
        session.closePort();
        if (session.portLost()) {
            return fail(ExitCode::NoEsc,
                        QStringLiteral("Lost the ESC on %1 after it acknowledged the write, "
                                       "before it sent its settings back: the write is not "
                                       "verified.")
                                .arg(session.portName()));
        }
        return fail(ExitCode::VerifyFailed,
                    QStringLiteral("The ESC acknowledged the write but did not send its settings "
                                   "back: the write is not verified."));
    }
    session.closePort();

    // Acknowledged, the ESC holds what was sent; the record it sends back
    // says which of the file's fields it changed after all.
    state.acknowledged(wanted);
    const QStringList changedByEsc = state.receive(held).changedByEsc;
    QList<SettingsDifference> refused;
    for (const SettingsDifference &difference : SettingsComparison::differences(wanted, held)) {
        // A difference counts only if the field was meant to be written and the ESC is found to
        // have changed it. Differences in other fields of the record do not make the write fail.
        if (fields.contains(difference.field) && changedByEsc.contains(difference.field))
            refused.append(difference);
    }
    if (options.json) {
        jsonResult = QJsonObject { { QStringLiteral("port"), session.portName() },
                                   { QStringLiteral("file"), path },
                                   { QStringLiteral("fields"), QJsonArray::fromStringList(fields) },
                                   { QStringLiteral("verified"), refused.isEmpty() },
                                   { QStringLiteral("differences"),
                                     differencesJson(refused, QStringLiteral("wanted"), wanted,
                                                     QStringLiteral("esc"), held) } };
    } else if (refused.isEmpty()) {
        out << "Wrote " << fields.size() << " fields to the ESC on " << session.portName()
            << "; it holds every one of them.\n";
    } else {
        out << "The ESC on " << session.portName() << " did not take " << refused.size() << " of "
            << fields.size() << " fields:\n";
        // The differences were taken from wanted to held, so before is the value sent and after
        // the one the ESC reported.
        for (const SettingsDifference &difference : refused)
            out << "  " << difference.field << " (" << difference.label << "): wanted "
                << difference.before << ", the ESC holds " << difference.after << '\n';
    }
    if (refused.isEmpty())
        return ExitCode::Ok;
    // Set directly rather than through fail(), which would also print it: in text mode the refused
    // fields are already listed on standard output. run() adds the sentence to the JSON answer,
    // next to "verified" and "differences".
    error = QStringLiteral("The ESC on %1 did not take %2 of %3 fields.")
                    .arg(session.portName())
                    .arg(refused.size())
                    .arg(fields.size());
    return ExitCode::VerifyFailed;
}

int CliCommands::diff()
{
    const QString &path = options.arguments.constFirst();
    // Lets values outside the form through, so that the comparison can show them with their
    // remark. The stricter check waits until the differences have been put out.
    const auto read = SettingsFile::OutsideTheForm::Read;
    const SettingsFileLoad first = SettingsFile::load(path, SettingsRecord(), read);
    if (!first.ok())
        return fail(ExitCode::BadFile, first.error);
    if (options.arguments.size() == 2) {
        // Compared on the fields both files set: a field one file leaves out
        // has no value to compare.
        const QString &otherPath = options.arguments.at(1);
        const SettingsFileLoad second = SettingsFile::load(otherPath, first.record, read);
        if (!second.ok())
            return fail(ExitCode::BadFile, second.error);
        // If one file sets A and B and the other B and C, only B is compared.
        QStringList common = first.fields;
        common.removeIf([&second](const QString &name) { return !second.fields.contains(name); });
        const auto differences =
                limitedTo(SettingsComparison::differences(first.record, second.record), common);
        printDifferences(differences, first.record, second.record, fileSide(path),
                         fileSide(otherPath));
        // Compared all the same, but a file write would refuse is a bad file.
        for (const QString &file : { path, otherPath }) {
            // A bad file outranks the comparison: the differences are put out, yet the exit code
            // is BadFile and not Differs. The first file that fails ends the check, so a second
            // bad one is not mentioned.
            if (const int code = checkBeforeWriting(file); code != ExitCode::Ok)
                return code;
        }
        return differences.isEmpty() ? ExitCode::Ok : ExitCode::Differs;
    }

    EscSession session(interrupt, err);
    if (const int result = session.connectToEsc(options.port); result != ExitCode::Ok)
        return stopped(session, result);
    // The session keeps the record it received, so the port can be released before the file is
    // even read.
    session.closePort();
    const SettingsFileLoad loaded = SettingsFile::load(path, session.escRecord(), read);
    if (!loaded.ok())
        return fail(ExitCode::BadFile, loaded.error);
    // The file comes first and the ESC second, which fixes the order of each printed pair. Fields
    // the file does not set are left out, however the ESC has them.
    const auto differences = limitedTo(
            SettingsComparison::differences(loaded.record, session.escRecord()), loaded.fields);
    printDifferences(differences, loaded.record, session.escRecord(), fileSide(path),
                     escSide(session.portName()));
    // With the ESC known, exactly what write would say of the file.
    const SettingsFileLoad applied = SettingsFile::load(path, session.escRecord());
    if (!applied.ok())
        return fail(ExitCode::BadFile, applied.error);
    return differences.isEmpty() ? ExitCode::Ok : ExitCode::Differs;
}

void CliCommands::printDifferences(const QList<SettingsDifference> &differences,
                                   const SettingsRecord &firstRecord,
                                   const SettingsRecord &secondRecord, const QJsonObject &first,
                                   const QJsonObject &second)
{
    // The records supply the values, while the two sides only name where they came from. With
    // --json nothing is printed here: run() does that later, so an error found after the
    // comparison can still be added to the same object.
    if (options.json) {
        jsonResult =
                QJsonObject { { QStringLiteral("first"), first },
                              { QStringLiteral("second"), second },
                              { QStringLiteral("differences"),
                                differencesJson(differences, QStringLiteral("first"), firstRecord,
                                                QStringLiteral("second"), secondRecord) } };
        return;
    }
    const QString firstText = sideText(first);
    const QString secondText = sideText(second);
    if (differences.isEmpty()) {
        out << "No differences between " << firstText << " and " << secondText << ".\n";
        return;
    }
    out << differences.size() << (differences.size() == 1 ? " field differs" : " fields differ")
        << " between " << firstText << " and " << secondText << ":\n";
    // The values go through valueText() and not through the texts in the difference, so a number
    // past its control's range is marked as such.
    for (const SettingsDifference &difference : differences)
        out << "  " << difference.field << " (" << difference.label
            << "): " << valueText(difference.field, firstRecord) << " / "
            << valueText(difference.field, secondRecord) << '\n';
}

int CliCommands::show()
{
    const QString &path = options.arguments.constFirst();
    const SettingsFileLoad loaded =
            SettingsFile::load(path, SettingsRecord(), SettingsFile::OutsideTheForm::Read);
    if (!loaded.ok())
        return fail(ExitCode::BadFile, loaded.error);
    QJsonArray rows;
    QStringList texts;
    qsizetype nameWidth = 0;
    qsizetype labelWidth = 0;
    for (const QString &name : loaded.fields) {
        const SettingsFormFields::FormField *formField = SettingsFormFields::find(name);
        // Skipped before anything is appended: rows and texts must grow in step, because the text
        // output below pairs them by index.
        if (!formField)
            continue;
        const QString label = QString::fromUtf8(formField->label);
        QJsonObject row = valueJson(name, loaded.record);
        row.insert(QStringLiteral("field"), name);
        row.insert(QStringLiteral("label"), label);
        rows.append(row);
        texts.append(markedText(*formField, loaded.record));
        // The widest entry sets the column, and two spaces are added when printing: if the longest
        // name has 12 characters, each label starts at the 15th.
        nameWidth = std::max(nameWidth, name.size());
        labelWidth = std::max(labelWidth, label.size());
    }
    if (options.json) {
        jsonResult = QJsonObject { { QStringLiteral("file"), path },
                                   { QStringLiteral("fields"), rows } };
    } else {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonObject row = rows.at(i).toObject();
            out << row.value(QStringLiteral("field")).toString().leftJustified(nameWidth + 2)
                << row.value(QStringLiteral("label")).toString().leftJustified(labelWidth + 2)
                << texts.at(i) << '\n';
        }
    }
    // Shown all the same, but a file write would refuse is a bad file.
    return checkBeforeWriting(path);
}

int CliCommands::command()
{
    const QString &name = options.arguments.constFirst();
    const NamedCommand *chosen = nullptr;
    for (const NamedCommand &candidate : namedCommands) {
        if (name == QLatin1String(candidate.name))
            chosen = &candidate;
    }
    // Settled before there is a session, so an unknown name never opens a port.
    if (!chosen) {
        return fail(ExitCode::Usage,
                    QStringLiteral("Unknown ESC command: %1. Known: restore-defaults, "
                                   "gyro-pid-defaults, calibrate-gyro, detect-imu-axes.")
                            .arg(name));
    }
    EscSession session(interrupt, err);
    if (const int result = session.connectToEsc(options.port); result != ExitCode::Ok)
        return stopped(session, result);
    const bool acknowledged = session.sendCommand(chosen->code, chosen->pending);
    session.closePort();
    // Asked before the acknowledgement is looked at, so Ctrl+C ends in Interrupted even if the ESC
    // had already answered. stopped() closes the port a second time, so closing must stay harmless
    // when repeated.
    if (session.interrupted())
        return stopped(session, ExitCode::Interrupted);
    // Set before the outcome is judged: a command that fails still reports its port, its name and
    // "acknowledged" as false beside the error.
    if (options.json)
        jsonResult = QJsonObject { { QStringLiteral("port"), session.portName() },
                                   { QStringLiteral("command"), name },
                                   { QStringLiteral("acknowledged"), acknowledged } };
    if (acknowledged) {
        if (!options.json)
            out << chosen->done << '\n';
        return ExitCode::Ok;
    }
    // Both cases lack an acknowledgement, but a vanished adapter is reported as NoEsc, and only an
    // ESC that stayed connected and silent as NotAcknowledged.
    if (session.portLost()) {
        return fail(ExitCode::NoEsc,
                    QStringLiteral("Lost the ESC on %1 before it acknowledged %2: the adapter "
                                   "was unplugged, or its power failed.")
                            .arg(session.portName(), name));
    }
    return fail(ExitCode::NotAcknowledged,
                QStringLiteral("The ESC did not acknowledge %1.").arg(name));
}

int CliCommands::fields()
{
    // FieldListing delivers both forms complete, so the JSON goes straight to out as well. Setting
    // jsonResult in addition would make run() print a second document after it.
    out << (options.json ? QString::fromUtf8(FieldListing::json()) : FieldListing::text());
    return ExitCode::Ok;
}
