// The 94-byte settings record: every field at its offset, little-endian and
// unaligned, without disturbing any other byte.
#include "recordbytes.h"
#include "settingsrecord.h"

#include <QTest>
#include <QtEndian>

#include <functional>

namespace {

// Checks the record's setters and getters against raw bytes. The field table must first account
// for each byte exactly once, and then supplies one data row per field. The row's name picks a
// writer, a reader and the expected bytes, which are tried on a record filled with a pattern. The
// version text lies outside that table, so it has its own test for reading and writing. The tests
// share no state: each builds the records it needs.
struct FieldAccess
{
    std::function<void(SettingsRecord &)> write; // stores the type's probe value
    std::function<bool(const SettingsRecord &)> readsProbe;
    QByteArray probeBytes; // the probe value as it must appear on the wire
};

// Declared without a body, so a field type that has no specialisation below fails to link. The
// multi-byte values also show a wrong byte order: 0xBEEF must be stored as EF BE, and -2 as FE FF.
template<typename T>
T probeValue();
template<>
std::uint8_t probeValue() { return 0xC3; }
template<>
std::uint16_t probeValue() { return 0xBEEF; }
template<>
std::int16_t probeValue() { return -2; }
template<>
std::uint32_t probeValue() { return 0x12345678; }
template<>
float probeValue() { return 1.5f; }

template<typename T>
QByteArray littleEndianBytes(T value)
{
    QByteArray bytes(int(sizeof(T)), '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QHash<QString, FieldAccess> fieldAccessors()
{
    QHash<QString, FieldAccess> accessors;
// The key made from the name must equal the name in SettingsFields::all, because field() looks its
// accessors up by that text.
#define FIELD_ACCESS(name, offset, type)                                                           \
    accessors.insert(QStringLiteral(#name),                                                        \
                     { [](SettingsRecord &r) { r.set##name(probeValue<type>()); },                 \
                       [](const SettingsRecord &r) { return r.name() == probeValue<type>(); },     \
                       littleEndianBytes(probeValue<type>()) });
    SETTINGS_RECORD_FIELDS(FIELD_ACCESS)
#undef FIELD_ACCESS
    return accessors;
}

SettingsRecord patterned()
{
    SettingsRecord::Bytes bytes;
    // 7 is odd, so i * 7 has a different low byte at each of the 94 positions and no two bytes are
    // equal: 0x5A, 0x5D, 0x54 and so on.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = std::uint8_t(0x5A ^ (i * 7));
    return SettingsRecord(bytes);
}

} // namespace

class tst_SettingsRecord : public QObject
{
    Q_OBJECT

private slots:
    void fieldsCoverRecordOnce();
    void field_data();
    void field();
    void imuSampleRateSpansTwoBytes();
    void firmwareVersion_data();
    void firmwareVersion();
};

void tst_SettingsRecord::fieldsCoverRecordOnce()
{
    QVector<int> owners(int(SettingsRecord::Size), 0);
    for (const auto &field : SettingsFields::all)
        for (size_t i = 0; i < field.size; ++i)
            ++owners[int(field.offset + i)];
    // The version text has no table entry, so its bytes are counted here. A gap would leave a 0
    // and an overlap a 2.
    for (size_t i = SettingsRecord::FirmwareVersionOffset; i < SettingsRecord::Size; ++i)
        ++owners[int(i)];
    QCOMPARE(owners, QVector<int>(int(SettingsRecord::Size), 1));
}

void tst_SettingsRecord::field_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("offset");
    for (const auto &field : SettingsFields::all)
        QTest::newRow(field.name) << QString::fromLatin1(field.name) << int(field.offset);
}

void tst_SettingsRecord::field()
{
    QFETCH(QString, name);
    QFETCH(int, offset);
    const FieldAccess access = fieldAccessors().value(name);
    // An unknown name yields a default FieldAccess, whose empty function would throw when called.
    QVERIFY(access.write);

    const SettingsRecord before = patterned();
    SettingsRecord record = before;
    access.write(record);
    QVERIFY(access.readsProbe(record));

    // The replacement is as long as the bytes it covers, so later bytes keep their places and a
    // stray write anywhere shows.
    QByteArray expected = recordBytes(before);
    expected.replace(offset, access.probeBytes.size(), access.probeBytes);
    QCOMPARE(recordBytes(record).toHex(' '), expected.toHex(' '));
}

void tst_SettingsRecord::imuSampleRateSpansTwoBytes()
{
    SettingsRecord record;
    record.setIMUSampleRate(500);
    // 500 is 0x01F4, low byte first.
    QCOMPARE(int(record.data()[69]), 0xF4);
    QCOMPARE(int(record.data()[70]), 0x01);
    QCOMPARE(int(record.IMUSampleRate()), 500);
}

void tst_SettingsRecord::firmwareVersion_data()
{
    QTest::addColumn<QByteArray>("bytes73to93");
    QTest::addColumn<QString>("version");

    QTest::newRow("empty") << QByteArray(21, '\0') << QString();
    QTest::newRow("short") << QByteArray("1.4.0").leftJustified(21, '\0') << QStringLiteral("1.4.0");
    QTest::newRow("20 characters and NUL at 93")
            << QByteArray("ABCDEFGHIJKLMNOPQRST").leftJustified(21, '\0')
            << QStringLiteral("ABCDEFGHIJKLMNOPQRST");
    QTest::newRow("no NUL ends at 93") << QByteArray(21, 'x') << QString(21, QLatin1Char('x'));
    // The explicit length 8 keeps the text after the NUL, where a plain literal would stop at
    // "2.1".
    QTest::newRow("bytes after the NUL ignored")
            << QByteArray("2.1\0junk", 8).leftJustified(21, '\0') << QStringLiteral("2.1");
    QTest::newRow("utf-8") << QByteArray("v\xc3\xa9").leftJustified(21, '\0')
                           << QString::fromUtf8("v\xc3\xa9");
}

void tst_SettingsRecord::firmwareVersion()
{
    QFETCH(QByteArray, bytes73to93);
    QFETCH(QString, version);
    SettingsRecord::Bytes raw {};
    std::copy(bytes73to93.begin(), bytes73to93.end(), raw.begin() + 73);
    QCOMPARE(SettingsRecord(raw).FirmwareVersion(), version);

    SettingsRecord written = patterned();
    written.setFirmwareVersion(version);
    // Writing keeps at most 20 characters: the row of 21 x reads back whole from raw bytes above,
    // but as 20 after the setter.
    QCOMPARE(written.FirmwareVersion(), version.left(20));
    QCOMPARE(recordBytes(written).left(73), recordBytes(patterned()).left(73));
}

QTEST_APPLESS_MAIN(tst_SettingsRecord)
#include "tst_settingsrecord.moc"
