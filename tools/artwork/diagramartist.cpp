/*
 * Paints the parts in a fixed order, so that each one covers the loose ends of the wires laid
 * before it: motor cables, motors, signal leads, ESC, receiver and, in one mode, the servo. The
 * drawing methods share the coordinates at the top, where a wire's end is placed inside the part
 * that will hide it, so a part and its wires have to move together. The mode decides the route of
 * the second signal lead and whether the servo appears. The finished drawing then goes through
 * withBackdrop, which needs the complete shape to grow its rim.
 */
#include "diagramartist.h"

#include "backdrop.h"
#include "canvas.h"
#include "palette.h"
#include "panellayout.h"
#include "wirepainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

// The layout is fixed by the panel's controls: motors on the left, leads
// threaded through the gaps between the motor boxes, the ESC under its info
// box, the receiver right of its settings box and the servo under the
// receiver.
constexpr qreal motorLeft = 22;
// For motorLeft = 22 this is 143, just inside the solder tabs, which drawMotor places from left +
// 117 to left + 122, that is 139 to 144. The tabs then hide the cut ends of the cable.
constexpr qreal motorCableStart = motorLeft + 121;
constexpr qreal busX = 178;
constexpr qreal motorA1Y = 38, motorA2Y = 86;
constexpr qreal motorB1Y = 194, motorB2Y = 242;
constexpr qreal corridorAY = 113.5; // between motor A box and swap box
constexpr qreal corridorBY = 171;   // between swap box and motor B box
constexpr qreal terminalAY = 135, terminalBY = corridorBY;
// Lies 10 units inside the terminal block (436 to 462), so the block covers the cable ends.
constexpr qreal terminalCableEnd = 446;

const QRectF escBody(452, 112, 236, 140);
const QRectF terminalBlock(436, 122, 26, 62);
const QRectF escHeader(578, 246, 44, 12);
// Both x positions must match pins that the loops in drawEsc and drawReceiver place: 590, 600, 610
// on the ESC and 570, 590, 610 on the receiver. Because the two headers agree at 590 and 610, the
// leads between them can run straight down.
constexpr qreal whitePinX = 590, yellowPinX = 610;

const QRectF receiverBody(476, 372, 166, 86);
const QRectF receiverHeader(556, 364, 66, 12);
const QRectF servoBody(600, 486, 80, 44);
constexpr qreal servoLeadX = 620;
// The auxiliary lead runs right, down past the receiver and back under it.
constexpr qreal auxRunY = 300, auxDownX = 700, auxReturnY = 470;

// Only sets the pen and brush and draws nothing. The setting stays on the painter until it is
// changed, so it has to be called again after any other pen or brush has been used.
void outlined(QPainter &p, const QColor &fill, qreal width = Palette::outline)
{
    p.setPen(QPen(Palette::ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

void drawScrew(QPainter &p, const QPointF &centre, qreal radius)
{
    outlined(p, Palette::metalLight, 1.0);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(Palette::metalDark, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-radius * 0.6, radius * 0.6),
               centre + QPointF(radius * 0.6, -radius * 0.6));
}

} // namespace

DiagramArtist::DiagramArtist(ReceiverMode mode) : mode(mode) {}

QImage DiagramArtist::render(qreal scale) const
{
    QImage image = transparentCanvas(PanelLayout::diagramSize(), scale);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                     | QPainter::SmoothPixmapTransform);

    // Cables come before motors and leads before the ESC and receiver, because their ends are
    // hidden only by what is painted over them.
    drawMotorCables(p);
    for (const auto &[y, letter] : {std::pair{motorA1Y, "A"}, std::pair{motorA2Y, "A"},
                                    std::pair{motorB1Y, "B"}, std::pair{motorB2Y, "B"}})
        drawMotor(p, motorLeft, y, QString::fromLatin1(letter));
    drawSignalLeads(p);
    drawEsc(p);
    drawReceiver(p);
    if (mode == ReceiverMode::SbusWithAux)
        drawServo(p);
    // Painting has to be finished before the image is handed on and copied.
    p.end();
    return withBackdrop(image);
}

