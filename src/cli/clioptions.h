#pragma once

#include <QString>
#include <QStringList>

// The command line of the command-line program, parsed and checked against
// what each command accepts.
struct CliOptions
{
    QString command;       // ports, read, write, diff, show, command or fields
    QStringList arguments; // the command's own arguments (files, a command name)
    QString port;          // --port
    QString output;        // -o, --output
    QStringList only;      // --only
    bool json = false;
    bool probe = false;
    bool verbose = false;
    bool help = false;
    bool version = false;
    // Why the command line is not usable; empty when it is.
    QString error;

    static CliOptions parse(const QStringList &arguments);
    // The text of --help: the commands, the options and the exit codes.
    static QString helpText();
};
