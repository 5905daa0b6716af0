#pragma once

// Test access to MainWindow's private state, for the tests, the benchmarks
// and the screenshot tool. Header-only on purpose: each program that includes
// it gets this one definition.

#include "changemarks.h"
#include "formfieldwidgets.h"
#include "mainwindow.h"
#include "mainwindow_settingsaccess.h"
#include "ui_mainwindow.h"

#include <QSerialPortInfo>

class MainWindowProbe
{
public:
    explicit MainWindowProbe(MainWindow &window) : w(window) { }

    Ui::MainWindow &ui() { return *w.ui; }
    SettingsRecord workingSettings() { return w.settingsSnapshot(); }
    void setWorkingSettings(const SettingsRecord &record)
    {
        w.editSettings([&record](SettingsRecord &s) { s = record; });
    }
    void loadSettingsFields() { w.loadSettingsFields(); }
    // What the window does with the record of a new connection: it becomes
    // both what the ESC holds and the working copy, and the form shows it.
    void receive(const SettingsRecord &record)
    {
        setEscRecord(record);
        w.loadSettingsFields();
    }
    // The same, without showing it.
    void setEscRecord(const SettingsRecord &record)
    {
        const QMutexLocker locker(&w.settingsMutex);
        w.settingsState.connected(record);
    }
    SettingsRecord escRecord() { return w.knownEscRecord(); }
    bool unsaved() { return w.hasUnsavedSettings(); }
    // Reverts the fields of the control with that object name.
    void revert(const QString &control)
    {
        QStringList fields;
        for (const FormFieldWidgets::Entry *entry : FormFieldWidgets::forControl(control))
            fields.append(QLatin1String(entry->field));
        w.revertFields(fields);
    }
    QStringList markedControls() const
    {
        return w.changeMarks ? w.changeMarks->markedControls() : QStringList();
    }
    QString markText(const QString &control) const
    {
        return w.changeMarks ? w.changeMarks->markText(control) : QString();
    }
    int writeSettings() { return w.writeSettings(); }
    // The wizard's pause before the wheels spin.
    void setMotorTestPause(int milliseconds) { w.motorTestPauseMs = milliseconds; }
    int connectTicks() const { return w.connectTicks.load(); }
    float driveValue(int index) const { return w.driveValues[index].load(); }
    const QList<QSerialPortInfo> &portList() const { return w.portList; }
    int reconnectListings() const { return w.reconnectWatch.listings(); }
    void refreshPortList() { w.refreshPortList(); }

    // Shows these ports in the list as a refresh would (pseudo-terminals are
    // never enumerated by the system).
    void showPorts(const QList<QSerialPortInfo> &ports)
    {
        w.portList = ports;
        w.ui->comboBox_serialPorts->clear();
        for (const QSerialPortInfo &info : ports)
            w.ui->comboBox_serialPorts->addItem(info.portName());
    }

private:
    MainWindow &w;
};
