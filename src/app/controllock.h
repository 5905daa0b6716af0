#pragma once

#include <QHash>
#include <QList>

class QWidget;

// Keeps a set of controls disabled while one operation of the window waits
// (a write, a search for the ESC, the setup wizard), so that no second one
// can start inside it. Locks nest. A control's state set through the lock
// while it is held is remembered and applied when the last lock goes, so a
// form handler can still say "unsaved" or "not available" meanwhile.
class ControlLock
{
public:
    void setControls(const QList<QWidget *> &controls);

    void lock();
    void unlock();
    bool isLocked() const { return depth > 0; }

    // Sets a control's enabled state, or, while locked, the state it gets back
    // afterwards. Controls outside the set are changed at once.
    void setEnabled(QWidget *control, bool enabled);
    // The state the control has, or will have once the lock is gone.
    bool isEnabled(const QWidget *control) const;

private:
    QList<QWidget *> locked;
    QHash<const QWidget *, bool> restoreTo; // held controls' states, while locked
    int depth = 0;
};
