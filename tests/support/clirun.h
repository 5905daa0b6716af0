#pragma once

// The command-line program run as a child process, as a script runs it.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct CliRun
{
    int exitCode = -1; // -1 when it crashed or did not end in time
    QByteArray out;
    QString err;

    // Runs `program` with the arguments; one that has not ended after
    // timeoutMs is killed.
    static CliRun run(const QString &program, const QStringList &arguments, int timeoutMs);
};
