/*
 * Draws one line of text, cut with an ellipsis where it does not fit. The widths it asks for come
 * from sample texts, so a new text changes what paintEvent draws but not the layout. isElided and
 * paintEvent measure against the same contentsRect, so the tooltip appears when the drawn text is
 * cut.
 */
#include "elidinglabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

ElidingLabel::ElidingLabel(const QString &typicalText, QWidget *parent)
    : QLabel(parent), typical(typicalText)
{
    // Test helpers and styles can tell it apart without knowing the class.
    setProperty("elidesText", true);
}

QSize ElidingLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return { fontMetrics().horizontalAdvance(typical) + margins.left() + margins.right(),
             QLabel::minimumSizeHint().height() };
}

QSize ElidingLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return { fontMetrics().horizontalAdvance(QStringLiteral("Status…")) + margins.left()
                     + margins.right(),
             QLabel::minimumSizeHint().height() };
}

bool ElidingLabel::isElided() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

bool ElidingLabel::event(QEvent *event)
{
    // A tooltip set by the caller takes precedence and goes the usual QLabel way.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (isElided())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        // Reported as handled even when nothing is shown, so QLabel does not process the event as
        // well.
        return true;
    }
    return QLabel::event(event);
}

void ElidingLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
