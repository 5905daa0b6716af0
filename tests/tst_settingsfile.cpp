// The settings file: what a saved file holds, that it loads back exactly,
// that a partial file sets only its fields, that every bad file is refused
// with its own sentence and changes nothing, that the bytes without meaning
// never come from a file, that a failed save keeps the older file; and the
// comparison of two records in the form's texts.
#include "recordbytes.h"
#include "settingscomparison.h"
#include "settingsfile.h"
#include "settingsformfields.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#endif

// Makes SettingsRecord storable in a QVariant, which QTest::addColumn and QFETCH need for the
// tests that take whole records as rows. The macro specialises a Qt template, so it has to stand
// at global scope, outside the unnamed namespace below, and before the first use of the type in a
// column.
Q_DECLARE_METATYPE(SettingsRecord)

namespace {

using SettingsFormFields::FormField;
using SettingsFormFields::Kind;

// A record as an ESC in SBUS mode might send it: flags written by the form
// (2) and by the wizard (1), and the bytes without meaning set.
SettingsRecord escRecord()
{
    // EnableAutoInvert, ControlSource1Ppm, Control2Invert and motorAInvert are not set here and
    // keep the value a new record has; savedText expects them as false or index 0. Changing a
    // value here also changes the expected texts in savedText, beforeAnEscIsKnown_data and
    // differences_data.
    SettingsRecord r;
    r.setEnableMixing(2);
    r.setEnableButton(1);
    r.setEnableGyro(1);
    r.setReceiverMode(1);
    r.setControlSource2Sbus(3);
    r.setControlSource1Sbus(2);
    r.setControlSource2Ppm(1);
    r.setControl1Invert(2);
    r.setAuxOutControlSource(16);
    r.setDisarmControlSource(4);
    r.setIMUDisableControlSource(15);
    r.setAccelAxis(1);
    r.setGyroAxis(2);
    r.setOpaque16(0x5A);
    r.setGyroInvert(2);
    // Four different bytes, so that a swapped byte order would show in the hex. savedText expects
    // the same number in decimal, 16909060.
    r.setOpaque18(0x01020304);
    r.setautoInvertDelay(0.5f);
    r.setPIDK(0.02f);
    r.setPIDI(0.001f);
    r.setPIDD(0.004f);
    r.setPIDILim(200);
    r.setmotorACurrent(5);
    r.setmotorBCurrent(4.5f);
    r.setTempThrottleStart(80);
    r.setTempThrottleRate(1.2f);
    r.setTempEstGain(150);
    r.setBeepVolume(50);
    r.setDeadzone(10);
    r.setGyroSensitivity(10);
    r.setmotorBInvert(2);
    r.setswapLR(1);
    r.setIMUSampleRate(200);
    r.setOpaque71(0x33);
    r.setEscType(2);
    r.setFirmwareVersion(QStringLiteral("2.4.1"));
    return r;
}

// Another ESC: every byte different from escRecord's.
SettingsRecord otherEsc()
{
    SettingsRecord::Bytes bytes;
    // The cast keeps the low eight bits: byte 0 is 0xA5, byte 1 is 0xA5 ^ 0x0D = 0xA8, and byte 20
    // is 0xA5 ^ 0x104 cut to 0xA1. Because 13 is odd, the low byte of i * 13 does not repeat below
    // 256, so a value copied to or from the wrong offset does not match by chance.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(0xA5 ^ (i * 13));
    SettingsRecord r(bytes);
    r.setEscType(2);
    r.setFirmwareVersion(QStringLiteral("1.0.0"));
    return r;
}

// Reinterprets the bits instead of converting the number: floatOfBits(1) is the smallest denormal,
// not 1.0f. Copying with memcpy is the defined way to do it; reading through a cast pointer would
// break the aliasing rules.
float floatOfBits(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The inverse of floatOfBits. bitsOf(1.0f) is 0x3F800000.
std::uint32_t bitsOf(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Every field at one end of the form's range.
SettingsRecord atRangeEnd(bool top)
{
    // Fields that a file does not set keep escRecord's values, so the bytes without meaning stay
    // at something recognisable while the others move to the end of their range.
    SettingsRecord r = escRecord();
    for (const FormField &f : SettingsFormFields::all) {
        if (f.fromFile)
            SettingsFormFields::setValue(r, f.field, top ? f.maximum : f.minimum);
    }
    return r;
}

SettingsRecord awkwardFloats()
{
    // Values that a writer with too few digits, or a reader that rounds differently, would change.
    // They also have to lie inside the form's ranges, since roundTrip loads them into an ESC that
    // holds other values, where a value outside would be refused.
    SettingsRecord r = escRecord();
    r.setPIDK(floatOfBits(1)); // the smallest denormal
    r.setPIDI(-0.0f);
    r.setPIDD(floatOfBits(0x007FFFFF)); // the largest denormal
    r.setTempThrottleRate(0.1f);
    r.setautoInvertDelay(0.001f); // just above the form's minimum 0.001
    // The float just below the maximum of 10, about 9.999999. Six significant digits would print
    // it as 10 and lose the last bit.
    r.setmotorACurrent(std::nextafter(10.0f, 0.0f));
    r.setmotorBCurrent(0.1f * 3); // not the float nearest 0.3
    r.setGyroSensitivity(std::nextafter(1.0f, 2.0f));
    // The float just below the maximum of 1000, again one step away from a round number.
    r.setPIDILim(999.99994f);
    return r;
}

// The fields whose value after loading is not what the file was saved from,
// or (for the fields a file never sets) not what the base held.
QStringList mismatches(const SettingsRecord &saved, const SettingsRecord &base,
                       const SettingsRecord &loaded)
{
    // Returns names instead of a bool, so that a failed QCOMPARE against an empty list shows which
    // fields went wrong.
    QStringList wrong;
    for (const FormField &f : SettingsFormFields::all) {
        const SettingsRecord &expected = f.fromFile ? saved : base;
        const double want = SettingsFormFields::value(expected, f.field);
        const double got = SettingsFormFields::value(loaded, f.field);
        // A flag is compared as on or off, because an on flag in the file leaves the base's own
        // nonzero byte in place: saved as 1 and loaded over a 2, it stays 2. The other kinds are
        // compared by their bytes, so 0 and -0 count as different and a NaN equals itself, which
        // == on the numbers would get the other way round.
        const bool same = f.kind == Kind::Flag
                ? (want != 0) == (got != 0)
                : std::memcmp(expected.data() + f.field.offset, loaded.data() + f.field.offset,
                              f.field.size)
                        == 0;
        if (!same)
            wrong << QLatin1String(f.field.name);
    }
    // The version belongs to the ESC, so it is held against the base, not the saved record. The
    // raw bytes from 73 to the end are compared too, which catches a change that the decoded text
    // might not show.
    if (loaded.FirmwareVersion() != base.FirmwareVersion()
        || recordBytes(loaded).mid(73) != recordBytes(base).mid(73)) {
        wrong << QStringLiteral("FirmwareVersion");
    }
    return wrong;
}

QStringList loadableFieldNames()
{
    // Names come in the order of SettingsFormFields::all. The tests compare this list with
    // SettingsFileLoad::fields by QCOMPARE, so the loader must report every loadable field, in
    // that order.
    QStringList names;
    for (const FormField &f : SettingsFormFields::all) {
        if (f.fromFile)
            names << QLatin1String(f.field.name);
    }
    return names;
}

// A hand-written file of format version 1 with these members of "settings".
QByteArray handWritten(const QByteArray &settings, const QByteArray &more = QByteArray())
{
    return "{\n  \"format\": \"torvanesc-settings\",\n  \"formatVersion\": 1,\n" + more
            + "  \"settings\": {\n" + settings + "\n  }\n}\n";
}

bool writeFile(const QString &path, const QByteArray &content)
{
    // Opening for writing only truncates, so a row that writes a shorter bad.json leaves nothing
    // of the longer one before it.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    // A file that cannot be opened and an empty file both give an empty array.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifdef Q_OS_UNIX
// Limits the size of files this process writes, as a full disk would, and
// keeps the signal that limit raises from ending the test. Windows has no
// such limit: there the full disk is left to the Linux lanes.
class FileSizeLimit
{
public:
    // The limit holds for the whole process, not for one file, so an object of this class should
    // live just around the save under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        // A write past the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored, the write fails with an error that the code under test can report. This
        // comes before the limit is lowered, so there is no moment when the limit is active and
        // the signal deadly.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        // Lowers just the soft limit. A process may raise that again up to its hard limit without
        // privileges, which the destructor relies on.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Undoes the constructor in reverse: the limit goes first, and only then does the signal get
    // its former handler back.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore the limit and the handler a second time, possibly in the middle of
    // another object's life.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved {};
    void (*previousHandler)(int) = nullptr;
};
#endif

} // namespace

// Qt Test runs the private slots in the order they are declared. Before a test it calls the slot
// of the same name with _data, if there is one, and then runs the test once for each row. Slots
// must stay under "private slots" to be found, and a _data slot must keep its test's name.
class tst_SettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void savedText();
    void roundTrip_data();
    void roundTrip();
    void floatsRoundTripBitForBit();
    void partialFileSetsOnlyItsFields();
    void flagsAndListsByHand();
    void meaninglessBytesNeverComeFromAFile();
    void refusals_data();
    void refusals();
    void valuesTheFormCannotShow_data();
    void valuesTheFormCannotShow();
    void readOutsideTheFormUpToWhatAFieldHolds_data();
    void readOutsideTheFormUpToWhatAFieldHolds();
    void beforeAnEscIsKnown_data();
    void beforeAnEscIsKnown();
    void unreadable();
    void oneMebibyteIsTheLimit();
    void failedSaveKeepsOlderFile_data();
    void failedSaveKeepsOlderFile();
    void differences_data();
    void differences();

private:
    // Shared by the tests and removed with its contents when the test object goes. Each test uses
    // its own file names in it; tests with rows overwrite their file on every row.
    // failedSaveKeepsOlderFile makes a directory of its own instead.
    QTemporaryDir dir;
};

// The file a person reads: its members in order, flags as words, list
// indexes with their item texts, floats as short numbers, the record in hex.
void tst_SettingsFile::savedText()
{
    // Two values are changed to pin down how floats are written: a negative zero becomes the text
    // "-0", which keeps its sign, and 0.1f becomes 0.1, not the longer 0.10000000149 that it is as
    // a double.
    SettingsRecord record = escRecord();
    record.setPIDI(-0.0f);
    record.setTempThrottleRate(0.1f);
    const QDateTime saved =
            QDateTime::fromString(QStringLiteral("2026-12-16T18:30:00Z"), Qt::ISODate);
    // @VERSION@ and @RECORD@ are filled in before the comparison. Flags stored as 2 (EnableMixing)
    // and as 1 (EnableButton) both read true here, so the exact byte is found only in the record's
    // hex. EnableButton and the Opaque fields are written too, although loading does not apply
    // them.
    const char *expected = R"json({
    "format": "torvanesc-settings",
    "formatVersion": 1,
    "tool": "TorvanESC Companion Tool",
    "toolVersion": "@VERSION@",
    "saved": "2026-12-16T18:30:00Z",
    "escType": 2,
    "firmwareVersion": "2.4.1",
    "settings": {
        "EnableMixing": true,
        "EnableButton": true,
        "EnableGyro": true,
        "EnableAutoInvert": false,
        "ReceiverMode": { "value": 1, "text": "SBUS (Inverted - FRSKY)" },
        "ControlSource2Sbus": { "value": 3, "text": "SBUS 4" },
        "ControlSource1Sbus": { "value": 2, "text": "SBUS 3" },
        "ControlSource2Ppm": { "value": 1, "text": "PPM 2 (Yellow)" },
        "ControlSource1Ppm": { "value": 0, "text": "PPM 1 (White)" },
        "Control2Invert": false,
        "Control1Invert": true,
        "AuxOutControlSource": { "value": 16, "text": "Disable" },
        "DisarmControlSource": { "value": 4, "text": "SBUS 5" },
        "IMUDisableControlSource": { "value": 15, "text": "SBUS 16" },
        "AccelAxis": 1,
        "GyroAxis": 2,
        "Opaque16": 90,
        "GyroInvert": true,
        "Opaque18": 16909060,
        "autoInvertDelay": 0.5,
        "PIDK": 0.02,
        "PIDI": "-0",
        "PIDD": 0.004,
        "PIDILim": 200,
        "motorACurrent": 5,
        "motorBCurrent": 4.5,
        "TempThrottleStart": 80,
        "TempThrottleRate": 0.1,
        "TempEstGain": 150,
        "BeepVolume": 50,
        "Deadzone": 10,
        "GyroSensitivity": 10,
        "motorAInvert": false,
        "motorBInvert": true,
        "swapLR": true,
        "IMUSampleRate": 200,
        "Opaque71": 51
    },
    "record": "@RECORD@"
}
)json";
    // The comparison is of the whole text, so order, indentation and the last line break count.
    // Any change to the writer's layout has to be made in the expected text as well.
    QCOMPARE(SettingsFile::toJson(record, saved),
             QByteArray(expected)
                     .replace("@VERSION@", COMPANION_VERSION)
                     .replace("@RECORD@", recordBytes(record).toHex(' ')));
}

