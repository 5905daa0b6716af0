/*
 * Turns a settings record into JSON text and back, and saves and loads that text on disk. Writing
 * builds the text by hand in toJson(), and save() puts it in place through a temporary file.
 * Reading goes through load() or fromJson() into a Reader, which checks the document, its format,
 * its entry names and its describing members before it touches a setting; the first failure ends
 * the reading with an error text. The file's fields are laid over a base record from the caller,
 * so a field the file leaves out keeps the base's value, and a failed reading hands back the base.
 * An OutsideTheForm policy decides whether values beyond the form's limits are taken.
 */
#include "settingsfile.h"

#include "settingsformfields.h"
#include "systemreason.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

using SettingsFormFields::FormField;
using SettingsFormFields::Kind;
using SettingsFormFields::numberText;

namespace SettingsFile {

namespace {

// The tool's name and version are written for information: on reading they must be text if
// present, but their content is not compared with anything.
const QString ToolName = QStringLiteral("TorvanESC Companion Tool");
const QString ToolVersion = QStringLiteral(COMPANION_VERSION);

// The members besides "settings", in the order they are written.
const QLatin1String FormatKey("format");
const QLatin1String FormatVersionKey("formatVersion");
const QLatin1String ToolKey("tool");
const QLatin1String ToolVersionKey("toolVersion");
const QLatin1String SavedKey("saved");
const QLatin1String EscTypeKey("escType");
const QLatin1String FirmwareVersionKey("firmwareVersion");
const QLatin1String SettingsKey("settings");
// The whole record in hex, beside the readable fields. On reading it sets no field; it only backs
// up values outside the form under RefusedUnlessInItsRecord.
const QLatin1String RecordKey("record");

// A list field written as an object.
const QLatin1String ListValueKey("value");
// fieldJson() spells both names out in its own literals, so a change here has to be made there
// too.
const QLatin1String ListTextKey("text");

// Floats that JSON numbers cannot carry, by their text in a file.
struct SpecialFloat
{
    QLatin1String text;
    double value;
};
// floatJson() writes such values with the text from floatText(), so the texts here must stay equal
// to that function's, or a saved file would not load again. The match is exact, case included:
// "NaN" is refused.
const SpecialFloat specialFloats[] = {
    { QLatin1String("-0"), -0.0 },
    { QLatin1String("nan"), std::nan("") },
    { QLatin1String("inf"), HUGE_VAL },
    { QLatin1String("-inf"), -HUGE_VAL },
};

// ---- Writing

QByteArray jsonString(const QString &text)
{
    // Qt's writer escapes the text; the brackets of the one-item array go.
    const QByteArray array = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    // For the text a"b the array is ["a\"b"]; without its first and last byte it is "a\"b", with
    // the quotes and the escape kept.
    return array.mid(1, array.size() - 2);
}

QByteArray floatJson(float value)
{
    const QString text = SettingsFormFields::floatText(value);
    // Minus zero equals zero in a comparison, so only signbit() tells them apart. These values go
    // out as quoted strings, which readDecimal() looks up in specialFloats.
    if (!std::isfinite(value) || (value == 0 && std::signbit(value)))
        return jsonString(text);
    return text.toLatin1();
}

// The shape of the JSON follows the field's kind, and readField() demands the same shape back.
// Change the two together.
QByteArray fieldJson(const FormField &formField, const SettingsRecord &record)
{
    // A double holds every 8-, 16- and 32-bit integer and every float exactly, so nothing is lost
    // on the way through it.
    const double value = SettingsFormFields::value(record, formField.field);
    switch (formField.kind) {
    case Kind::Flag:
        // A flag byte of 1 and one of 2 both become true; only the "record" member still shows
        // which it was.
        return value != 0 ? "true" : "false";
    case Kind::ReceiverMode:
    case Kind::SbusSource:
    case Kind::PpmSource: {
        QByteArray json = "{ \"value\": " + QByteArray::number(qint64(value));
        // An index that is not in the list has no text, and the object then carries the value
        // alone. readListIndex() depends on this: it takes an index outside the list only when no
        // text comes with it.
        const QString text = SettingsFormFields::listText(formField.kind, int(value));
        if (!text.isNull())
            json += ", \"text\": " + jsonString(text);
        return json + " }";
    }
    case Kind::Whole:
    case Kind::Opaque:
        // qint64 covers the whole unsigned 32-bit range: 4294967295 would not fit an int.
        return QByteArray::number(qint64(value));
    case Kind::Decimal:
        return floatJson(float(value));
    }
    return "null";
}

// The json argument goes in as it is, so it must be valid JSON already. Commas and line ends are
// left to the join in toJson().
QByteArray member(QLatin1String key, const QByteArray &json, int indent)
{
    return QByteArray(indent, ' ') + jsonString(key) + ": " + json;
}

// Two digits a byte with a space between: the bytes 1 and 255 give "01 ff". checkDescription()
// drops the spaces again.
QByteArray hexRecord(const SettingsRecord &record)
{
    return QByteArray(reinterpret_cast<const char *>(record.data()), int(SettingsRecord::Size))
            .toHex(' ');
}

// ---- Reading

// The window shows the errors in the user's language; the command-line
// program prints them as written.
QString translated(const char *text, Language language)
{
    // The context given here must equal the one in the QT_TRANSLATE_NOOP marks around the texts,
    // or the lookup finds no translation and the text stays as written.
    return language == Language::Translated ? QCoreApplication::translate("SettingsFile", text)
                                            : QString::fromUtf8(text);
}

// Words the value found for the "not ..." end of an error. An entry that is absent is Undefined
// and reads as "nothing", unlike a JSON null.
QString describe(const QJsonValue &value, Language language)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return translated(QT_TRANSLATE_NOOP("SettingsFile", "the number %1"), language)
                .arg(numberText(value.toDouble()));
    case QJsonValue::String:
        return translated(QT_TRANSLATE_NOOP("SettingsFile", "the text \"%1\""), language)
                .arg(value.toString());
    case QJsonValue::Array:
        return translated(QT_TRANSLATE_NOOP("SettingsFile", "an array"), language);
    case QJsonValue::Object:
        return translated(QT_TRANSLATE_NOOP("SettingsFile", "an object"), language);
    case QJsonValue::Undefined:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("SettingsFile", "nothing"), language);
}

