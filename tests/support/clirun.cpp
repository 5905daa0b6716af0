/*
 * Runs a program to its end, collecting exit code and both output streams, and checks a JSON
 * refusal against the exit code and standard error.
 */
#include "clirun.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

CliRun CliRun::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    CliRun result;
    // Also false when the program could not be started, so that run too returns exitCode -1 and
    // empty output.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        qWarning() << program << "did not end:" << arguments;
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // On Windows the program's console lines end with CR LF.
    result.out = process.readAllStandardOutput().replace("\r\n", "\n");
    result.err = QString::fromUtf8(process.readAllStandardError().replace("\r\n", "\n"));
    return result;
}

QString CliRun::refusalInJson(const QByteArray &out, const QString &err, int exitCode)
{
    const QJsonObject answer = QJsonDocument::fromJson(out).object();
    const QString said = answer.value(QStringLiteral("error")).toString();
    // Unparsable output leaves `said` empty and fails here. Only the text before the first full
    // stop must appear in err: "Port busy. Close it." needs just "Port busy".
    if (answer.value(QStringLiteral("exitCode")) != QJsonValue(exitCode) || said.isEmpty()
        || !err.contains(said.section(QLatin1Char('.'), 0, 0)))
        return {};
    return said;
}
