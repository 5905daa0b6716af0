#include "backdrop.h"

#include "palette.h"

#include <QPainter>

// The drawing over its backdrop: the drawing's shape, grown by the rim, in
// the backdrop colour.
QImage withBackdrop(const QImage &drawing)
{
    const qreal scale = drawing.devicePixelRatio();
    QImage parts = drawing;
    parts.setDevicePixelRatio(1.0); // pixel work from here on
    QImage rim = parts;
    QPainter tint(&rim);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(rim.rect(), Palette::backdrop);
    tint.end();

    QImage out(parts.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    const int radius = qRound(Palette::backdropRim * scale);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy <= radius * radius)
                p.drawImage(dx, dy, rim);
        }
    }
    p.drawImage(0, 0, parts);
    p.end();
    out.setDevicePixelRatio(scale);
    return out;
}
