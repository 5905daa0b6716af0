// A data race planted on purpose, built only in the ThreadSanitizer lane: it
// shows that the lane reports a race in our own code even though the suppressed
// Qt internals sit below it on both stacks (a pool thread that sleeps and
// writes, and the GUI thread's event loop that reads, as the connection worker
// and the window do). The test passes only when the report appears.
#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <cstdio>

namespace {
struct Shared
{
    int passes = 0; // written by the pool thread and read by the GUI thread, unguarded
    std::atomic<bool> stop { false };
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Shared shared;
    QThreadPool::globalInstance()->start([&shared] {
        while (!shared.stop.load(std::memory_order_relaxed)) {
            ++shared.passes;
            QThread::msleep(1);
        }
    });
    int seen = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] { seen = shared.passes; });
    poll.start(2);
    QTimer::singleShot(500, &app, &QCoreApplication::quit);
    app.exec();
    shared.stop.store(true, std::memory_order_relaxed);
    QThreadPool::globalInstance()->waitForDone();
    std::printf("no race reported (last count seen: %d)\n", seen);
    return 0;
}
