/*
 * Nests by counting: the first lock() saves each control's state in restoreTo, later setEnabled()
 * calls alter that copy, and the unlock() that brings depth to 0 applies it.
 */
#include "controllock.h"

#include <QWidget>

void ControlLock::setControls(const QList<QWidget *> &controls)
{
    // Swapping the set while locked would leave the old controls disabled, since unlock() walks
    // only the current list.
    Q_ASSERT(depth == 0);
    locked = controls;
}

void ControlLock::lock()
{
    if (depth++ > 0)
        return;
    for (QWidget *control : std::as_const(locked)) {
        restoreTo.insert(control, control->isEnabled());
        control->setEnabled(false);
    }
}

void ControlLock::unlock()
{
    Q_ASSERT(depth > 0);
    if (--depth > 0)
        return;
    for (QWidget *control : std::as_const(locked))
        control->setEnabled(restoreTo.value(control, true));
    restoreTo.clear();
}

void ControlLock::setEnabled(QWidget *control, bool enabled)
{
    if (depth > 0 && restoreTo.contains(control))
        restoreTo[control] = enabled;
    else
        control->setEnabled(enabled);
}

bool ControlLock::isEnabled(const QWidget *control) const
{
    if (depth > 0 && restoreTo.contains(control))
        return restoreTo.value(control);
    return control->isEnabled();
}