bool isWhole(const QJsonValue &value)
{
    const double number = value.toDouble();
    return value.isDouble() && std::isfinite(number) && number == std::floor(number);
}

// Line and column, counted from 1, of a byte offset into UTF-8 text.
QString position(const QByteArray &text, int offset, Language language)
{
    // Keeps the offset inside the text, so an offset past the end is reported as the end.
    offset = qBound(0, offset, int(text.size()));
    const QByteArray before = text.left(offset);
    const int line = int(before.count('\n')) + 1;
    const int lineStart = int(before.lastIndexOf('\n')) + 1;
    // Decoding first makes the column count characters rather than bytes: an é before the error
    // takes two bytes but one column.
    const int column = int(QString::fromUtf8(before.mid(lineStart)).size()) + 1;
    return translated(QT_TRANSLATE_NOOP("SettingsFile", "line %1, column %2"), language)
            .arg(line)
            .arg(column);
}

// Serves the "did you mean" hint, after the exact lookup has failed. Returns the table's spelling,
// or an empty string when no name matches even without regard to case.
QString sameNameOtherCase(const QString &name)
{
    for (const FormField &formField : SettingsFormFields::all) {
        const QLatin1String known(formField.field.name);
        if (name.compare(known, Qt::CaseInsensitive) == 0)
            return known;
    }
    return {};
}

// Both ends are included.
struct StorableRange
{
    double minimum;
    double maximum;
};

template<typename T>
constexpr StorableRange rangeOf()
{
    // lowest(), not min(): for a float min() is the smallest positive normal number, not the most
    // negative one.
    return { double(std::numeric_limits<T>::lowest()), double(std::numeric_limits<T>::max()) };
}

// What a field of that type can hold; a float field also holds NaN and the
// infinities.
StorableRange storableRange(SettingsFields::Type type)
{
    // These limits only fill in the error text of checkRange(). The decision itself is
    // canStore()'s, so the two have to agree.
    switch (type) {
    case SettingsFields::Type::U8:
        return rangeOf<std::uint8_t>();
    case SettingsFields::Type::U16:
        return rangeOf<std::uint16_t>();
    case SettingsFields::Type::I16:
        return rangeOf<std::int16_t>();
    case SettingsFields::Type::U32:
        return rangeOf<std::uint32_t>();
    case SettingsFields::Type::F32:
        return rangeOf<float>();
    }
    return { 0, 0 };
}

