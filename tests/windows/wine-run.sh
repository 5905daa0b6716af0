#!/bin/sh
# Runs a Windows program under Wine for ctest, in the build tree's own Wine
# prefix, with the environment a test sets. Wine hides the QT_* variables
# from Windows programs unless they come as WINEQT_*, so each QT_* and QTEST_*
# variable is passed on that way.
# Usage: wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -eu
export WINEPREFIX="$1"
shift
export WINEDEBUG=-all
# No installers for .NET and the HTML engine when the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
for name in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\|QTEST_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$name=\"\$$name\""
done
# Qt Test and qDebug() print to the console, not to the debugger channel.
export WINEQT_FORCE_STDERR_LOGGING=1
exec /usr/lib/wine/wine64 "$@"
