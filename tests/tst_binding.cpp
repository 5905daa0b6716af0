// The binding of the settings form to the working copy of the ESC's record:
// what a load shows, what each control stores, what a round trip returns to
// the ESC, the dependent controls, and loading from the connection worker.
#include "formstate.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "recordbytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <cstring>
#include <memory>

// The test tables below have columns of whole records, and QTest::addColumn() and QFETCH need a
// metatype for them.
Q_DECLARE_METATYPE(SettingsRecord)

namespace {

// The tip that the gyroscope's dependent controls share while the gyro box is off.
const QString OffTip = QStringLiteral("Enable Gyroscope to use this option");
// The tip on the auto-invert and gyro boxes while mixing is off.
const QString NeedsMixingTip
        = QStringLiteral("enable onboard mixing in order to use IMU functions");

// A plausible record in SBUS mode 1, with every value inside the form's limits
// and representable by it, flags as the form writes them, and opaque bytes set.
SettingsRecord sampleRecord()
{
    SettingsRecord r;
    r.setEnableMixing(2);
    r.setEnableButton(0x5A);
    r.setEnableGyro(2);
    r.setEnableAutoInvert(2);
    r.setReceiverMode(1);
    // The two control sources have separate fields for SBUS and PPM. The four values differ (3, 2,
    // 1, 0), so a list that reads or writes the wrong field shows up.
    r.setControlSource2Sbus(3);
    r.setControlSource1Sbus(2);
    r.setControlSource2Ppm(1);
    r.setControlSource1Ppm(0);
    r.setControl2Invert(2);
    r.setControl1Invert(0);
    r.setAuxOutControlSource(4);
    r.setDisarmControlSource(5);
    // Index 16 is the "Disable" entry of the SBUS lists, after the sixteen channels at 0 to 15.
    r.setIMUDisableControlSource(16);
    r.setAccelAxis(2);
    r.setGyroAxis(1);
    // Nonzero, so that a load that drops or clears these bytes fails the comparison in
    // loadThenWriteBack().
    r.setOpaque16(0xA5);
    r.setGyroInvert(2);
    r.setOpaque18(0xDEADBEEF);
    r.setautoInvertDelay(0.5f);
    r.setPIDK(0.0124f);
    r.setPIDI(0.0002f);
    r.setPIDD(0.3f);
    r.setPIDILim(250.0f);
    r.setmotorACurrent(4.5f);
    r.setmotorBCurrent(7.0f);
    r.setTempThrottleStart(80);
    r.setTempThrottleRate(1.5f);
    r.setTempEstGain(150);
    r.setBeepVolume(60);
    r.setDeadzone(12);
    r.setGyroSensitivity(12.5f);
    r.setmotorAInvert(2);
    r.setmotorBInvert(0);
    r.setswapLR(2);
    r.setIMUSampleRate(500);
    r.setOpaque71(0x77);
    r.setEscType(2);
    r.setFirmwareVersion(QStringLiteral("2.4.1"));
    return r;
}

// Cuts a field out of the record's raw bytes, so that a test checks the layout the ESC receives
// and not just that a setter and its getter agree.
QByteArray fieldBytes(const SettingsRecord &r, int offset, int size)
{
    return recordBytes(r).mid(offset, size);
}

// The record's form of a float: its 32 bits, low byte first. For example, 2.5f is 0x40200000 and
// gives 00 00 20 40.
QByteArray leBytes(float value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The order matters: receiverModeSwitchKeepsSources() pairs these names by index with its array of
// expected selections.
const char *const SourceLists[]
        = { "comboBox_ControlSource1", "comboBox_ControlSource2", "comboBox_AuxOutControlSource",
            "comboBox_DisarmControlSource", "comboBox_IMUDisableControlSource" };

} // namespace

// The tests work on a real MainWindow that is never shown. The probe's receive() hands it a
// record, the tests then change widgets as a user would, and workingSettings() gives the working
// copy to compare. Window and probe are made anew for each test function and each data row, so no
// state carries over from one to the next.
class tst_Binding : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsCleared();
    void loadShowsRecord_data();
    void loadShowsRecord();
    void controlStoresEncoding_data();
    void controlStoresEncoding();
    void integerFieldsTruncate_data();
    void integerFieldsTruncate();
    void loadThenWriteBack_data();
    void loadThenWriteBack();
    void receiverModeSwitchKeepsSources();
    void mixingControlsDependents();
    void gyroControlsDependents();
    void wiringDiagram_data();
    void wiringDiagram();
    void auxOutputRedrawsOnSwitch();
    void unknownSourceIndex_data();
    void unknownSourceIndex();
    void disarmLogsChange();
    void deviceTextShownLiterally_data();
    void deviceTextShownLiterally();
    void loadFromWorkerThread();

private:
    // Finds a widget by object name and type. A wrong name or type ends the whole run through
    // qFatal(), so callers use the result without checking it for null.
    template<typename W>
    W *widget(const char *name) const
    {
        auto *found = window->findChild<W *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    // The save button tells whether the form holds a change: a load must leave it disabled, and an
    // edit must enable it.
    bool saveEnabled() const { return widget<QPushButton>("pushButton_saveSettings")->isEnabled(); }

    // Declared before the probe, which is made from it, so that destruction in reverse order also
    // drops the probe first.
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MainWindowProbe> probe;
};

// Qt Test calls this before each test function and, for functions with a table, before each row.
void tst_Binding::init()
{
    window = std::make_unique<MainWindow>();
    probe = std::make_unique<MainWindowProbe>(*window);
}

void tst_Binding::cleanup()
{
    // The probe goes first, because it was made from the window.
    probe.reset();
    window.reset();
}

// The form before a record has arrived: panels hidden, nothing to save, PPM mode, and mixing off
// with the controls that depend on it.
void tst_Binding::startsCleared()
{
    // isHidden() rather than isVisible(): the window itself is not shown, so isVisible() would be
    // false for its children whatever the form did to them.
    QVERIFY(widget<QWidget>("deviceProperties")->isHidden());
    QVERIFY(widget<QWidget>("widget_toolbarControls")->isHidden());
    QVERIFY(!saveEnabled());

    auto *mode = widget<QComboBox>("comboBox_ReceiverMode");
    QCOMPARE(mode->count(), 3);
    QCOMPARE(mode->itemText(0), QStringLiteral("PPM (standard)"));
    QCOMPARE(mode->itemText(1), QStringLiteral("SBUS (Inverted - FRSKY)"));
    QCOMPARE(mode->itemText(2), QStringLiteral("SBUS (Normal - FUTABA)"));
    QCOMPARE(mode->currentIndex(), 0);

    // Mode 0 is PPM, which offers two channels for the motors and none for the auxiliary output,
    // so that list is empty and disabled.
    QCOMPARE(widget<QComboBox>("comboBox_ControlSource1")->count(), 2);
    QCOMPARE(widget<QComboBox>("comboBox_AuxOutControlSource")->count(), 0);
    QVERIFY(!widget<QComboBox>("comboBox_AuxOutControlSource")->isEnabled());
    QVERIFY(!widget<QCheckBox>("checkBox_EnableGyro")->isEnabled());
    QVERIFY(!widget<QCheckBox>("checkBox_swapLR")->isEnabled());
    QVERIFY(!widget<QDoubleSpinBox>("spinBox_PIDK")->isEnabled());
    QCOMPARE(widget<QDoubleSpinBox>("spinBox_PIDK")->toolTip(), OffTip);
    // The label names a motor because mixing is off; mixingControlsDependents() checks the other
    // wording.
    QCOMPARE(widget<QLabel>("label_Control1Source")->text(),
             QStringLiteral("Motor A control Source"));
    QCOMPARE(probe->workingSettings(), SettingsRecord()); // handlers wrote only zeros
}

// One row for each widget, with the property that shows the field and the value sampleRecord()
// must give it. As a row loads a fresh window, a failure names the widget concerned.
void tst_Binding::loadShowsRecord_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    const auto row = [](const char *name, const char *property, const QVariant &expected) {
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(property) << expected;
    };
    row("label_FirmwareVersion", "text", QStringLiteral("2.4.1"));
    // EscType 2 appears as a name, not as the number.
    row("label_ESCType", "text", QStringLiteral("TorvanESC Dual V2"));
    row("doubleSpinBox_motorACurrent", "value", 4.5);
    row("doubleSpinBox_motorBCurrent", "value", 7.0);
    row("checkBox_motorAInvert", "checked", true);
    row("checkBox_motorBInvert", "checked", false);
    row("checkBox_swapLR", "checked", true);
    row("comboBox_ReceiverMode", "currentIndex", 1);
    row("spinBox_Deadzone", "value", 12);
    row("checkBox_EnableMixing", "checked", true);
    // The sample is in SBUS mode, so the lists show its SBUS sources 2 and 3, not its PPM sources
    // 0 and 1.
    row("comboBox_ControlSource1", "currentIndex", 2);
    row("comboBox_ControlSource2", "currentIndex", 3);
    row("comboBox_AuxOutControlSource", "currentIndex", 4);
    row("comboBox_DisarmControlSource", "currentIndex", 5);
    row("comboBox_IMUDisableControlSource", "currentIndex", 16);
    row("checkBox_Control1Invert", "checked", false);
    row("checkBox_Control2Invert", "checked", true);
    // A whole number in the record, but expected as 80.0, since this box passes a double to its
    // slot.
    row("spinBox_TempThrottleStart", "value", 80.0);
    row("spinBox_TempEstGain", "value", 150.0);
    row("spinBox_TempThrottleRate", "value", 1.5);
    row("spinBox_BeepVolume", "value", 60.0);
    row("spinBox_IMUSampleRate", "value", 500.0);
    row("checkBox_EnableAutoInvert", "checked", true);
    row("spinBox_autoInvertDelay", "value", 0.5);
    row("spinBox_AccelAxis", "value", 2.0);
    row("checkBox_EnableGyro", "checked", true);
    row("checkBox_GyroInvert", "checked", true);
    row("spinBox_GyroSensitivity", "value", 12.5);
    row("spinBox_GyroAxis", "value", 1.0);
    // The record holds the 32-bit float nearest to 0.0124, which is not quite that number. The box
    // rounds to its decimals, so the plain double is expected here.
    row("spinBox_PIDK", "value", 0.0124);
    row("spinBox_PIDI", "value", 0.0002);
    row("spinBox_PIDILim", "value", 250.0);
    row("spinBox_PIDD", "value", 0.3);
}

