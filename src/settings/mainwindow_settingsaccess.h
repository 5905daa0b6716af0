#pragma once

// Locked access to the main window's working copy of the settings record.
// The connection worker replaces the record from its own thread while the
// GUI thread's handlers edit single fields, so every access goes through
// settingsMutex. Never call a widget while holding it: a widget call can fire
// a handler that takes the lock again.

#include "mainwindow.h"

#include <QMutexLocker>

template<typename Edit>
void MainWindow::editSettings(Edit edit)
{
    const QMutexLocker locker(&settingsMutex);
    edit(workingSettings);
}
