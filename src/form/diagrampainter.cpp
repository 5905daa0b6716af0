#include "diagrampainter.h"

#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QWidget>

DiagramPainter::DiagramPainter(QWidget *panel) : QObject(panel), panel(panel)
{
    panel->installEventFilter(this);
}

void DiagramPainter::setScale(qreal scale)
{
    if (qFuzzyCompare(scale, factor))
        return;
    factor = scale;
    path.clear(); // a larger scale may want the sharper picture
    loadPicture();
    panel->update();
}

bool DiagramPainter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == panel) {
        // The background is painted before the paint event reaches the panel,
        // so what is painted here lies over it and under the boxes.
        if (event->type() == QEvent::Paint)
            paint();
        else if (event->type() == QEvent::StyleChange)
            loadPicture();
    }
    return QObject::eventFilter(watched, event);
}

// The picture the panel's style sheet names; its double-resolution twin where
// the screen or the scale would enlarge it.
void DiagramPainter::loadPicture()
{
    static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    const QRegularExpressionMatch match = url.match(panel->styleSheet());
    const QString named = match.hasMatch() ? match.captured(1).trimmed() : QString();
    if (named == path)
        return;
    path = named;
    captions = diagramCaptions(path);
    picture = QPixmap();
    if (path.isEmpty())
        return;
    const qreal enlargement = factor * panel->devicePixelRatioF();
    QString sharper = path;
    sharper.insert(sharper.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    if (enlargement > 1.0 && QFile::exists(sharper) && picture.load(sharper)) {
        picture.setDevicePixelRatio(2.0);
        return;
    }
    picture.load(path);
}

void DiagramPainter::paint()
{
    if (path.isEmpty())
        return; // no picture named yet: the panel shows the window
    QPainter painter(panel);
    painter.fillRect(panel->rect(), panel->palette().color(QPalette::Window));
    if (picture.isNull())
        return;
    const QSizeF size = picture.deviceIndependentSize() * factor;
    if (qFuzzyCompare(factor, 1.0)) {
        painter.drawPixmap(QPointF(0, 0), picture);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRectF(QPointF(0, 0), size), picture, QRectF(picture.rect()));
    }
    paintDiagramCaptions(painter, captions, factor, panel->font());
}

QStringList DiagramPainter::captionTexts() const
{
    QStringList texts;
    for (const DiagramCaption &caption : captions)
        texts << caption.text;
    return texts;
}

QList<QRect> DiagramPainter::captionAreas() const
{
    QList<QRect> areas;
    for (const DiagramCaption &caption : captions) {
        const QRectF area = diagramCaptionArea(caption, panel->font());
        // With the pixels that antialiasing touches round the edges.
        areas << QRectF(area.topLeft() * factor, area.size() * factor)
                         .toAlignedRect()
                         .adjusted(-1, -1, 1, 1);
    }
    return areas;
}