void tst_Binding::loadShowsRecord()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    probe->receive(sampleRecord());

    QVERIFY(!widget<QWidget>("deviceProperties")->isHidden());
    QVERIFY(!widget<QWidget>("widget_toolbarControls")->isHidden());
    // Filling the controls changes their values, but a load must not count as an edit.
    QVERIFY(!saveEnabled());
    auto *target = window->findChild<QWidget *>(name);
    QVERIFY(target);
    // Reading the property by name lets one test body serve labels, check boxes, lists and spin
    // boxes.
    QCOMPARE(target->property(property.constData()), expected);
}

// Each row changes one control and gives the offset and bytes that must result. The value has to
// differ from the one loaded by controlStoresEncoding(), because setting a value already shown
// emits no signal and the save button would stay disabled. The mixing and gyro boxes have tests of
// their own; switching mixing off also clears other flags, which the check on untouched bytes
// would reject.
void tst_Binding::controlStoresEncoding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");

    const auto row = [](const char *name, const char *property, const QVariant &value, int offset,
                        const QByteArray &bytes) {
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(property) << value << offset
                            << bytes;
    };
    // A checked box stores its state, 2.
    const QByteArray two("\x02", 1);
    row("checkBox_motorAInvert", "checked", true, 66, two);
    row("checkBox_motorBInvert", "checked", true, 67, two);
    row("checkBox_swapLR", "checked", true, 68, two);
    row("checkBox_Control1Invert", "checked", true, 10, two);
    row("checkBox_Control2Invert", "checked", true, 9, two);
    row("checkBox_EnableAutoInvert", "checked", true, 3, two);
    row("checkBox_GyroInvert", "checked", true, 17, two);
    // Floats, rounded to 32 bits.
    row("doubleSpinBox_motorACurrent", "value", 2.5, 42, leBytes(2.5f));
    row("doubleSpinBox_motorBCurrent", "value", 9.5, 46, leBytes(9.5f));
    row("spinBox_TempThrottleRate", "value", 3.7, 52, leBytes(3.7f));
    row("spinBox_autoInvertDelay", "value", 0.25, 22, leBytes(0.25f));
    row("spinBox_GyroSensitivity", "value", 33.3, 62, leBytes(33.3f));
    row("spinBox_PIDK", "value", 0.0126, 26, leBytes(0.0126f));
    row("spinBox_PIDI", "value", 0.9998, 30, leBytes(0.9998f));
    row("spinBox_PIDD", "value", 0.0002, 34, leBytes(0.0002f));
    row("spinBox_PIDILim", "value", 999.0, 38, leBytes(999.0f));
    // 16-bit fields, little-endian.
    row("spinBox_TempThrottleStart", "value", 75.0, 50, QByteArray("\x4b\x00", 2));
    // 300 is 0x012C, so the low byte 0x2C comes first.
    row("spinBox_TempEstGain", "value", 300.0, 56, QByteArray("\x2c\x01", 2));
    // The explicit length keeps the zero high byte, where a plain C string would end.
    row("spinBox_BeepVolume", "value", 100.0, 58, QByteArray("\x64\x00", 2));
    // 490 is 0x01EA, stored as EA 01.
    row("spinBox_IMUSampleRate", "value", 490.0, 69, QByteArray("\xea\x01", 2));
    row("spinBox_Deadzone", "value", 99, 60, QByteArray("\x63\x00", 2));
    // 8-bit fields.
    row("spinBox_AccelAxis", "value", 0.0, 14, QByteArray("\x00", 1));
    row("spinBox_GyroAxis", "value", 2.0, 15, QByteArray("\x02", 1));
    // With the sample in SBUS mode, the list's index goes to the SBUS source field. Index 15 is
    // the entry "SBUS 16".
    row("comboBox_ControlSource1", "currentIndex", 15, 6, QByteArray("\x0f", 1));
    row("comboBox_ControlSource2", "currentIndex", 16, 5, QByteArray("\x10", 1));
    // Zero is a real choice here, the first channel, and not a sign that the output is off; that
    // is 16.
    row("comboBox_AuxOutControlSource", "currentIndex", 0, 11, QByteArray("\x00", 1));
    row("comboBox_DisarmControlSource", "currentIndex", 16, 12, QByteArray("\x10", 1));
    row("comboBox_IMUDisableControlSource", "currentIndex", 7, 13, QByteArray("\x07", 1));
    // A change of mode also concerns the source lists, yet it may alter no byte of the record but
    // its own.
    row("comboBox_ReceiverMode", "currentIndex", 2, 4, QByteArray("\x02", 1));
}

