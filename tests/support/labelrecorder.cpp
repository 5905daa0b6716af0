/*
 * Samples once at construction and then from a timer, which needs a running event loop; a deleted
 * label reads as empty.
 */
#include "labelrecorder.h"

#include <QLabel>

LabelRecorder::LabelRecorder(QLabel *label) : label(label)
{
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [this] { sample(); });
    sample();
    timer.start(10);
}

void LabelRecorder::sample()
{
    const QString now = label && label->isVisible() ? label->text() : QString();
    if (texts.isEmpty() || texts.last() != now)
        texts.append(now);
}
