// lumetra-screenwatch: watches an X screen the way a user does, for the
// benchmark (scripts/bench.sh). It starts a program, clicks with real X
// input and polls the whole screen through shared memory (about a
// millisecond a look), timing when the screen shows a recorded picture.
//
//   lumetra-screenwatch --refs DIR [--record] [--server-pid N] [--x-pid N]
//                       -- COMMAND [ARG...]  < steps
//
// Steps, one a line (coordinates are screen pixels):
//   mask L T R B        leave this rectangle out of every comparison (a clock)
//   unmask              compare the whole screen again
//   launch NAME...      start COMMAND; for each name in turn the time until
//                       the screen shows that picture, in ms since the start
//   click X Y NAME      point at X,Y, let the screen keep still, click; the time
//                       until the screen shows NAME, in ms since the release
//   idle SECONDS NAME   the CPU share of the program, the Wine server and the
//                       X server over that time, in per cent of one core
//   memory NAME         the program's resident memory and the part of it that
//                       the renderer's libraries hold, in KB
//   wait-exit SECONDS   waits for the program to end; ends it when it does not
//
// With --record a picture is not compared but taken: the first change after
// the start or the click, then the screen once it has stayed still for a
// while, is stored in DIR as NAME.ppm for the runs that measure.
// Every result is one line on standard output: "NAME value...", or
// "NAME timeout" when the picture did not come.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

struct Rect {
  int left, top, right, bottom;
};

// One look at the screen: 32-bit pixels, row after row.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

class XScreen {
 public:
  XScreen() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) Fail("cannot open the X display");
    int major, minor, event, error;
    Bool pixmaps;
    if (!XShmQueryVersion(display_, &major, &minor, &pixmaps)) Fail("the X server has no MIT-SHM");
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) Fail("the X server has no XTEST");
    const int screen = DefaultScreen(display_);
    root_ = RootWindow(display_, screen);
    width_ = DisplayWidth(display_, screen);
    height_ = DisplayHeight(display_, screen);
    image_ = XShmCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen),
                             ZPixmap, nullptr, &shm_, width_, height_);
    if (!image_ || image_->bits_per_pixel != 32) Fail("the X screen is not 32 bits a pixel");
    shm_.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * height_, IPC_CREAT | 0600);
    if (shm_.shmid < 0) Fail("no shared memory");
    shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
    shm_.readOnly = False;
    XShmAttach(display_, &shm_);
    XSync(display_, False);
    shmctl(shm_.shmid, IPC_RMID, nullptr);  // freed once both sides detach
  }
  ~XScreen() {
    XShmDetach(display_, &shm_);
    XDestroyImage(image_);
    shmdt(shm_.shmaddr);
    XCloseDisplay(display_);
  }

  int width() const { return width_; }
  int height() const { return height_; }

  // The screen now, into `frame`.
  void Grab(Frame& frame) {
    XShmGetImage(display_, root_, image_, 0, 0, AllPlanes);
    frame.width = width_;
    frame.height = height_;
    frame.pixels.resize(static_cast<size_t>(width_) * height_);
    // Only the colour: the fourth byte of a pixel of a 24-bit screen is padding.
    for (int y = 0; y < height_; ++y) {
      const auto* from = reinterpret_cast<const uint32_t*>(image_->data + y * image_->bytes_per_line);
      uint32_t* to = &frame.pixels[static_cast<size_t>(y) * width_];
      for (int x = 0; x < width_; ++x) to[x] = from[x] & 0xFFFFFFu;
    }
  }

  void Move(int x, int y) {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XSync(display_, False);
  }
  void Press() {
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XSync(display_, False);
  }
  void Release() {
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
  }

  [[noreturn]] static void Fail(const std::string& what) {
    std::cerr << "screenwatch: " << what << "\n";
    std::exit(2);
  }

 private:
  Display* display_ = nullptr;
  Window root_ = 0;
  int width_ = 0, height_ = 0;
  XImage* image_ = nullptr;
  XShmSegmentInfo shm_{};
};

// Equality of two frames outside the masked rectangles.
bool Same(const Frame& a, const Frame& b, const std::vector<Rect>& masks) {
  if (a.width != b.width || a.height != b.height) return false;
  const int w = a.width;
  for (int y = 0; y < a.height; ++y) {
    const uint32_t* ra = &a.pixels[static_cast<size_t>(y) * w];
    const uint32_t* rb = &b.pixels[static_cast<size_t>(y) * w];
    // The row's stretches between masked rectangles.
    std::vector<std::pair<int, int>> cut;
    for (const Rect& m : masks)
      if (y >= m.top && y < m.bottom) cut.push_back({std::max(0, m.left), std::min(w, m.right)});
    std::sort(cut.begin(), cut.end());
    int x = 0;
    for (const auto& [from, to] : cut) {
      if (from > x && std::memcmp(ra + x, rb + x, static_cast<size_t>(from - x) * 4) != 0) return false;
      x = std::max(x, to);
    }
    if (x < w && std::memcmp(ra + x, rb + x, static_cast<size_t>(w - x) * 4) != 0) return false;
  }
  return true;
}

