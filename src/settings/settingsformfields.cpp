/*
 * Holds one table that ties each field of the settings record to its label, help, kind, range,
 * step and decimals, and turns stored bytes into numbers and numbers into text. The rows are
 * checked against SettingsFields::all and joined with it at compile time, giving the table that
 * find searches by name. Values pass through double in both directions: value reads the
 * little-endian bytes, setValue clamps or converts a number and writes it back. displayText builds
 * on value, then picks a text by kind, using listText for lists and floatText for decimals that
 * the field's usual decimals cannot show exactly. Range checks are separate functions, so code
 * that must refuse a number has to ask inRange or canStore before calling setValue.
 */
#include "settingsformfields.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace SettingsFormFields {

namespace {

// One field's form data without its place in the record. buildTable adds offset, size and type
// from the entry of SettingsFields::all at the same index, so the position of a row matters as
// much as its content.
struct Row
{
    // Used to check the row against the record at compile time; the finished table takes its name
    // from SettingsFields instead.
    const char *name;
    const char *label;
    Kind kind;
    // Both ends are included, see inRange. They are the form's limits, not those of the stored
    // type: Temperature Throttle Start begins at 30, though its field can hold smaller numbers.
    // canStore answers for the type.
    double minimum;
    double maximum;
    // A step of 1 is left out of the text rangeText builds; other steps are named there. No
    // function here rounds a value to its step.
    double step;
    // Digits after the point for Decimal rows. displayText shows more when the stored float needs
    // them, so this never hides a difference.
    int decimals;
    // False for EnableButton, the opaque rows and EscType. The table merely carries this mark:
    // setValue does not look at it and writes whichever field it is given.
    bool fromFile;
    const char *help;
};

// Limits are doubles because the numbers they are compared with are. A double holds each whole
// number up to 2^53, so even the 32-bit limit is exact.
constexpr double U8Max = 255;
constexpr double U32Max = 4294967295.0;

// Labels of the channel controls are those the form shows with mixing on;
// with mixing off it names motors A and B instead. A source control edits
// the SBUS field or the PPM field by the receiver mode, so the label names
// the mode too.
//
// The help says what the record's field means to the ESC and what it
// depends on in the form. Units, the ESC's defaults and which physical axis
// an axis number selects are the ESC's business: the help names none of
// them, and points to Reset Defaults or Set PID defaults instead.
constexpr Row rows[] = {
    { "EnableMixing", QT_TRANSLATE_NOOP("SettingsFields", "Enable Mixing"), Kind::Flag, 0, 1, 1, 0,
      true,
      QT_TRANSLATE_NOOP("SettingsFields", "The ESC mixes the two control channels itself: channel "
                                          "1 becomes the forward-backward "
                                          "command and channel 2 the left-right command. With "
                                          "mixing off, channel 1 drives motor "
                                          "A and channel 2 motor B. Auto-invert, the gyro and Swap "
                                          "Left/Right need Enable Mixing.") },
    { "EnableButton", QT_TRANSLATE_NOOP("SettingsFields", "EnableButton"), Kind::Flag, 0, 1, 1, 0,
      false,
      QT_TRANSLATE_NOOP("SettingsFields", "A flag the window offers no control for. The tool "
                                          "returns it to the ESC unchanged.") },
    { "EnableGyro", QT_TRANSLATE_NOOP("SettingsFields", "Enable Gryroscope"), Kind::Flag, 0, 1, 1,
      0, true,
      QT_TRANSLATE_NOOP("SettingsFields",
                        "Turns the gyro stabilisation controller on or off. Needs Enable Mixing. "
                        "The gyroscope "
                        "settings under it can be changed only while it is on.") },
    { "EnableAutoInvert", QT_TRANSLATE_NOOP("SettingsFields", "Enable auto-invert"), Kind::Flag, 0,
      1, 1, 0, true,
      QT_TRANSLATE_NOOP("SettingsFields",
                        "The ESC detects that the robot is upside down and reverses the controls. "
                        "Needs Enable "
                        "Mixing. Accelerometer Axis and Auto-invert delay set it up.") },
    { "ReceiverMode", QT_TRANSLATE_NOOP("SettingsFields", "Reciever Mode:"), Kind::ReceiverMode, 0,
      2, 1, 0, true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "The protocol of the receiver wired to the ESC. PPM takes two channels, on the white "
              "and the yellow wire; the SBUS modes take up to 16 channels on the white wire, with "
              "an "
              "inverted or a normal signal. The channel-source lists offer the channels of the "
              "chosen "
              "protocol.") },
    { "ControlSource2Sbus", QT_TRANSLATE_NOOP("SettingsFields", "Left-Right Control Source (SBUS)"),
      Kind::SbusSource, 0, 16, 1, 0, true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "The SBUS channel that gives control channel 2: the left-right command with Enable "
              "Mixing on, motor B with it off. SBUS modes only; PPM mode keeps a choice of its "
              "own.") },
    { "ControlSource1Sbus",
      QT_TRANSLATE_NOOP("SettingsFields", "Forward-Backward Control Source (SBUS)"),
      Kind::SbusSource, 0, 16, 1, 0, true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "The SBUS channel that gives control channel 1: the forward-backward command with "
              "Enable Mixing on, motor A with it off. SBUS modes only; PPM mode keeps a choice of "
              "its "
              "own.") },
    { "ControlSource2Ppm", QT_TRANSLATE_NOOP("SettingsFields", "Left-Right Control Source (PPM)"),
      Kind::PpmSource, 0, 1, 1, 0, true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "The PPM input that gives control channel 2: PPM 1 on the white wire or PPM 2 on the "
              "yellow wire. It is the left-right command with Enable Mixing on, motor B with it "
              "off. "
              "PPM mode only; the SBUS modes keep a choice of their own.") },
    { "ControlSource1Ppm",
      QT_TRANSLATE_NOOP("SettingsFields", "Forward-Backward Control Source (PPM)"), Kind::PpmSource,
      0, 1, 1, 0, true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "The PPM input that gives control channel 1: PPM 1 on the white wire or PPM 2 on the "
              "yellow wire. It is the forward-backward command with Enable Mixing on, motor A with "
              "it "
              "off. PPM mode only; the SBUS modes keep a choice of their own.") },
    { "Control2Invert", QT_TRANSLATE_NOOP("SettingsFields", "Lef-Right Control Source Invert"),
      Kind::Flag, 0, 1, 1, 0, true,
      QT_TRANSLATE_NOOP("SettingsFields", "Reverses control channel 2: the left-right command with "
                                          "Enable Mixing on, motor B with "
                                          "it off.") },
    { "Control1Invert", QT_TRANSLATE_NOOP("SettingsFields", "Forward-Backward Invert"), Kind::Flag,
      0, 1, 1, 0, true,
      QT_TRANSLATE_NOOP("SettingsFields", "Reverses control channel 1: the forward-backward "
                                          "command with Enable Mixing on, motor "
                                          "A with it off.") },
    { "AuxOutControlSource", QT_TRANSLATE_NOOP("SettingsFields", "Aux Output Control Source"),
      Kind::SbusSource, 0, 16, 1, 0, true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "The SBUS channel that the ESC puts out as PPM on the yellow wire, for a servo for "
              "example. SBUS modes only. Disable turns the output off.") },
    { "DisarmControlSource", QT_TRANSLATE_NOOP("SettingsFields", "Robot Disarm Control Source"),
      Kind::SbusSource, 0, 16, 1, 0, true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "The SBUS channel that arms and disarms the ESC. SBUS modes only. Disable leaves no "
              "channel to disarm it.") },
    { "IMUDisableControlSource", QT_TRANSLATE_NOOP("SettingsFields", "IMU Disable Control Source"),
      Kind::SbusSource, 0, 16, 1, 0, true,
      QT_TRANSLATE_NOOP("SettingsFields",
                        "The SBUS channel that switches the IMU features, auto-invert and the "
                        "gyro, on and off. "
                        "SBUS modes only. Disable leaves no channel to switch them.") },
    { "AccelAxis", QT_TRANSLATE_NOOP("SettingsFields", "Accelerometer Axis"), Kind::Whole, 0, 2, 1,
      0, true,
      QT_TRANSLATE_NOOP("SettingsFields",
                        "The accelerometer axis, 0, 1 or 2, on which the ESC detects that the "
                        "robot is upside "
                        "down, for auto-invert. Autoset IMU axis lets the ESC find it.") },
    { "GyroAxis", QT_TRANSLATE_NOOP("SettingsFields", "Gyro Axis"), Kind::Whole, 0, 2, 1, 0, true,
      QT_TRANSLATE_NOOP("SettingsFields", "The IMU axis, 0, 1 or 2, whose gyro reading the "
                                          "stabilisation controller uses. Autoset "
                                          "IMU axis lets the ESC find it. Needs the gyro on.") },
    { "Opaque16", QT_TRANSLATE_NOOP("SettingsFields", "Opaque16"), Kind::Opaque, 0, U8Max, 1, 0,
      false,
      QT_TRANSLATE_NOOP("SettingsFields", "A byte whose meaning the tool does not know. It is "
                                          "returned to the ESC unchanged.") },
    { "GyroInvert", QT_TRANSLATE_NOOP("SettingsFields", "Gyro Invert"), Kind::Flag, 0, 1, 1, 0,
      true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "Inverts the gyro reading. Change it if the robot spins out of control with the gyro "
              "on. Needs the gyro on.") },
    { "Opaque18", QT_TRANSLATE_NOOP("SettingsFields", "Opaque18"), Kind::Opaque, 0, U32Max, 1, 0,
      false,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "Four bytes whose meaning the tool does not know. They are returned to the ESC "
              "unchanged.") },
    { "autoInvertDelay", QT_TRANSLATE_NOOP("SettingsFields", "Auto-invert delay"), Kind::Decimal,
      0.001, 1.0, 0.01, 3, true,
      QT_TRANSLATE_NOOP("SettingsFields", "The delay of auto-invert: 1 is the longest, the "
                                          "smallest value the shortest. Used only "
                                          "with Enable auto-invert on.") },
    { "PIDK", QT_TRANSLATE_NOOP("SettingsFields", "PID K"), Kind::Decimal, 0, 1.0, 0.0002, 4, true,
      QT_TRANSLATE_NOOP("SettingsFields", "The proportional gain of the gyro stabilisation "
                                          "controller. Needs the gyro on. Set PID "
                                          "defaults restores the ESC's own gains.") },
    { "PIDI", QT_TRANSLATE_NOOP("SettingsFields", "PID I"), Kind::Decimal, 0, 1.0, 0.0002, 4, true,
      QT_TRANSLATE_NOOP("SettingsFields",
                        "The integral gain of the gyro stabilisation controller; PID I Limit "
                        "bounds its windup. "
                        "Needs the gyro on. Set PID defaults restores the ESC's own gains.") },
    { "PIDD", QT_TRANSLATE_NOOP("SettingsFields", "PID D"), Kind::Decimal, 0, 1.0, 0.0002, 4, true,
      QT_TRANSLATE_NOOP("SettingsFields", "The derivative gain of the gyro stabilisation "
                                          "controller. Needs the gyro on. Set PID "
                                          "defaults restores the ESC's own gains.") },
    { "PIDILim", QT_TRANSLATE_NOOP("SettingsFields", "PID I Limit"), Kind::Decimal, 0, 1000, 1, 0,
      true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "The integral windup limit of the gyro stabilisation controller. Needs the gyro on. "
              "Reset Defaults restores the ESC's own value.") },
    { "motorACurrent", QT_TRANSLATE_NOOP("SettingsFields", "Motor A Current"), Kind::Decimal, 0,
      10.0, 0.5, 1, true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "The current limit of motor A. Reset Defaults restores the ESC's own value.") },
    { "motorBCurrent", QT_TRANSLATE_NOOP("SettingsFields", "Motor B Current"), Kind::Decimal, 0,
      10.0, 0.5, 1, true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "The current limit of motor B. Reset Defaults restores the ESC's own value.") },
    { "TempThrottleStart", QT_TRANSLATE_NOOP("SettingsFields", "Temperature Throttle Start"),
      Kind::Whole, 30, 100, 1, 0, true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "The temperature at which the ESC starts reducing its current output. Above it, "
              "Temperature Throttle Rate sets how fast the maximum current falls.") },
    { "TempThrottleRate", QT_TRANSLATE_NOOP("SettingsFields", "Temperature Throttle Rate"),
      Kind::Decimal, 0, 4.0, 0.1, 2, true,
      QT_TRANSLATE_NOOP("SettingsFields", "The rate at which the ESC reduces its maximum current "
                                          "once it is above the Temperature "
                                          "Throttle Start.") },
    { "TempEstGain", QT_TRANSLATE_NOOP("SettingsFields", "Temperature Estimation Gain"),
      Kind::Whole, 100, 300, 1, 0, true,
      QT_TRANSLATE_NOOP("SettingsFields", "The gain the ESC uses to estimate the temperature of "
                                          "its driver. Change it only for a "
                                          "reason; Reset Defaults restores the ESC's own value.") },
    { "BeepVolume", QT_TRANSLATE_NOOP("SettingsFields", "Beep Volume"), Kind::Whole, 0, 100, 10, 0,
      true, QT_TRANSLATE_NOOP("SettingsFields", "The volume of the ESC's beeps.") },
    { "Deadzone", QT_TRANSLATE_NOOP("SettingsFields", "Deadzone"), Kind::Whole, 0, 99, 1, 0, true,
      QT_TRANSLATE_NOOP("SettingsFields", "The size of the deadzone of the control channels: how "
                                          "far a channel may move from its "
                                          "centre before the ESC responds.") },
    { "GyroSensitivity", QT_TRANSLATE_NOOP("SettingsFields", "Steering Sensitvity"), Kind::Decimal,
      1.0, 50.0, 0.1, 1, true,
      QT_TRANSLATE_NOOP("SettingsFields", "The turning sensitivity modifier of the gyro "
                                          "stabilisation controller. Needs the gyro "
                                          "on.") },
    { "motorAInvert", QT_TRANSLATE_NOOP("SettingsFields", "Motor A Invert"), Kind::Flag, 0, 1, 1, 0,
      true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "Reverses the direction of motor A, for a motor that turns the wrong way.") },
    { "motorBInvert", QT_TRANSLATE_NOOP("SettingsFields", "Motor B Invert"), Kind::Flag, 0, 1, 1, 0,
      true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "Reverses the direction of motor B, for a motor that turns the wrong way.") },
    { "swapLR", QT_TRANSLATE_NOOP("SettingsFields", "Swap Left/Right"), Kind::Flag, 0, 1, 1, 0,
      true,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "Swaps which channels drive the left and the right side. Needs Enable Mixing.") },
    { "IMUSampleRate", QT_TRANSLATE_NOOP("SettingsFields", "IMU Sample Rate"), Kind::Whole, 100,
      500, 10, 0, true,
      QT_TRANSLATE_NOOP("SettingsFields", "The sample rate of the ESC's IMU. Change it only for a "
                                          "reason; Reset Defaults restores "
                                          "the ESC's own value.") },
    { "Opaque71", QT_TRANSLATE_NOOP("SettingsFields", "Opaque71"), Kind::Opaque, 0, U8Max, 1, 0,
      false,
      QT_TRANSLATE_NOOP("SettingsFields", "A byte whose meaning the tool does not know. It is "
                                          "returned to the ESC unchanged.") },
    { "EscType", QT_TRANSLATE_NOOP("SettingsFields", "ESC Type:"), Kind::Whole, 0, U8Max, 1, 0,
      false,
      QT_TRANSLATE_NOOP(
              "SettingsFields",
              "The model and record format of the connected ESC, as it reports them. The tool "
              "works "
              "only with type 2, shown as TorvanESC Dual V2; it never changes this byte.") },
};

