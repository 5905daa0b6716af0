/*
 * An application-wide event filter, installed only while active, turns arrow, Space and Escape
 * events bound for the window's widgets into handler calls. A press passes through twice: first as
 * a ShortcutOverride that claims the key, then as the KeyPress that acts.
 */
#include "keyboarddrivekeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool isArrow(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

bool isStop(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Escape;
}

} // namespace

KeyboardDriveKeys::KeyboardDriveKeys(QWidget *window, Handlers handlers)
    : QObject(window), window(window), handlers(std::move(handlers))
{ }

void KeyboardDriveKeys::setActive(bool on)
{
    if (on == active)
        return;
    active = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool KeyboardDriveKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // Qt delivers a key to the native window object first, which is no QWidget; letting that pass
    // means one press reaches the handlers once, at the widget.
    if (!widget || widget->window() != window || QApplication::activeModalWidget())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (!isArrow(key->key()) && !isStop(key->key()))
        return false;
    if (type == QEvent::ShortcutOverride) {
        // Ours, before any shortcut or control sees it.
        event->accept();
        return true;
    }
    if (isStop(key->key())) {
        if (type == QEvent::KeyPress)
            handlers.stop();
        // The release is swallowed too, so a focused button gets no Space release without its
        // press.
        return true;
    }
    if (type == QEvent::KeyPress)
        handlers.press(key);
    else
        handlers.release(key);
    return true;
}