// Loads a record, changes one control and checks three things: the save button comes on, the field
// holds the expected bytes, and the rest of the record is as it was.
void tst_Binding::controlStoresEncoding()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);

    // Boxes start cleared so that checking them is a change.
    SettingsRecord received = sampleRecord();
    received.setmotorAInvert(0);
    received.setswapLR(0);
    received.setControl2Invert(0);
    received.setEnableAutoInvert(0);
    received.setGyroInvert(0);
    probe->receive(received);
    const SettingsRecord before = probe->workingSettings();
    QVERIFY(!saveEnabled());

    auto *target = window->findChild<QWidget *>(name);
    QVERIFY(target);
    // setProperty() returns false when the widget has no such property, so a mistyped name in the
    // table fails here. Otherwise it emits the same change signal as an edit by the user.
    QVERIFY(target->setProperty(property.constData(), value));

    QVERIFY(saveEnabled());
    const SettingsRecord after = probe->workingSettings();
    QCOMPARE(fieldBytes(after, offset, int(bytes.size())), bytes);
    // No other byte moves.
    SettingsRecord expected = before;
    auto raw = expected.raw();
    // The earlier record with just the expected bytes patched in must equal the new one. A handler
    // that wrote two bytes into a one-byte field, or wrote to a neighbour as well, would fail this
    // comparison.
    std::memcpy(raw.data() + offset, bytes.constData(), size_t(bytes.size()));
    QCOMPARE(after, SettingsRecord(raw));
}

