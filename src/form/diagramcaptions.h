#pragma once

// The words on the wiring diagram. The pictures carry no words but the ESC's
// own marks ("ESC", the terminals A and B); the names of the receiver and the
// servo and the tags on the leads are written over them here, in the user's
// language.

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QFont;
class QPainter;

struct DiagramCaption
{
    enum class Kind {
        Tag,  // on a white tag beside a lead, reading from its anchor
        Name, // white on a part's body, centred
    };
    Kind kind = Kind::Tag;
    QString text;
    // In the picture's own units (980 x 583 at scale 1).
    QPointF anchor; // a tag's baseline: its left end, or its right end for AlignRight
    Qt::Alignment side = Qt::AlignLeft;
    QRectF room; // a name's part
    // The widest its text may be before the next box or part: a longer word
    // in another language gets a smaller type, not a caption under a box.
    qreal maxWidth = 0;
    int pixelSize = 11;
    bool bold = false;
};

// The captions of the picture at this resource path, translated; none for a
// picture this list does not know.
QList<DiagramCaption> diagramCaptions(const QString &picturePath);

// Where a caption is painted, in the picture's own units, in the family of
// font: a name's part, or a tag's paper.
QRectF diagramCaptionArea(const DiagramCaption &caption, const QFont &font);

// Paints them at the panel's scale, in the family of font.
void paintDiagramCaptions(QPainter &painter, const QList<DiagramCaption> &captions, qreal scale,
                          const QFont &font);
