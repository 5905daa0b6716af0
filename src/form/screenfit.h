#pragma once

// Keeps a window's first showing on its screen: the window opens at least
// as large as its layout asks for, but a size larger than the screen's
// available area (less the window's frame) is cut down to it, and a window
// placed by the program is moved so that its frame lies inside that area.

#include <QObject>
#include <QRect>

class QWidget;

class ScreenFit : public QObject
{
public:
    explicit ScreenFit(QWidget *window);

    // The window's geometry (without its frame) for a wanted one, the frame's
    // margins and the screen's available area; never below `minimum`.
    static QRect fitted(const QRect &wanted, const QMargins &frame, const QRect &available,
                        const QSize &minimum);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window;
};
