/*
 * Ties the record's field names to the object names of the widgets that edit and label them. One
 * constant table holds the pairs; forField and forControl search it by name, and control and label
 * turn an entry into a live widget under a given window. The table itself holds no widget
 * pointers, so it can be read before the panel exists.
 */
#include "formfieldwidgets.h"

#include <QLabel>
#include <QWidget>

namespace FormFieldWidgets {

const QList<Entry> &all()
{
    // Built on the first call and kept until the program ends, so the entry pointers that forField
    // and forControl hand out stay valid. The names must match the panel's object names exactly: a
    // misspelt one compiles, and the lookup then gives nullptr.
    static const QList<Entry> entries = {
        { "EnableMixing", "checkBox_EnableMixing", "label_21" },
        { "EnableGyro", "checkBox_EnableGyro", "label_10" },
        { "EnableAutoInvert", "checkBox_EnableAutoInvert", "label_8" },
        { "ReceiverMode", "comboBox_ReceiverMode", "label_14" },
        { "ControlSource2Sbus", "comboBox_ControlSource2", "label_Control2Source" },
        { "ControlSource1Sbus", "comboBox_ControlSource1", "label_Control1Source" },
        { "ControlSource2Ppm", "comboBox_ControlSource2", "label_Control2Source" },
        { "ControlSource1Ppm", "comboBox_ControlSource1", "label_Control1Source" },
        { "Control2Invert", "checkBox_Control2Invert", "label_Control2Invert" },
        { "Control1Invert", "checkBox_Control1Invert", "label_Control1Invert" },
        { "AuxOutControlSource", "comboBox_AuxOutControlSource", "label_22" },
        { "DisarmControlSource", "comboBox_DisarmControlSource", "label_23" },
        { "IMUDisableControlSource", "comboBox_IMUDisableControlSource", "label_35" },
        { "AccelAxis", "spinBox_AccelAxis", "label_31" },
        { "GyroAxis", "spinBox_GyroAxis", "label_33" },
        { "GyroInvert", "checkBox_GyroInvert", "label_34" },
        { "autoInvertDelay", "spinBox_autoInvertDelay", "label_11" },
        { "PIDK", "spinBox_PIDK", "label_13" },
        { "PIDI", "spinBox_PIDI", "label_26" },
        { "PIDD", "spinBox_PIDD", "label_28" },
        { "PIDILim", "spinBox_PIDILim", "label_27" },
        { "motorACurrent", "doubleSpinBox_motorACurrent", "label" },
        { "motorBCurrent", "doubleSpinBox_motorBCurrent", "label_3" },
        { "TempThrottleStart", "spinBox_TempThrottleStart", "label_17" },
        { "TempThrottleRate", "spinBox_TempThrottleRate", "label_24" },
        { "TempEstGain", "spinBox_TempEstGain", "label_18" },
        { "BeepVolume", "spinBox_BeepVolume", "label_7" },
        { "Deadzone", "spinBox_Deadzone", "label_25" },
        { "GyroSensitivity", "spinBox_GyroSensitivity", "label_32" },
        { "motorAInvert", "checkBox_motorAInvert", "label_2" },
        { "motorBInvert", "checkBox_motorBInvert", "label_4" },
        { "swapLR", "checkBox_swapLR", "label_swapLR" },
        { "IMUSampleRate", "spinBox_IMUSampleRate", "label_9" },
    };
    return entries;
}

const Entry *forField(QStringView field)
{
    for (const Entry &entry : all()) {
        if (field == QLatin1String(entry.field))
            return &entry;
    }
    return nullptr;
}

QList<const Entry *> forControl(QStringView control)
{
    // A shared control gives its entries in table order: comboBox_ControlSource2 yields
    // ControlSource2Sbus, then ControlSource2Ppm. An unknown name yields an empty list.
    QList<const Entry *> found;
    for (const Entry &entry : all()) {
        if (control == QLatin1String(entry.control))
            found.append(&entry);
    }
    return found;
}

QWidget *control(const QWidget *window, const Entry &entry)
{
    // The search goes through children at any depth and compares the whole name, so "label" does
    // not match "label_3". The window itself must not be null.
    return window->findChild<QWidget *>(QLatin1String(entry.control));
}

QLabel *label(const QWidget *window, const Entry &entry)
{
    return window->findChild<QLabel *>(QLatin1String(entry.label));
}

} // namespace FormFieldWidgets
