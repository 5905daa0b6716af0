#pragma once

#include <QMutex>
#include <QObject>

#include <deque>
#include <functional>

// Runs calls posted from any thread on this object's thread, one per queued
// event, so that they keep their place among the other calls posted to that
// thread (by method name, say). The poster waits at most for the short lock
// around the list, never for the call to run.
//
// The calls themselves travel through a locked list rather than inside Qt's
// event queue: that queue's locking is invisible to a thread checker run
// against an uninstrumented Qt, which then reports every captured value as a
// race.
class PostQueue : public QObject
{
    Q_OBJECT

public:
    explicit PostQueue(QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(PostQueue)

    void post(std::function<void()> call);

private slots:
    void runNext();

private:
    QMutex lock;                             // guards calls
    std::deque<std::function<void()>> calls; // oldest first; calls never run are dropped
};
