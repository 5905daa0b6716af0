#include "settingsformfields.h"

#include <QLocale>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace SettingsFormFields {

namespace {

struct Row
{
    const char *name;
    const char *label;
    Kind kind;
    double minimum;
    double maximum;
    int decimals;
    bool fromFile;
};

constexpr double U8Max = 255;
constexpr double U32Max = 4294967295.0;

// Labels of the channel controls are those the form shows with mixing on;
// with mixing off it names motors A and B instead. A source control edits
// the SBUS field or the PPM field by the receiver mode, so the label names
// the mode too.
constexpr Row rows[] = {
    { "EnableMixing", "Enable Mixing", Kind::Flag, 0, 1, 0, true },
    { "EnableButton", "EnableButton", Kind::Flag, 0, 1, 0, false },
    { "EnableGyro", "Enable Gryroscope", Kind::Flag, 0, 1, 0, true },
    { "EnableAutoInvert", "Enable auto-invert", Kind::Flag, 0, 1, 0, true },
    { "ReceiverMode", "Reciever Mode:", Kind::ReceiverMode, 0, 2, 0, true },
    { "ControlSource2Sbus", "Left-Right Control Source (SBUS)", Kind::SbusSource, 0, 16, 0, true },
    { "ControlSource1Sbus", "Forward-Backward Control Source (SBUS)", Kind::SbusSource, 0, 16, 0,
      true },
    { "ControlSource2Ppm", "Left-Right Control Source (PPM)", Kind::PpmSource, 0, 1, 0, true },
    { "ControlSource1Ppm", "Forward-Backward Control Source (PPM)", Kind::PpmSource, 0, 1, 0,
      true },
    { "Control2Invert", "Lef-Right Control Source Invert", Kind::Flag, 0, 1, 0, true },
    { "Control1Invert", "Forward-Backward Invert", Kind::Flag, 0, 1, 0, true },
    { "AuxOutControlSource", "Aux Output Control Source", Kind::SbusSource, 0, 16, 0, true },
    { "DisarmControlSource", "Robot Disarm Control Source", Kind::SbusSource, 0, 16, 0, true },
    { "IMUDisableControlSource", "IMU Disable Control Source", Kind::SbusSource, 0, 16, 0, true },
    { "AccelAxis", "Accelerometer Axis", Kind::Whole, 0, 2, 0, true },
    { "GyroAxis", "Gyro Axis", Kind::Whole, 0, 2, 0, true },
    { "Opaque16", "Opaque16", Kind::Opaque, 0, U8Max, 0, false },
    { "GyroInvert", "Gyro Invert", Kind::Flag, 0, 1, 0, true },
    { "Opaque18", "Opaque18", Kind::Opaque, 0, U32Max, 0, false },
    { "autoInvertDelay", "Auto-invert delay", Kind::Decimal, 0.001, 1.0, 3, true },
    { "PIDK", "PID K", Kind::Decimal, 0, 1.0, 4, true },
    { "PIDI", "PID I", Kind::Decimal, 0, 1.0, 4, true },
    { "PIDD", "PID D", Kind::Decimal, 0, 1.0, 4, true },
    { "PIDILim", "PID I Limit", Kind::Decimal, 0, 1000, 0, true },
    { "motorACurrent", "Motor A Current", Kind::Decimal, 0, 10.0, 1, true },
    { "motorBCurrent", "Motor B Current", Kind::Decimal, 0, 10.0, 1, true },
    { "TempThrottleStart", "Temperature Throttle Start", Kind::Whole, 30, 100, 0, true },
    { "TempThrottleRate", "Temperature Throttle Rate", Kind::Decimal, 0, 4.0, 2, true },
    { "TempEstGain", "Temperature Estimation Gain", Kind::Whole, 100, 300, 0, true },
    { "BeepVolume", "Beep Volume", Kind::Whole, 0, 100, 0, true },
    { "Deadzone", "Deadzone", Kind::Whole, 0, 99, 0, true },
    { "GyroSensitivity", "Steering Sensitvity", Kind::Decimal, 1.0, 50.0, 1, true },
    { "motorAInvert", "Motor A Invert", Kind::Flag, 0, 1, 0, true },
    { "motorBInvert", "Motor B Invert", Kind::Flag, 0, 1, 0, true },
    { "swapLR", "Swap Left/Right", Kind::Flag, 0, 1, 0, true },
    { "IMUSampleRate", "IMU Sample Rate", Kind::Whole, 100, 500, 0, true },
    { "Opaque71", "Opaque71", Kind::Opaque, 0, U8Max, 0, false },
    { "EscType", "ESC Type:", Kind::Whole, 0, U8Max, 0, false },
};

constexpr bool sameText(const char *a, const char *b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

constexpr bool rowsFollowTheRecord()
{
    if (std::size(rows) != std::size(SettingsFields::all))
        return false;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (!sameText(rows[i].name, SettingsFields::all[i].name))
            return false;
    }
    return true;
}
static_assert(rowsFollowTheRecord(), "one row per field of the record, in the record's order");

constexpr std::array<FormField, std::size(rows)> buildTable()
{
    std::array<FormField, std::size(rows)> table {};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row &row = rows[i];
        table[i] = { SettingsFields::all[i], row.label,   row.kind, row.minimum, row.maximum,
                     row.decimals,           row.fromFile };
    }
    return table;
}

