// Start-up time to the first top-level window mapped, and the program's memory then.
//
//   startup_map [-n runs] [-w settle_ms] -- program [args...]
//
// Starts the program `runs` times on $DISPLAY. Each run waits for the X server's map
// event of the first window whose _NET_WM_PID is the started process (no polling), then
// waits `settle_ms`, reads the process's resident set and ends it. Prints every run and
// the median with its spread (min, max).
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Reads the window's _NET_WM_PID as a single 32-bit CARDINAL; -1 when the request fails, the
// property is absent or it has another type, format or count. Xlib hands format-32 data back as
// longs, hence the unsigned long read.
long windowPid(Display* d, Window w, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data)
            == Success
        && data && items == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    // Freed whether or not the property matched.
    if (data)
        XFree(data);
    return pid;
}

// Scans /proc/<pid>/status for the line starting "VmRSS:"; the number after those six characters
// is in kB, and strtol skips the spaces before it. -1 when the file cannot be read or has no such
// line.
long rssKiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; } // windows may vanish between events

struct Run {
    double ms = -1;
    long rss = -1;
};

// Root substructure events are selected before the fork, and older queued events are discarded, so
// every window the child creates is reported and none left over from an earlier run counts. t0 is
// taken before the fork, so the time includes process start-up.
Run runOnce(Display* d, char** argv, int settleMs)
{
    const Window root = DefaultRootWindow(d);
    const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, True);

    const Clock::time_point t0 = Clock::now();
    // In the child, exec replaces the process; only a failed exec reaches perror and exit code
    // 127, which the parent then sees as an early exit.
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    Run run;
    const int fd = ConnectionNumber(d);
    // Until the child's window is seen mapped: while no X event is queued, check whether the child
    // has ended, then wait at most 100 ms on the connection, so a dead child is noticed within
    // about that time.
    while (run.ms < 0) {
        while (XPending(d) == 0) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "the program ended before it showed a window\n");
                XSelectInput(d, root, NoEventMask);
                return run;
            }
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 100);
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
            // Listen to the new top-level; if it is already mapped, the map came first.
            const Window w = e.xcreatewindow.window;
            XSelectInput(d, w, StructureNotifyMask);
            XWindowAttributes a;
            // Only a window already mapped is timed here; one still unmapped is timed by its later
            // MapNotify.
            if (XGetWindowAttributes(d, w, &a) && a.map_state != IsUnmapped && windowPid(d, w, pidAtom) == child)
                run.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        } else if (e.type == MapNotify && windowPid(d, e.xmap.window, pidAtom) == child) {
            run.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        }
    }
    // Stop listening and drop queued events before settling, reading the resident set and ending
    // the child; waiting for it reaps it before the next run.
    XSelectInput(d, root, NoEventMask);
    XSync(d, True);
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    run.rss = rssKiB(child);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    return run;
}

// Takes a copy and sorts it; an empty list prints nothing. Median example: 10, 12, 14, 20 gives
// (12 + 14) / 2 = 13; an odd count takes the middle value.
void summary(const char* what, std::vector<double> v, const char* unit)
{
    std::sort(v.begin(), v.end());
    if (v.empty())
        return;
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    std::printf("%s: median %.1f %s (min %.1f, max %.1f, %zu runs)\n", what, median, unit, v.front(), v.back(), n);
}

} // namespace

// Options come before "--"; the first argument that is not an option also starts the program's
// command line. Example: "-n 3 -- prog x" gives 3 runs of prog x. A run count below 1 becomes 1.
int main(int argc, char** argv)
{
    int runs = 9;
    int settleMs = 1000;
    int i = 1;
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        }
        if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "-w") == 0 && i + 1 < argc)
            settleMs = std::max(0, std::atoi(argv[++i]));
        else
            break;
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: %s [-n runs] [-w settle_ms] -- program [args...]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    // Replaces Xlib's default handler, which would end this process on an error.
    XSetErrorHandler(ignoreErrors);
    std::vector<double> times, rss;
    for (int r = 0; r < runs; ++r) {
        const Run run = runOnce(d, argv + i, settleMs);
        // One failed run ends the whole measurement with no summary.
        if (run.ms < 0)
            return 1;
        std::printf("run %d: mapped after %.1f ms, %.1f MiB resident\n", r + 1, run.ms, run.rss / 1024.0);
        std::fflush(stdout);
        times.push_back(run.ms);
        rss.push_back(run.rss / 1024.0);
    }
    summary("mapped", times, "ms");
    summary("resident", rss, "MiB");
    XCloseDisplay(d);
    return 0;
}
