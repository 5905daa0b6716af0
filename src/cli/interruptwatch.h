#pragma once

#include <QObject>

class QSocketNotifier;

// Turns Ctrl+C (SIGINT) and SIGTERM into a Qt signal on the main thread: the
// signal handler only writes a byte to a pipe that a socket notifier watches.
class InterruptWatch : public QObject
{
    Q_OBJECT

public:
    explicit InterruptWatch(QObject *parent = nullptr);
    ~InterruptWatch() override;

    bool isRaised() const { return raisedOnce; }

signals:
    void raised();

private:
    void onPipeReadable();

    QSocketNotifier *notifier = nullptr;
    bool raisedOnce = false;
};
