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

    QImage logo() const;
    QImage appIcon(int size) const;

private:
    static void drawEmblem(QPainter &p, const QRectF &box, const QColor &tyre, bool treads);
    static void drawWordMark(QPainter &p, const QRectF &box);
};
