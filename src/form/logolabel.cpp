#include "logolabel.h"

#include <QPainter>
#include <QPixmap>

LogoLabel::LogoLabel(const QString &picture, QWidget *parent) : QLabel(parent), picture(picture) { }

void LogoLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (icon.isNull())
        icon.addPixmap(QPixmap(picture + QStringLiteral(".png"), "PNG"));
    if (!hasTwin && painter.device()->devicePixelRatio() > 1.0) {
        // Named @2x, the twin reads its pixel ratio of 2 from its name.
        icon.addPixmap(QPixmap(picture + QStringLiteral("@2x.png"), "PNG"));
        hasTwin = true;
    }
    // As a style sheet draws it: smooth where a ratio between 1 and 2 scales it.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    icon.paint(&painter, contentsRect(), Qt::AlignCenter);
}
