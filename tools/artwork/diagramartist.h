// Paints the wiring diagram behind the settings panel: four wheel motors in
// two pairs on the ESC's outputs, and the receiver (plus a servo on the
// auxiliary output) on its signal header, for one receiver mode. Its only
// words are the ESC's own marks; the program writes the names of the parts
// and the leads over it in the user's language (src/form/diagramcaptions.*).
#pragma once

#include <QImage>
#include <QPointF>

class QPainter;

class DiagramArtist
{
public:
    enum class ReceiverMode { Ppm, Sbus, SbusWithAux };

    explicit DiagramArtist(ReceiverMode mode);

    // At `scale` device pixels per logical pixel.
    QImage render(qreal scale) const;

private:
    void drawMotorCables(QPainter &p) const;
    void drawMotor(QPainter &p, qreal left, qreal centreY, const QString &letter) const;
    void drawEsc(QPainter &p) const;
    void drawSignalLeads(QPainter &p) const;
    void drawReceiver(QPainter &p) const;
    void drawServo(QPainter &p) const;

    ReceiverMode mode;
};
