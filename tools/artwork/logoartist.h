// The brand: a wheel emblem beside the stylised word mark, and the square
// application icon cut from the emblem.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

class LogoArtist
{
public:
    LogoArtist() = default;

    // The 220 x 80 logo, at `scale` device pixels per logical pixel.
    QImage logo(qreal scale) const;
    QImage appIcon(int size) const;

private:
    static void drawEmblem(QPainter &p, const QRectF &box, const QColor &tyre, bool treads);
    static void drawWordMark(QPainter &p, const QRectF &box);
};
