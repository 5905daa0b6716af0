#pragma once

// The settings file: an ESC's settings record as one JSON object that a
// person can read without the tool, written atomically and read strictly.
//
// The object's members, in the order they are written:
//   "format"          "torvanesc-settings"; required when reading
//   "formatVersion"   1; required; a file of a newer version is refused
//   "tool", "toolVersion", "saved" (UTC, ISO 8601)
//   "escType", "firmwareVersion"   the record's byte 72 and version text
//   "settings"        required: the fields by their names in
//                     SettingsFields::all, in the record's order (EscType is
//                     written above as "escType"). Flags are true or false;
//                     the receiver mode and the channel sources are
//                     {"value": index, "text": item} (a bare index is read
//                     too, and a text must match its index); the other
//                     fields are numbers.
//   "record"          the whole 94-byte record in hex, for reference
//
// A float is written as the shortest number that reads back as exactly that
// float. JSON numbers cannot carry negative zero, NaN or the infinities:
// they are written as the strings "-0", "nan", "inf" and "-inf". Negative
// zero reads back as itself; the others lie outside every field's range, so
// a file holding one is refused rather than read as some number. Saving
// writes every value as the record holds it, inside the form's range or
// not; loading to apply refuses a value outside it, unless the base record
// holds that very value (so a backup restores onto the ESC it came from), and
// then the base keeps its bytes. Loading to show or compare takes it.
//
// A flag a file turns on keeps the base record's byte when that was on
// already, and is otherwise stored as 2, as the form stores it.
//
// A file may name only some fields; loading applies those and keeps the
// rest of the base record. Loading never takes EnableButton, the bytes the
// tool gives no meaning (16, 18 to 21, 71), the type byte or the firmware
// version from a file: they stay as the ESC sent them, so a file from
// another ESC never carries that ESC's unknown bytes across. The "record"
// hex is checked for its form but never read into the record: the fields
// are what a file sets.

#include "settingsformfields.h"
#include "settingsrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

// What loading a settings file gave.
struct SettingsFileLoad
{
    // Why the file was refused, as one sentence naming the file and the
    // problem; empty when it was loaded.
    QString error;
    // The base record with the file's fields applied; the base record
    // itself when the file was refused.
    SettingsRecord record;
    // The fields the file set, in the record's order.
    QStringList fields;

    bool ok() const { return error.isEmpty(); }
};

namespace SettingsFile {

inline constexpr char FormatName[] = "torvanesc-settings";
inline constexpr int FormatVersion = 1;
// Anything larger is not a settings file; it is refused unread.
inline constexpr qint64 MaximumSize = 1024 * 1024;

// The file's text for the record, saved at that time.
QByteArray toJson(const SettingsRecord &record, const QDateTime &saved);

// Writes the record to the file at path, saved now, through a temporary file
// that replaces the old one only when complete. A path that names something
// other than a regular file is refused. Returns false and sets
// *error to one sentence naming the file and the problem when it cannot.
// The error texts are in the language given (see SettingsFormFields).
using Language = SettingsFormFields::Language;

bool save(const QString &path, const SettingsRecord &record, QString *error,
          Language language = Language::AsWritten);

// How loading treats a value outside the form's range or list.
enum class OutsideTheForm {
    // To be applied to an ESC: taken only where the base holds that very
    // value, refused otherwise.
    RefusedUnlessHeld,
    // Before any ESC is known (write's first check, and whether show and
    // diff call a file one that write takes): taken only where the file's own
    // "record" holds that very value, as the backup of an ESC that held it
    // does, refused otherwise. Applying it later still needs the ESC to hold
    // that value.
    RefusedUnlessInItsRecord,
    // To be shown or compared: taken as the file holds it, as long as the
    // field can store it.
    Read,
};

// Applies the text of a file to the base record. fileName is used in
// messages only.
SettingsFileLoad fromJson(const QByteArray &json, const QString &fileName,
                          const SettingsRecord &base,
                          OutsideTheForm outside = OutsideTheForm::RefusedUnlessHeld,
                          Language language = Language::AsWritten);

// Reads the file at path and applies it to the base record. Anything but a
// regular file (a FIFO, a terminal, a device) is refused before it is
// opened: reading it could wait for ever.
SettingsFileLoad load(const QString &path, const SettingsRecord &base,
                      OutsideTheForm outside = OutsideTheForm::RefusedUnlessHeld,
                      Language language = Language::AsWritten);

} // namespace SettingsFile