// One reading of one file: the first problem found ends it.
class Reader
{
public:
    Reader(const QString &fileName, const SettingsRecord &base, OutsideTheForm outside,
           Language language)
        : fileName(fileName), base(base), outside(outside), language(language)
    { }

    SettingsFileLoad read(const QByteArray &json);

private:
    // The steps below return false after refuse() has stored the error, and their callers pass
    // that false on without adding a message.
    bool refuse(const QString &problem);
    bool readDocument(const QByteArray &json, QJsonObject *root);
    bool checkFormat(const QJsonObject &root);
    bool checkEntries(const QJsonObject &root);
    bool checkDescription(const QJsonObject &root);
    bool readSettings(const QJsonObject &settings);
    // Here and in the two readers below, *value counts only when the result is true; it may
    // already be written when a later check fails.
    bool readField(const FormField &formField, const QJsonValue &json, double *value);
    bool readDecimal(const FormField &formField, const QJsonValue &json, double *value);
    bool readListIndex(const FormField &formField, const QJsonValue &json, double *value);
    bool checkRange(const FormField &formField, double value, const QString &valueText);
    bool heldByBase(const FormField &formField, double value) const;
    bool heldBy(const SettingsRecord &record, const FormField &formField, double value) const;
    bool takenOutsideTheForm(const FormField &formField, double value) const;
    bool wrongType(const QString &what, const QString &expected, const QJsonValue &json);

    const QString fileName;
    // Serves three ends: the start for the new record, the answer when the reading fails, and what
    // heldByBase() compares with.
    const SettingsRecord base;
    const OutsideTheForm outside;
    const Language language;                 // of the error text
    // Filled by checkDescription() and read by takenOutsideTheForm(), so the description has to be
    // checked before the settings are read.
    std::optional<SettingsRecord> ownRecord; // the file's "record", when it has one
    SettingsFileLoad result;
};

// Returns false in every case, so that a check can store its message and leave in one statement.
bool Reader::refuse(const QString &problem)
{
    result.error = problem;
    return false;
}

SettingsFileLoad Reader::read(const QByteArray &json)
{
    result = { QString(), base, QStringList() };
    QJsonObject root;
    // The order matters: each check relies on the ones before it, and && stops at the first that
    // fails. readSettings() takes it as given that "settings" is an object.
    if (readDocument(json, &root) && checkFormat(root) && checkEntries(root)
        && checkDescription(root)) {
        // The returned bool is not needed here, since a failure shows in result.error.
        readSettings(root.value(SettingsKey).toObject());
    }
    // readSettings() lists fields as it goes, so when the third one fails, the first two are
    // already in result.fields. This clears them, and a failed reading names no field as set.
    if (!result.ok())
        result = { result.error, base, QStringList() };
    return result;
}

bool Reader::readDocument(const QByteArray &json, QJsonObject *root)
{
    // Checked before parsing, so that an oversized text costs no parsing. The message spells out
    // the limit, so it has to change with MaximumSize.
    if (json.size() > MaximumSize) {
        return refuse(
                translated(QT_TRANSLATE_NOOP(
                                   "SettingsFile",
                                   "\"%1\" is larger than 1 MiB, too large for a settings file."),
                           language)
                        .arg(fileName));
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return refuse(
                translated(QT_TRANSLATE_NOOP("SettingsFile", "\"%1\" is not valid JSON: %2 at %3."),
                           language)
                        .arg(fileName, parseError.errorString(),
                             position(json, parseError.offset, language)));
    }
    // Qt's parser takes only an array or an object at the top level, and a bare number has already
    // failed as invalid JSON. What is left here is an array, as the message says.
    if (!document.isObject()) {
        return refuse(
                translated(QT_TRANSLATE_NOOP(
                                   "SettingsFile",
                                   "\"%1\" is not a TorvanESC settings file: it holds an array, "
                                   "not an object."),
                           language)
                        .arg(fileName));
    }
    *root = document.object();
    return true;
}

