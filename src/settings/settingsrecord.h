/*
 * Gives typed access to a byte array through a single macro table. The table is expanded twice:
 * into a getter and a setter per field, which go through the read and write templates, and into
 * SettingsFields::all, the same rows as data for loops such as the one in the merge. A field's
 * offset and type are therefore stated in one place. The firmware version is text and has its own
 * accessors outside the table. The setters store what they are given; the ranges of the controls
 * belong to the form's field table.
 */
#pragma once

// The ESC's settings record: 94 packed bytes, little-endian, carried as the
// payload of packet types 2 and 3.
//
// The record is kept as raw bytes and each field is read and written only at
// its own offset, so bytes the tool gives no meaning to travel back to the
// ESC exactly as they came.

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// name, offset, C++ type. The one table of the record's typed fields.
#define SETTINGS_RECORD_FIELDS(X)                                                                  \
    X(EnableMixing, 0, std::uint8_t)                                                               \
    X(EnableButton, 1, std::uint8_t)                                                               \
    X(EnableGyro, 2, std::uint8_t)                                                                 \
    X(EnableAutoInvert, 3, std::uint8_t)                                                           \
    X(ReceiverMode, 4, std::uint8_t)                                                               \
    X(ControlSource2Sbus, 5, std::uint8_t)                                                         \
    X(ControlSource1Sbus, 6, std::uint8_t)                                                         \
    X(ControlSource2Ppm, 7, std::uint8_t)                                                          \
    X(ControlSource1Ppm, 8, std::uint8_t)                                                          \
    X(Control2Invert, 9, std::uint8_t)                                                             \
    X(Control1Invert, 10, std::uint8_t)                                                            \
    X(AuxOutControlSource, 11, std::uint8_t)                                                       \
    X(DisarmControlSource, 12, std::uint8_t)                                                       \
    X(IMUDisableControlSource, 13, std::uint8_t)                                                   \
    X(AccelAxis, 14, std::uint8_t)                                                                 \
    X(GyroAxis, 15, std::uint8_t)                                                                  \
    X(Opaque16, 16, std::uint8_t)                                                                  \
    X(GyroInvert, 17, std::uint8_t)                                                                \
    X(Opaque18, 18, std::uint32_t)                                                                 \
    X(autoInvertDelay, 22, float)                                                                  \
    X(PIDK, 26, float)                                                                             \
    X(PIDI, 30, float)                                                                             \
    X(PIDD, 34, float)                                                                             \
    X(PIDILim, 38, float)                                                                          \
    X(motorACurrent, 42, float)                                                                    \
    X(motorBCurrent, 46, float)                                                                    \
    X(TempThrottleStart, 50, std::int16_t)                                                         \
    X(TempThrottleRate, 52, float)                                                                 \
    X(TempEstGain, 56, std::int16_t)                                                               \
    X(BeepVolume, 58, std::int16_t)                                                                \
    X(Deadzone, 60, std::uint16_t)                                                                 \
    X(GyroSensitivity, 62, float)                                                                  \
    X(motorAInvert, 66, std::uint8_t)                                                              \
    X(motorBInvert, 67, std::uint8_t)                                                              \
    X(swapLR, 68, std::uint8_t)                                                                    \
    X(IMUSampleRate, 69, std::uint16_t)                                                            \
    X(Opaque71, 71, std::uint8_t)                                                                  \
    X(EscType, 72, std::uint8_t)

// A plain value: copying a record copies its bytes, and two records never share state.
class SettingsRecord
{
public:
    static constexpr std::size_t Size = 94;
    // The table's fields fill bytes 0 to 72 without a gap, the last being one byte at 72, so the
    // text starts at 73 and runs to the end.
    static constexpr std::size_t FirmwareVersionOffset = 73;
    static constexpr std::size_t FirmwareVersionSize = Size - FirmwareVersionOffset; // 21
    // Byte 72 (the EscType field) names the record's format; this tool reads format 2 only.
    static constexpr std::size_t FormatOffset = 72;
    // The comparison is left to the caller: the constructors and fromPayload accept any value in
    // byte 72.
    static constexpr std::uint8_t SupportedFormat = 2;

    using Bytes = std::array<std::uint8_t, Size>;

    // All bytes start at zero, so each number reads 0 and the firmware version is empty. EscType
    // is then 0, which is not the supported format.
    SettingsRecord() = default;
    explicit SettingsRecord(const Bytes &raw) : bytes(raw) { }
    // Copies exactly Size bytes from a received payload.
    static SettingsRecord fromPayload(const std::uint8_t *payload);

    // Read-only views into this record, valid only while it lives. To change bytes directly, copy
    // them, alter the copy and build a new record from it, as the merge does.
    const Bytes &raw() const { return bytes; }
    const std::uint8_t *data() const { return bytes.data(); }

