// 32 x 32 fallback icons for buttons whose theme icon the desktop may lack.
#pragma once

#include <QImage>

class QPainter;

class IconArtist
{
public:
    IconArtist() = default;

    // At `scale` device pixels per logical pixel.
    QImage documentSend(qreal scale) const;
    QImage systemReboot(qreal scale) const;
    QImage documentProperties(qreal scale) const;

private:
    static void drawSheet(QPainter &p);
    static void drawGear(QPainter &p, const QPointF &centre, qreal radius);
};
