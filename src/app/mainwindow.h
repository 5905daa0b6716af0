#pragma once

#include "devicemanager.h"
#include "settingsrecord.h"

#include <QMainWindow>

#include <atomic>

// The tool's one window. It owns every other part of the running program:
// the device manager with the serial port and link, and the working copy of
// the ESC's settings record.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow();
    ~MainWindow() override;

    DeviceManager &device() { return deviceManager; }

private:
    std::atomic<int> workerState { 0 }; // 0 running, 1 stop requested, 2 stopped
    DeviceManager deviceManager;
    SettingsRecord workingSettings;
};
