#pragma once

// Locked access to the main window's settings: what the ESC holds and the
// working copy. The GUI thread owns them; the lock keeps a reader on another
// thread (a test, the soak) from seeing half an edit. Never call a widget
// while holding it: a widget call can fire a handler that takes the lock
// again.

#include "mainwindow.h"

#include <QMutexLocker>

template<typename Edit>
void MainWindow::editSettings(Edit edit)
{
    if (formLoading)
        return; // showing a value never changes it
    {
        const QMutexLocker locker(&settingsMutex);
        edit(settingsState.edit());
    }
    settingsChanged();
}
