/*
 * Sends Qt's messages through a static handler, which reaches the one live object through the
 * active pointer. Debug lines are stored under that object's mutex, because Qt calls the handler
 * on the thread that logs; other types go on to the handler installed before.
 */
#include "messagelog.h"

#include <QMutexLocker>

namespace {
MessageLog *active = nullptr;
}

MessageLog::MessageLog()
{
    Q_ASSERT(!active);
    // Set before the handler goes in, which relies on it from the first message on.
    active = this;
    previous = qInstallMessageHandler(&MessageLog::handler);
}

MessageLog::~MessageLog()
{
    qInstallMessageHandler(previous);
    active = nullptr;
}

QStringList MessageLog::lines() const
{
    QMutexLocker locker(&lock);
    return collected;
}

bool MessageLog::contains(const QString &line) const
{
    QMutexLocker locker(&lock);
    return collected.contains(line);
}

void MessageLog::clear()
{
    QMutexLocker locker(&lock);
    collected.clear();
}

void MessageLog::handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtDebugMsg && active) {
        QMutexLocker locker(&active->lock);
        active->collected.append(text);
        return;
    }
    // Warnings and worse still reach Qt Test, which may fail on them.
    if (active && active->previous)
        active->previous(type, context, text);
}