void tst_SettingsFile::roundTrip_data()
{
    // Each record here must pass the form's ranges, because roundTrip also loads it into an ESC
    // whose values differ.
    QTest::addColumn<SettingsRecord>("record");
    QTest::newRow("an ESC's record") << escRecord();
    QTest::newRow("awkward floats") << awkwardFloats();
    QTest::newRow("every field at the bottom of its range") << atRangeEnd(false);
    QTest::newRow("every field at the top of its range") << atRangeEnd(true);
}

void tst_SettingsFile::roundTrip()
{
    // Saves one record and loads it over two bases. Over itself the result can be compared byte by
    // byte, since on flags keep the byte they had. Over otherEsc the flag bytes may differ from
    // the saved ones, so mismatches does the comparing.
    QFETCH(SettingsRecord, record);
    const QString path = dir.filePath(QStringLiteral("roundtrip.json"));
    QString error;
    QVERIFY2(SettingsFile::save(path, record, &error), qPrintable(error));

    // Into the ESC it came from: the same 94 bytes.
    const SettingsFileLoad same = SettingsFile::load(path, record);
    QVERIFY2(same.ok(), qPrintable(same.error));
    QCOMPARE(recordBytes(same.record).toHex(' '), recordBytes(record).toHex(' '));
    // Loading over an identical record still reports all the loadable fields: the list tells what
    // the file sets, not what changed.
    QCOMPARE(same.fields, loadableFieldNames());

    // Into another ESC: every field the file sets, and nothing else.
    const SettingsFileLoad other = SettingsFile::load(path, otherEsc());
    QVERIFY2(other.ok(), qPrintable(other.error));
    // The base is built anew by otherEsc, which gives the same bytes on each call, so the expected
    // and the loaded record start from the same ESC.
    QCOMPARE(mismatches(record, otherEsc(), other.record), QStringList());
}

