#pragma once

#include "clioptions.h"

#include <QTextStream>

class InterruptWatch;
class EscSession;
struct SettingsDifference;

// The commands of the command-line program, each returning its exit code:
// results go to standard output, progress and errors to standard error.
class CliCommands
{
public:
    CliCommands(const CliOptions &options, const InterruptWatch &interrupt);

    int run();

private:
    int ports();
    int read();
    int write();
    int diff();
    int show();
    int command();
    int fields();

    // The exit code for a session that stopped early, with its last word.
    int stopped(EscSession &session, int code);
    void printDifferences(const QList<SettingsDifference> &differences, const QString &first,
                          const QString &second);

    const CliOptions &options;
    const InterruptWatch &interrupt;
    QTextStream out;
    QTextStream err;
};
