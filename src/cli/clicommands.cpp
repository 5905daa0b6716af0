#include "clicommands.h"

#include "escsession.h"
#include "exitcode.h"
#include "fieldlisting.h"
#include "interruptwatch.h"
#include "settingscomparison.h"
#include "settingsfile.h"
#include "settingsformfields.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cstdio>

namespace {
struct NamedCommand
{
    const char *name;
    std::uint8_t code;
    std::atomic<bool> DeviceManager::*pending;
};

const NamedCommand namedCommands[] = {
    { "restore-defaults", PacketFrame::RestoreDefaults, &DeviceManager::restoreDefaultsPending },
    { "gyro-pid-defaults", PacketFrame::RestoreGyroPidDefaults,
      &DeviceManager::gyroDefaultsPending },
    { "calibrate-gyro", PacketFrame::CalibrateGyroOffsets, &DeviceManager::calibrationPending },
    { "detect-imu-axes", PacketFrame::AutoDetectImuAxes, &DeviceManager::axisDetectPending },
};

QString hexId(bool has, quint16 id)
{
    return has ? QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')) : QString();
}

QJsonArray differencesJson(const QList<SettingsDifference> &differences, const QString &first,
                           const QString &second)
{
    QJsonArray rows;
    for (const SettingsDifference &difference : differences)
        rows.append(QJsonObject { { QStringLiteral("field"), difference.field },
                                  { QStringLiteral("label"), difference.label },
                                  { first, difference.before },
                                  { second, difference.after } });
    return rows;
}

QList<SettingsDifference> limitedTo(const QList<SettingsDifference> &differences,
                                    const QStringList &fields)
{
    const QSet<QString> wanted(fields.cbegin(), fields.cend());
    QList<SettingsDifference> kept;
    for (const SettingsDifference &difference : differences) {
        if (wanted.contains(difference.field))
            kept.append(difference);
    }
    return kept;
}

// The file's value of each field into the record, the other fields kept.
SettingsRecord withFields(SettingsRecord record, const SettingsRecord &from,
                          const QStringList &fields)
{
    for (const QString &name : fields) {
        if (const SettingsFormFields::FormField *formField = SettingsFormFields::find(name))
            SettingsFormFields::setValue(record, formField->field,
                                         SettingsFormFields::value(from, formField->field));
    }
    return record;
}
} // namespace

CliCommands::CliCommands(const CliOptions &options, const InterruptWatch &interrupt)
    : options(options), interrupt(interrupt), out(stdout), err(stderr)
{ }

int CliCommands::run()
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
    return command();
}

int CliCommands::stopped(EscSession &session, int code)
{
    session.closePort();
    if (code == ExitCode::Interrupted)
        err << "Interrupted: the port is closed.\n";
    return code;
}

int CliCommands::ports()
{
    EscSession session(interrupt, err);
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
            if (session.interrupted())
                return stopped(session, ExitCode::Interrupted);
        }
        rows.append(row);
    }
    if (options.json) {
        out << QJsonDocument(rows).toJson();
        return ExitCode::Ok;
    }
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
    session.closePort();
    if (options.output.isEmpty()) {
        out << SettingsFile::toJson(record, QDateTime::currentDateTimeUtc());
        return ExitCode::Ok;
    }
    QString error;
    if (!SettingsFile::save(options.output, record, &error)) {
        err << error << '\n';
        return ExitCode::BadFile;
    }
    if (options.json)
        out << QJsonDocument(QJsonObject { { QStringLiteral("port"), session.portName() },
                                           { QStringLiteral("file"), options.output },
                                           { QStringLiteral("firmwareVersion"),
                                             record.FirmwareVersion() } })
                        .toJson();
    else
        out << "Saved the settings of the ESC on " << session.portName() << " to " << options.output
            << '\n';
    return ExitCode::Ok;
}

