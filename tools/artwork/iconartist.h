// 32 x 32 fallback icons for buttons whose theme icon the desktop may lack.
#pragma once

#include <QImage>

class QPainter;

class IconArtist
{
public:
    IconArtist() = default;

    QImage documentSend() const;
    QImage systemReboot() const;
    QImage documentProperties() const;

private:
    static QImage canvas();
    static void drawSheet(QPainter &p);
    static void drawGear(QPainter &p, const QPointF &centre, qreal radius);
};
