/*
 * Keeps the control rectangles of the settings panel in one list, used both to check a diagram for
 * overlap and to draw the preview. The rectangles are in logical pixels; the check scales them to
 * the image, while the preview draws them as they are.
 */
#include "panellayout.h"

#include <QPainter>

QList<PanelLayout::Area> PanelLayout::controls()
{
    return {
        {QStringLiteral("motor A settings"), QRect(260, 30, 168, 67)},
        {QStringLiteral("motor B settings"), QRect(260, 190, 168, 56)},
        {QStringLiteral("swap left/right"), QRect(200, 130, 141, 22)},
        {QStringLiteral("ESC info"), QRect(450, 30, 276, 72)},
        {QStringLiteral("receiver settings"), QRect(90, 290, 372, 300)},
        {QStringLiteral("ESC and gyroscope settings"), QRect(730, 0, 245, 523)},
    };
}

QString PanelLayout::firstIntrusion(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const qreal scale = image.devicePixelRatio();
    // The list's order decides which name is reported when several areas are touched.
    for (const Area &area : controls()) {
        const QRectF logical = area.rect.adjusted(-margin, -margin, margin, margin);
        // Motor A's area grows to (254, 24) 180 x 79, and at scale 2 becomes (508, 48) 360 x 158.
        // Clipping keeps the scan inside the image where the margin reaches past an edge, as at y
        // = -6.
        const QRect guarded =
            QRectF(logical.topLeft() * scale, logical.size() * scale).toRect().intersected(
                argb.rect());
        for (int y = guarded.top(); y <= guarded.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
            for (int x = guarded.left(); x <= guarded.right(); ++x) {
                // Even a faint antialiased edge counts as an intrusion.
                if (qAlpha(line[x]) != 0)
                    return area.name;
            }
        }
    }
    return {};
}

QImage PanelLayout::preview(const QImage &diagram)
{
    QImage out(panelSize(), QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor(0xef, 0xef, 0xef));
    QPainter p(&out);
    p.drawImage(0, 0, diagram);
    for (const Area &area : controls()) {
        p.setPen(QPen(QColor(0xd0, 0x30, 0x30), 1, Qt::DashLine));
        p.setBrush(QColor(0xd0, 0x30, 0x30, 18));
        // A one-pixel pen draws one pixel beyond the width and height, so the rectangle is shrunk
        // to keep the outline within the area.
        p.drawRect(area.rect.adjusted(0, 0, -1, -1));
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(area.rect.adjusted(4, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop, area.name);
    }
    return out;
}
