/*
 * Draws toolbar-sized icons on transparent canvases of 32 by 32 logical pixels, at the scale the
 * caller asks for. The two document icons first paint a shared sheet and then lay an arrow or a
 * gear over its lower right part, separated by a white halo. The reboot icon has no sheet beneath
 * it and so is built as a single outlined shape without a halo.
 */
#include "iconartist.h"

#include "canvas.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

namespace {

constexpr int iconSize = 32;

// A light halo separates an overlay from the sheet beneath it.
void drawWithHalo(QPainter &p, const QPainterPath &shape, const QColor &fill)
{
    // The white pen reaches 1.5 units beyond the shape and the coloured one 0.5, so a ring 1 unit
    // wide stays visible. The order matters, as the white pass also fills the shape.
    p.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(shape);
    p.setPen(QPen(fill.darker(135), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(shape);
}

} // namespace

void IconArtist::drawSheet(QPainter &p)
{
    // Half-pixel coordinates keep the 1 px outline crisp.
    QPainterPath sheet;
    sheet.moveTo(5.5, 2.5);
    sheet.lineTo(19.5, 2.5);
    sheet.lineTo(25.5, 8.5);
    sheet.lineTo(25.5, 28.5);
    sheet.lineTo(5.5, 28.5);
    sheet.closeSubpath();
    p.setPen(QPen(Palette::ink, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Palette::paper);
    p.drawPath(sheet);

    QPainterPath fold;
    // The fold is left open: the fill closes it to a triangle, while its diagonal side keeps the
    // line already drawn by the sheet's cut corner.
    fold.moveTo(19.5, 2.5);
    fold.lineTo(19.5, 8.5);
    fold.lineTo(25.5, 8.5);
    p.setBrush(Palette::metalLight);
    p.drawPath(fold);

    p.setPen(QPen(Palette::metal, 2.0, Qt::SolidLine, Qt::FlatCap));
    // The first text line stops at 16 to stay clear of the fold, which begins at 19.5.
    for (const auto &[y, right] : {std::pair{8.0, 16.0}, std::pair{13.0, 22.0},
                                   std::pair{18.0, 22.0}, std::pair{23.0, 18.0}})
        p.drawLine(QPointF(9, y), QPointF(right, y));
}

void IconArtist::drawGear(QPainter &p, const QPointF &centre, qreal radius)
{
    QPainterPath gear;
    gear.addEllipse(centre, radius * 0.78, radius * 0.78);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        // A tooth reaches from the full radius down to half of it, well inside the body at 0.78,
        // so the union leaves no gap. For a radius of 8 the body ends at 6.24 and the teeth at 8.
        tooth.addRect(QRectF(-radius * 0.2, -radius, radius * 0.4, radius * 0.5));
        gear = gear.united(
            QTransform().translate(centre.x(), centre.y()).rotate(i * 45.0).map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(centre, radius * 0.32, radius * 0.32);
    drawWithHalo(p, gear.subtracted(hole), Palette::caption);
}

QImage IconArtist::documentSend(qreal scale) const
{
    QImage image = transparentCanvas(QSize(iconSize, iconSize), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSheet(p);

    QPainterPath arrow;
    arrow.moveTo(12.5, 17.5);
    arrow.lineTo(20.5, 17.5);
    arrow.lineTo(20.5, 13);
    arrow.lineTo(29.5, 21);
    arrow.lineTo(20.5, 29);
    arrow.lineTo(20.5, 24.5);
    arrow.lineTo(12.5, 24.5);
    arrow.closeSubpath();
    drawWithHalo(p, arrow, Palette::action);
    return image;
}

QImage IconArtist::systemReboot(qreal scale) const
{
    QImage image = transparentCanvas(QSize(iconSize, iconSize), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Most of a circle, clockwise, ending in an arrowhead at the upper left.
    const QPointF c(16, 16.5);
    const qreal r = 10.5;
    // Qt counts angles counter-clockwise, hence the negative span. From 60 degrees the arc ends at
    // -225, the same as 135, which leaves a gap of 75 degrees at the top.
    const qreal startDeg = 60, spanDeg = 285;
    QPainterPath arc;
    // Without this move, arcTo would join the arc to the path's origin with a line.
    arc.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), startDeg);
    arc.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), startDeg, -spanDeg);
    QPainterPathStroker stroker;
    stroker.setWidth(4.5);
    stroker.setCapStyle(Qt::FlatCap);
    QPainterPath shape = stroker.createStroke(arc);

    const qreal end = (startDeg - spanDeg) * M_PI / 180.0;
    // Sine is subtracted because y grows downwards. Here the arc ends near (8.6, 9.1).
    const QPointF tip(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
    const QPointF along(std::sin(end), std::cos(end)); // clockwise tangent, y down
    const QPointF across(std::cos(end), -std::sin(end));
    QPainterPath head;
    head.moveTo(tip + along * 6.5);
    // The base sits 1 unit behind the arc's end, so the head overlaps the flat-capped stroke and
    // unites with it.
    head.lineTo(tip - along * 1.0 + across * 6.5);
    head.lineTo(tip - along * 1.0 - across * 6.5);
    head.closeSubpath();
    shape = shape.united(head);

    p.setPen(QPen(Palette::action.darker(135), 1.0, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Palette::action);
    p.drawPath(shape.simplified());
    return image;
}

QImage IconArtist::documentProperties(qreal scale) const
{
    QImage image = transparentCanvas(QSize(iconSize, iconSize), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawSheet(p);
    drawGear(p, QPointF(22, 23), 8.0);
    return image;
}