// Compares two C strings in a way the compiler can evaluate, which the static_assert below needs.
// The loop stops at the first difference or at the end of a, and the last comparison then tells
// equal from shorter: "PIDI" against "PIDILim" stops at the terminator and 'L', so it is false.
constexpr bool sameText(const char *a, const char *b)
{
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// Tells whether rows and SettingsFields::all name the same fields in the same order. The lengths
// are compared first, so the loop's index is valid in both arrays.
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
// buildTable joins the two arrays by index alone. Without this check, a field added or moved in
// just one of them would pair a label and range with the wrong bytes of the record.
static_assert(rowsFollowTheRecord(), "one row per field of the record, in the record's order");

// Joins each row with the record field of the same index. It is constexpr, so the work is done at
// compile time and the result is plain data.
constexpr std::array<FormField, std::size(rows)> buildTable()
{
    std::array<FormField, std::size(rows)> table {};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row &row = rows[i];
        // The values are matched to FormField's members by position. Minimum, maximum and step
        // have the same type, so swapping two of them here would still compile.
        table[i] = {
            SettingsFields::all[i], row.label,    row.kind, row.minimum, row.maximum, row.step,
            row.decimals,           row.fromFile, row.help
        };
    }
    return table;
}

// Converts to a whole-number type, holding the result within its limits. For an 8-bit unsigned
// field 300 gives 255, -5 gives 0 and 99.9 gives 99, as the final cast drops the fraction. The
// first test is written as a negation so that NaN, which fails every ordered comparison, ends at
// the lowest value instead of reaching the cast.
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