// Floats spread over every exponent of each float field's range, each read
// back with the same bits.
void tst_SettingsFile::floatsRoundTripBitForBit()
{
    // A fixed seed gives the same numbers on every run, so a failure can be repeated.
    QRandomGenerator random(20261216);
    const SettingsRecord base = escRecord();
    for (int i = 0; i < 1000; ++i) {
        SettingsRecord record = base;
        for (const FormField &f : SettingsFormFields::all) {
            // Other kinds keep the base's values. Since the record is also loaded over that base,
            // any byte that differs afterwards points to a float.
            if (f.kind != Kind::Decimal)
                continue;
            // Positive floats order as their bits do.
            const std::uint32_t low = bitsOf(std::nextafter(float(f.minimum), 0.0f)) + 1;
            // For a minimum above 0, low is that minimum's own bits: one float towards zero, then
            // one up again. For a minimum of 0 nextafter stays at 0, so low is 1, the smallest
            // denormal, and zero itself is not drawn.
            const std::uint32_t high = bitsOf(float(f.maximum));
            // The upper bound of bounded is exclusive, hence the + 1, which lets the maximum be
            // drawn. Drawing bits spreads the values evenly over the exponents: for a range of 0
            // to 1, a draw of plain numbers would land above 0.5 half of the time, this one about
            // once in 127.
            const float value = floatOfBits(random.bounded(low, high + 1));
            SettingsFormFields::setValue(record, f.field, value);
        }
        // Works in memory, with no file written a thousand times. The invalid QDateTime stands for
        // no time of saving, and the loader has to accept what the writer makes of it.
        const SettingsFileLoad loaded =
                SettingsFile::fromJson(SettingsFile::toJson(record, QDateTime()), "random", base);
        QVERIFY2(loaded.ok(), qPrintable(loaded.error));
        QCOMPARE(recordBytes(loaded.record).toHex(' '), recordBytes(record).toHex(' '));
    }
}