// How the slots turn a double into an integer field. The rows name slots instead of boxes, because
// a box limits and rounds its value before the slot sees it, and numbers such as 70000.7 would not
// get through.
void tst_Binding::integerFieldsTruncate_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");

    // 150.9 becomes 150, which is 0x96; rounding would give 151, 0x97.
    QTest::newRow("toward zero, not rounded") << QByteArray("on_spinBox_TempEstGain_valueChanged")
                                              << 150.9 << 56 << QByteArray("\x96\x00", 2);
    // -3.9 becomes -3, in two's complement 0xFFFD; rounding down would give -4, 0xFFFC.
    QTest::newRow("negative toward zero") << QByteArray("on_spinBox_TempThrottleStart_valueChanged")
                                          << -3.9 << 50 << QByteArray("\xfd\xff", 2);
    // 70000 is 0x11170. The low 16 bits are 0x1170, or 4464, stored as 70 11.
    QTest::newRow("low 16 bits") << QByteArray("on_spinBox_IMUSampleRate_valueChanged") << 70000.7
                                 << 69 << QByteArray("\x70\x11", 2);
    // 258 is 0x102, of which the low byte 2 remains.
    QTest::newRow("low 8 bits") << QByteArray("on_spinBox_AccelAxis_valueChanged") << 258.9 << 14
                                << QByteArray("\x02", 1);
}

void tst_Binding::integerFieldsTruncate()
{
    QFETCH(QByteArray, slot);
    QFETCH(double, value);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);

    // No record is loaded first, so the slot writes into the zeroed working copy of a fresh
    // window. invokeMethod() returns false when no slot of that name takes a double, which catches
    // a renamed slot.
    QVERIFY(QMetaObject::invokeMethod(window.get(), slot.constData(), Q_ARG(double, value)));
    QCOMPARE(fieldBytes(probe->workingSettings(), offset, int(bytes.size())), bytes);
}

// A load without an edit must return the record as it came, so expected equals received in these
// rows. They differ in how the controls react: whether a value fits its box, and whether loading
// it changes what the box showed before.
void tst_Binding::loadThenWriteBack_data()
{
    // When true, another record is shown first, so that the load moves the boxes and their change
    // signals fire.
    QTest::addColumn<bool>("formShowedOtherValues");
    QTest::addColumn<SettingsRecord>("received");
    QTest::addColumn<SettingsRecord>("expected");

    const SettingsRecord sample = sampleRecord();
    QTest::newRow("in range: returned as received") << false << sample << sample;

    SettingsRecord beyond = sample;
    // Several of these values cannot be shown as they are: a start of 20 appears as 30, and a
    // sample rate of 1000 as 500. If the boxes wrote back what they show, the ESC would lose its
    // own settings.
    beyond.setTempThrottleStart(20);
    beyond.setDeadzone(120);
    beyond.setautoInvertDelay(0.0f);
    beyond.setPIDK(0.12345f);
    beyond.setIMUSampleRate(1000);
    beyond.setGyroSensitivity(0.2f);
    // Showing a value never changes it: the boxes clamp and round what they
    // show, the record keeps the ESC's bytes.
    QTest::newRow("clamped and rounded in the boxes") << true << beyond << beyond;

    // Here the box emits no change signal, as it stands at 30 already on a fresh window. The
    // record must keep 20 in this case as well as in the one above.
    SettingsRecord clampedToShown = sample;
    clampedToShown.setTempThrottleStart(20); // shows 30, which the box already showed
    QTest::newRow("clamped to the value shown") << false << clampedToShown << clampedToShown;

    // A box that the user checks stores 2, but one that merely shows a 1 as checked must not turn
    // it into 2.
    SettingsRecord wizardFlags = sample;
    wizardFlags.setEnableMixing(1);
    wizardFlags.setmotorAInvert(1);
    wizardFlags.setGyroInvert(1);
    QTest::newRow("flags keep the ESC's 1") << false << wizardFlags << wizardFlags;
}

