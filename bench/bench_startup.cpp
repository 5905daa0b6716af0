// Start-up cost of the tool against a floor program (startup_floor.cpp):
// each is started as a child process, offscreen, runs to the first painted
// frame of its main window and quits. The two run alternately, so that load
// from elsewhere on the machine falls on both alike; the figures are medians.
//
// CPU time (user + system) and peak resident memory come from the kernel's
// account of each child when it is reaped (wait4), so they cover the whole
// process from exec to exit, every thread included. The child's own line
// gives its CPU time and peak resident memory at the moment of the first
// frame: the tool builds its hidden settings controls after that.
//
//   bench_startup [runs] [tool program] [floor program]
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int DefaultRuns = 20;
constexpr int ChildTimeoutMs = 30000;
constexpr double CpuTarget = 1.3;
constexpr double RssTarget = 1.2;

struct Run
{
    double cpuTotalMs = 0;  // user + system, exec to exit
    double cpuAtFrameMs = 0; // user + system when the first frame was out
    double wallToFrameMs = 0;
    double rssAtFrameMiB = 0; // peak so far, when the first frame was out
    double peakRssMiB = 0;
};

double now()
{
    timespec time {};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double milliseconds(const timeval &time)
{
    return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
}

// The parent's environment, with the offscreen platform and the first-frame
// report switched on.
std::vector<std::string> childEnvironment()
{
    std::vector<std::string> env;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (text.rfind("QT_QPA_PLATFORM=", 0) == 0
            || text.rfind("COMPANION_QUIT_AFTER_FIRST_FRAME=", 0) == 0)
            continue;
        env.push_back(text);
    }
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("COMPANION_QUIT_AFTER_FIRST_FRAME=1");
    return env;
}

// Starts the program, reads its report and reaps it. False, with a reason on
// standard error, when it did not report a first frame or did not end well.
bool runOnce(const std::string &program, const std::vector<std::string> &env, Run &run)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        std::perror("bench_startup: pipe");
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Warnings the platform prints (no runtime directory and the like) are
    // not the figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char *> argv { const_cast<char *>(program.c_str()), nullptr };
    std::vector<char *> envp;
    for (const std::string &entry : env)
        envp.push_back(const_cast<char *>(entry.c_str()));
    envp.push_back(nullptr);

    const double started = now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(),
                                    envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "bench_startup: cannot start %s: %s\n", program.c_str(),
                     std::strerror(spawned));
        close(out[0]);
        return false;
    }

    std::string text;
    double frameAt = 0;
    bool timedOut = false;
    for (;;) {
        pollfd wait { out[0], POLLIN, 0 };
        const int left = ChildTimeoutMs - int(now() - started);
        if (left <= 0 || poll(&wait, 1, left) == 0) {
            timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        char buffer[512];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        text.append(buffer, size_t(got));
        if (frameAt == 0 && text.find('\n') != std::string::npos)
            frameAt = now();
    }
    close(out[0]);

    int status = 0;
    rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) { }

    long maxRssKiB = 0;
    const size_t line = text.find("first-frame ");
    if (timedOut || line == std::string::npos
        || std::sscanf(text.c_str() + line, "first-frame cpu_ms=%lf maxrss_kib=%ld",
                       &run.cpuAtFrameMs, &maxRssKiB) != 2) {
        std::fprintf(stderr, "bench_startup: %s %s\n", program.c_str(),
                     timedOut ? "showed no first frame in time" : "reported no first frame");
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_startup: %s did not exit cleanly (status %d)\n",
                     program.c_str(), status);
        return false;
    }
    run.cpuTotalMs = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
    run.wallToFrameMs = frameAt - started;
    run.rssAtFrameMiB = double(maxRssKiB) / 1024.0;
    run.peakRssMiB = double(usage.ru_maxrss) / 1024.0;
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

template<typename Field>
double medianOf(const std::vector<Run> &runs, Field field)
{
    std::vector<double> values;
    for (const Run &run : runs)
        values.push_back(run.*field);
    return median(values);
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : DefaultRuns;
    const std::string tool = argc > 2 ? argv[2] : COMPANION_TOOL_PROGRAM;
    const std::string floor = argc > 3 ? argv[3] : COMPANION_FLOOR_PROGRAM;
    if (runs < 1) {
        std::fprintf(stderr, "usage: bench_startup [runs] [tool program] [floor program]\n");
        return 2;
    }

    const std::vector<std::string> env = childEnvironment();
    // One start of each, not counted, brings the programs and the libraries
    // into the page cache.
    Run warmUp;
    if (!runOnce(tool, env, warmUp) || !runOnce(floor, env, warmUp))
        return 1;

    std::vector<Run> toolRuns, floorRuns;
    for (int i = 0; i < runs; ++i) {
        Run toolRun, floorRun;
        if (!runOnce(tool, env, toolRun) || !runOnce(floor, env, floorRun))
            return 1;
        toolRuns.push_back(toolRun);
        floorRuns.push_back(floorRun);
    }

    std::printf("bench_startup: process start to the first painted frame, then quit;\n"
                "  %d runs of each, alternating, QT_QPA_PLATFORM=offscreen; medians\n",
                runs);
    std::printf("  %-31s %9s %9s %7s\n", "", "tool", "floor", "ratio");
    struct Row
    {
        const char *name;
        double Run::*field;
        double target; // 0: no target
    };
    const Row rows[] = {
        { "CPU, to first frame (ms)", &Run::cpuAtFrameMs, CpuTarget },
        { "CPU, exec to exit (ms)", &Run::cpuTotalMs, 0 },
        { "wall, to first frame (ms)", &Run::wallToFrameMs, 0 },
        { "peak RSS, to first frame (MiB)", &Run::rssAtFrameMiB, 0 },
        { "peak RSS, exec to exit (MiB)", &Run::peakRssMiB, RssTarget },
    };
    bool allMet = true;
    for (const Row &row : rows) {
        const double toolMedian = medianOf(toolRuns, row.field);
        const double floorMedian = medianOf(floorRuns, row.field);
        const double ratio = toolMedian / floorMedian;
        std::printf("  %-31s %9.1f %9.1f %7.2f", row.name, toolMedian, floorMedian, ratio);
        if (row.target > 0) {
            const bool met = ratio <= row.target;
            allMet = allMet && met;
            std::printf("  target <= %.1f: %s", row.target, met ? "met" : "MISSED");
        }
        std::printf("\n");
    }
    std::printf("  %s\n", allMet ? "all targets met" : "targets MISSED");
    return 0;
}
