#pragma once

#include <QIcon>
#include <QLabel>
#include <QString>

// The logo: a picture centred in the label, drawn as a style sheet's
// "image" draws it, with its double-resolution twin (name@2x.png) on screens
// of a higher pixel ratio. The label reads the PNGs itself, the twin only
// when a screen needs it: a picture named in a style sheet is decoded
// several times over at start, after every image plugin has been loaded and
// asked about it.
class LogoLabel : public QLabel
{
public:
    // picture: a PNG, given without its ".png"; its @2x twin lies beside it.
    LogoLabel(const QString &picture, QWidget *parent);

    // It asks for its largest size, and gives way down to its minimum.
    QSize sizeHint() const override { return maximumSize(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString picture;
    QIcon icon;
    bool hasTwin = false;
};