void DiagramArtist::drawMotorCables(QPainter &p) const
{
    WirePainter wires(p);
    // The A cable leaves its corridor at y = 113.5 and has to reach the terminal at 135. Adding
    // that same difference of 21.5 to x, from 360 to 381.5, makes the step a 45 degree diagonal.
    // The B corridor and terminal share one y, so tailB is a straight line.
    const QPolygonF tailA{QPointF(busX, corridorAY), QPointF(360, corridorAY),
                          QPointF(360 + terminalAY - corridorAY, terminalAY),
                          QPointF(terminalCableEnd, terminalAY)};
    const QPolygonF tailB{QPointF(busX, corridorBY), QPointF(terminalCableEnd, corridorBY)};
    // Each motor gets a complete cable of its own. The two of a pair coincide from the bus line
    // onwards and so look like one, as they pass through the same tail points.
    for (qreal y : {motorA1Y, motorA2Y})
        wires.drawTwinCable(QPolygonF{QPointF(motorCableStart, y), QPointF(busX, y)} + tailA);
    for (qreal y : {motorB1Y, motorB2Y})
        wires.drawTwinCable(QPolygonF{QPointF(motorCableStart, y), QPointF(busX, y)} + tailB);
    // The splices mark where the cable of the outer motor meets that of the inner one, at A2 and
    // B1. They are shifted 2 units towards the corridor and drawn last to lie on top of both
    // cables.
    wires.drawSplice(QPointF(busX, motorA2Y + 2), true);
    wires.drawSplice(QPointF(busX, motorB1Y - 2), true);
}

void DiagramArtist::drawMotor(QPainter &p, qreal left, qreal centreY, const QString &letter) const
{
    // Seen from above: tyre edge-on, hub, gearbox, can, end bell, solder tabs.
    const QRectF tyre(left, centreY - 21, 18, 42);
    outlined(p, Palette::tyre);
    p.drawRoundedRect(tyre, 4, 4);
    p.setPen(QPen(Palette::tread, 1.5, Qt::SolidLine, Qt::FlatCap));
    // Seven tread lines, from 16 above the centre to 14 below it in steps of 5.
    for (qreal y = tyre.top() + 5; y < tyre.bottom() - 3; y += 5)
        p.drawLine(QPointF(tyre.left() + 3, y), QPointF(tyre.right() - 3, y));

    outlined(p, Palette::metalDark);
    p.drawRect(QRectF(left + 18, centreY - 4, 6, 8));

    const QRectF gearbox(left + 24, centreY - 15, 22, 30);
    outlined(p, Palette::metal);
    p.drawRoundedRect(gearbox, 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::metalDark);
    p.drawEllipse(QPointF(gearbox.center().x(), gearbox.top() + 5), 1.8, 1.8);
    p.drawEllipse(QPointF(gearbox.center().x(), gearbox.bottom() - 5), 1.8, 1.8);

    // The end bell is painted before the can, which overlaps it by 2 units (110 to 112 from left)
    // and so hides its inner edge.
    outlined(p, Palette::metalDark);
    p.drawRoundedRect(QRectF(left + 110, centreY - 11, 8, 22), 3, 3);
    const QRectF can(left + 46, centreY - 14, 66, 28);
    outlined(p, Palette::metalLight);
    p.drawRoundedRect(can, 5, 5);
    const QRectF band(left + 64, centreY - 14, 28, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::enclosure);
    p.drawRect(band.adjusted(0, 0.75, 0, -0.75));
    // The band was filled over the can, so the can's outline is stroked again without a brush to
    // lie above the band's edges.
    p.setPen(QPen(Palette::ink, Palette::outline));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(can, 5, 5);
    p.setPen(Qt::white);
    p.setFont(Palette::font(14, true));
    p.drawText(band, Qt::AlignCenter, letter);

    outlined(p, Palette::brass, 1.0);
    // The tabs use the wire painter's own core offset, so each one lines up with a core of the
    // twin cable.
    for (qreal dy : {-WirePainter::coreOffset, WirePainter::coreOffset})
        p.drawRect(QRectF(left + 117, centreY + dy - 1.5, 5, 3));
}

