#pragma once

#include "portopenfailure.h"

#include <QString>

namespace PortOpenAdvice {

// Who reads the advice: where it says to list the ports again, the window
// names its Refresh button and the command-line program its ports command.
enum class Reader { Window, CommandLine };

// Whose advice it is. The same error means different things on each: on
// Linux a refused port is a group, a udev rule or a lock file; on Windows,
// where a port opens for one program at a time, it is another program.
enum class System { Linux, Windows };

// The system this program was built for.
#ifdef Q_OS_WIN
inline constexpr System BuiltFor = System::Windows;
#else
inline constexpr System BuiltFor = System::Linux;
#endif

// One console line for a port that would not open: the system's reason and
// what the user can do about it. Empty when there was no failure.
QString text(const PortOpenFailure &failure, Reader reader = Reader::Window,
             System system = BuiltFor);

} // namespace PortOpenAdvice
