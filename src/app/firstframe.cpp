#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

#include <sys/resource.h>

namespace {

double milliseconds(const timeval &time)
{
    return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
}

void reportAndQuit()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first-frame cpu_ms=%.1f maxrss_kib=%ld\n",
                milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), usage.ru_maxrss);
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
