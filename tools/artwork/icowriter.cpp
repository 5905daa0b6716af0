#include "icowriter.h"

#include <QBuffer>

namespace {

// Every field of the file is little-endian.
void put16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, quint16(value & 0xffff));
    put16(out, quint16(value >> 16));
}

// Width and height take one byte each, where 0 stands for 256.
char sideByte(int side)
{
    return char(side == 256 ? 0 : side);
}

QByteArray pngData(const QImage &image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // 8-bit RGBA, as the 32 bits per pixel in the directory say.
    if (!image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
        return {};
    return data;
}

} // namespace

QByteArray IcoWriter::encode(const QList<QImage> &images)
{
    constexpr int headerSize = 6;
    constexpr int entrySize = 16;

    QList<QByteArray> pngs;
    for (const QImage &image : images) {
        if (image.isNull() || image.width() > 256 || image.height() > 256)
            return {};
        QByteArray png = pngData(image);
        if (png.isEmpty())
            return {};
        pngs.append(png);
    }

    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // type: icon (2 is a cursor)
    put16(out, quint16(images.size()));

    quint32 offset = headerSize + entrySize * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        out.append(sideByte(images[i].width()));
        out.append(sideByte(images[i].height()));
        out.append(char(0)); // colours in the palette: none
        out.append(char(0)); // reserved
        put16(out, 1);       // colour planes
        put16(out, 32);      // bits per pixel
        put32(out, quint32(pngs[i].size()));
        put32(out, offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        out.append(png);
    return out;
}
