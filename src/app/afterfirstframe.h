#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs one step of building a window once the window's first frame is out,
// so that the window is on the screen sooner. Anything that could need the
// step gets it first: user input anywhere in the program, a close, or a call
// queued to the window or to an object under it runs the step at once, before
// that event is delivered. Until then only the window's own showing, layout
// and painting go ahead.
//
// Lives in the GUI thread. The window owns it and destroys it first when it
// goes: a step that has not run by then never runs.
class AfterFirstFrame : public QObject
{
public:
    AfterFirstFrame(QWidget *window, std::function<void()> step);
    ~AfterFirstFrame() override;
    Q_DISABLE_COPY_MOVE(AfterFirstFrame)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void customEvent(QEvent *event) override;

private:
    bool needsStepFirst(const QObject *receiver, const QEvent *event) const;
    // Runs the step now unless it has run already.
    void runNow();

    QWidget *window;
    std::function<void()> step;
    bool posted = false;
};