// A profile of just the gyro PID gains, as a person would write it.
void tst_SettingsFile::partialFileSetsOnlyItsFields()
{
    const QString path = dir.filePath(QStringLiteral("gyro-pid.json"));
    // Leaves out everything but the format, its version and three fields: the tool, the time, the
    // type and the record are optional when a file is read.
    QVERIFY(writeFile(path, handWritten(R"(    "PIDK": 0.0123,
    "PIDI": 0.0004,
    "PIDD": 0.0066)")));
    const SettingsRecord base = escRecord();
    const SettingsFileLoad loaded = SettingsFile::load(path, base);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.fields, QStringList({ "PIDK", "PIDI", "PIDD" }));

    // The expected gains are float literals, so the decimal text in the file has to end up at the
    // same float the compiler picks for it. Comparing the whole record also shows that no other
    // byte moved.
    SettingsRecord expected = base;
    expected.setPIDK(0.0123f);
    expected.setPIDI(0.0004f);
    expected.setPIDD(0.0066f);
    QCOMPARE(recordBytes(loaded.record).toHex(' '), recordBytes(expected).toHex(' '));
}

// A flag switched on keeps the ESC's own "on" byte and is otherwise stored as
// the form stores it (2); a list index may be written bare or without text.
void tst_SettingsFile::flagsAndListsByHand()
{
    SettingsRecord base = escRecord(); // EnableGyro 1, EnableMixing 2, GyroInvert 2
    // Made explicitly 0 so that switching it on has no "on" byte to keep and must store 2.
    base.setEnableAutoInvert(0);
    const QByteArray file = handWritten(R"(    "EnableGyro": true,
    "EnableAutoInvert": true,
    "GyroInvert": false,
    "ReceiverMode": 0,
    "ControlSource1Ppm": { "value": 1 },
    "AuxOutControlSource": { "value": 0, "text": "SBUS 1" })");
    const SettingsFileLoad loaded = SettingsFile::fromJson(file, "hand.json", base);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));

    // EnableGyro is not set here on purpose: the file says true, the base holds 1, and so it stays
    // 1 and does not become 2. GyroInvert goes from 2 to 0.
    SettingsRecord expected = base;
    expected.setEnableAutoInvert(2);
    expected.setGyroInvert(0);
    expected.setReceiverMode(0);
    expected.setControlSource1Ppm(1);
    expected.setAuxOutControlSource(0);
    QCOMPARE(recordBytes(loaded.record).toHex(' '), recordBytes(expected).toHex(' '));
    // The order is that of the field table, not of the file, where GyroInvert comes third.
    // EnableGyro is listed although its byte did not change.
    QCOMPARE(loaded.fields,
             QStringList({ "EnableGyro", "EnableAutoInvert", "ReceiverMode", "ControlSource1Ppm",
                           "AuxOutControlSource", "GyroInvert" }));
}

// EnableButton, bytes 16, 18 to 21 and 71, the type byte and the firmware
// version stay as the connected ESC sent them, whatever a file says.
void tst_SettingsFile::meaninglessBytesNeverComeFromAFile()
{
    const SettingsRecord base = otherEsc();
    // A well-formed record of 94 bytes, so it passes the check on "record" and its bytes could be
    // applied by mistake. They must not be: the record entry is no source of values.
    const QByteArray anotherRecord = QByteArray(94, '\x7f').toHex(' ');
    // All these names are known and their values valid, so the file is accepted. An unknown name
    // or a value out of range would be refused, and the test would then prove nothing about
    // ignoring them.
    const QByteArray file = handWritten(R"(    "EnableButton": false,
    "Opaque16": 1,
    "Opaque18": 2,
    "Opaque71": 3,
    "EscType": 4)",
                                        R"(  "escType": 5,
  "firmwareVersion": "9.9.9",
  "record": ")" + anotherRecord + "\",\n");
    const SettingsFileLoad loaded = SettingsFile::fromJson(file, "other.json", base);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(recordBytes(loaded.record).toHex(' '), recordBytes(base).toHex(' '));
    // Loading succeeds and yet sets no field, so ok() alone does not mean that the record changed.
    QCOMPARE(loaded.fields, QStringList());
}

