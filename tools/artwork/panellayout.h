// Where the settings panel's controls sit over the wiring diagram. The
// diagrams must leave these rectangles (plus a small margin) clear.
#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class PanelLayout
{
public:
    struct Area
    {
        QString name;
        QRect rect;
    };

    static constexpr int margin = 6;
    static QSize diagramSize() { return {980, 583}; }
    static QSize panelSize() { return {975, 590}; }
    static QList<Area> controls();

    // Name of the first control area that a non-transparent pixel of `image`
    // reaches (margin included), or an empty string if all are clear. The
    // areas are scaled by the image's device pixel ratio.
    static QString firstIntrusion(const QImage &image);

    // The diagram as the window shows it: over the panel's light grey, with
    // the control areas outlined.
    static QImage preview(const QImage &diagram);
};
