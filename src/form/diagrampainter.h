#pragma once

// Draws the wiring diagram behind the settings panel at the panel's scale.
// The panel's style sheet names the picture (the settings binding chooses
// it); a style sheet neither scales a background nor stops it repeating when
// the panel is taller than the picture, so this paints over that background:
// the window's colour, then the picture once, scaled with the panel's boxes,
// then the picture's captions in the user's language.

#include "diagramcaptions.h"

#include <QObject>
#include <QPixmap>
#include <QStringList>

class QWidget;

class DiagramPainter : public QObject
{
public:
    explicit DiagramPainter(QWidget *panel);

    // The panel's boxes stand at this multiple of their places over the picture.
    void setScale(qreal scale);
    qreal scale() const { return factor; }
    // The words written over the picture now.
    QStringList captionTexts() const;
    // Where they are painted, in the panel's coordinates.
    QList<QRect> captionAreas() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadPicture();
    void paint();

    QWidget *panel;
    qreal factor = 1.0;
    QString path;
    QPixmap picture;
    QList<DiagramCaption> captions;
};