void tst_SettingsFile::refusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message"); // %1 is the file's path

    // Most bad files also set a good field, which must not be applied either.
    const QByteArray good = "    \"PIDK\": 0.5";

    QTest::newRow("not JSON") << QByteArray("{\n  \"format\": \"torvanesc-settings\",\n"
                                            "  \"formatVersion\" 1\n}\n")
                              << "\"%1\" is not valid JSON: missing name separator at line 3, "
                                 "column 20.";
    QTest::newRow("text after the object")
            << handWritten(good + ",\n    \"PIDI\": 0.1") + "}"
            << "\"%1\" is not valid JSON: garbage at the end of the document at line 9, column 1.";
    // Padded with spaces, which JSON allows after the object, so the size is the one thing wrong
    // with it. One byte less is accepted in oneMebibyteIsTheLimit.
    QTest::newRow("larger than 1 MiB")
            << handWritten(good + ",\n    \"PIDI\": 0.1")
                       .leftJustified(SettingsFile::MaximumSize + 1)
            << "\"%1\" is larger than 1 MiB, too large for a settings file.";
    QTest::newRow("an array") << QByteArray("[1, 2]")
                              << "\"%1\" is not a TorvanESC settings file: it holds an array, not "
                                 "an object.";
    QTest::newRow("no format") << QByteArray(R"({"name": "robot", "version": 3})")
                               << "\"%1\" is not a TorvanESC settings file: it has no \"format\".";
    QTest::newRow("another format")
            << QByteArray(R"({"format": "other-tool-profile", "formatVersion": 1, "settings": {}})")
            << "\"%1\" is not a TorvanESC settings file: its format is \"other-tool-profile\", not "
               "\"torvanesc-settings\".";
    QTest::newRow("newer format version")
            << QByteArray(R"({"format": "torvanesc-settings", "formatVersion": 2, "settings": {}})")
            << "\"%1\" is in settings file format version 2, newer than version 1 that this tool "
               "reads.";
    QTest::newRow("format version as text")
            << QByteArray(R"({"format": "torvanesc-settings", "formatVersion": "1"})")
            << "\"%1\" has no valid \"formatVersion\": it must be a whole number from 1, not the "
               "text \"1\".";
    QTest::newRow("unknown entry") << handWritten(good, "  \"comment\": \"spare ESC\",\n")
                                   << "\"%1\" holds an unknown entry \"comment\".";
    // Carries the right format and version, so the missing settings are the first thing there is
    // to refuse.
    const QByteArray noSettings = R"({"format": "torvanesc-settings", "formatVersion": 1})";
    QTest::newRow("no settings") << noSettings
                                 << "\"%1\" holds no \"settings\" object, so it sets nothing.";
    QTest::newRow("unknown field") << handWritten(good + ",\n    \"PIDX\": 0.1")
                                   << "\"%1\" names an unknown field \"PIDX\".";
    QTest::newRow("field name in another case")
            << handWritten(good + ",\n    \"pidi\": 0.1")
            << "\"%1\" names an unknown field \"pidi\"; field names are case-sensitive: did you "
               "mean \"PIDI\"?";
    // No conversion between types: a 1 is refused for a flag even though the record itself stores
    // flags as numbers.
    QTest::newRow("flag as a number") << handWritten(good + ",\n    \"EnableGyro\": 1")
                                      << "In \"%1\", EnableGyro must be true or false, not the "
                                         "number 1.";
    QTest::newRow("whole number with a fraction")
            << handWritten(good + ",\n    \"Deadzone\": 2.5")
            << "In \"%1\", Deadzone must be a whole number, not the number 2.5.";
    QTest::newRow("number as text") << handWritten(good + ",\n    \"PIDI\": \"0.5\"")
                                    << "In \"%1\", PIDI must be a number, not the text \"0.5\".";
    QTest::newRow("below the form's range")
            << handWritten(good + ",\n    \"TempThrottleStart\": 29")
            << "In \"%1\", TempThrottleStart is 29, outside the form's range 30 to 100.";
    QTest::newRow("float below the form's range")
            << handWritten(good + ",\n    \"autoInvertDelay\": 0.0009")
            << "In \"%1\", autoInvertDelay is 0.0009, outside the form's range 0.001 to 1.";
    // Its nearest float is 1.0, inside; the file's number is not.
    QTest::newRow("a hair above the form's range")
            << handWritten(good + ",\n    \"PIDI\": 1.00000001")
            << "In \"%1\", PIDI is 1.00000001, outside the form's range 0 to 1.";
    // The message repeats the number as the file has it, not the longer digits of the float
    // nearest to it.
    QTest::newRow("the largest float") << handWritten(good + ",\n    \"PIDILim\": 3.4028235e+38")
                                       << "In \"%1\", PIDILim is 3.4028235e+38, outside the form's "
                                          "range 0 to 1000.";
    // The texts "nan" and "inf" are read as numbers and then fail the range. An ordinary number in
    // quotes, as in the row for PIDI above, is already refused for its type.
    QTest::newRow("not a number") << handWritten(good + ",\n    \"PIDD\": \"nan\"")
                                  << "In \"%1\", PIDD is nan, outside the form's range 0 to 1.";
    QTest::newRow("infinity") << handWritten(good + ",\n    \"motorACurrent\": \"inf\"")
                              << "In \"%1\", motorACurrent is inf, outside the form's range 0 to "
                                 "10.";
    // The value would not be applied in any case, but it is still checked, so a damaged entry does
    // not pass in silence.
    QTest::newRow("byte without meaning out of its range")
            << handWritten(good + ",\n    \"Opaque16\": 256")
            << "In \"%1\", Opaque16 is 256, outside its range 0 to 255.";
    // The index is judged before the text: "PWM" is not in the list either, but the sentence names
    // just the index.
    QTest::newRow("receiver mode outside its list")
            << handWritten(good + ",\n    \"ReceiverMode\": { \"value\": 3, \"text\": \"PWM\" }")
            << "In \"%1\", ReceiverMode is 3, which is not in its list: 0 \"PPM (standard)\" to 2 "
               "\"SBUS (Normal - FUTABA)\".";
    QTest::newRow("SBUS source outside its list")
            << handWritten(good + ",\n    \"DisarmControlSource\": 17")
            << "In \"%1\", DisarmControlSource is 17, which is not in its list: 0 \"SBUS 1\" to "
               "16 \"Disable\".";
    QTest::newRow("PPM source outside its list")
            << handWritten(good + ",\n    \"ControlSource1Ppm\": -1")
            << "In \"%1\", ControlSource1Ppm is -1, which is not in its list: 0 \"PPM 1 "
               "(White)\" to 1 \"PPM 2 (Yellow)\".";
    // Index and text must agree, so editing one by hand and forgetting the other is refused
    // instead of guessing which was meant.
    QTest::newRow("list text that does not match")
            << handWritten(good
                           + ",\n    \"ReceiverMode\": { \"value\": 1, \"text\": \"SBUS (Normal - "
                             "FUTABA)\" }")
            << "In \"%1\", ReceiverMode is 1, which is \"SBUS (Inverted - FRSKY)\" in its list, "
               "not \"SBUS (Normal - FUTABA)\".";
    QTest::newRow("list object with another member")
            << handWritten(good + ",\n    \"ReceiverMode\": { \"index\": 1 }")
            << "In \"%1\", ReceiverMode must be an index into its list, or {\"value\": index, "
               "\"text\": item}, not an object.";
    // Entries outside "settings" do not reach the record, yet their type is checked as strictly as
    // that of a field.
    QTest::newRow("type byte as text")
            << handWritten(good, "  \"escType\": \"Dual V2\",\n")
            << "In \"%1\", \"escType\" must be a whole number from 0 to 255, not the text \"Dual "
               "V2\".";
    QTest::newRow("saved time as a number") << handWritten(good, "  \"saved\": 20261216,\n")
                                            << "In \"%1\", \"saved\" must be text, not the number "
                                               "20261216.";
    // Good hex with one byte missing, 93 instead of 94, so the length is what is refused.
    QTest::newRow("record hex one byte short")
            << handWritten(good, "  \"record\": \"" + QByteArray(93, '\0').toHex(' ') + "\",\n")
            << "In \"%1\", \"record\" must be the record's 94 bytes in hex.";
}

