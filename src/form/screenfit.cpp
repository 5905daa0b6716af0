#include "screenfit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

ScreenFit::ScreenFit(QWidget *window) : QObject(window), window(window)
{
    window->installEventFilter(this);
}

QRect ScreenFit::fitted(const QRect &wanted, const QMargins &frame, const QRect &available,
                        const QSize &minimum)
{
    const QRect room = available.marginsRemoved(frame);
    const QSize size = wanted.size().boundedTo(room.size()).expandedTo(minimum);
    QPoint corner = wanted.topLeft();
    corner.setX(qMax(room.left(), qMin(corner.x(), room.right() + 1 - size.width())));
    corner.setY(qMax(room.top(), qMin(corner.y(), room.bottom() + 1 - size.height())));
    return { corner, size };
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    // Sent before the window is mapped, so the first frame has the fitted size.
    if (watched != window || event->type() != QEvent::Show)
        return QObject::eventFilter(watched, event);
    window->removeEventFilter(this);
    const QScreen *screen = window->screen();
    if (!screen)
        return false;
    QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                   window->geometry().top() - window->frameGeometry().top(),
                   window->frameGeometry().right() - window->geometry().right(),
                   window->frameGeometry().bottom() - window->geometry().bottom());
    // Before its first showing a window knows no frame: allow for a title bar.
    if (frame.isNull())
        frame.setTop(
                QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    // As large as its layout asks for where the screen has room.
    const QRect wanted(window->pos(), window->size().expandedTo(window->sizeHint()));
    const QRect fit = fitted(wanted, frame, screen->availableGeometry(), window->minimumSizeHint());
    if (fit.size() != window->size())
        window->resize(fit.size());
    // A window the system has not placed yet keeps its place to the system.
    if (window->testAttribute(Qt::WA_Moved) && fit.topLeft() != window->pos())
        window->move(fit.topLeft());
    return false;
}
