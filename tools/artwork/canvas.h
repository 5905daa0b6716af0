// A transparent picture of a logical size, drawn at `scale` device pixels per
// logical pixel: a painter on it works in logical coordinates, so one drawing
// gives both the normal and the double-resolution file.
#pragma once

#include <QImage>
#include <QSize>

inline QImage transparentCanvas(const QSize &logicalSize, qreal scale)
{
    QImage image(logicalSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}
