#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Collects the text of every Qt debug line while it exists, in place of
// printing it, so a test can compare the development log word for word.
// One at a time; it restores the previous handler when it goes.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    QStringList lines() const;
    bool contains(const QString &line) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);

    mutable QMutex lock;
    QStringList collected;
    QtMessageHandler previous = nullptr;
};
