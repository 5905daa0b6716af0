#pragma once

// The exit codes of the command-line program, as --help and the README list
// them.
namespace ExitCode {
enum Code {
    Ok = 0,
    Differs = 1, // diff: the settings differ
    Usage = 2,
    NoEsc = 3,                // no ESC answered, or the port would not open
    NotAcknowledged = 4,      // the ESC did not acknowledge a write or a command
    VerifyFailed = 5,         // the ESC holds other values than were written
    BadFile = 6,              // a settings file could not be read or written
    OutputFailed = 7,         // the result could not be written to standard output
    IncompatibleFirmware = 8, // the ESC answered, in a format this tool cannot read
    Interrupted = 130,        // Ctrl+C: the work stopped and the port was closed
};
} // namespace ExitCode
