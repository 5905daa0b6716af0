#pragma once

// While keyboard control is on, the arrow keys drive whatever has focus in
// the window: they are taken at the application, before a spin box, a list
// or a button sees them. Space and Escape stop. Other keys (digits typed
// into a field, Tab) go where they always went, and a modal box keeps its
// keys.

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

class KeyboardDriveKeys : public QObject
{
    Q_OBJECT

public:
    struct Handlers
    {
        std::function<void(QKeyEvent *)> press;   // an arrow pressed
        std::function<void(QKeyEvent *)> release; // an arrow released
        std::function<void()> stop;               // Space or Escape
    };

    KeyboardDriveKeys(QWidget *window, Handlers handlers);

    // Taking the keys starts and ends with keyboard control.
    void setActive(bool active);
    bool isActive() const { return active; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
    Handlers handlers;
    bool active = false;
};
