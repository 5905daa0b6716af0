/*
 * Builds the words that stand on a wiring picture and paints them. diagramCaptions picks the list
 * by the file name at the end of the picture's path, and tag and name fill in its entries in the
 * picture's units. For a tag, diagramCaptionArea and paintDiagramCaptions both take the type from
 * fontOf and the place from tagPaper, so the area reported and the paper painted agree as long as
 * both go through these helpers. Nothing is remembered between calls.
 */
#include "diagramcaptions.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace {

// Where tools/artwork/diagramartist.cpp draws the parts and leads these name.
const QRectF receiverName(476, 380, 166, 78);
const QRectF servoName(600, 486, 50, 44);
constexpr qreal whitePinX = 590, yellowPinX = 610, auxRunY = 300;
// The tags beside the leads reach at most to the receiver's box on the left
// and the ESC settings' box on the right (src/form/ui_mainwindow.cpp).
constexpr qreal leftTagRoom = (whitePinX - 10) - 462 - 12;
// The left room is 580 - 462 - 12 = 106 and the right one 730 - 622 - 12 = 96. tagPaper adds 4 on
// either side of the text, so 8 of the 12 stay free between the paper and the box.
constexpr qreal rightTagRoom = 730 - (yellowPinX + 12) - 12;

// The artwork's colours: a tag reads on a light and on a dark window alike.
const QColor tagEdge(0x5a, 0x62, 0x6b);
const QColor tagFill(0xff, 0xff, 0xff);
const QColor tagInk(0x4a, 0x55, 0x60);

DiagramCaption tag(const char *text, QPointF anchor, Qt::Alignment side)
{
    DiagramCaption caption;
    // lupdate cannot read a text that arrives in a variable, so callers wrap the literal in
    // QT_TRANSLATE_NOOP. Its context has to match the one given here, or the translation is not
    // found.
    caption.text = QCoreApplication::translate("DiagramCaptions", text);
    caption.anchor = anchor;
    caption.side = side;
    caption.maxWidth = side == Qt::AlignRight ? leftTagRoom : rightTagRoom;
    return caption;
}

DiagramCaption name(const char *text, const QRectF &room, int pixelSize)
{
    DiagramCaption caption;
    caption.kind = DiagramCaption::Kind::Name;
    caption.text = QCoreApplication::translate("DiagramCaptions", text);
    caption.room = room;
    caption.maxWidth = room.width();
    caption.pixelSize = pixelSize;
    caption.bold = true;
    return caption;
}

// The caption's type in the family of font, smaller where its text would
// be wider than its room.
QFont fontOf(const DiagramCaption &caption, const QFont &family)
{
    QFont font = family;
    font.setPixelSize(caption.pixelSize);
    font.setBold(caption.bold);
    // Measured at full size first, then reduced in proportion: 11 pixels, with a text 132 wide in
    // a room of 106, gives 8.83, cut to 8. The type stops at 6 pixels, so a very long text can
    // still be wider than its room.
    const qreal width = QFontMetricsF(font).horizontalAdvance(caption.text);
    if (width > caption.maxWidth)
        font.setPixelSize(qMax(6, int(caption.pixelSize * caption.maxWidth / width)));
    return font;
}

// A tag's paper round its text, and where its baseline starts.
QRectF tagPaper(const DiagramCaption &caption, const QFontMetricsF &metrics, qreal *textX)
{
    const qreal width = metrics.horizontalAdvance(caption.text);
    // With AlignRight the text ends at the anchor: 40 wide and anchored at 580, it starts at 540
    // and its paper runs from 536 to 584.
    const qreal x = caption.side == Qt::AlignRight ? caption.anchor.x() - width
                                                   : caption.anchor.x();
    if (textX)
        *textX = x;
    return QRectF(x - 4, caption.anchor.y() - metrics.ascent() - 2, width + 8,
                  metrics.ascent() + metrics.descent() + 4);
}

} // namespace

QRectF diagramCaptionArea(const DiagramCaption &caption, const QFont &font)
{
    if (caption.kind == DiagramCaption::Kind::Name)
        return caption.room;
    return tagPaper(caption, QFontMetricsF(fontOf(caption, font)), nullptr);
}

QList<DiagramCaption> diagramCaptions(const QString &picturePath)
{
    const DiagramCaption receiver =
            name(QT_TRANSLATE_NOOP("DiagramCaptions", "Receiver"), receiverName, 13);
    const DiagramCaption sbus = tag(QT_TRANSLATE_NOOP("DiagramCaptions", "SBUS"),
                                    { whitePinX - 10, 316 }, Qt::AlignRight);
    if (picturePath.endsWith(QLatin1String("layout_ppmMode.png"))) {
        return { receiver,
                 tag(QT_TRANSLATE_NOOP("DiagramCaptions", "PPM 1 (white)"), { whitePinX - 10, 306 },
                     Qt::AlignRight),
                 tag(QT_TRANSLATE_NOOP("DiagramCaptions", "PPM 2 (yellow)"),
                     { yellowPinX + 10, 326 }, Qt::AlignLeft) };
    }
    if (picturePath.endsWith(QLatin1String("layout_SBUSMode.png")))
        return { receiver, sbus };
    if (picturePath.endsWith(QLatin1String("layout_SBUS_AUX.png"))) {
        return { receiver, sbus,
                 tag(QT_TRANSLATE_NOOP("DiagramCaptions", "Aux out (PPM)"),
                     { yellowPinX + 12, auxRunY - 10 }, Qt::AlignLeft),
                 name(QT_TRANSLATE_NOOP("DiagramCaptions", "Servo"), servoName, 10) };
    }
    return {};
}

void paintDiagramCaptions(QPainter &painter, const QList<DiagramCaption> &captions, qreal scale,
                          const QFont &font)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // From here the coordinates are the picture's units. fontOf measures without the scale, and
    // the painter enlarges type, paper and places together, so a tag keeps its proportions.
    painter.scale(scale, scale);
    for (const DiagramCaption &caption : captions) {
        const QFont captionFont = fontOf(caption, font);
        painter.setFont(captionFont);
        if (caption.kind == DiagramCaption::Kind::Name) {
            painter.setPen(Qt::white);
            painter.drawText(caption.room, Qt::AlignCenter, caption.text);
            continue;
        }
        qreal x = 0;
        const QRectF paper = tagPaper(caption, QFontMetricsF(captionFont), &x);
        painter.setPen(QPen(tagEdge, 1.0));
        painter.setBrush(tagFill);
        // The outline is 1 wide and centred on its path; half a unit inwards keeps it within the
        // paper.
        painter.drawRoundedRect(paper.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        painter.setPen(tagInk);
        painter.drawText(QPointF(x, caption.anchor.y()), caption.text);
    }
    painter.restore();
}
