#pragma once

#include "emulatoroptions.h"

#include <QString>
#include <QStringList>

#include <optional>

// The command line of try-without-hardware:
//   try-without-hardware [emulated ESC options] [--tool PATH] [--verbose]
//       [--unplug-after S [--replug-after S]] [-- COMMAND [ARGS...]]
// COMMAND runs in place of the tool, with the same port in view.
struct TryOutOptions
{
    EmulatorOptions esc;
    QString toolPath;    // the program to start when no COMMAND is given
    QStringList command; // program and arguments after "--"; empty: the tool
    bool verbose = false; // the tool's development log in the terminal, not in a file
    // Seconds from the start until the emulated adapter is pulled out, and
    // from then until it is plugged in again; 0: never.
    int unplugAfterSeconds = 0;
    int replugAfterSeconds = 0;
    bool help = false;
    QString helpText;

    // arguments includes the program name first, as argv has it. Needs no
    // application object, so that it runs before the mount namespace is
    // entered. Returns nothing, with *error set, on a bad command line.
    static std::optional<TryOutOptions> parse(const QStringList &arguments,
                                              const QString &defaultToolPath, QString *error);

    // What to start: the program and its arguments.
    QString program() const { return command.isEmpty() ? toolPath : command.first(); }
    QStringList programArguments() const { return command.mid(1); }
};
