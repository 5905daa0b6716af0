#pragma once

class QWidget;

// Start-up measurement: once the window has painted its first frame, prints
// this process's CPU time and peak resident memory so far on one line of
// standard output, then quits the application. main() arms it only when the
// environment variable COMPANION_QUIT_AFTER_FIRST_FRAME is set, which
// bench/bench_startup does for the programs it starts; users never set it.
//
// The line reads:
//   first-frame cpu_ms=<user+system> maxrss_kib=<peak resident>
namespace FirstFrame {

void quitAfterFirstFrame(QWidget *window);

} // namespace FirstFrame