bool Reader::checkFormat(const QJsonObject &root)
{
    // Checked before the entry names, so that some other program's JSON is reported as not being a
    // settings file rather than as having an unknown entry.
    const QJsonValue format = root.value(FormatKey);
    if (!format.isString()) {
        return refuse(
                translated(QT_TRANSLATE_NOOP(
                                   "SettingsFile",
                                   "\"%1\" is not a TorvanESC settings file: it has no \"%2\"."),
                           language)
                        .arg(fileName, FormatKey));
    }
    if (format.toString() != QLatin1String(FormatName)) {
        return refuse(translated(QT_TRANSLATE_NOOP(
                                         "SettingsFile",
                                         "\"%1\" is not a TorvanESC settings file: its format is "
                                         "\"%2\", not \"%3\"."),
                                 language)
                              .arg(fileName, format.toString(), QLatin1String(FormatName)));
    }
    const QJsonValue version = root.value(FormatVersionKey);
    // Refuses 0, 1.5, a text and a missing version alike.
    if (!isWhole(version) || version.toDouble() < 1) {
        return refuse(
                translated(QT_TRANSLATE_NOOP(
                                   "SettingsFile",
                                   "\"%1\" has no valid \"%2\": it must be a whole number from "
                                   "1, not %3."),
                           language)
                        .arg(fileName, FormatVersionKey, describe(version, language)));
    }
    // Compared as a double, so that a huge number such as 1e300 is refused without first being
    // forced into an int. Versions from 1 up to FormatVersion pass.
    if (version.toDouble() > FormatVersion) {
        return refuse(translated(QT_TRANSLATE_NOOP(
                                         "SettingsFile",
                                         "\"%1\" is in settings file format version %2, newer than "
                                         "version %3 that this tool reads."),
                                 language)
                              .arg(fileName, numberText(version.toDouble()))
                              .arg(FormatVersion));
    }
    return true;
}

bool Reader::checkEntries(const QJsonObject &root)
{
    // Every key that toJson() writes must be listed here, or this tool would refuse its own files.
    static const QLatin1String known[] = { FormatKey,          FormatVersionKey, ToolKey,
                                           ToolVersionKey,     SavedKey,         EscTypeKey,
                                           FirmwareVersionKey, SettingsKey,      RecordKey };
    // An unknown entry ends the reading, so a misspelt name is reported instead of being passed
    // over.
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (std::find(std::begin(known), std::end(known), it.key()) == std::end(known)) {
            return refuse(translated(QT_TRANSLATE_NOOP("SettingsFile",
                                                       "\"%1\" holds an unknown entry \"%2\"."),
                                     language)
                                  .arg(fileName, it.key()));
        }
    }
    // Lets read() call toObject() on this entry without a check of its own. An empty object
    // passes, and then the base comes back with no fields listed.
    if (!root.value(SettingsKey).isObject()) {
        return refuse(
                translated(QT_TRANSLATE_NOOP("SettingsFile",
                                             "\"%1\" holds no \"%2\" object, so it sets nothing."),
                           language)
                        .arg(fileName, SettingsKey));
    }
    return true;
}

// The members that describe the file and the ESC it came from: never read
// into the record, but they must still be what they claim to be.
bool Reader::checkDescription(const QJsonObject &root)
{
    // Each of these may be missing; one that is present must be text. What the text says is not
    // checked, so "saved" need not be a date.
    for (const QLatin1String key : { ToolKey, ToolVersionKey, SavedKey, FirmwareVersionKey }) {
        const QJsonValue value = root.value(key);
        if (!value.isUndefined() && !value.isString())
            return wrongType(QStringLiteral("\"%1\"").arg(key),
                             translated(QT_TRANSLATE_NOOP("SettingsFile", "text"), language),
                             value);
    }
    const QJsonValue escType = root.value(EscTypeKey);
    // Only the type and the range of a byte are checked; the number is not compared with the base
    // record's EscType.
    if (!escType.isUndefined()
        && (!isWhole(escType) || escType.toDouble() < 0 || escType.toDouble() > 255)) {
        return wrongType(
                QStringLiteral("\"%1\"").arg(EscTypeKey),
                translated(QT_TRANSLATE_NOOP("SettingsFile", "a whole number from 0 to 255"),
                           language),
                escType);
    }
    const QJsonValue record = root.value(RecordKey);
    if (!record.isUndefined()) {
        // Spaces may stand anywhere or be left out. An entry that is not a string gives an empty
        // text here and is refused by the isString() test below.
        const QByteArray hex = record.toString().toLatin1().replace(' ', QByteArray());
        const bool isHex = std::all_of(hex.begin(), hex.end(), [](char c) {
            // The cast is needed because isxdigit() is undefined for negative values, which a
            // plain char above 127 can have.
            return std::isxdigit(static_cast<unsigned char>(c));
        });
        // Both tests must come before the conversion: fromHex() skips characters that are not hex
        // digits without complaint, and the copy below has no bound besides the length checked
        // here, two digits for each byte.
        if (!record.isString() || !isHex || hex.size() != 2 * int(SettingsRecord::Size)) {
            return refuse(
                    translated(QT_TRANSLATE_NOOP(
                                       "SettingsFile",
                                       "In \"%1\", \"%2\" must be the record's %3 bytes in hex."),
                               language)
                            .arg(fileName, RecordKey)
                            .arg(SettingsRecord::Size));
        }
        SettingsRecord::Bytes bytes {};
        const QByteArray raw = QByteArray::fromHex(hex);
        std::copy(raw.begin(), raw.end(), bytes.begin());
        ownRecord = SettingsRecord(bytes);
    }
    return true;
}

