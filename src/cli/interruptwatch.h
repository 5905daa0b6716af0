#pragma once

#include <QObject>

class QSocketNotifier;

// Turns Ctrl+C (SIGINT) and SIGTERM into a Qt signal on the main thread: the
// signal handler only notes it and writes a byte to a pipe that a socket
// notifier watches. A system call blocked meanwhile returns (EINTR), so that
// nothing blocks past the signal; a second signal ends the program at once.
// On Windows the console's Ctrl+C, Ctrl+Break and close do the same.
class InterruptWatch : public QObject
{
    Q_OBJECT

public:
    explicit InterruptWatch(QObject *parent = nullptr);
    ~InterruptWatch() override;

    // True from the moment the signal arrived, before the event loop has
    // run: a caller whose blocking call failed can tell why.
    bool isRaised() const;

    // Notes the interrupt and emits raised(); on the watch's own thread.
    void notice();

signals:
    void raised();

private:
    void onPipeReadable();

    QSocketNotifier *notifier = nullptr;
    bool raisedOnce = false;
};