void tst_SettingsFile::refusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    const QString path = dir.filePath(QStringLiteral("bad.json"));
    QVERIFY(writeFile(path, content));

    // The base has a PIDK of 0.02 and most of the files set 0.5, so a loader that applied fields
    // as it read them, before finding the bad one, would fail the byte comparison below.
    const SettingsRecord base = escRecord();
    const SettingsFileLoad loaded = SettingsFile::load(path, base);
    QCOMPARE(loaded.error, message.arg(path));
    QCOMPARE(recordBytes(loaded.record).toHex(' '), recordBytes(base).toHex(' '));
    QCOMPARE(loaded.fields, QStringList());
}

// An ESC may hold what the form cannot show. Its backup restores onto it
// byte for byte, but is refused onto an ESC that holds something else.
void tst_SettingsFile::valuesTheFormCannotShow_data()
{
    // Each record differs from escRecord in one field, so the refusal onto escRecord can have one
    // cause.
    QTest::addColumn<SettingsRecord>("record");
    QTest::addColumn<QString>("refusal"); // onto escRecord(); %1 is the file's path

    SettingsRecord ppm = escRecord();
    ppm.setControlSource1Ppm(2);
    QTest::newRow("a PPM source past its list")
            << ppm
            << "In \"%1\", ControlSource1Ppm is 2, which is not in its list: 0 \"PPM 1 "
               "(White)\" to 1 \"PPM 2 (Yellow)\".";
    SettingsRecord cold = escRecord();
    cold.setTempThrottleStart(29);
    QTest::newRow("a whole number below the form's range")
            << cold << "In \"%1\", TempThrottleStart is 29, outside the form's range 30 to 100.";
    SettingsRecord nan = escRecord();
    nan.setPIDD(floatOfBits(0x7FC00123)); // a NaN with a payload, kept as it is
    QTest::newRow("a gain that is not a number")
            << nan << "In \"%1\", PIDD is nan, outside the form's range 0 to 1.";
}

void tst_SettingsFile::valuesTheFormCannotShow()
{
    QFETCH(SettingsRecord, record);
    QFETCH(QString, refusal);
    const QString path = dir.filePath(QStringLiteral("backup.json"));
    QString error;
    QVERIFY2(SettingsFile::save(path, record, &error), qPrintable(error));

    // The text "nan" says nothing of a payload, so for the NaN row the equal bytes show that a
    // value the ESC already holds is left as it is, not rebuilt from the text.
    const SettingsFileLoad restored = SettingsFile::load(path, record);
    QVERIFY2(restored.ok(), qPrintable(restored.error));
    QCOMPARE(recordBytes(restored.record).toHex(' '), recordBytes(record).toHex(' '));
    QCOMPARE(restored.fields, loadableFieldNames());

    // The file's own record entry holds the odd value too, but without a mode given that does not
    // count: here the value must match what the base holds.
    const SettingsFileLoad copied = SettingsFile::load(path, escRecord());
    QCOMPARE(copied.error, refusal.arg(path));
    QCOMPARE(recordBytes(copied.record).toHex(' '), recordBytes(escRecord()).toHex(' '));

    // Shown or compared, the file holds what it holds.
    const SettingsFileLoad read =
            SettingsFile::load(path, escRecord(), SettingsFile::OutsideTheForm::Read);
    QVERIFY2(read.ok(), qPrintable(read.error));
    for (const FormField &f : SettingsFormFields::all) // a file carries no NaN payload
        QCOMPARE(SettingsFormFields::displayText(f, read.record),
                 SettingsFormFields::displayText(f, record));
}

// Read as it is, a value still has to fit the field.
void tst_SettingsFile::readOutsideTheFormUpToWhatAFieldHolds_data()
{
    // In the Read mode the form's range gives way to the limits of the field's type: 16 bits with
    // a sign, one byte or a float. The rows stand on both sides of those limits.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("error"); // empty: read; %1 is the file's name

    QTest::newRow("the lowest 16-bit number")
            << QByteArray("\"TempThrottleStart\": -32768") << QString();
    QTest::newRow("past 16 bits")
            << QByteArray("\"TempThrottleStart\": 32768")
            << "In \"%1\", TempThrottleStart is 32768, outside what the field can hold, -32768 "
               "to 32767.";
    QTest::newRow("a list index a byte holds")
            << QByteArray("\"ControlSource1Ppm\": 255") << QString();
    // Past a byte the usual sentence about the list comes back, without the limits of the type.
    QTest::newRow("a list index past a byte")
            << QByteArray("\"ControlSource1Ppm\": 256")
            << "In \"%1\", ControlSource1Ppm is 256, which is not in its list: 0 \"PPM 1 "
               "(White)\" to 1 \"PPM 2 (Yellow)\".";
    QTest::newRow("infinity in a float") << QByteArray("\"motorACurrent\": \"inf\"") << QString();
    // As the writer writes the largest floats: a hair past them as doubles.
    QTest::newRow("the largest float") << QByteArray("\"PIDILim\": 3.4028235e+38") << QString();
    // As a double, 3.4028235e+38 is slightly larger than the largest float,
    // 3.4028234663852886e+38, but it rounds to that float. 1e39 in the next row rounds to infinity
    // and is refused, while a written "inf" is accepted.
    QTest::newRow("the lowest float") << QByteArray("\"PIDK\": -3.4028235e+38") << QString();
    QTest::newRow("past the largest float")
            << QByteArray("\"PIDK\": 1e39")
            << "In \"%1\", PIDK is 1e+39, outside what the field can hold, -3.4028234663852886e+38 "
               "to 3.4028234663852886e+38.";
    QTest::newRow("a byte without meaning keeps its range")
            << QByteArray("\"Opaque16\": 256")
            << "In \"%1\", Opaque16 is 256, outside its range 0 to 255.";
}