void tst_Binding::loadThenWriteBack()
{
    QFETCH(bool, formShowedOtherValues);
    QFETCH(SettingsRecord, received);
    QFETCH(SettingsRecord, expected);

    if (formShowedOtherValues) {
        // The earlier record matters just for what the boxes show; its values must not survive the
        // second load.
        SettingsRecord previous = sampleRecord();
        previous.setIMUSampleRate(400); // so that 1000 -> 500 is a change
        probe->receive(previous);
    }
    probe->receive(received);
    QVERIFY(!saveEnabled());

    const SettingsRecord sent = probe->workingSettings();
    QCOMPARE(sent, expected);
    // None of these offsets has a control in controlStoresEncoding_data(). Their bytes pass
    // through the form unseen, so they are compared with the received record directly.
    for (int offset : { 1, 16, 18, 19, 20, 21, 71 })
        QCOMPARE(sent.raw()[offset], received.raw()[offset]);
}

// Switching the receiver mode refills the source lists. Refilling a list changes its current index
// on the way, and the form must not take that for a choice by the user and store it.
void tst_Binding::receiverModeSwitchKeepsSources()
{
    const SettingsRecord received = sampleRecord();
    probe->receive(received);
    auto *mode = widget<QComboBox>("comboBox_ReceiverMode");
    auto *source1 = widget<QComboBox>("comboBox_ControlSource1");
    auto *source2 = widget<QComboBox>("comboBox_ControlSource2");

    // Covers the source fields of both modes, so that the pair not on show is checked along with
    // the one that is.
    const auto sourcesKept = [&received](const SettingsRecord &now) {
        return now.ControlSource1Sbus() == received.ControlSource1Sbus()
                && now.ControlSource2Sbus() == received.ControlSource2Sbus()
                && now.ControlSource1Ppm() == received.ControlSource1Ppm()
                && now.ControlSource2Ppm() == received.ControlSource2Ppm()
                && now.AuxOutControlSource() == received.AuxOutControlSource()
                && now.DisarmControlSource() == received.DisarmControlSource()
                && now.IMUDisableControlSource() == received.IMUDisableControlSource();
    };

    // From SBUS to PPM: the mode is the user's edit and enables saving, while the sources stay as
    // received.
    mode->setCurrentIndex(0);
    QVERIFY(saveEnabled());
    QCOMPARE(probe->workingSettings().ReceiverMode(), std::uint8_t(0));
    QVERIFY(sourcesKept(probe->workingSettings()));
    QCOMPARE(source1->count(), 2);
    QCOMPARE(source1->itemText(0), QStringLiteral("PPM 1 (White)"));
    QCOMPARE(source2->itemText(1), QStringLiteral("PPM 2 (Yellow)"));
    // The selection now comes from the PPM fields, 0 and 1 in the sample, instead of the SBUS
    // fields 2 and 3.
    QCOMPARE(source1->currentIndex(), int(received.ControlSource1Ppm()));
    QCOMPARE(source2->currentIndex(), int(received.ControlSource2Ppm()));
    QVERIFY(source1->isEnabled());
    for (const char *name : { "comboBox_AuxOutControlSource", "comboBox_DisarmControlSource",
                              "comboBox_IMUDisableControlSource" }) {
        auto *list = widget<QComboBox>(name);
        // The list is empty, yet the record still holds the channel: sourcesKept() has just
        // confirmed the sample's 4, 5 and 16.
        QCOMPARE(list->count(), 0);
        QVERIFY(!list->isEnabled());
        QCOMPARE(list->toolTip(), QStringLiteral("Only available in SBUS mode"));
    }

    // Back to SBUS, but with the other polarity. The lists are filled again from the stored
    // fields, so source 1 returns to index 2 although it stood at 0 in PPM mode.
    mode->setCurrentIndex(2);
    QCOMPARE(probe->workingSettings().ReceiverMode(), std::uint8_t(2));
    QVERIFY(sourcesKept(probe->workingSettings()));
    // In the order of SourceLists, which the loop below relies on.
    const int selected[] = { received.ControlSource1Sbus(), received.ControlSource2Sbus(),
                             received.AuxOutControlSource(), received.DisarmControlSource(),
                             received.IMUDisableControlSource() };
    for (int i = 0; i < 5; ++i) {
        auto *list = widget<QComboBox>(SourceLists[i]);
        // Sixteen channels and "Disable". Index n stands for channel n + 1, and 16 for no channel.
        QCOMPARE(list->count(), 17);
        QCOMPARE(list->itemText(0), QStringLiteral("SBUS 1"));
        QCOMPARE(list->itemText(15), QStringLiteral("SBUS 16"));
        QCOMPARE(list->itemText(16), QStringLiteral("Disable"));
        QCOMPARE(list->currentIndex(), selected[i]);
        QVERIFY(list->isEnabled());
    }
    QCOMPARE(widget<QComboBox>("comboBox_DisarmControlSource")->toolTip(),
             QStringLiteral("Use an SBUS channel to arm/disarm the ESC"));
}

