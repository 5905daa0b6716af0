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

    // What a refusal's answer under --json states as its "error", once the
    // answer gives the run's exit code and standard error says the same
    // sentence; empty when it does not.
    static QString refusalInJson(const QByteArray &out, const QString &err, int exitCode);
};

// For Qt Test: the exit code of a run (a CliRun, or any result with exitCode
// and err), with what the program said on standard error when it is not the
// one expected.
#define COMPARE_EXIT(run, expected)                                                                \
    QVERIFY2((run).exitCode == (expected),                                                         \
             qPrintable(QStringLiteral("exit code %1, expected %2; standard error:\n%3")            \
                                .arg((run).exitCode)                                               \
                                .arg(expected)                                                     \
                                .arg((run).err)))