void WritePpm(const Frame& f, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << f.width << " " << f.height << "\n255\n";
  std::vector<char> row(static_cast<size_t>(f.width) * 3);
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < f.width; ++x) {
      const uint32_t p = f.pixels[static_cast<size_t>(y) * f.width + x];
      row[3 * x] = static_cast<char>((p >> 16) & 0xFF);
      row[3 * x + 1] = static_cast<char>((p >> 8) & 0xFF);
      row[3 * x + 2] = static_cast<char>(p & 0xFF);
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
  if (!out) XScreen::Fail("cannot write " + path);
}

bool ReadPpm(const std::string& path, Frame& f) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int max = 0;
  if (!(in >> magic >> f.width >> f.height >> max) || magic != "P6" || max != 255) return false;
  in.get();
  std::vector<unsigned char> row(static_cast<size_t>(f.width) * 3);
  f.pixels.resize(static_cast<size_t>(f.width) * f.height);
  for (int y = 0; y < f.height; ++y) {
    if (!in.read(reinterpret_cast<char*>(row.data()), static_cast<std::streamsize>(row.size()))) return false;
    for (int x = 0; x < f.width; ++x)
      f.pixels[static_cast<size_t>(y) * f.width + x] =
          (uint32_t{row[3 * x]} << 16) | (uint32_t{row[3 * x + 1]} << 8) | row[3 * x + 2];
  }
  return true;
}

// CPU time of a process (all its threads) in seconds; -1 when it is gone.
double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  double utime = 0, stime = 0;
  // Fields after the name: state is the 3rd field of the line, utime the 14th.
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) stime = std::stod(field);
  }
  return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Resident memory of a process and the part held by the mappings of the
// 3D renderer's libraries, in KB.
std::pair<long, long> Resident(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
  std::string line;
  long total = 0, renderer = 0;
  bool in_renderer = false;
  static const char* const kRenderer[] = {"libGL",  "libLLVM",   "libgallium", "_dri.so", "libglapi",
                                          "libEGL", "libvulkan", "libxcb-glx", "swrast"};
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      in_renderer = false;
      for (const char* r : kRenderer)
        if (line.find(r) != std::string::npos) in_renderer = true;
    } else if (line.rfind("Rss:", 0) == 0) {
      const long kb = std::stol(line.substr(4));
      total += kb;
      if (in_renderer) renderer += kb;
    }
  }
  return {total, renderer};
}

class Watch {
 public:
  Watch(std::string refs, bool record, std::vector<std::string> command, pid_t server, pid_t x)
      : refs_(std::move(refs)), record_(record), command_(std::move(command)), server_(server), x_(x) {}

  void Run(std::istream& steps) {
    std::string line;
    while (std::getline(steps, line)) {
      std::istringstream in(line);
      std::string step;
      if (!(in >> step) || step[0] == '#') continue;
      if (step == "mask") {
        Rect r{};
        in >> r.left >> r.top >> r.right >> r.bottom;
        masks_.push_back(r);
      } else if (step == "unmask") {
        masks_.clear();
      } else if (step == "launch") {
        Launch(in);
      } else if (step == "click") {
        int x = 0, y = 0;
        std::string name;
        in >> x >> y >> name;
        Click(x, y, name);
      } else if (step == "idle") {
        double seconds = 0;
        std::string name;
        in >> seconds >> name;
        Idle(seconds, name);
      } else if (step == "memory") {
        std::string name;
        in >> name;
        const auto [total, renderer] = Resident(pid_);
        Report(name + " " + std::to_string(total) + " " + std::to_string(renderer));
      } else if (step == "wait-exit") {
        double seconds = 0;
        in >> seconds;
        WaitExit(seconds);
      } else {
        XScreen::Fail("unknown step: " + line);
      }
    }
    if (pid_ > 0) WaitExit(0);
  }

 private:
  void Report(const std::string& line) { std::cout << line << std::endl; }

  void Launch(std::istream& names) {
    screen_.Grab(last_);
    const auto start = Clock::now();
    pid_ = fork();
    if (pid_ == 0) {
      // The program's own output would mix with the results.
      const int null = open("/dev/null", O_RDWR);
      dup2(null, 0);
      dup2(null, 1);
      dup2(null, 2);
      std::vector<char*> argv;
      for (auto& a : command_) argv.push_back(a.data());
      argv.push_back(nullptr);
      execvp(argv[0], argv.data());
      _exit(127);
    }
    if (pid_ < 0) XScreen::Fail("cannot start the program");
    std::string name;
    while (names >> name) {
      const double ms = Picture(name, start, 40000);
      Report(ms < 0 ? name + " timeout" : name + " " + Fixed(ms));
    }
  }

