/*
 * Turns a polyline route into a path with rounded bends and strokes it twice, first wide in the
 * edge colour and then narrower in the fill colour. A twin cable runs the same steps on two paths
 * shifted to either side of one route. The object keeps only a reference to the painter, which
 * must outlive it.
 */
#include "wirepainter.h"

#include "palette.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal leadWidth = 4.0;
constexpr qreal coreWidth = 4.5;
constexpr qreal edgeWidth = 1.0;
constexpr qreal bendRadius = 9.0;

QPointF rightNormal(const QPointF &from, const QPointF &to)
{
    // Travelling right, (1, 0), gives (0, 1), which is down on screen and so to the traveller's
    // right. The two points must differ, or the length is zero.
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    return QPointF(-d.y() / len, d.x() / len);
}

void strokeConductor(QPainter &p, const QPainterPath &path, const QColor &fill, const QColor &edge,
                     bool edgePass, qreal width = leadWidth)
{
    // A lead is 4 wide, so its edge pass is 6 wide and 1 stays visible on each side.
    width = edgePass ? width + 2 * edgeWidth : width;
    p.strokePath(path, QPen(edgePass ? edge : fill, width, Qt::SolidLine, Qt::FlatCap,
                            Qt::RoundJoin));
}

} // namespace

WirePainter::WirePainter(QPainter &painter) : painter(painter) {}

QPolygonF WirePainter::offset(const QPolygonF &route, qreal distance)
{
    QPolygonF out;
    // The route needs at least two points, because both ends take their direction from a
    // neighbour.
    const int n = int(route.size());
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            out << route[0] + distance * rightNormal(route[0], route[1]);
        } else if (i == n - 1) {
            out << route[i] + distance * rightNormal(route[i - 1], route[i]);
        } else {
            // Mitre: keep both neighbouring segments exactly `distance` away.
            const QPointF n1 = rightNormal(route[i - 1], route[i]);
            const QPointF n2 = rightNormal(route[i], route[i + 1]);
            // Going right and then down, the normals are (0, 1) and (-1, 0), so this is 1 and a
            // distance of 2 moves the corner by (-2, 2). A route that doubles straight back would
            // make it zero.
            const qreal cosHalf = 1.0 + QPointF::dotProduct(n1, n2);
            out << route[i] + distance * (n1 + n2) / cosHalf;
        }
    }
    return out;
}

QPainterPath WirePainter::rounded(const QPolygonF &route, qreal side)
{
    const QPolygonF shifted = side == 0 ? route : offset(route, side);
    QPainterPath path(shifted.first());
    for (int i = 1; i < shifted.size() - 1; ++i) {
        const QPointF d1 = route[i] - route[i - 1];
        const QPointF d2 = route[i + 1] - route[i];
        const qreal turn = d1.x() * d2.y() - d1.y() * d2.x(); // > 0: turning right
        // The inner side of a bend gets the smaller radius: on a right turn the twin cores use
        // 6.25 and 11.75 around the route's 9.
        const qreal wanted = bendRadius - (turn > 0 ? side : -side);
        const QLineF in(shifted[i], shifted[i - 1]);
        const QLineF out(shifted[i], shifted[i + 1]);
        // Half a segment at most, so that the bends at its two ends cannot overlap.
        const qreal r = std::min({wanted, in.length() / 2, out.length() / 2});
        path.lineTo(in.pointAt(r / in.length()));
        path.quadTo(shifted[i], out.pointAt(r / out.length()));
    }
    path.lineTo(shifted.last());
    return path;
}

void WirePainter::drawLead(const QPolygonF &route, const QColor &fill, const QColor &edge) const
{
    const QPainterPath path = rounded(route, 0);
    strokeConductor(painter, path, fill, edge, true);
    strokeConductor(painter, path, fill, edge, false);
}

void WirePainter::drawTwinCable(const QPolygonF &route) const
{
    const QPainterPath red = rounded(route, -WirePainter::coreOffset);
    const QPainterPath black = rounded(route, WirePainter::coreOffset);
    // Both edges first, so the two cores fuse into one flat ribbon.
    strokeConductor(painter, red, Palette::wireRed, Palette::wireRedEdge, true, coreWidth);
    // With cores 5.5 apart and edges 6.5 wide, the edge strokes overlap by 1, which leaves one
    // dark line between the fills.
    strokeConductor(painter, black, Palette::wireBlack, Palette::wireBlackEdge, true, coreWidth);
    strokeConductor(painter, red, Palette::wireRed, Palette::wireRedEdge, false, coreWidth);
    strokeConductor(painter, black, Palette::wireBlack, Palette::wireBlackEdge, false, coreWidth);
}

void WirePainter::drawSplice(const QPointF &centre, bool vertical) const
{
    // Heat-shrink sleeve where two motor cables join.
    const QSizeF size = vertical ? QSizeF(16, 14) : QSizeF(14, 16);
    QRectF sleeve(QPointF(), size);
    sleeve.moveCenter(centre);
    painter.setPen(QPen(Palette::wireBlackEdge, 1.0));
    painter.setBrush(Palette::tread);
    painter.drawRoundedRect(sleeve, 3, 3);
}
