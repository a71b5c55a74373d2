// SPDX-License-Identifier: GPL-3.0-or-later
// startup_bench RUNS PROGRAM...: how long each program takes from exec until its window is
// mapped on the X server, and its peak resident memory, over RUNS starts each. The programs take
// turns, so that a change in the machine's load falls on all of them alike. Each window is
// closed as a user closes it (WM_DELETE_WINDOW), and the peak RSS is the kernel's count for the
// whole run. The first program is compared with each of the others; the last is the floor.
//
// Run it on a display of its own, where nothing else maps windows: xvfb-run -a startup_bench ...

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kTimeGoal = 1.15;  // times the floor's median
constexpr double kMemoryGoal = 40;  // MiB, peak RSS
constexpr int kTimeoutMs = 20000;

struct Start {
  double mappedMs;
  double peakRssMiB;
};

struct Series {
  std::string program;
  std::vector<double> mappedMs;
  std::vector<double> peakRssMiB;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Waits for the first top-level window that a client maps; nothing else runs on this display.
std::optional<Window> AwaitMappedWindow(Display* display, Clock::time_point deadline) {
  const int fd = ConnectionNumber(display);
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && !event.xmap.override_redirect) {
        return event.xmap.window;
      }
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      return std::nullopt;
    }
    pollfd readable{fd, POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left));
  }
}

void AskToClose(Display* display, Window window) {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  message.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &message);
  XFlush(display);
}

std::optional<Start> StartOnce(Display* display, const std::string& program) {
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);  // forget the events of earlier runs

  const auto started = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    return std::nullopt;
  }
  if (pid == 0) {
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    std::perror(program.c_str());
    _exit(127);
  }

  const std::optional<Window> window =
      AwaitMappedWindow(display, started + std::chrono::milliseconds(kTimeoutMs));
  const auto mapped = Clock::now();
  XSelectInput(display, root, NoEventMask);
  if (window) {
    AskToClose(display, *window);
  } else {
    std::fprintf(stderr, "%s mapped no window\n", program.c_str());
    kill(pid, SIGKILL);
  }

  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!window || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s did not end cleanly (status %d)\n", program.c_str(), status);
    return std::nullopt;
  }
  return Start{std::chrono::duration<double, std::milli>(mapped - started).count(),
               static_cast<double>(usage.ru_maxrss) / 1024.0};  // ru_maxrss is in KiB
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_bench RUNS PROGRAM... (the last program is the floor)\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || runs < 1) {
    std::fprintf(stderr, "startup_bench: no display, or no runs\n");
    return 2;
  }

  std::vector<Series> series;
  for (int i = 2; i < argc; ++i) {
    series.push_back({argv[i], {}, {}});
  }
  for (int run = 0; run < runs; ++run) {
    for (Series& s : series) {
      const std::optional<Start> start = StartOnce(display, s.program);
      if (!start) {
        return 1;
      }
      s.mappedMs.push_back(start->mappedMs);
      s.peakRssMiB.push_back(start->peakRssMiB);
    }
  }
  XCloseDisplay(display);

  std::printf("%d starts each; time from exec until the window is mapped, peak RSS\n", runs);
  std::printf("%-40s %10s %10s %10s %12s %12s\n", "program", "median ms", "min ms", "max ms",
              "median MiB", "max MiB");
  for (const Series& s : series) {
    const std::string name = s.program.substr(s.program.find_last_of('/') + 1);
    std::printf("%-40s %10.1f %10.1f %10.1f %12.1f %12.1f\n", name.c_str(), Median(s.mappedMs),
                *std::min_element(s.mappedMs.begin(), s.mappedMs.end()),
                *std::max_element(s.mappedMs.begin(), s.mappedMs.end()), Median(s.peakRssMiB),
                *std::max_element(s.peakRssMiB.begin(), s.peakRssMiB.end()));
  }

  const Series& measured = series.front();
  for (std::size_t i = 1; i + 1 < series.size(); ++i) {
    const std::string& other = series[i].program;
    std::printf("median time, first / %s: %.2f\n",
                other.substr(other.find_last_of('/') + 1).c_str(),
                Median(measured.mappedMs) / Median(series[i].mappedMs));
  }
  const Series& floor = series.back();
  const double ratio = Median(measured.mappedMs) / Median(floor.mappedMs);
  const double peak = *std::max_element(measured.peakRssMiB.begin(), measured.peakRssMiB.end());
  const bool timeMet = ratio <= kTimeGoal;
  const bool memoryMet = peak < kMemoryGoal;
  std::printf("median time, first / floor: %.2f (goal <= %.2f): %s\n", ratio, kTimeGoal,
              timeMet ? "met" : "MISSED");
  std::printf("peak RSS of the first: %.1f MiB (goal < %.0f MiB): %s\n", peak, kMemoryGoal,
              memoryMet ? "met" : "MISSED");
  return timeMet && memoryMet ? 0 : 1;
}
