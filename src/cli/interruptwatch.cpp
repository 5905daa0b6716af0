#include "interruptwatch.h"

#include <QSocketNotifier>

#ifdef Q_OS_WIN

#include <atomic>

#include <windows.h>

// Windows has no signals for this: the console calls a handler on a thread
// of its own, which queues the news to the watch's thread.
namespace {
std::atomic<bool> signalled { false };
std::atomic<InterruptWatch *> activeWatch { nullptr };

BOOL WINAPI onConsoleEvent(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
        return FALSE;
    // Asked a second time: the default handler ends the program at once.
    if (signalled.exchange(true))
        return FALSE;
    // Queued: a watch deleted before its turn takes the call with it.
    if (InterruptWatch *watch = activeWatch.load())
        QMetaObject::invokeMethod(watch, &InterruptWatch::notice, Qt::QueuedConnection);
    return TRUE;
}
} // namespace

InterruptWatch::InterruptWatch(QObject *parent) : QObject(parent)
{
    activeWatch = this;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

InterruptWatch::~InterruptWatch()
{
    activeWatch = nullptr;
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
}

bool InterruptWatch::isRaised() const
{
    return raisedOnce || signalled;
}

void InterruptWatch::notice()
{
    raisedOnce = true;
    emit raised();
}

void InterruptWatch::onPipeReadable() { }

#else

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
int pipeEnds[2] = { -1, -1 };
volatile std::sig_atomic_t signalled = 0;

void handle(int signalNumber, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a system call blocked when the signal comes (a write to
    // a full pipe, say) returns EINTR instead of blocking on.
    action.sa_flags = 0;
    sigaction(signalNumber, &action, nullptr);
}

void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    if (signalled) {
        // Asked a second time: end at once, whatever the first is waiting for.
        handle(signalNumber, SIG_DFL);
        ::raise(signalNumber);
    }
    signalled = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = savedErrno;
}
} // namespace

InterruptWatch::InterruptWatch(QObject *parent) : QObject(parent)
{
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // without the pipe Ctrl+C keeps its default: the program ends
    notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &InterruptWatch::onPipeReadable);
    handle(SIGINT, onSignal);
    handle(SIGTERM, onSignal);
}

InterruptWatch::~InterruptWatch()
{
    if (!notifier)
        return;
    handle(SIGINT, SIG_DFL);
    handle(SIGTERM, SIG_DFL);
    delete notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

bool InterruptWatch::isRaised() const
{
    return raisedOnce || signalled;
}

void InterruptWatch::onPipeReadable()
{
    char bytes[16];
    while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    notice();
}

void InterruptWatch::notice()
{
    raisedOnce = true;
    emit raised();
}

#endif
