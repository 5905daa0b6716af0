// A Windows icon file (.ico) of several images, each stored as PNG data,
// which Windows reads since Vista. Written here, not through Qt's image
// plugins, which a Qt build may leave out.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

class IcoWriter
{
public:
    // The whole file: the header, one directory entry per image, then the
    // images' PNG data in the same order. Empty when an image is null or
    // wider or taller than 256 pixels, which the directory cannot state.
    static QByteArray encode(const QList<QImage> &images);
};