int CliCommands::write()
{
    const QString &path = options.arguments.constFirst();
    // The file is checked before any port is opened; whether a value
    // outside the form may be applied depends on what the ESC holds, so that
    // waits for its record.
    const SettingsFileLoad checked =
            SettingsFile::load(path, SettingsRecord(), SettingsFile::OutsideTheForm::Read);
    if (!checked.ok()) {
        err << checked.error << '\n';
        return ExitCode::BadFile;
    }
    for (const QString &name : options.only) {
        const SettingsFormFields::FormField *formField = SettingsFormFields::find(name);
        if (!formField || !formField->fromFile) {
            err << "--only names " << name << ", which is not a field a file can set.\n";
            return ExitCode::Usage;
        }
        if (!checked.fields.contains(name)) {
            err << path << " does not set " << name << ".\n";
            return ExitCode::BadFile;
        }
    }

    EscSession session(interrupt, err);
    if (const int result = session.connectToEsc(options.port); result != ExitCode::Ok)
        return stopped(session, result);
    const SettingsFileLoad loaded = SettingsFile::load(path, session.escRecord());
    if (!loaded.ok()) {
        err << loaded.error << '\n';
        return stopped(session, ExitCode::BadFile);
    }
    QStringList fields = loaded.fields;
    if (!options.only.isEmpty())
        fields.removeIf([this](const QString &name) { return !options.only.contains(name); });
    const SettingsRecord wanted = withFields(session.escRecord(), loaded.record, fields);

    if (!session.writeRecord(wanted)) {
        if (session.interrupted())
            return stopped(session, ExitCode::Interrupted);
        err << "The ESC did not acknowledge the settings write.\n";
        return stopped(session, ExitCode::NotAcknowledged);
    }
    SettingsRecord held;
    if (!session.readBack(held)) {
        if (session.interrupted())
            return stopped(session, ExitCode::Interrupted);
        err << "The ESC acknowledged the write but did not send its settings back: the write "
               "is not verified.\n";
        return stopped(session, ExitCode::VerifyFailed);
    }
    session.closePort();

    const QList<SettingsDifference> refused =
            limitedTo(SettingsComparison::differences(wanted, held), fields);
    if (options.json) {
        out << QJsonDocument(QJsonObject { { QStringLiteral("port"), session.portName() },
                                           { QStringLiteral("file"), path },
                                           { QStringLiteral("fields"),
                                             QJsonArray::fromStringList(fields) },
                                           { QStringLiteral("verified"), refused.isEmpty() },
                                           { QStringLiteral("differences"),
                                             differencesJson(refused, QStringLiteral("wanted"),
                                                             QStringLiteral("esc")) } })
                        .toJson();
    } else if (refused.isEmpty()) {
        out << "Wrote " << fields.size() << " fields to the ESC on " << session.portName()
            << "; it holds every one of them.\n";
    } else {
        out << "The ESC on " << session.portName() << " did not take " << refused.size() << " of "
            << fields.size() << " fields:\n";
        for (const SettingsDifference &difference : refused)
            out << "  " << difference.field << " (" << difference.label << "): wanted "
                << difference.before << ", the ESC holds " << difference.after << '\n';
    }
    return refused.isEmpty() ? ExitCode::Ok : ExitCode::VerifyFailed;
}

int CliCommands::diff()
{
    const QString &path = options.arguments.constFirst();
    const auto read = SettingsFile::OutsideTheForm::Read;
    const SettingsFileLoad first = SettingsFile::load(path, SettingsRecord(), read);
    if (!first.ok()) {
        err << first.error << '\n';
        return ExitCode::BadFile;
    }
    if (options.arguments.size() == 2) {
        // Compared on the fields both files set: a field one file leaves out
        // has no value to compare.
        const QString &otherPath = options.arguments.at(1);
        const SettingsFileLoad second = SettingsFile::load(otherPath, first.record, read);
        if (!second.ok()) {
            err << second.error << '\n';
            return ExitCode::BadFile;
        }
        QStringList common = first.fields;
        common.removeIf([&second](const QString &name) { return !second.fields.contains(name); });
        const auto differences =
                limitedTo(SettingsComparison::differences(first.record, second.record), common);
        printDifferences(differences, path, otherPath);
        return differences.isEmpty() ? ExitCode::Ok : ExitCode::Differs;
    }

    EscSession session(interrupt, err);
    if (const int result = session.connectToEsc(options.port); result != ExitCode::Ok)
        return stopped(session, result);
    session.closePort();
    const SettingsFileLoad loaded = SettingsFile::load(path, session.escRecord(), read);
    if (!loaded.ok()) {
        err << loaded.error << '\n';
        return ExitCode::BadFile;
    }
    const auto differences = limitedTo(
            SettingsComparison::differences(loaded.record, session.escRecord()), loaded.fields);
    printDifferences(differences, path, QStringLiteral("the ESC on ") + session.portName());
    return differences.isEmpty() ? ExitCode::Ok : ExitCode::Differs;
}

