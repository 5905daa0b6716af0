#pragma once

// Test access to MainWindow's private state, for the tests, the benchmarks
// and the screenshot tool. Header-only on purpose: each program that includes
// it gets this one definition.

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
    // What the connection worker does with a record from the ESC: replaces
    // the working copy, then loads the form from it.
    void receive(const SettingsRecord &record)
    {
        setWorkingSettings(record);
        loadSettingsFields();
    }
    int writeSettings() { return w.writeSettings(); }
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
