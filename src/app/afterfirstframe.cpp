#include "afterfirstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <utility>

namespace {

const QEvent::Type RunStep = QEvent::User;

// The events through which a user, or code acting for one, asks something of
// the program.
bool isUserAction(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

AfterFirstFrame::AfterFirstFrame(QWidget *window, std::function<void()> step)
    : window(window), step(std::move(step))
{
    QCoreApplication::instance()->installEventFilter(this);
}

AfterFirstFrame::~AfterFirstFrame()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void AfterFirstFrame::runNow()
{
    if (!step)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    // Taken out first, so that events the step sends itself do not run it again.
    const std::function<void()> run = std::exchange(step, nullptr);
    run();
}

bool AfterFirstFrame::needsStepFirst(const QObject *receiver, const QEvent *event) const
{
    if (isUserAction(event->type()))
        return true;
    if (event->type() != QEvent::MetaCall)
        return false;
    for (const QObject *object = receiver; object; object = object->parent()) {
        if (object == window)
            return true;
    }
    return false;
}

bool AfterFirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (needsStepFirst(watched, event)) {
        runNow();
    } else if (event->type() == QEvent::Paint && watched == window && !posted) {
        // The window paints itself first and then its children, and the frame
        // goes out within this same delivery. Low priority: whatever else is
        // already waiting goes first.
        posted = true;
        QCoreApplication::postEvent(this, new QEvent(RunStep), Qt::LowEventPriority);
    }
    return false;
}

void AfterFirstFrame::customEvent(QEvent *event)
{
    if (event->type() == RunStep)
        runNow();
}