// Narrows a double to the float a field stores. A finite number too large for a float, such as
// 1e39, becomes infinity with its sign kept.
float toFloat(double value)
{
    // Halfway between the largest float and the next power of two: a finite
    // double from there on rounds to infinity, but converting it is undefined.
    constexpr double roundsToInfinity = 0x1.ffffffp+127;
    // NaN and the infinities skip this branch, because the plain cast below handles them and gives
    // the same kind of value back.
    if (std::isfinite(value) && std::fabs(value) >= roundsToInfinity)
        return value > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(value);
}

// Writes one value by copying the record's bytes, patching the copy and building a new record from
// it. The type T sets how many bytes are written, so a caller must pass exactly the field's type:
// a wider one would overwrite the start of the next field.
template<typename T>
void store(SettingsRecord &record, std::size_t offset, T value)
{
    SettingsRecord::Bytes bytes = record.raw();
    qToLittleEndian(value, bytes.data() + offset);
    record = SettingsRecord(bytes);
}

// Compares bits, not numbers. With == negative zero would equal zero and a NaN would differ from
// itself, and both would spoil the read-back tests in floatText and displayText.
bool sameFloat(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The comparison with 0 is true for both zeros, so the sign bit has to tell them apart.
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
    // The exponent is taken from the rounded text, not computed from the value, so rounding up to
    // the next power of ten is already counted: 9.99 with one digit gives "1e+01" and exponent 1.
    const QString scientific = QString::number(value, 'e', digits - 1);
    const int exponent = scientific.mid(scientific.indexOf(QLatin1Char('e')) + 1).toInt();
    // Plain notation is used for exponents from -6 to 14. Outside that the zeros would make the
    // text long, so 1e15 stays "1e+15".
    if (exponent < -6 || exponent >= 15)
        return scientific;
    // The decimals needed are the significant digits after the first, less the exponent. For
    // 0.0002 with one digit that is 0 + 4, giving "0.0002"; for 1234.5 with five digits it is 4 -
    // 3, giving "1234.5". For 1000 with one digit it is -3, which max raises to 0.
    return withZeroSign(value, QString::number(value, 'f', std::max(0, digits - 1 - exponent)));
}

} // namespace

