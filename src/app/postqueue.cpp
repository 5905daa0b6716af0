#include "postqueue.h"

#include <cstddef>
#include <utility>

PostQueue::PostQueue(QObject *parent) : QObject(parent) { }

PostQueue::~PostQueue()
{
    for (Node *node : ready)
        delete node;
    Node *node = posted.exchange(nullptr, std::memory_order_acquire);
    while (node) {
        Node *next = node->next;
        delete node;
        node = next;
    }
}

void PostQueue::post(std::function<void()> call)
{
    auto *node = new Node { std::move(call), posted.load(std::memory_order_relaxed) };
    while (!posted.compare_exchange_weak(node->next, node, std::memory_order_release,
                                         std::memory_order_relaxed)) { }
    // One event per call: the k-th event runs the k-th call.
    QMetaObject::invokeMethod(this, "runNext", Qt::QueuedConnection);
}

void PostQueue::runNext()
{
    // Move what was pushed since the last event behind what is ready, oldest first.
    Node *newest = posted.exchange(nullptr, std::memory_order_acquire);
    const auto end = ready.size();
    for (; newest; newest = newest->next)
        ready.insert(ready.begin() + std::ptrdiff_t(end), newest);
    if (ready.empty())
        return;
    Node *node = ready.front();
    ready.pop_front();
    const std::function<void()> call = std::move(node->call);
    delete node;
    call();
}
