#pragma once

#include <QObject>

#include <atomic>
#include <deque>
#include <functional>

// Runs calls posted from any thread on this object's thread, one per queued
// event, so that they keep their place among the other calls posted to that
// thread (by method name, say). The poster never waits.
//
// The calls themselves travel through an atomic list rather than inside
// Qt's event queue: its locking is invisible to a thread checker run against
// an uninstrumented Qt, which then reports every captured value as a race.
class PostQueue : public QObject
{
    Q_OBJECT

public:
    explicit PostQueue(QObject *parent = nullptr);
    ~PostQueue() override; // calls never run are dropped
    Q_DISABLE_COPY_MOVE(PostQueue)

    void post(std::function<void()> call);

private slots:
    void runNext();

private:
    struct Node
    {
        std::function<void()> call;
        Node *next = nullptr;
    };

    std::atomic<Node *> posted { nullptr }; // newest first; any thread pushes
    std::deque<Node *> ready; // oldest first; this object's thread only
};
