#pragma once

#include <QPointer>
#include <QStringList>
#include <QTimer>

class QLabel;

// What a label showed while the window waited in an event loop of its own:
// sampled every 10 ms, each change once, an empty text while the label was
// hidden or blank. A wait that blinks off between two stages shows up as an
// empty entry between them.
class LabelRecorder
{
public:
    explicit LabelRecorder(QLabel *label);
    Q_DISABLE_COPY_MOVE(LabelRecorder)

    // Takes one more sample at once, e.g. when the wait has ended.
    void sample();
    const QStringList &shown() const { return texts; }

private:
    QPointer<QLabel> label;
    QTimer timer;
    QStringList texts;
};