void tst_SettingsFile::readOutsideTheFormUpToWhatAFieldHolds()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, error);
    const SettingsFileLoad read = SettingsFile::fromJson(handWritten("    " + settings), "f.json",
                                                         escRecord(),
                                                         SettingsFile::OutsideTheForm::Read);
    // An empty expectation is passed on as it is, since QString::arg prints a warning when there
    // is no %1 to replace.
    QCOMPARE(read.error, error.isEmpty() ? QString() : error.arg("f.json"));
}

// Before any ESC is known, a value outside the form passes only where the
// file's own record holds it: a backup of an ESC that held it. The largest
// floats, saved by the tool, read back as themselves.
void tst_SettingsFile::beforeAnEscIsKnown_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error"); // %1 is the file's name

    // Three values outside the form, which the writer puts both into "settings" and into the hex
    // of "record". The backup passes because the two agree.
    SettingsRecord extremes = escRecord();
    extremes.setControlSource1Ppm(2);
    extremes.setPIDILim(std::numeric_limits<float>::max());
    extremes.setPIDK(std::numeric_limits<float>::lowest());
    const QByteArray backup = SettingsFile::toJson(extremes, QDateTime());
    QTest::newRow("a backup holding them") << backup << QString();
    QByteArray edited = backup;
    // Changes the setting and leaves the hex at 50, so the file no longer vouches for its own
    // value. The search text has to match the writer's spacing and escRecord's volume exactly, or
    // nothing would be edited.
    edited.replace("\"BeepVolume\": 50", "\"BeepVolume\": 150");
    QTest::newRow("a backup edited past the form")
            << edited << "In \"%1\", BeepVolume is 150, outside the form's range 0 to 100.";
    QTest::newRow("by hand, without a record")
            << handWritten("    \"ControlSource1Ppm\": 2")
            << "In \"%1\", ControlSource1Ppm is 2, which is not in its list: 0 \"PPM 1 "
               "(White)\" to 1 \"PPM 2 (Yellow)\".";
}

void tst_SettingsFile::beforeAnEscIsKnown()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    // A default record stands in for the ESC that is not there yet, so the only thing that can
    // excuse a value outside the form is the file itself.
    const SettingsFileLoad checked =
            SettingsFile::fromJson(file, "f.json", SettingsRecord(),
                                   SettingsFile::OutsideTheForm::RefusedUnlessInItsRecord);
    QCOMPARE(checked.error, error.isEmpty() ? QString() : error.arg("f.json"));
    // All the rows load in the Read mode, because 2 and 150 fit their fields. That shows the
    // refusals above come from the mode and not from a broken file.
    const SettingsFileLoad read = SettingsFile::fromJson(file, "f.json", escRecord(),
                                                         SettingsFile::OutsideTheForm::Read);
    QVERIFY2(read.ok(), qPrintable(read.error));
}

void tst_SettingsFile::unreadable()
{
    const QString missing = dir.filePath(QStringLiteral("missing.json"));
    // Even when nothing could be read, the result holds the base's record, so the caller gets back
    // what it passed in.
    const SettingsFileLoad loaded = SettingsFile::load(missing, escRecord());
    // One full stop, where the system's own reason ends with one too.
#ifdef Q_OS_WIN
    const QString reason = QStringLiteral("File not found");
#else
    const QString reason = QStringLiteral("No such file or directory");
#endif
    QCOMPARE(loaded.error, QStringLiteral("Cannot read \"%1\": %2.").arg(missing, reason));
    QCOMPARE(recordBytes(loaded.record), recordBytes(escRecord()));

    const QString directory = dir.filePath(QStringLiteral("a-directory.json"));
    // A directory with the name of a settings file: the kind of the path has to be looked at, not
    // its ending.
    QVERIFY(QDir().mkpath(directory));
    const SettingsFileLoad fromDirectory = SettingsFile::load(directory, escRecord());
    QCOMPARE(fromDirectory.error,
             QStringLiteral("Cannot read \"%1\": it is a directory, not a regular file.")
                     .arg(directory));

#ifdef Q_OS_UNIX
    // Opening a FIFO for reading would wait for a writer for ever.
    const QString fifo = dir.filePath(QStringLiteral("a-fifo.json"));
    // The mode lets the owner read and write, so a refusal is due to the kind of file and not to
    // its permissions.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const SettingsFileLoad fromFifo = SettingsFile::load(fifo, escRecord());
    QCOMPARE(fromFifo.error,
             QStringLiteral("Cannot read \"%1\": it is a pipe, a device or a socket, not a "
                            "regular file.")
                     .arg(fifo));
    // Saving has to refuse as well: opening a FIFO for writing waits for a reader, and replacing
    // it with a regular file would remove it.
    QString error;
    QVERIFY(!SettingsFile::save(fifo, escRecord(), &error));
    QCOMPARE(error,
             QStringLiteral("Cannot save the settings to \"%1\": it is not a regular file.")
                     .arg(fifo));
#endif
}

void tst_SettingsFile::oneMebibyteIsTheLimit()
{
    // Exactly MaximumSize bytes, filled up with spaces after the object. Together with the refused
    // row of one byte more, this fixes the limit as inclusive.
    const QByteArray file =
            handWritten("    \"PIDK\": 0.5").leftJustified(SettingsFile::MaximumSize);
    const QString path = dir.filePath(QStringLiteral("padded.json"));
    QVERIFY(writeFile(path, file));
    const SettingsFileLoad loaded = SettingsFile::load(path, escRecord());
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.record.PIDK(), 0.5f);
}