// Its order is that of SettingsFields::all, so an index into one is valid for the other. As the
// initialiser is evaluated at compile time, the table is ready before other static objects run
// their constructors.
const std::array<FormField, std::size(SettingsFields::all)> all = buildTable();

// Searches by the record's field name, not the label, and case matters: "autoInvertDelay" is
// found, "AutoInvertDelay" is not. The pointer leads into the static table, so it stays valid and
// must not be deleted. An unknown name gives a null pointer.
const FormField *find(QStringView name)
{
    for (const FormField &formField : all) {
        if (name == QLatin1String(formField.field.name))
            return &formField;
    }
    return nullptr;
}

namespace {
// The English text is itself the key for the translation, under the context "SettingsFields". Both
// must match the QT_TRANSLATE_NOOP that marked the text: changing a text's wording, even its
// spelling, detaches it from its existing translations.
QString translated(const char *text, Language language)
{
    return language == Language::Translated ? QCoreApplication::translate("SettingsFields", text)
                                            : QString::fromUtf8(text);
}
} // namespace

QString labelText(const FormField &formField, Language language)
{
    return translated(formField.label, language);
}

QString helpText(const FormField &formField, Language language)
{
    return translated(formField.help, language);
}

// The firmware version is not a row of the table, so its label is kept here under the same
// translation context.
QString firmwareVersionLabel(Language language)
{
    return translated(QT_TRANSLATE_NOOP("SettingsFields", "Firmware Version:"), language);
}

