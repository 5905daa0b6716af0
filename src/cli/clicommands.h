#pragma once

#include "clioptions.h"

#include <QJsonValue>
#include <QTextStream>

class InterruptWatch;
class EscSession;
class SettingsRecord;
struct SettingsDifference;

// The commands of the command-line program, each returning its exit code:
// results go to standard output, progress and errors to standard error.
// With --json every run answers with one JSON document on standard output,
// the error and the exit code included when it failed.
class CliCommands
{
public:
    CliCommands(const CliOptions &options, const InterruptWatch &interrupt);

    // Runs the command and writes its result. A result that cannot be
    // written makes the run fail with ExitCode::OutputFailed.
    int run();

    // Flushes the stream and the standard output under it. False, with the
    // system's reason in *reason, when what was written did not all arrive.
    static bool flushOutput(QTextStream &stream, QString *reason);

private:
    int runCommand();
    int ports();
    int read();
    int write();
    int diff();
    int show();
    int command();
    int fields();

    int stoppedByInterrupt();
    // The exit code for a session that stopped early, with its last word.
    int stopped(EscSession &session, int code);
    // The exit code for a failure, with its sentence on standard error.
    int fail(int code, const QString &sentence);
    // The file as write would take it before any ESC is known: exit code 0,
    // or BadFile with the sentence said.
    int checkBeforeWriting(const QString &path);
    void printDifferences(const QList<SettingsDifference> &differences,
                          const SettingsRecord &firstRecord, const SettingsRecord &secondRecord,
                          const QJsonObject &first, const QJsonObject &second);

    const CliOptions &options;
    const InterruptWatch &interrupt;
    QTextStream out;
    QTextStream err;
    QJsonValue jsonResult { QJsonValue::Undefined }; // the --json answer, written at the end
    QString error; // the sentence of the failure, for the --json answer
};
