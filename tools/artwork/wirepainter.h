// Draws leads along polyline routes: single signal leads and twin motor
// cables, with rounded bends and a darker edge on every conductor.
#pragma once

#include <QColor>
#include <QPolygonF>

class QPainter;
class QPainterPath;

class WirePainter
{
public:
    // Distance of each core of a twin cable from the cable's route.
    static constexpr qreal coreOffset = 2.75;

    explicit WirePainter(QPainter &painter);

    void drawLead(const QPolygonF &route, const QColor &fill, const QColor &edge) const;
    // Red on the left of the direction of travel, black on the right.
    void drawTwinCable(const QPolygonF &route) const;
    void drawSplice(const QPointF &centre, bool vertical) const;

    static QPolygonF offset(const QPolygonF &route, qreal distance);

private:
    // The centre route shifted sideways by `side`, with bends concentric to
    // the centre line's bends.
    static QPainterPath rounded(const QPolygonF &route, qreal side);

    QPainter &painter;
};