bool Reader::readSettings(const QJsonObject &settings)
{
    // A settings object may name any field of the record's table.
    for (auto it = settings.begin(); it != settings.end(); ++it) {
        // All names are checked before any value is read, so an unknown name is reported even when
        // an earlier field holds a bad value.
        if (SettingsFormFields::find(it.key()))
            continue;
        const QString otherCase = sameNameOtherCase(it.key());
        if (!otherCase.isEmpty()) {
            return refuse(
                    translated(QT_TRANSLATE_NOOP(
                                       "SettingsFile",
                                       "\"%1\" names an unknown field \"%2\"; field names are "
                                       "case-sensitive: did you mean \"%3\"?"),
                               language)
                            .arg(fileName, it.key(), otherCase));
        }
        return refuse(translated(QT_TRANSLATE_NOOP("SettingsFile",
                                                   "\"%1\" names an unknown field \"%2\"."),
                                 language)
                              .arg(fileName, it.key()));
    }
    // Fields go into a copy, which becomes the result only when every field
    // has passed.
    SettingsRecord record = base;
    // Goes by the table and not by the file, so result.fields has the table's order, and of
    // several bad values the one that comes first in the table is reported.
    for (const FormField &formField : SettingsFormFields::all) {
        const QJsonValue json = settings.value(QLatin1String(formField.field.name));
        // Only a field that is absent is skipped. A JSON null counts as present, and readField()
        // refuses it.
        if (json.isUndefined())
            continue;
        double value = 0;
        if (!readField(formField, json, &value))
            return false;
        // Such a field has to be valid, but it is neither stored nor listed: the record keeps the
        // base's value.
        if (!formField.fromFile)
            continue;
        // Flags are left out because they have their own rule for keeping the stored byte, just
        // below.
        if (formField.kind != Kind::Flag && !SettingsFormFields::inRange(formField, value)
            && outside == OutsideTheForm::RefusedUnlessHeld && heldByBase(formField, value)) {
            // Taken only because the base record holds it already: the base
            // keeps its own bytes.
            result.fields.append(QLatin1String(formField.field.name));
            continue;
        }
        // Any non-zero byte means on. With true in the file, a base byte of 1 stays 1, while a
        // base byte of 0 becomes 2; false stores 0. Without this test, loading a file could change
        // a byte whose meaning had not changed.
        const bool keepsItsOn = formField.kind == Kind::Flag && value != 0
                                && SettingsFormFields::value(record, formField.field) != 0;
        if (!keepsItsOn) {
            // An "on" flag is stored as the form stores it.
            const double stored = formField.kind == Kind::Flag && value != 0 ? 2 : value;
            SettingsFormFields::setValue(record, formField.field, stored);
        }
        result.fields.append(QLatin1String(formField.field.name));
    }
    result.record = record;
    return true;
}