// These are the kinds whose stored number is an index that listText can name. A new list kind has
// to be added both here and in listText, or listItems returns nothing for it.
bool isList(Kind kind)
{
    return kind == Kind::ReceiverMode || kind == Kind::SbusSource || kind == Kind::PpmSource;
}

// Gives the text for the index stored in the record, so the order of the items is part of the data
// format and must not change. An index outside the list, or a kind that is no list, gives a null
// string; listItems and displayText depend on that to see where a list ends.
QString listText(Kind kind, int index, Language language)
{
    switch (kind) {
    case Kind::ReceiverMode: {
        static const char *const modes[] = {
            QT_TRANSLATE_NOOP("SettingsFields", "PPM (standard)"),
            QT_TRANSLATE_NOOP("SettingsFields", "SBUS (Inverted - FRSKY)"),
            QT_TRANSLATE_NOOP("SettingsFields", "SBUS (Normal - FUTABA)"),
        };
        // Checked before use because the index may come straight from a record's byte, which can
        // hold more than the list has items.
        if (index >= 0 && index < int(std::size(modes)))
            return translated(modes[index], language);
        return {};
    }
    case Kind::SbusSource:
        // Channels are stored from 0 but named from 1: index 0 is "SBUS 1" and index 15 is "SBUS
        // 16". The number is filled in after translation, so a translation may place it where its
        // grammar needs it.
        if (index >= 0 && index < 16)
            return translated(QT_TRANSLATE_NOOP("SettingsFields", "SBUS %1"), language)
                    .arg(index + 1);
        // The value that means no channel follows the sixteen channels; it is 16, not 0, which is
        // the first channel.
        if (index == 16)
            return translated(QT_TRANSLATE_NOOP("SettingsFields", "Disable"), language);
        return {};
    case Kind::PpmSource:
        if (index == 0)
            return translated(QT_TRANSLATE_NOOP("SettingsFields", "PPM 1 (White)"), language);
        if (index == 1)
            return translated(QT_TRANSLATE_NOOP("SettingsFields", "PPM 2 (Yellow)"), language);
        return {};
    default:
        return {};
    }
}

