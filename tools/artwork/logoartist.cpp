/*
 * Builds pictures from vector paths laid out on small design grids, then fills them into a raster
 * canvas. The logo and the square icon share the emblem drawing; the logo adds the word mark and,
 * once painting has ended, a backdrop. Text is turned into outlines first, so that it can be
 * slanted, scaled and measured like the other shapes.
 */
#include "logoartist.h"

#include "backdrop.h"
#include "canvas.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

namespace {

void prepare(QPainter &p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                     | QPainter::SmoothPixmapTransform);
}

// Text as a filled outline, scaled to fill `box` and slanted forwards.
QPainterPath fittedText(const QString &text, const QFont &font, const QRectF &box, qreal slant,
                        qreal letterSpacing = 0)
{
    QPainterPath path;
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    path.addText(0, 0, spaced, text);
    // Measured after the shear, because slanting widens the outline and the slanted shape is what
    // has to fit.
    const QRectF raw = QTransform().shear(-slant, 0).map(path).boundingRect();
    // The smaller ratio keeps the letters' proportions, so part of the box may stay empty at the
    // right or the bottom. The text needs visible glyphs, since an empty outline would divide by
    // zero.
    const qreal scale = std::min(box.width() / raw.width(), box.height() / raw.height());
    // Transform calls reach the points in reverse order: shear, scale, then the move to the box's
    // top left corner.
    QTransform t;
    t.translate(box.left() - raw.left() * scale, box.top() - raw.top() * scale);
    t.scale(scale, scale);
    t.shear(-slant, 0);
    return t.map(path);
}

} // namespace

void LogoArtist::drawEmblem(QPainter &p, const QRectF &box, const QColor &tyre, bool treads)
{
    // Drawn on a 100 x 100 grid: tyre with tread blocks, orange rim, five
    // spokes and the motor shaft at the hub.
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
    const QPointF c(50, 50);

    QPainterPath tyrePath;
    tyrePath.addEllipse(c, 44, 44);
    for (int i = 0; treads && i < 16; ++i) {
        QPainterPath block;
        // Each block spans radii 41 to 49: it overlaps the tyre's edge at 44 and stays inside the
        // grid's 50. Blocks sit 22.5 degrees apart, starting half a step round at 11.25.
        block.addRoundedRect(QRectF(-5, -49, 10, 8), 2, 2);
        tyrePath = tyrePath.united(
            QTransform().translate(c.x(), c.y()).rotate(i * 360.0 / 16 + 11.25).map(block));
    }
    // Rings, not discs: whatever lies behind shows through the gaps.
    QPainterPath rimOuter, rimInner;
    rimOuter.addEllipse(c, 34, 34);
    rimInner.addEllipse(c, 27, 27);
    p.setPen(Qt::NoPen);
    p.setBrush(tyre);
    p.drawPath(tyrePath.subtracted(rimOuter));
    p.setBrush(Palette::brandAccent);
    p.drawPath(rimOuter.subtracted(rimInner));

    QPainterPath spokes;
    for (int i = 0; i < 5; ++i) {
        QPainterPath spoke;
        spoke.moveTo(-4.5, 0);
        // Spokes end at radius 29, which is 2 past the rim's inner edge at 27, so no gap opens at
        // the joint.
        spoke.lineTo(-2.6, -29);
        spoke.lineTo(2.6, -29);
        spoke.lineTo(4.5, 0);
        spoke.closeSubpath();
        spokes = spokes.united(QTransform().translate(c.x(), c.y()).rotate(i * 72.0).map(spoke));
    }
    QPainterPath hub;
    hub.addEllipse(c, 11, 11);
    spokes = spokes.united(hub);
    QPainterPath shaft;
    shaft.addEllipse(c, 4.5, 4.5);
    p.setBrush(Palette::brandAccent);
    p.drawPath(spokes.subtracted(shaft));
    p.restore();
}

void LogoArtist::drawWordMark(QPainter &p, const QRectF &box)
{
    const qreal slant = 0.14;
    const QRectF nameBox(box.left(), box.top(), box.width(), box.height() * 0.56);
    const QPainterPath name =
        fittedText(QStringLiteral("TORVAN"), Palette::font(100, true), nameBox, slant, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::brandDark);
    p.drawPath(name);

    // "ESC" right-aligned under the name, led in by an accent rule.
    const QRectF nameBounds = name.boundingRect();
    // Name and "ESC" take 56% and 28% of the height, which leaves at least 16% between them: 21
    // units for the logo's 132.
    const qreal escHeight = box.height() * 0.28;
    const qreal escTop = box.bottom() - escHeight;
    QPainterPath esc = fittedText(QStringLiteral("ESC"), Palette::font(100, true),
                                  QRectF(0, 0, 1000, escHeight), slant, 28);
    const QRectF escBounds = esc.boundingRect();
    // Aligned to the drawn name, not to the box, because the name may be narrower than its box.
    esc.translate(nameBounds.right() - escBounds.right() - 4, escTop);
    p.setBrush(Palette::brandAccent);
    p.drawPath(esc);

    const qreal ruleHeight = escHeight * 0.32;
    const qreal ruleY = escTop + (escHeight - ruleHeight) / 2;
    const qreal ruleRight = esc.boundingRect().left() - escHeight * 0.5;
    QPainterPath rule;
    // The same slope as the letters' shear, so the rule's ends run parallel to them.
    const qreal lean = ruleHeight * slant;
    rule.moveTo(nameBounds.left() + escHeight * 0.1 + lean, ruleY);
    rule.lineTo(ruleRight + lean, ruleY);
    rule.lineTo(ruleRight, ruleY + ruleHeight);
    rule.lineTo(nameBounds.left() + escHeight * 0.1, ruleY + ruleHeight);
    rule.closeSubpath();
    p.drawPath(rule);
}

QImage LogoArtist::logo(qreal scale) const
{
    // Drawn on a 540 x 200 grid, fitted to the logo label's 220 x 80 so that
    // the window shows it unscaled.
    QImage image = transparentCanvas(QSize(220, 80), scale);
    QPainter p(&image);
    prepare(p);
    // The 540 x 200 grid at 0.4 covers 216 x 80, so a shift of 2 centres it in the 220 width.
    p.translate(2, 0);
    p.scale(0.4, 0.4);
    drawEmblem(p, QRectF(8, 16, 168, 168), Palette::brandDark, true);
    drawWordMark(p, QRectF(196, 34, 334, 132));
    p.end();
    return withBackdrop(image);
}

QImage LogoArtist::appIcon(int size) const
{
    QImage image = transparentCanvas(QSize(size, size), 1.0);
    QPainter p(&image);
    prepare(p);
    const qreal s = size;
    const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::brandDark);
    p.drawRoundedRect(tile, s * 0.2, s * 0.2);
    // Tread blocks blur into mush at menu sizes; there the wheel fills more of
    // the tile instead.
    const bool treads = size >= 32;
    // At 32 the wheel's box is 30.08 - 2 * 3.84 = 22.4 wide, 70% of the icon; at 16 it is 13.76,
    // or 86%.
    const qreal inset = s * (treads ? 0.12 : 0.04);
    drawEmblem(p, tile.adjusted(inset, inset, -inset, -inset), Palette::metalLight, treads);
    return image;
}