template<typename T>
T clampedTo(double value)
{
    // Out-of-range or NaN input would make the conversion undefined.
    if (!(value >= double(std::numeric_limits<T>::lowest())))
        return std::numeric_limits<T>::lowest();
    if (value > double(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

float toFloat(double value)
{
    // Halfway between the largest float and the next power of two: a finite
    // double from there on rounds to infinity, but converting it is undefined.
    constexpr double roundsToInfinity = 0x1.ffffffp+127;
    if (std::isfinite(value) && std::fabs(value) >= roundsToInfinity)
        return value > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(value);
}

template<typename T>
void store(SettingsRecord &record, std::size_t offset, T value)
{
    SettingsRecord::Bytes bytes = record.raw();
    qToLittleEndian(value, bytes.data() + offset);
    record = SettingsRecord(bytes);
}

bool sameFloat(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool isNegativeZero(double value)
{
    return value == 0 && std::signbit(value);
}

// Qt writes negative zero without its sign.
QString withZeroSign(double value, QString text)
{
    return isNegativeZero(value) ? text.prepend(QLatin1Char('-')) : text;
}

// The value with that many significant digits: in plain notation where it
// stays short ("0.0002" reads better than "2e-04"), else in scientific.
QString significantText(double value, int digits)
{
    const QString scientific = QString::number(value, 'e', digits - 1);
    const int exponent = scientific.mid(scientific.indexOf(QLatin1Char('e')) + 1).toInt();
    if (exponent < -6 || exponent >= 15)
        return scientific;
    return withZeroSign(value, QString::number(value, 'f', std::max(0, digits - 1 - exponent)));
}

} // namespace

const std::array<FormField, std::size(SettingsFields::all)> all = buildTable();

const FormField *find(QStringView name)
{
    for (const FormField &formField : all) {
        if (name == QLatin1String(formField.field.name))
            return &formField;
    }
    return nullptr;
}

QString firmwareVersionLabel()
{
    return QStringLiteral("Firmware Version:");
}

bool isList(Kind kind)
{
    return kind == Kind::ReceiverMode || kind == Kind::SbusSource || kind == Kind::PpmSource;
}

QString listText(Kind kind, int index)
{
    switch (kind) {
    case Kind::ReceiverMode: {
        static const char *const modes[] = { "PPM (standard)", "SBUS (Inverted - FRSKY)",
                                             "SBUS (Normal - FUTABA)" };
        if (index >= 0 && index < int(std::size(modes)))
            return QString::fromLatin1(modes[index]);
        return {};
    }
    case Kind::SbusSource:
        if (index >= 0 && index < 16)
            return QStringLiteral("SBUS %1").arg(index + 1);
        if (index == 16)
            return QStringLiteral("Disable");
        return {};
    case Kind::PpmSource:
        if (index == 0)
            return QStringLiteral("PPM 1 (White)");
        if (index == 1)
            return QStringLiteral("PPM 2 (Yellow)");
        return {};
    default:
        return {};
    }
}

bool inRange(const FormField &formField, double value)
{
    return value >= formField.minimum && value <= formField.maximum;
}

bool canStore(const SettingsFields::Field &field, double value)
{
    switch (field.type) {
    case SettingsFields::Type::U8:
        return value >= 0 && value <= U8Max;
    case SettingsFields::Type::U16:
        return value >= 0 && value <= std::numeric_limits<std::uint16_t>::max();
    case SettingsFields::Type::I16:
        return value >= std::numeric_limits<std::int16_t>::lowest()
               && value <= std::numeric_limits<std::int16_t>::max();
    case SettingsFields::Type::U32:
        return value >= 0 && value <= U32Max;
    case SettingsFields::Type::F32:
        return !std::isfinite(value) || std::isfinite(toFloat(value));
    }
    return false;
}

double value(const SettingsRecord &record, const SettingsFields::Field &field)
{
    const std::uint8_t *at = record.data() + field.offset;
    switch (field.type) {
    case SettingsFields::Type::U8:
        return *at;
    case SettingsFields::Type::U16:
        return qFromLittleEndian<std::uint16_t>(at);
    case SettingsFields::Type::I16:
        return qFromLittleEndian<std::int16_t>(at);
    case SettingsFields::Type::U32:
        return qFromLittleEndian<std::uint32_t>(at);
    case SettingsFields::Type::F32:
        return qFromLittleEndian<float>(at);
    }
    return 0;
}

void setValue(SettingsRecord &record, const SettingsFields::Field &field, double value)
{
    switch (field.type) {
    case SettingsFields::Type::U8:
        store(record, field.offset, clampedTo<std::uint8_t>(value));
        break;
    case SettingsFields::Type::U16:
        store(record, field.offset, clampedTo<std::uint16_t>(value));
        break;
    case SettingsFields::Type::I16:
        store(record, field.offset, clampedTo<std::int16_t>(value));
        break;
    case SettingsFields::Type::U32:
        store(record, field.offset, clampedTo<std::uint32_t>(value));
        break;
    case SettingsFields::Type::F32:
        store(record, field.offset, toFloat(value));
        break;
    }
}

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (isNegativeZero(value))
        return QStringLiteral("-0");
    const QString shortest = QString::number(value, 'e', QLocale::FloatingPointShortest);
    const int digits = int(std::count_if(shortest.begin(),
                                         shortest.begin() + shortest.indexOf(QLatin1Char('e')),
                                         [](QChar c) { return c.isDigit(); }));
    return significantText(value, digits);
}

QString floatText(float value)
{
    if (!std::isfinite(value) || value == 0)
        return numberText(value);
    // The fewest significant digits that read back as exactly this float;
    // nine always do.
    int digits = 1;
    while (digits < 9
           && !sameFloat(float(QString::number(value, 'e', digits - 1).toDouble()), value))
        ++digits;
    return significantText(value, digits);
}

QString displayText(const FormField &formField, const SettingsRecord &record)
{
    const double number = value(record, formField.field);
    switch (formField.kind) {
    case Kind::Flag:
        return number != 0 ? QStringLiteral("on") : QStringLiteral("off");
    case Kind::ReceiverMode:
    case Kind::SbusSource:
    case Kind::PpmSource: {
        const QString text = listText(formField.kind, int(number));
        return text.isNull() ? QStringLiteral("%1 (not in the list)").arg(int(number)) : text;
    }
    case Kind::Whole:
        return QString::number(qint64(number));
    case Kind::Decimal: {
        const float stored = float(number);
        const QString text = withZeroSign(number, QString::number(number, 'f', formField.decimals));
        if (std::isfinite(stored) && sameFloat(float(text.toDouble()), stored))
            return text;
        return floatText(stored);
    }
    case Kind::Opaque:
        return QStringLiteral("0x%1").arg(qulonglong(number), int(formField.field.size * 2), 16,
                                          QLatin1Char('0'));
    }
    return {};
}

} // namespace SettingsFormFields
