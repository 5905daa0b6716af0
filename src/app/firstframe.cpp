#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>

// After windows.h, whose types it uses.
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

namespace {

#ifdef Q_OS_WIN
double milliseconds(const FILETIME &time)
{
    ULARGE_INTEGER ticks; // of 100 ns
    ticks.LowPart = time.dwLowDateTime;
    ticks.HighPart = time.dwHighDateTime;
    return double(ticks.QuadPart) / 1e4;
}

void report()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    PROCESS_MEMORY_COUNTERS memory {};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    std::printf("first-frame cpu_ms=%.1f maxrss_kib=%ld\n",
                milliseconds(kernel) + milliseconds(user), long(memory.PeakWorkingSetSize / 1024));
}
#else
double milliseconds(const timeval &time)
{
    return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
}

void report()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first-frame cpu_ms=%.1f maxrss_kib=%ld\n",
                milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), usage.ru_maxrss);
}
#endif

void reportAndQuit()
{
    report();
    std::fflush(stdout);
    QCoreApplication::quit();
}

// Watches the window for its first paint event. The window paints itself and
// then its children, and the frame goes to the screen, all within one
// delivery of the event loop; a call queued from the paint event therefore
// runs once the whole frame is out.
class FirstPaintWatch : public QObject
{
public:
    explicit FirstPaintWatch(QWidget *window) : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &reportAndQuit,
                                      Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

namespace FirstFrame {

void quitAfterFirstFrame(QWidget *window)
{
    new FirstPaintWatch(window);
}

} // namespace FirstFrame