void tst_SettingsFile::failedSaveKeepsOlderFile_data()
{
    QTest::addColumn<bool>("readOnlyDirectory"); // else the disk is full
    QTest::newRow("read-only directory") << true;
#ifdef Q_OS_UNIX
    // This row needs FileSizeLimit, which exists on Unix alone.
    QTest::newRow("disk full") << false;
#endif
}

void tst_SettingsFile::failedSaveKeepsOlderFile()
{
    QFETCH(bool, readOnlyDirectory);
    // A directory of its own, because its permissions are changed and the check at the end expects
    // to find one single file in it.
    QTemporaryDir place;
    const QString path = place.filePath(QStringLiteral("robot.json"));
    // The error pointer may be null when the caller does not want the sentence.
    QVERIFY(SettingsFile::save(path, otherEsc(), nullptr));
    const QByteArray older = readFile(path);

    QString error;
    bool saved = false;
    if (readOnlyDirectory) {
        // Without the write permission no entry can be created, renamed or removed in the
        // directory, though the file in it stays readable.
        QVERIFY(QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::ExeOwner));
        // Permissions do not stop every user; root, for one, writes here regardless. The probe
        // finds that out by trying, and then cleans up and restores the permissions before
        // skipping, so that the temporary directory can be deleted.
        if (writeFile(place.filePath(QStringLiteral("probe")), "x")) {
            QFile::remove(place.filePath(QStringLiteral("probe")));
            QFile::setPermissions(place.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("this user writes into read-only directories");
        }
        saved = SettingsFile::save(path, escRecord(), &error);
        // Restored before any check, since a failing QVERIFY returns at once and would leave a
        // directory that cannot be emptied.
        QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else {
#ifdef Q_OS_UNIX
        // Half the older file's size is well below what the new one needs, so writing stops
        // partway. The limit ends with this block, before the checks run.
        const FileSizeLimit fullDisk(rlim_t(older.size() / 2));
        saved = SettingsFile::save(path, escRecord(), &error);
#endif
    }
    QVERIFY(!saved);
    // Only the start is compared, because the reason after the colon comes from the system and
    // differs between the two rows.
    QVERIFY2(error.startsWith(QStringLiteral("Cannot save the settings to \"%1\": ").arg(path)),
             qPrintable(error));
    QCOMPARE(readFile(path), older);
    // Hidden files are listed too, so a temporary file left behind by the failed save would be
    // noticed.
    QCOMPARE(QDir(place.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({ "robot.json" }));
}

void tst_SettingsFile::differences_data()
{
    QTest::addColumn<SettingsRecord>("after");
    // One string for each difference, its four parts joined as differences() does it, so that a
    // failure prints readably.
    QTest::addColumn<QStringList>("expected"); // field | label | before | after

    const SettingsRecord before = escRecord();
    QTest::newRow("same record") << before << QStringList();

    SettingsRecord r = before;
    r.setEnableGyro(2); // was 1: on either way
    r.setOpaque71(0x34);
    QTest::newRow("flag on as 2, a byte without meaning")
            << r << QStringList({ "Opaque71 | Opaque71 | 0x33 | 0x34" });

    // Starts again from the unchanged record, so the rows do not add up.
    r = before;
    r.setReceiverMode(2);
    r.setAuxOutControlSource(0);
    // 200 has no item in the list, so the expected text is the bare number with a note. The
    // differences come in the field table's order, which puts this one before AuxOutControlSource
    // although it is set after it.
    r.setControlSource2Ppm(200);
    r.setControl2Invert(2);
    QTest::newRow("lists and a relabelled flag")
            << r
            << QStringList(
                       { "ReceiverMode | Reciever Mode: | SBUS (Inverted - FRSKY) | SBUS "
                         "(Normal - FUTABA)",
                         "ControlSource2Ppm | Left-Right Control Source (PPM) | PPM 2 (Yellow) "
                         "| 200 (not in the list)",
                         "Control2Invert | Lef-Right Control Source Invert | off | on",
                         "AuxOutControlSource | Aux Output Control Source | Disable | SBUS 1" });

    // With four decimals PIDK would read 0.0200 on both sides and look unchanged, so the new value
    // is expected with more digits, 0.020001. PIDI keeps the usual decimals and shows its sign.
    // The temperature of 20 lies below the form's minimum of 30 and is still shown as a plain
    // number.
    r = before;
    r.setPIDK(0.020001f); // shows 0.0200 with the form's four decimals
    r.setPIDI(-0.0f);
    r.setmotorACurrent(5.5f);
    r.setTempThrottleStart(20);
    r.setFirmwareVersion(QStringLiteral("2.5.0"));
    QTest::newRow("numbers and the firmware version")
            << r
            << QStringList({ "PIDK | PID K | 0.0200 | 0.020001", "PIDI | PID I | 0.0010 | -0.0000",
                             "motorACurrent | Motor A Current | 5.0 | 5.5",
                             "TempThrottleStart | Temperature Throttle Start | 80 | 20",
                             "FirmwareVersion | Firmware Version: | 2.4.1 | 2.5.0" });
}

void tst_SettingsFile::differences()
{
    QFETCH(SettingsRecord, after);
    QFETCH(QStringList, expected);
    QStringList found;
    // escRecord() is the same record as "before" in the data function, so each expected list
    // describes the step from it to the row's record.
    for (const SettingsDifference &d : SettingsComparison::differences(escRecord(), after))
        found << QStringList({ d.field, d.label, d.before, d.after }).join(QStringLiteral(" | "));
    QCOMPARE(found, expected);
}

// Provides a main without an application object, so the code tested here has to work without one
// and without an event loop. The moc file is included below because the class with Q_OBJECT is
// declared in this source file and not in a header.
QTEST_APPLESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