bool Reader::readField(const FormField &formField, const QJsonValue &json, double *value)
{
    const QString name = QLatin1String(formField.field.name);
    // Flags take only true and false, not 0 or 1. Whole numbers and decimals end in checkRange();
    // list indexes are checked against their list instead.
    switch (formField.kind) {
    case Kind::Flag:
        if (!json.isBool())
            return wrongType(
                    name, translated(QT_TRANSLATE_NOOP("SettingsFile", "true or false"), language),
                    json);
        *value = json.toBool() ? 1 : 0;
        return true;
    case Kind::Whole:
    case Kind::Opaque:
        if (!isWhole(json))
            return wrongType(
                    name, translated(QT_TRANSLATE_NOOP("SettingsFile", "a whole number"), language),
                    json);
        *value = json.toDouble();
        return checkRange(formField, *value, numberText(*value));
    case Kind::Decimal:
        return readDecimal(formField, json, value);
    case Kind::ReceiverMode:
    case Kind::SbusSource:
    case Kind::PpmSource:
        return readListIndex(formField, json, value);
    }
    return false;
}

bool Reader::readDecimal(const FormField &formField, const QJsonValue &json, double *value)
{
    const QString name = QLatin1String(formField.field.name);
    QString valueText;
    if (json.isDouble()) {
        *value = json.toDouble();
        valueText = numberText(*value);
    } else {
        const SpecialFloat *special = std::find_if(
                std::begin(specialFloats), std::end(specialFloats), [&](const SpecialFloat &s) {
                    return json.isString() && json.toString() == s.text;
                });
        // Any other string is the wrong type, even one that looks like a number, such as "1.5".
        if (special == std::end(specialFloats))
            return wrongType(name,
                             translated(QT_TRANSLATE_NOOP("SettingsFile", "a number"), language),
                             json);
        *value = special->value;
        // The special values go through checkRange() too, so nan or inf is taken only if the
        // field's range or the policy allows it.
        valueText = special->text;
    }
    // The file's number is checked, as the form would check it; the field
    // then holds the float nearest to it.
    return checkRange(formField, *value, valueText);
}

// Takes a bare index such as 2, or the object that fieldJson() writes. A text in the object is a
// cross-check only; the index is what sets the field.
bool Reader::readListIndex(const FormField &formField, const QJsonValue &json, double *value)
{
    const QString name = QLatin1String(formField.field.name);
    const QString expected = translated(
            QT_TRANSLATE_NOOP("SettingsFile", "an index into its list, or {\"value\": index, "
                                              "\"text\": item}"),
            language);
    QJsonValue index = json;
    // Undefined has to be asked for, as a default QJsonValue is null. A null would count as a text
    // that is present and would fail the comparison with the list item.
    QJsonValue text(QJsonValue::Undefined);
    if (json.isObject()) {
        const QJsonObject object = json.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() != ListValueKey && it.key() != ListTextKey)
                return wrongType(name, expected, json);
        }
        index = object.value(ListValueKey);
        text = object.value(ListTextKey);
        if (!text.isUndefined() && !text.isString())
            return wrongType(name, expected, json);
    }
    // An object without "value" ends here too, since its index is Undefined.
    if (!isWhole(index))
        return wrongType(name, expected, json);
    *value = index.toDouble();
    // The range is tested before the cast, because converting a double that is too large for an
    // int is undefined. A null item then stands for "not in the list".
    const QString item = *value >= formField.minimum && *value <= formField.maximum
                                 ? SettingsFormFields::listText(formField.kind, int(*value))
                                 : QString();
    // A text beside an index outside the list could not be checked against anything, so the policy
    // is asked only when there is none.
    if (item.isNull() && text.isUndefined() && takenOutsideTheForm(formField, *value))
        return true;
    if (item.isNull()) {
        const int first = int(formField.minimum);
        const int last = int(formField.maximum);
        return refuse(
                translated(QT_TRANSLATE_NOOP(
                                   "SettingsFile",
                                   "In \"%1\", %2 is %3, which is not in its list: %4 \"%5\" to "
                                   "%6 \"%7\"."),
                           language)
                        .arg(fileName, name, numberText(*value))
                        .arg(first)
                        .arg(SettingsFormFields::listText(formField.kind, first))
                        .arg(last)
                        .arg(SettingsFormFields::listText(formField.kind, last)));
    }
    // If someone changes the index but not its text, it is unclear which was meant, so the file is
    // refused. listText() is called here as in fieldJson(), without the error language, so that
    // language plays no part in the match.
    if (!text.isUndefined() && text.toString() != item) {
        return refuse(
                translated(QT_TRANSLATE_NOOP(
                                   "SettingsFile",
                                   "In \"%1\", %2 is %3, which is \"%4\" in its list, not \"%5\"."),
                           language)
                        .arg(fileName, name, numberText(*value), item, text.toString()));
    }
    return true;
}

