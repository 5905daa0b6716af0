/*
 * Hands callables from one thread to another through a mutex-guarded deque, each paired with a
 * queued event that takes out the oldest.
 */
#include "postqueue.h"

#include <utility>

PostQueue::PostQueue(QObject *parent) : QObject(parent) { }

void PostQueue::post(std::function<void()> call)
{
    {
        const QMutexLocker locker(&lock);
        calls.push_back(std::move(call));
    }
    // One event per call: the k-th event runs the k-th call.
    QMetaObject::invokeMethod(this, "runNext", Qt::QueuedConnection);
}

void PostQueue::runNext()
{
    std::function<void()> call;
    {
        const QMutexLocker locker(&lock);
        if (calls.empty())
            return;
        call = std::move(calls.front());
        calls.pop_front();
    }
    // Runs after the lock is released, so a call may itself post another without deadlocking.
    call();
}
