#pragma once

#include "emulatoroptions.h"

#include <QString>
#include <QStringList>

#include <optional>

// The command line of try-without-hardware:
//   try-without-hardware [emulated ESC options] [--tool PATH] [-- COMMAND [ARGS...]]
// COMMAND runs in place of the tool, with the same port in view.
struct TryOutOptions
{
    EmulatorOptions esc;
    QString toolPath;    // the program to start when no COMMAND is given
    QStringList command; // program and arguments after "--"; empty: the tool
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