// Tests the form's range, ends included; NaN is outside it. A float read from the record is
// compared as a double, so its rounding counts: 0.001 stored as a float reads back as about
// 0.00100000005, just above the minimum of autoInvertDelay.
bool inRange(const FormField &formField, double value)
{
    return value >= formField.minimum && value <= formField.maximum;
}

// Tells whether the field's type can hold the number without clamping or overflow, whatever range
// the form allows. For whole-number types NaN and the infinities fail the comparisons. Just the
// range is tested: 1.5 passes for a byte, and setValue would store it as 1.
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
        // A float can hold NaN and the infinities, so those pass. A finite number passes only if
        // it stays finite as a float: 1e38 does, 1e39 does not.
        return !std::isfinite(value) || std::isfinite(toFloat(value));
    }
    return false;
}

// The items in index order, so an item's place in the result is the number stored for it. A kind
// that is no list gives an empty result.
QStringList listItems(Kind kind, Language language)
{
    QStringList items;
    if (!isList(kind))
        return items;
    // The length is not written down here: the loop asks for one index after another until
    // listText returns a null string. That gives 3 receiver modes, 17 SBUS items and 2 PPM items.
    // A list for which listText never returned null would keep this running for ever.
    for (int index = 0;; ++index) {
        const QString text = listText(kind, index, language);
        if (text.isNull())
            return items;
        items.append(text);
    }
}