void CliCommands::printDifferences(const QList<SettingsDifference> &differences,
                                   const QString &first, const QString &second)
{
    if (options.json) {
        out << QJsonDocument(
                       QJsonObject { { QStringLiteral("first"), first },
                                     { QStringLiteral("second"), second },
                                     { QStringLiteral("differences"),
                                       differencesJson(differences, QStringLiteral("firstValue"),
                                                       QStringLiteral("secondValue")) } })
                        .toJson();
        return;
    }
    if (differences.isEmpty()) {
        out << "No differences between " << first << " and " << second << ".\n";
        return;
    }
    out << differences.size() << (differences.size() == 1 ? " field differs" : " fields differ")
        << " between " << first << " and " << second << ":\n";
    for (const SettingsDifference &difference : differences)
        out << "  " << difference.field << " (" << difference.label << "): " << difference.before
            << " / " << difference.after << '\n';
}

int CliCommands::show()
{
    const QString &path = options.arguments.constFirst();
    const SettingsFileLoad loaded =
            SettingsFile::load(path, SettingsRecord(), SettingsFile::OutsideTheForm::Read);
    if (!loaded.ok()) {
        err << loaded.error << '\n';
        return ExitCode::BadFile;
    }
    QJsonArray rows;
    qsizetype nameWidth = 0;
    qsizetype labelWidth = 0;
    for (const QString &name : loaded.fields) {
        const SettingsFormFields::FormField *formField = SettingsFormFields::find(name);
        if (!formField)
            continue;
        const QString label = QString::fromUtf8(formField->label);
        rows.append(QJsonObject { { QStringLiteral("field"), name },
                                  { QStringLiteral("label"), label },
                                  { QStringLiteral("value"),
                                    SettingsFormFields::value(loaded.record, formField->field) },
                                  { QStringLiteral("text"),
                                    SettingsFormFields::displayText(*formField, loaded.record) } });
        nameWidth = std::max(nameWidth, name.size());
        labelWidth = std::max(labelWidth, label.size());
    }
    if (options.json) {
        out << QJsonDocument(QJsonObject { { QStringLiteral("file"), path },
                                           { QStringLiteral("fields"), rows } })
                        .toJson();
        return ExitCode::Ok;
    }
    for (const auto &value : std::as_const(rows)) {
        const QJsonObject row = value.toObject();
        out << row.value(QStringLiteral("field")).toString().leftJustified(nameWidth + 2)
            << row.value(QStringLiteral("label")).toString().leftJustified(labelWidth + 2)
            << row.value(QStringLiteral("text")).toString() << '\n';
    }
    return ExitCode::Ok;
}

int CliCommands::command()
{
    const QString &name = options.arguments.constFirst();
    const NamedCommand *chosen = nullptr;
    for (const NamedCommand &candidate : namedCommands) {
        if (name == QLatin1String(candidate.name))
            chosen = &candidate;
    }
    if (!chosen) {
        err << "Unknown ESC command: " << name
            << ". Known: restore-defaults, gyro-pid-defaults, calibrate-gyro, detect-imu-axes.\n";
        return ExitCode::Usage;
    }
    EscSession session(interrupt, err);
    if (const int result = session.connectToEsc(options.port); result != ExitCode::Ok)
        return stopped(session, result);
    const bool acknowledged = session.sendCommand(chosen->code, chosen->pending);
    session.closePort();
    if (session.interrupted())
        return stopped(session, ExitCode::Interrupted);
    if (options.json)
        out << QJsonDocument(QJsonObject { { QStringLiteral("port"), session.portName() },
                                           { QStringLiteral("command"), name },
                                           { QStringLiteral("acknowledged"), acknowledged } })
                        .toJson();
    else if (acknowledged)
        out << "The ESC on " << session.portName() << " acknowledged " << name << ".\n";
    if (!acknowledged) {
        err << "The ESC did not acknowledge " << name << ".\n";
        return ExitCode::NotAcknowledged;
    }
    return ExitCode::Ok;
}

int CliCommands::fields()
{
    out << (options.json ? QString::fromUtf8(FieldListing::json()) : FieldListing::text());
    return ExitCode::Ok;
}