// Mixing is the master switch for auto invert and the gyroscope, and the gyro box in turn controls
// the PID fields. Switching mixing off must therefore reach through two levels, and switching it
// on again must not restore what was cleared.
void tst_Binding::mixingControlsDependents()
{
    probe->receive(sampleRecord());
    auto *mixing = widget<QCheckBox>("checkBox_EnableMixing");
    auto *autoInvert = widget<QCheckBox>("checkBox_EnableAutoInvert");
    auto *gyro = widget<QCheckBox>("checkBox_EnableGyro");

    // In the sample the mixing, auto-invert and gyro flags are 2, so the zeros checked below come
    // from this one change.
    mixing->setChecked(false);
    QVERIFY(saveEnabled());
    const SettingsRecord off = probe->workingSettings();
    QCOMPARE(off.EnableMixing(), std::uint8_t(0));
    QCOMPARE(off.EnableAutoInvert(), std::uint8_t(0));
    QCOMPARE(off.EnableGyro(), std::uint8_t(0));
    for (QCheckBox *box : { autoInvert, gyro }) {
        // Unchecked as well as disabled: the box must agree with the flag cleared in the record.
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->toolTip(), NeedsMixingTip);
    }
    QVERIFY(!widget<QCheckBox>("checkBox_swapLR")->isEnabled());
    QVERIFY(!widget<QLabel>("label_swapLR")->isEnabled());
    QVERIFY(!widget<QDoubleSpinBox>("spinBox_PIDD")->isEnabled()); // through the gyro box
    // Without mixing each source drives one motor, and the labels say so. With mixing on, the same
    // two fields hold the forward-backward and left-right channels, as the second half of this
    // test checks.
    const QStringList motorTexts = { widget<QLabel>("label_Control1Source")->text(),
                                     widget<QLabel>("label_Control1Invert")->text(),
                                     widget<QLabel>("label_Control2Source")->text(),
                                     widget<QLabel>("label_Control2Invert")->text() };
    QCOMPARE(motorTexts,
             QStringList({ "Motor A control Source", "Motor A control Source Invert",
                           "Motor B control Source", "Motor B control Source Invert" }));
    QCOMPARE(widget<QLabel>("label_Control1Source")->toolTip(),
             QStringLiteral("Choose the channel used to control MotorA"));
    QCOMPARE(widget<QLabel>("label_Control2Source")->toolTip(),
             QStringLiteral("Choose the channel used to control MotorB"));

    // The flag is stored as 2 again, but the user has to choose auto invert and the gyroscope
    // anew.
    mixing->setChecked(true);
    QCOMPARE(probe->workingSettings().EnableMixing(), std::uint8_t(2));
    for (QCheckBox *box : { autoInvert, gyro }) {
        QVERIFY(box->isEnabled());
        QVERIFY(!box->isChecked()); // enabled again, not re-checked
    }
    QCOMPARE(autoInvert->toolTip(),
             QStringLiteral("Enable / disable the automatic invert feature of the IMU"));
    QCOMPARE(gyro->toolTip(), QStringLiteral("Enable / disable the gyro stabilisation controller"));
    QVERIFY(widget<QCheckBox>("checkBox_swapLR")->isEnabled());
    const QStringList mixedTexts = { widget<QLabel>("label_Control1Source")->text(),
                                     widget<QLabel>("label_Control1Invert")->text(),
                                     widget<QLabel>("label_Control2Source")->text(),
                                     widget<QLabel>("label_Control2Invert")->text() };
    QCOMPARE(mixedTexts,
             QStringList({ "Forward-Backward Control Source", "Forward-Backward Invert",
                           "Left-Right Control Source", "Lef-Right Control Source Invert" }));
    QCOMPARE(widget<QLabel>("label_Control1Source")->toolTip(),
             QStringLiteral("Choose the channel used for Forward-Backward"));
    QCOMPARE(widget<QLabel>("label_Control2Source")->toolTip(),
             QStringLiteral("Choose the channel used for Left-Right"));
}