// Fixed words that do not follow the language, unlike the texts above. The three list kinds share
// one name, so it cannot tell them apart.
QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Flag:
        return QStringLiteral("flag");
    case Kind::ReceiverMode:
    case Kind::SbusSource:
    case Kind::PpmSource:
        return QStringLiteral("list");
    case Kind::Whole:
        return QStringLiteral("whole");
    case Kind::Decimal:
        return QStringLiteral("decimal");
    case Kind::Opaque:
        return QStringLiteral("opaque");
    }
    return {};
}

// Describes the permitted values in words: the items for a list, otherwise the two ends and the
// step. The delay of auto-invert gives "0.001 to 1.000, step 0.01", and Beep Volume "0 to 100,
// step 10".
QString rangeText(const FormField &formField, Language language)
{
    switch (formField.kind) {
    case Kind::Flag:
        return translated(QT_TRANSLATE_NOOP("SettingsFields", "on or off"), language);
    case Kind::SbusSource:
        // Seventeen items read better as a run.
        return translated(QT_TRANSLATE_NOOP("SettingsFields", "SBUS 1 to SBUS 16, Disable"),
                          language);
    case Kind::ReceiverMode:
    case Kind::PpmSource:
        return listItems(formField.kind, language).join(QStringLiteral(", "));
    case Kind::Whole:
    case Kind::Decimal:
    case Kind::Opaque: {
        const int decimals = formField.kind == Kind::Decimal ? formField.decimals : 0;
        QString text = translated(QT_TRANSLATE_NOOP("SettingsFields", "%1 to %2"), language)
                               .arg(QString::number(formField.minimum, 'f', decimals),
                                    QString::number(formField.maximum, 'f', decimals));
        // The steps are literals from the table, so comparing with 1 exactly is reliable.
        if (formField.step != 1)
            text += translated(QT_TRANSLATE_NOOP("SettingsFields", ", step %1"), language)
                            .arg(numberText(formField.step));
        return text;
    }
    }
    return {};
}

// Reads a field as a double, which holds every value of these types exactly, so nothing is lost
// before setValue writes it back. The bytes are read through qFromLittleEndian because the record
// is little-endian on every host and a field may start at an unaligned offset.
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

