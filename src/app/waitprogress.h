#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class QLabel;
class QTimer;

// What the window is waiting for, on a label of the status bar: shown once
// the wait has lasted ShowAfterMs, so that quick answers do not flicker, and
// gone when the wait ends. Waits on one label nest (a write within the
// wizard): the innermost one that has been shown is the one on screen.
class WaitProgress
{
public:
    static constexpr int ShowAfterMs = 200;

    WaitProgress(QLabel *label, const QString &text);
    ~WaitProgress();
    Q_DISABLE_COPY_MOVE(WaitProgress)

    // A new stage of the same wait ("attempt 2 of 5").
    void setText(const QString &text);

private:
    void refreshLabel() const;

    const QLabel *key; // the label's place among the waits, even once it is gone
    QPointer<QLabel> label;
    QString text;
    bool due = false; // waited long enough to be shown
    std::unique_ptr<QTimer> delay;
};