void DiagramArtist::drawEsc(QPainter &p) const
{
    outlined(p, Palette::enclosure);
    p.drawRoundedRect(escBody, 8, 8);

    // Heatsink with vertical fins over the power stage.
    const QRectF sink(594, 122, 84, 120);
    outlined(p, Palette::metal);
    p.drawRoundedRect(sink, 3, 3);
    p.setPen(QPen(Palette::ink, 1.0));
    p.setBrush(Palette::metalLight);
    // The test on x + 5 keeps a whole fin inside the sink. With the sink from 594 to 678 the fins
    // start at 600, 610 and so on to 660, seven in all; one at 670 would end at 675, past the
    // limit of 673.
    for (qreal x = sink.left() + 6; x + 5 <= sink.right() - 5; x += 10)
        p.drawRoundedRect(QRectF(x, sink.top() + 6, 5, sink.height() - 12), 1.5, 1.5);

    // Screw terminal block for the two motor outputs.
    outlined(p, Palette::terminalBlock);
    p.drawRoundedRect(terminalBlock, 3, 3);
    // Halfway between 135 and 171 is 153, which is also the middle of the block (122 to 184), so
    // both outputs get equal halves.
    const qreal split = (terminalAY + terminalBY) / 2;
    p.setPen(QPen(Palette::ink, 1.0));
    p.drawLine(QPointF(terminalBlock.left(), split), QPointF(terminalBlock.right(), split));
    for (qreal y : {terminalAY, terminalBY}) {
        for (qreal dy : {-7.0, 7.0})
            drawScrew(p, QPointF(terminalBlock.right() - 8, y + dy), 3.4);
    }
    p.setPen(Qt::white);
    p.setFont(Palette::font(15, true));
    p.drawText(QRectF(466, terminalAY - 10, 18, 20), Qt::AlignCenter, QStringLiteral("A"));
    p.drawText(QRectF(466, terminalBY - 10, 18, 20), Qt::AlignCenter, QStringLiteral("B"));

    p.setFont(Palette::font(24, true));
    p.drawText(QRectF(492, 176, 92, 34), Qt::AlignCenter, QStringLiteral("ESC"));

    p.setPen(QPen(Palette::ink, 1.0));
    p.setBrush(Palette::ledGreen);
    p.drawEllipse(QPointF(500, 236), 3.5, 3.5);
    p.setBrush(Palette::ledRed);
    p.drawEllipse(QPointF(513, 236), 3.5, 3.5);

    // Signal header; the leads are drawn first so they leave from under it.
    outlined(p, Palette::connector, 1.0);
    p.drawRoundedRect(escHeader, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::brass);
    for (qreal x = escHeader.left() + 12; x < escHeader.right() - 5; x += 10)
        p.drawRect(QRectF(x - 1.5, escHeader.top() + 3, 3, 3));
}

void DiagramArtist::drawSignalLeads(QPainter &p) const
{
    WirePainter wires(p);
    const qreal from = escHeader.center().y();
    const qreal to = receiverHeader.center().y();
    // The lead runs from the middle of one header to the middle of the other, and both headers are
    // painted later over its ends.
    wires.drawLead(QPolygonF{QPointF(whitePinX, from), QPointF(whitePinX, to)},
                   Palette::wireWhite, Palette::wireWhiteEdge);

    switch (mode) {
    case ReceiverMode::Ppm:
        wires.drawLead(QPolygonF{QPointF(yellowPinX, from), QPointF(yellowPinX, to)},
                       Palette::wireYellow, Palette::wireYellowEdge);
        break;
    case ReceiverMode::Sbus:
        break;
    case ReceiverMode::SbusWithAux:
        // The detour has to clear the receiver, which reaches x = 642 and y = 458: the lead goes
        // down at 700 and returns at 470. It ends 4 units inside the servo body, which render
        // paints afterwards in this same mode.
        wires.drawLead(QPolygonF{QPointF(yellowPinX, from), QPointF(yellowPinX, auxRunY),
                                 QPointF(auxDownX, auxRunY), QPointF(auxDownX, auxReturnY),
                                 QPointF(servoLeadX, auxReturnY),
                                 QPointF(servoLeadX, servoBody.top() + 4)},
                       Palette::wireYellow, Palette::wireYellowEdge);
        break;
    }
}