// Writes a number to the field in the record's type and leaves the other bytes as they were. It
// reports no failure: a whole-number field takes the nearest limit, so 300 in a byte becomes 255,
// and a float field can become infinity. It also has no special handling for flags, storing a 1 as
// 1.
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

// The shortest text that reads back as the same double. It suits numbers that began as doubles,
// such as a step. For a widened float it would spell out the conversion error, 0.1 becoming
// 0.10000000149011612, so floatText exists for those.
QString numberText(double value)
{
    // NaN, the infinities and negative zero are dealt with first, as they have no digits to count
    // or would lose their sign.
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    if (isNegativeZero(value))
        return QStringLiteral("-0");
    const QString shortest = QString::number(value, 'e', QLocale::FloatingPointShortest);
    // Counts the digits before the 'e' alone. In "2e-04" that is 1; counting the exponent's digits
    // too would give 3 and ask for digits that carry nothing.
    const int digits = int(std::count_if(shortest.begin(),
                                         shortest.begin() + shortest.indexOf(QLatin1Char('e')),
                                         [](QChar c) { return c.isDigit(); }));
    return significantText(value, digits);
}

QString floatText(float value)
{
    // Zero and the non-finite values go to numberText, which has fixed texts for them; for NaN the
    // read-back search below could not be relied on to match bits.
    if (!std::isfinite(value) || value == 0)
        return numberText(value);
    // The fewest significant digits that read back as exactly this float;
    // nine always do.
    int digits = 1;
    // Adds one digit at a time until the text converts back to the same bits. For 2.26 the tries
    // are 2, 2.3 and 2.26, so it stops at three digits. At nine it stops without testing.
    while (digits < 9
           && !sameFloat(float(QString::number(value, 'e', digits - 1).toDouble()), value))
        ++digits;
    return significantText(value, digits);
}

// The text for a field as the record holds it, in range or not, so an odd value is shown and not
// hidden or corrected.
QString displayText(const FormField &formField, const SettingsRecord &record, Language language)
{
    const double number = value(record, formField.field);
    switch (formField.kind) {
    case Kind::Flag:
        // Any byte other than 0 counts as on, so 1 and 2 look the same here although the record
        // differs.
        return number != 0 ? translated(QT_TRANSLATE_NOOP("SettingsFields", "on"), language)
                           : translated(QT_TRANSLATE_NOOP("SettingsFields", "off"), language);
    case Kind::ReceiverMode:
    case Kind::SbusSource:
    case Kind::PpmSource: {
        // The stored number is the index. One beyond the list is shown as itself: 17 in an SBUS
        // field gives "17 (not in the list)".
        const QString text = listText(formField.kind, int(number), language);
        return text.isNull()
                       ? translated(QT_TRANSLATE_NOOP("SettingsFields", "%1 (not in the list)"),
                                    language)
                                 .arg(int(number))
                       : text;
    }
    case Kind::Whole:
        return QString::number(qint64(number));
    case Kind::Decimal: {
        const float stored = float(number);
        // The usual number of decimals is tried first and kept only if it reads back as the stored
        // float. A motor current of 2.5 shows as "2.5"; for 2.26 one decimal gives "2.3", which is
        // another float, so floatText supplies "2.26". The sign of negative zero is restored
        // before the test, as the comparison is by bits.
        const QString text = withZeroSign(number, QString::number(number, 'f', formField.decimals));
        if (std::isfinite(stored) && sameFloat(float(text.toDouble()), stored))
            return text;
        return floatText(stored);
    }
    case Kind::Opaque:
        // Two hex digits for each byte, padded with zeros, so the width shows the field's size: 7
        // is 0x07 in one byte and 0x00000007 in four.
        return QStringLiteral("0x%1").arg(qulonglong(number), int(formField.field.size * 2), 16,
                                          QLatin1Char('0'));
    }
    return {};
}

} // namespace SettingsFormFields