void tst_Binding::gyroControlsDependents()
{
    SettingsRecord received = sampleRecord();
    // Mixing stays on, so that the gyro box itself can be used; otherwise it would be disabled
    // too.
    received.setEnableGyro(0);
    probe->receive(received);
    auto *gyro = widget<QCheckBox>("checkBox_EnableGyro");
    // Each control with the tip it shows while the gyroscope is on. While it is off, they share
    // OffTip.
    const std::pair<const char *, QString> dependents[] = {
        { "spinBox_GyroSensitivity", "Adjust the sensitivity of the gyro turning" },
        { "spinBox_GyroAxis", "Set the axis of the gyroscope used for stabilisation" },
        { "spinBox_PIDK", "Set the Proportional constant of the PID controller" },
        { "spinBox_PIDI", "Set the Intergral constant of the PID controller" },
        { "spinBox_PIDILim", "Set the Intergral windup limit of the PID controller" },
        { "spinBox_PIDD", "Set the Derivative constant of the PID controller" },
        { "checkBox_GyroInvert",
          "Inverts the gyro reading - swap if your robot spins wildly out of control" },
        { "pushButton_gyroDefaults",
          "Gyro stabilisation controller - set the PID gains to default values" },
    };

    QVERIFY(gyro->isEnabled()); // mixing is on
    QVERIFY(!widget<QLabel>("label_GyroSettings")->isEnabled());
    for (const auto &dependent : dependents) {
        // The widget's name is the failure message, since the line number alone would not tell
        // which entry of the table failed.
        QVERIFY2(!widget<QWidget>(dependent.first)->isEnabled(), dependent.first);
        QCOMPARE(widget<QWidget>(dependent.first)->toolTip(), OffTip);
    }

    // This one change must enable the controls and replace their tips without another load.
    gyro->setChecked(true);
    QVERIFY(saveEnabled());
    QCOMPARE(probe->workingSettings().EnableGyro(), std::uint8_t(2));
    QVERIFY(widget<QLabel>("label_GyroSettings")->isEnabled());
    for (const auto &[name, tip] : dependents) {
        QVERIFY2(widget<QWidget>(name)->isEnabled(), name);
        QCOMPARE(widget<QWidget>(name)->toolTip(), tip);
    }
}

// The picture depends on the mode and the auxiliary source together. PPM has one picture whatever
// the source; in the SBUS modes, sources 0 to 15 show the auxiliary output, and other values do
// not. The rows test both ends of that range.
void tst_Binding::wiringDiagram_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("auxSource");
    QTest::addColumn<QString>("picture");

    const QString ppm = QStringLiteral(":/res/resources/layout_ppmMode.png");
    const QString sbus = QStringLiteral(":/res/resources/layout_SBUSMode.png");
    const QString aux = QStringLiteral(":/res/resources/layout_SBUS_AUX.png");
    QTest::newRow("PPM, aux channel set") << 0 << 3 << ppm;
    QTest::newRow("PPM, aux disabled") << 0 << 16 << ppm;
    QTest::newRow("SBUS inverted, aux disabled") << 1 << 16 << sbus;
    // Source 0 is the channel SBUS 1, so it must not be mistaken for "no output".
    QTest::newRow("SBUS inverted, aux on SBUS 1") << 1 << 0 << aux;
    QTest::newRow("SBUS normal, aux on SBUS 16") << 2 << 15 << aux;
    // 200 names no channel, so the drawing shows no auxiliary output, as with 16.
    QTest::newRow("SBUS normal, aux unknown") << 2 << 200 << sbus;
}

void tst_Binding::wiringDiagram()
{
    QFETCH(int, mode);
    QFETCH(int, auxSource);
    QFETCH(QString, picture);

    SettingsRecord received = sampleRecord();
    received.setReceiverMode(std::uint8_t(mode));
    received.setAuxOutControlSource(std::uint8_t(auxSource));
    probe->receive(received);

    // The comparison is exact, down to the spaces in the rule, so a change to the form's style
    // sheet must be repeated here.
    QCOMPARE(widget<QWidget>("deviceProperties")->styleSheet(),
             QStringLiteral("QWidget #deviceProperties { background-image: url(%1)}").arg(picture));
}

// wiringDiagram() checks the picture after a load; this test checks that it also follows the
// user's choice in the list, in both directions and without a new record.
void tst_Binding::auxOutputRedrawsOnSwitch()
{
    SettingsRecord received = sampleRecord();
    received.setAuxOutControlSource(16);
    probe->receive(received);
    auto *panel = widget<QWidget>("deviceProperties");
    auto *aux = widget<QComboBox>("comboBox_AuxOutControlSource");
    // Neither file name contains the other, so contains() is enough to tell the pictures apart.
    QVERIFY(panel->styleSheet().contains("layout_SBUSMode.png"));

    aux->setCurrentIndex(5);
    QVERIFY(panel->styleSheet().contains("layout_SBUS_AUX.png"));
    QCOMPARE(probe->workingSettings().AuxOutControlSource(), std::uint8_t(5));
    aux->setCurrentIndex(16);
    QVERIFY(panel->styleSheet().contains("layout_SBUSMode.png"));
}

void tst_Binding::unknownSourceIndex_data()
{
    QTest::addColumn<bool>("listHadSelection");
    QTest::addColumn<QList<int>>("stored"); // the five source fields, in list order

    // Whether the lists are rebuilt or had a selection, the value the lists
    // lack is shown as an item of its own and stays in the record.
    QTest::newRow("lists just rebuilt") << false << QList<int>{ 200, 200, 200, 200, 200 };
    QTest::newRow("lists had a selection") << true << QList<int>{ 200, 200, 200, 200, 200 };
}