void DiagramArtist::drawReceiver(QPainter &p) const
{
    // Antennas first, so they leave from behind the case.
    const qreal left = receiverBody.left();
    // Both antennas start at y = 440, 18 units above the lower edge of the case, and spread
    // outwards below it.
    for (const auto &[base, tip] :
         {std::pair{QPointF(left + 22, 440), QPointF(left + 8, 516)},
          std::pair{QPointF(left + 46, 440), QPointF(left + 60, 516)}}) {
        const QLineF lead(base, tip);
        p.setPen(QPen(Palette::connector, 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(lead);
        // The bare tip, with a dark edge so it shows on a light window.
        const QLineF bare(lead.pointAt(0.78), tip);
        // A stroke of 5 under one of 3 leaves a dark edge 1 unit wide on each side of the tip.
        p.setPen(QPen(Palette::ink, 5.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(bare);
        p.setPen(QPen(Palette::metalLight, 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(bare);
    }

    outlined(p, Palette::receiverCase);
    p.drawRoundedRect(receiverBody, 6, 6);
    p.setPen(QPen(Palette::ink, 1.0));
    p.setBrush(Palette::ledGreen);
    p.drawEllipse(QPointF(receiverBody.right() - 14, 444), 3.2, 3.2);

    outlined(p, Palette::connector, 1.0);
    p.drawRoundedRect(receiverHeader, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::brass);
    for (qreal x = receiverHeader.left() + 14; x < receiverHeader.right(); x += 20)
        p.drawRect(QRectF(x - 1.5, receiverHeader.top() + 5, 3, 3));
}

void DiagramArtist::drawServo(QPainter &p) const
{
    outlined(p, Palette::servoCase);
    QPainterPath ears;
    // The mounting ears are one plate, 11 units wider than the body at each side. The body is
    // painted over its middle, so only the ends with their screw holes remain visible.
    ears.addRoundedRect(QRectF(servoBody.left() - 11, servoBody.top() + 8,
                               servoBody.width() + 22, servoBody.height() - 16),
                        3, 3);
    p.drawPath(ears);
    for (qreal x : {servoBody.left() - 5.5, servoBody.right() + 5.5}) {
        outlined(p, Palette::metalLight, 1.0);
        p.drawEllipse(QPointF(x, servoBody.center().y()), 2.5, 2.5);
    }
    outlined(p, Palette::servoCase);
    p.drawRoundedRect(servoBody, 4, 4);

    // Output horn on the spline.
    const QPointF spline(servoBody.right() - 20, servoBody.center().y());
    outlined(p, Palette::paper);
    QPainterPath horn;
    horn.addRoundedRect(QRectF(spline.x() - 4, servoBody.top() - 6, 8, servoBody.height() + 12),
                        4, 4);
    horn.addEllipse(spline, 9, 9);
    // The arm and the hub overlap in one path. Without simplified() the default odd-even fill
    // would leave the overlap empty and the outline would cross the horn.
    p.drawPath(horn.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::metalDark);
    for (qreal dy : {-17.0, -11.0, 11.0, 17.0})
        p.drawEllipse(QPointF(spline.x(), spline.y() + dy), 1.3, 1.3);
    drawScrew(p, spline, 3.5);

}
