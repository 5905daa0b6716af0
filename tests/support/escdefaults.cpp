/*
 * Builds one fixed settings record field by field and returns it by value, so each call starts
 * afresh and a caller can change its copy freely.
 */
#include "escdefaults.h"

namespace EscDefaults {

SettingsRecord record()
{
    SettingsRecord record;
    record.setEnableMixing(1);
    record.setEnableButton(1);
    record.setEnableGyro(1);
    record.setEnableAutoInvert(0);
    record.setReceiverMode(1); // SBUS (Inverted - FRSKY)
    // The five sources set from here on are 1, 2, 5, 6 and 7, all different, so two swapped fields
    // show up.
    record.setControlSource2Ppm(1);
    record.setControlSource1Ppm(2);
    record.setAuxOutControlSource(5);
    record.setDisarmControlSource(6);
    record.setIMUDisableControlSource(7);
    record.setAccelAxis(1);
    record.setGyroAxis(2);
    record.setOpaque16(0x5A);
    // Four different bytes, so a wrong byte order changes the value.
    record.setOpaque18(0x01020304);
    record.setautoInvertDelay(0.5f);
    record.setPIDK(0.02f);
    record.setPIDI(0.001f);
    record.setPIDD(0.004f);
    record.setPIDILim(200.0f);
    record.setmotorACurrent(5.0f);
    record.setmotorBCurrent(5.0f);
    record.setTempThrottleStart(80);
    record.setTempThrottleRate(1.0f);
    record.setTempEstGain(150);
    record.setBeepVolume(50);
    record.setDeadzone(10);
    record.setGyroSensitivity(10.0f);
    record.setIMUSampleRate(200);
    record.setOpaque71(0x33);
    record.setEscType(2);
    record.setFirmwareVersion(QStringLiteral("2.4.1"));
    return record;
}

} // namespace EscDefaults
