// The comparison of two settings records in the form's labels and texts.
#include "settingscomparison.h"

#include <QTest>

Q_DECLARE_METATYPE(SettingsRecord)

namespace {

// A record as an ESC in SBUS mode might send it: flags written by the form
// (2) and by the wizard (1), and the bytes without meaning set.
SettingsRecord escRecord()
{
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

} // namespace

class tst_SettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void differences_data();
    void differences();
};

void tst_SettingsFile::differences_data()
{
    QTest::addColumn<SettingsRecord>("after");
    QTest::addColumn<QStringList>("expected"); // field | label | before | after

    const SettingsRecord before = escRecord();
    QTest::newRow("same record") << before << QStringList();

    SettingsRecord r = before;
    r.setEnableGyro(2); // was 1: on either way
    r.setOpaque71(0x34);
    QTest::newRow("flag on as 2, a byte without meaning")
            << r << QStringList({ "Opaque71 | Opaque71 | 0x33 | 0x34" });

    r = before;
    r.setReceiverMode(2);
    r.setAuxOutControlSource(0);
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
    for (const SettingsDifference &d : SettingsComparison::differences(escRecord(), after))
        found << QStringList({ d.field, d.label, d.before, d.after }).join(QStringLiteral(" | "));
    QCOMPARE(found, expected);
}

QTEST_APPLESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