void tst_Binding::unknownSourceIndex()
{
    QFETCH(bool, listHadSelection);
    QFETCH(QList<int>, stored);

    // With this load the second one finds lists that already hold their SBUS entries and a
    // selection, instead of the two PPM entries of a fresh window.
    if (listHadSelection)
        probe->receive(sampleRecord()); // the form shows SBUS mode 1 with selections
    SettingsRecord received = sampleRecord();
    // The lists know the indexes 0 to 16, so 200 matches none of their entries. The PPM sources
    // keep their valid values and must not be touched.
    received.setControlSource1Sbus(200);
    received.setControlSource2Sbus(200);
    received.setAuxOutControlSource(200);
    received.setDisarmControlSource(200);
    received.setIMUDisableControlSource(200);
    probe->receive(received);

    const SettingsRecord now = probe->workingSettings();
    const QList<int> actual
            = { now.ControlSource1Sbus(), now.ControlSource2Sbus(), now.AuxOutControlSource(),
                now.DisarmControlSource(), now.IMUDisableControlSource() };
    // The record must keep 200. Storing the index of the extra entry, 17, would replace the ESC's
    // value with another.
    QCOMPARE(actual, stored);
    for (const char *name : SourceLists) {
        QCOMPARE(widget<QComboBox>(name)->currentText(), QStringLiteral("Unknown (200)"));
        // The 17 regular entries and the extra one for 200.
        QCOMPARE(widget<QComboBox>(name)->count(), 18);
    }
    QCOMPARE(now.ControlSource1Ppm(), received.ControlSource1Ppm());
    QVERIFY(!saveEnabled());

    // Another record in range: the extra item goes.
    probe->receive(sampleRecord());
    for (const char *name : SourceLists)
        QCOMPARE(widget<QComboBox>(name)->count(), 17);
}

void tst_Binding::disarmLogsChange()
{
    probe->receive(sampleRecord());
    // ignoreMessage() also expects: the test fails if a message with exactly this text is not
    // logged. Both come from the one change below, from 5 to 9.
    QTest::ignoreMessage(QtDebugMsg, "set disarm source9");
    QTest::ignoreMessage(QtDebugMsg, "reset disarm source9");
    widget<QComboBox>("comboBox_DisarmControlSource")->setCurrentIndex(9);
    QCOMPARE(probe->workingSettings().DisarmControlSource(), std::uint8_t(9));
    QVERIFY(saveEnabled());
}

// The version text comes from the device, so the label must show it character for character,
// whatever it looks like.
void tst_Binding::deviceTextShownLiterally_data()
{
    QTest::addColumn<QString>("version");
    // A label that detects the format by itself would take this for rich text: the tags would
    // vanish and 2.4 would be bold.
    QTest::newRow("markup") << QStringLiteral("<b>2.4</b><i>x");
    // The escapes must stay as they are and not turn into angle brackets.
    QTest::newRow("entity") << QStringLiteral("1.0&lt;beta&gt;");
    // An empty version has to clear the "2.4.1" of the record shown before it.
    QTest::newRow("empty") << QString();
}

void tst_Binding::deviceTextShownLiterally()
{
    QFETCH(QString, version);

    probe->receive(sampleRecord()); // the label shows "2.4.1" first
    SettingsRecord received = sampleRecord();
    received.setFirmwareVersion(version);
    probe->receive(received);

    auto *label = widget<QLabel>("label_FirmwareVersion");
    // The format is checked along with the text, because text() returns the string that was set
    // even when the label would draw it as rich text.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(widget<QLabel>("label_ESCType")->textFormat(), Qt::PlainText);
    QCOMPARE(widget<QLabel>("label_serialPortStatus")->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), version);
}

// The connection worker may start a load from its own thread, while widgets belong to the main
// thread. The outcome must match a load made directly on the main thread, whose form serves as the
// reference.
void tst_Binding::loadFromWorkerThread()
{
    SettingsRecord received = sampleRecord();
    received.setEnableGyro(0); // a dependent box left off, after others switched on
    // An unknown source makes the lists take an extra entry, so that this step is covered across
    // threads too.
    received.setIMUDisableControlSource(200);

    MainWindow reference;
    MainWindowProbe(reference).receive(received);

    probe->setEscRecord(received);
    std::unique_ptr<QThread> worker(QThread::create([this] { probe->loadSettingsFields(); }));
    worker->start();
    // wait() blocks the main thread without running its event loop, so calls posted by the worker
    // stay queued until the checks below. A worker that waited for the main thread would run into
    // the limit of ten seconds and fail here.
    QVERIFY(worker->wait(10000));
    // The worker only posted its calls: nothing has reached the form yet.
    QVERIFY(widget<QWidget>("deviceProperties")->isHidden());

    // QTRY_COMPARE runs the event loop while it retries, and that is what delivers the posted
    // calls. It compares the state of the whole form with the reference, not just single widgets.
    QTRY_COMPARE(FormState::of(window.get()), FormState::of(&reference));
    // Tried again as well, since a call that is still queued may be the one that settles the
    // button.
    QTRY_VERIFY(!saveEnabled());
    QCOMPARE(probe->workingSettings(), MainWindowProbe(reference).workingSettings());
}

// Creates the QApplication that the windows need, then runs the tests.
QTEST_MAIN(tst_Binding)
#include "tst_binding.moc"
