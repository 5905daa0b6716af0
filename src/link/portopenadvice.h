#pragma once

#include "portopenfailure.h"

#include <QString>

namespace PortOpenAdvice {

// Who reads the advice: where it says to list the ports again, the window
// names its Refresh button and the command-line program its ports command.
enum class Reader { Window, CommandLine };

// One console line for a port that would not open: the system's reason and
// what the user can do about it. Empty when there was no failure.
QString text(const PortOpenFailure &failure, Reader reader = Reader::Window);

} // namespace PortOpenAdvice