  void Click(int x, int y, const std::string& name) {
    screen_.Move(x, y);
    // The pointer's arrival may light a button: let that be drawn first, and
    // let a screen end a pause that it makes once drawn (half a second on
    // some), so that the click is not kept waiting for it.
    Settle(700, 5000);
    screen_.Press();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    screen_.Grab(last_);
    screen_.Release();
    const auto start = Clock::now();
    if (name == "-") return;
    const double ms = Picture(name, start, 20000);
    Report(ms < 0 ? name + " timeout" : name + " " + Fixed(ms));
  }

  // The ms until the screen shows the picture `name` (measuring), or until
  // it first changed from `last_` (recording, after which it is taken once
  // still); -1 at the time-out.
  double Picture(const std::string& name, Clock::time_point start, double timeout_ms) {
    const std::string path = refs_ + "/" + name + ".ppm";
    Frame now;
    if (!record_) {
      Frame want;
      if (!ReadPpm(path, want)) XScreen::Fail("no recorded picture " + path + " (run with --record first)");
      for (;;) {
        const double t = MsSince(start);
        screen_.Grab(now);
        if (Same(now, want, masks_)) {
          last_ = std::move(now);
          return t;
        }
        if (t > timeout_ms) {
          WritePpm(now, refs_ + "/" + name + ".timeout.ppm");  // what came instead
          return -1;
        }
      }
    }
    double changed = -1;
    for (;;) {
      const double t = MsSince(start);
      screen_.Grab(now);
      if (!Same(now, last_, masks_)) {
        changed = t;
        break;
      }
      if (t > timeout_ms) return -1;
    }
    last_ = std::move(now);
    // A picture is taken once the screen has kept still for this long: long
    // enough to see past the pauses of a screen that draws in steps.
    Settle(kStillMs, timeout_ms);
    WritePpm(last_, path);
    return changed;
  }

  // Waits until the screen has not changed (outside the masks) for
  // `still_ms`; `last_` holds the screen then.
  void Settle(double still_ms, double timeout_ms) {
    const auto start = Clock::now();
    screen_.Grab(last_);
    auto since = Clock::now();
    Frame now;
    while (MsSince(since) < still_ms && MsSince(start) < timeout_ms) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      screen_.Grab(now);
      if (!Same(now, last_, masks_)) {
        std::swap(last_, now);
        since = Clock::now();
      }
    }
  }

  void Idle(double seconds, const std::string& name) {
    const pid_t pids[3] = {pid_, server_, x_};
    double before[3], after[3];
    for (int i = 0; i < 3; ++i) before[i] = pids[i] > 0 ? CpuSeconds(pids[i]) : -1;
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double wall = MsSince(start) / 1000;
    std::string line = name;
    for (int i = 0; i < 3; ++i) {
      after[i] = pids[i] > 0 ? CpuSeconds(pids[i]) : -1;
      line += ' ';
      line += before[i] < 0 || after[i] < 0 ? std::string("-") : Fixed(100 * (after[i] - before[i]) / wall);
    }
    Report(line);
  }

  void WaitExit(double seconds) {
    if (pid_ <= 0) return;
    const auto start = Clock::now();
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (MsSince(start) > seconds * 1000) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = 0;
  }

  static std::string Fixed(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
  }

  static constexpr double kStillMs = 1500;
  XScreen screen_;
  std::string refs_;
  bool record_;
  std::vector<std::string> command_;
  pid_t server_, x_;
  pid_t pid_ = 0;
  std::vector<Rect> masks_;
  Frame last_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string refs;
  bool record = false;
  pid_t server = 0, x = 0;
  std::vector<std::string> command;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--refs" && i + 1 < argc) {
      refs = argv[++i];
    } else if (a == "--record") {
      record = true;
    } else if (a == "--server-pid" && i + 1 < argc) {
      server = std::atoi(argv[++i]);
    } else if (a == "--x-pid" && i + 1 < argc) {
      x = std::atoi(argv[++i]);
    } else if (a == "--") {
      command.assign(argv + i + 1, argv + argc);
      break;
    } else {
      XScreen::Fail("unknown argument " + a);
    }
  }
  if (refs.empty() || command.empty())
    XScreen::Fail(
        "usage: lumetra-screenwatch --refs DIR [--record] [--server-pid N] [--x-pid N] -- COMMAND...");
  Watch(refs, record, command, server, x).Run(std::cin);
  return 0;
}