bool Reader::checkRange(const FormField &formField, double value, const QString &valueText)
{
    if (SettingsFormFields::inRange(formField, value) || takenOutsideTheForm(formField, value)) {
        return true;
    }
    // Under Read the form's range no longer binds a field that a file may set. The value failed
    // because the field cannot store it, so the message quotes the storage limits.
    if (formField.fromFile && outside == OutsideTheForm::Read) {
        const StorableRange range = storableRange(formField.field.type);
        return refuse(translated(QT_TRANSLATE_NOOP(
                                         "SettingsFile",
                                         "In \"%1\", %2 is %3, outside what the field can hold, %4 "
                                         "to %5."),
                                 language)
                              .arg(fileName, QLatin1String(formField.field.name), valueText,
                                   numberText(range.minimum), numberText(range.maximum)));
    }
    const QString whose =
            formField.fromFile
                    ? translated(QT_TRANSLATE_NOOP("SettingsFile", "the form's range"), language)
                    : translated(QT_TRANSLATE_NOOP("SettingsFile", "its range"), language);
    return refuse(translated(QT_TRANSLATE_NOOP("SettingsFile",
                                               "In \"%1\", %2 is %3, outside %4 %5 to %6."),
                             language)
                          .arg(fileName, QLatin1String(formField.field.name), valueText, whose,
                               numberText(formField.minimum), numberText(formField.maximum)));
}

// An ESC may hold a value its form cannot show (an older firmware's list
// item, a factory value past the form's range). A backup of it must restore
// onto that ESC, so such a value is taken where it changes nothing.
bool Reader::heldByBase(const FormField &formField, double value) const
{
    return heldBy(base, formField, value);
}

bool Reader::heldBy(const SettingsRecord &record, const FormField &formField, double value) const
{
    const double held = SettingsFormFields::value(record, formField.field);
    // Integers fit a double exactly, so == is enough for them.
    if (formField.kind != Kind::Decimal)
        return value == held;
    // Both sides are narrowed first. The file's 0.1 is a double that differs from the stored float
    // 0.1 when widened, but as floats they are the same number.
    const float file = float(value);
    const float stored = float(held);
    // NaN is unequal to everything, itself included, so it needs its own test. Any two NaNs count
    // as the same here, whatever their bits.
    if (std::isnan(file) || std::isnan(stored))
        return std::isnan(file) && std::isnan(stored);
    // Tells 0 from -0, which == treats as equal.
    return file == stored && std::signbit(file) == std::signbit(stored);
}

// Only the fields a file may set; the bytes without meaning keep their own
// range, which is what they can store.
bool Reader::takenOutsideTheForm(const FormField &formField, double value) const
{
    if (!formField.fromFile)
        return false;
    // Suppose a list item 9 is unknown to the form. RefusedUnlessHeld takes it if the base holds
    // 9; RefusedUnlessInItsRecord takes it if the file's own "record" holds 9, whatever the base
    // holds; Read takes it if the field can store it.
    switch (outside) {
    case OutsideTheForm::RefusedUnlessHeld:
        return heldByBase(formField, value);
    case OutsideTheForm::RefusedUnlessInItsRecord:
        // A file without a "record" has nothing to back the value up, so it is refused.
        return ownRecord && heldBy(*ownRecord, formField, value);
    case OutsideTheForm::Read:
        break;
    }
    return SettingsFormFields::canStore(formField.field, value);
}

bool Reader::wrongType(const QString &what, const QString &expected, const QJsonValue &json)
{
    return refuse(translated(QT_TRANSLATE_NOOP("SettingsFile", "In \"%1\", %2 must be %3, not %4."),
                             language)
                          .arg(fileName, what, expected, describe(json, language)));
}

} // namespace