    // One line a field, as the table reads.
    // clang-format off
#define SETTINGS_RECORD_ACCESSORS(name, offset, type)                                              \
    type name() const { return read<type>(offset); }                                               \
    void set##name(type value) { write<type>(offset, value); }
    // The row for Deadzone becomes Deadzone(), which returns a std::uint16_t read at byte 60, and
    // setDeadzone(). The field's name is joined on unchanged, so motorACurrent gets
    // setmotorACurrent().
    SETTINGS_RECORD_FIELDS(SETTINGS_RECORD_ACCESSORS)
#undef SETTINGS_RECORD_ACCESSORS
    // clang-format on

    // Bytes 73 up to the first NUL, never past byte 93, decoded as UTF-8.
    QString FirmwareVersion() const;
    // Stores text as UTF-8, truncated to 20 bytes, NUL-filled to byte 93.
    void setFirmwareVersion(const QString &text);

    // Compares all 94 bytes, which is stricter than comparing by meaning: a flag stored as 1
    // differs from one stored as 2, 0.0 differs from -0.0, and bytes behind the firmware version's
    // NUL count too. Floats holding the same NaN bits are equal here.
    friend bool operator==(const SettingsRecord &a, const SettingsRecord &b)
    {
        return a.bytes == b.bytes;
    }
    friend bool operator!=(const SettingsRecord &a, const SettingsRecord &b)
    {
        return !(a == b);
    }

private:
    // Private, so that the offset and type of an access come from the table. The offset plus the
    // size of T must stay within the record.
    template<typename T>
    T read(std::size_t offset) const;
    template<typename T>
    void write(std::size_t offset, T value);

    Bytes bytes {};
};

// A further data member or a virtual function would enlarge the object and stop the build here.
static_assert(sizeof(SettingsRecord) == SettingsRecord::Size,
              "the settings record is exactly the 94 bytes of the wire payload");

// The field table as data, for code that walks every field.
namespace SettingsFields {
// Lets code that holds only a Field choose the right conversion at run time, where the C++ type is
// no longer known.
enum class Type { U8, U16, I16, U32, F32 };
// The offset and size together mark the field's bytes, which is enough to copy a field between
// records without knowing its type.
struct Field
{
    const char *name;
    std::size_t offset;
    std::size_t size;
    Type type;
};
// Left undefined on purpose of the table: a row whose type has no specialization below cannot be
// evaluated as a constant, so the build fails.
template<typename T>
constexpr Type typeOf();
// clang-format off
template<>
constexpr Type typeOf<std::uint8_t>() { return Type::U8; }
template<>
constexpr Type typeOf<std::uint16_t>() { return Type::U16; }
template<>
constexpr Type typeOf<std::int16_t>() { return Type::I16; }
template<>
constexpr Type typeOf<std::uint32_t>() { return Type::U32; }
template<>
constexpr Type typeOf<float>() { return Type::F32; }
// clang-format on

#define SETTINGS_RECORD_TABLE_ROW(name, offset, type)                                              \
    { #name, offset, sizeof(type), typeOf<type>() },
// The rows keep the macro's order, and SettingsFormFields::all takes its length from this array
// and must follow the same order.
inline constexpr Field all[] = { SETTINGS_RECORD_FIELDS(SETTINGS_RECORD_TABLE_ROW) };
#undef SETTINGS_RECORD_TABLE_ROW
} // namespace SettingsFields

// Gathers the field's bytes into a word, lowest byte first, then turns the word into T. Bytes 0x2C
// 0x01 at offset 60 give 0x2C + 0x01 * 256 = 300 for Deadzone.
template<typename T>
T SettingsRecord::read(std::size_t offset) const
{
    static_assert(sizeof(T) <= 4, "fields are at most 32 bits");
    // Assemble little-endian regardless of host order and alignment.
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        word |= std::uint32_t(bytes[offset + i]) << (8 * i);
    T value;
    if constexpr (sizeof(T) == 1) {
        value = static_cast<T>(word);
    } else if constexpr (sizeof(T) == 2) {
        // Narrowed before the copy because the low half of a 32-bit word does not come first in
        // memory on a big-endian host. Copying the bits also keeps the sign: 0xFFFE becomes -2 in
        // a std::int16_t.
        const auto half = static_cast<std::uint16_t>(word);
        std::memcpy(&value, &half, sizeof value);
    } else {
        // The bits are copied, not converted: 0x3F800000 must become the float 1.0, whereas a cast
        // would give the number 1065353216.
        std::memcpy(&value, &word, sizeof value);
    }
    return value;
}

// The reverse of read: the value's bits go into a word, which is stored lowest byte first. Setting
// TempThrottleStart to -2 gives 0xFFFE, so byte 50 becomes 0xFE and byte 51 becomes 0xFF. Only the
// field's own bytes change.
template<typename T>
void SettingsRecord::write(std::size_t offset, T value)
{
    std::uint32_t word = 0;
    if constexpr (sizeof(T) == 1) {
        word = static_cast<std::uint8_t>(value);
    } else if constexpr (sizeof(T) == 2) {
        std::uint16_t half;
        std::memcpy(&half, &value, sizeof half);
        word = half;
    } else {
        // For a float this takes the bit pattern, so negative zero and NaN are stored without a
        // numeric conversion.
        std::memcpy(&word, &value, sizeof word);
    }
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(word >> (8 * i));
}