// Joined by hand because QJsonObject sorts its keys by name, which would lose the order set here.
// The time is converted to UTC, so files saved in different time zones can be compared.
QByteArray toJson(const SettingsRecord &record, const QDateTime &saved)
{
    QByteArrayList members = {
        member(FormatKey, jsonString(QLatin1String(FormatName)), 4),
        member(FormatVersionKey, QByteArray::number(FormatVersion), 4),
        member(ToolKey, jsonString(ToolName), 4),
        member(ToolVersionKey, jsonString(ToolVersion), 4),
        member(SavedKey, jsonString(saved.toUTC().toString(Qt::ISODate)), 4),
        member(EscTypeKey, QByteArray::number(record.EscType()), 4),
        member(FirmwareVersionKey, jsonString(record.FirmwareVersion()), 4),
    };
    QByteArrayList fields;
    for (const FormField &formField : SettingsFormFields::all) {
        if (qstrcmp(formField.field.name, "EscType") == 0)
            continue; // given above as "escType"
        fields.append(member(QLatin1String(formField.field.name), fieldJson(formField, record), 8));
    }
    // The fields are indented by 8 and the closing brace by 4, in line with the "settings" key.
    members.append(member(SettingsKey, "{\n" + fields.join(",\n") + "\n    }", 4));
    members.append(member(RecordKey, jsonString(QString::fromLatin1(hexRecord(record))), 4));
    return "{\n" + members.join(",\n") + "\n}\n";
}

// Returns true only after commit() has succeeded. The error may be null, and it is written only on
// failure.
bool save(const QString &path, const SettingsRecord &record, QString *error, Language language)
{
    QSaveFile file(path);
    QString reason;
    const QFileInfo existing(path);
    // Checked before opening, as the final rename is meant to replace a plain file and not a
    // directory, a device or a pipe. A path that does not exist yet is fine.
    if (existing.exists() && !existing.isFile()) {
        reason =
                translated(QT_TRANSLATE_NOOP("SettingsFile", "it is not a regular file"), language);
    } else if (file.open(QIODevice::WriteOnly)) {
        const QByteArray json = toJson(record, QDateTime::currentDateTimeUtc());
        // Cleared so that a value left by an earlier call is not reported as the reason for this
        // failure.
        errno = 0;
        // commit() would not notice its own final flush failing on a full
        // disk and would put a cut-short file in place: flush first.
        if (file.write(json) == json.size() && file.flush()) {
            // Renames the finished file over the old one; until then the old
            // one stays as it was.
            if (file.commit())
                return true;
        } else if (errno != 0) {
            // A short write leaves Qt without a reason; the system has one.
            reason = QString::fromLocal8Bit(std::strerror(errno));
        }
        // An uncommitted file is removed when it goes out of scope.
    }
    // The reason is still empty when opening or committing failed, or when the system left no
    // errno; Qt's own error text is used then.
    if (error) {
        *error = translated(QT_TRANSLATE_NOOP("SettingsFile",
                                              "Cannot save the settings to \"%1\": %2."),
                            language)
                         .arg(path, systemReason(reason.isEmpty() ? file.errorString() : reason));
    }
    return false;
}

SettingsFileLoad fromJson(const QByteArray &json, const QString &fileName,
                          const SettingsRecord &base, OutsideTheForm outside, Language language)
{
    // A Reader holds the state of one reading, so each call makes a new one. The file name is used
    // only in the error texts.
    return Reader(fileName, base, outside, language).read(json);
}

SettingsFileLoad load(const QString &path, const SettingsRecord &base, OutsideTheForm outside,
                      Language language)
{
    const QFileInfo info(path);
    // Has to come before open(), which could wait on a pipe that nobody writes to. A missing file
    // passes this test and is reported by the error check after the reading.
    if (info.exists() && !info.isFile()) {
        const QString what =
                info.isDir()
                        ? translated(QT_TRANSLATE_NOOP("SettingsFile", "a directory"), language)
                        : translated(
                                QT_TRANSLATE_NOOP("SettingsFile", "a pipe, a device or a socket"),
                                language);
        return { translated(QT_TRANSLATE_NOOP("SettingsFile",
                                              "Cannot read \"%1\": it is %2, not a regular file."),
                            language)
                         .arg(path, what),
                 base, QStringList() };
    }
    QFile file(path);
    QByteArray json;
    if (file.open(QIODevice::ReadOnly))
        json = file.read(MaximumSize + 1); // one byte more shows a file too large
    // Covers a failed open as well as a failed read. An empty file is no error here; it fails
    // later in readDocument() as invalid JSON.
    if (file.error() != QFileDevice::NoError) {
        return { translated(QT_TRANSLATE_NOOP("SettingsFile", "Cannot read \"%1\": %2."), language)
                         .arg(path, systemReason(file.errorString())),
                 base, QStringList() };
    }
    return fromJson(json, path, base, outside, language);
}

} // namespace SettingsFile
