// Preloaded into the game, this makes every fsync and fdatasync take DUOVEX_SLOW_SYNC_MS longer,
// as phone flash often does, and writes to the file named by DUOVEX_DISK_TRACE, at exit, one line
// for each sync and each frame of the main thread:
//
//   <realtime ns> sync <main|other> <milliseconds> <path>
//   <realtime ns> frame <milliseconds of work> <milliseconds of the main thread's CPU>
//
// A frame begins at the first SDL_PollEvent after one that found the queue empty, and its work runs
// until the main thread last went to sleep before the next frame began. Its CPU is what the main
// thread used over that work, which the machine's other load does not inflate as it does the wall
// time.

#include <dlfcn.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Entry {
  std::int64_t at;
  double milliseconds;
  double cpu_milliseconds;
  char kind;  // 's' for a sync, 'f' for a frame
  bool on_main;
  char path[112];
};

constexpr std::size_t kCapacity = 1 << 18;
Entry entries[kCapacity];
std::atomic<std::size_t> used{0};

std::int64_t Now(clockid_t clock = CLOCK_REALTIME) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec * 1'000'000'000LL + time.tv_nsec;
}

bool OnMainThread() { return syscall(SYS_gettid) == getpid(); }

Entry* NewEntry() {
  const std::size_t index = used.fetch_add(1);
  return index < kCapacity ? &entries[index] : nullptr;
}

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

int SlowSync(const char* name, int file) {
  static const long delay_ms = [] {
    const char* text = std::getenv("DUOVEX_SLOW_SYNC_MS");
    return text ? std::atol(text) : 0L;
  }();
  using Sync = int(int);
  static Sync* const fsync_next = Next<Sync>("fsync");
  static Sync* const fdatasync_next = Next<Sync>("fdatasync");
  // The system's own, so that the delay does not count as the main thread going to sleep.
  static auto* const sleep =
      Next<int(clockid_t, int, const timespec*, timespec*)>("clock_nanosleep");

  const std::int64_t began = Now();
  if (delay_ms > 0) {
    const timespec pause{delay_ms / 1000, (delay_ms % 1000) * 1'000'000};
    sleep(CLOCK_MONOTONIC, 0, &pause, nullptr);
  }
  const int result = (std::strcmp(name, "fsync") == 0 ? fsync_next : fdatasync_next)(file);
  if (Entry* entry = NewEntry()) {
    *entry = {began, (Now() - began) / 1e6, 0, 's', OnMainThread(), {}};
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", file);
    const ssize_t length = readlink(link, entry->path, sizeof entry->path - 1);
    entry->path[length > 0 ? length : 0] = '\0';
  }
  return result;
}

// The main thread's frames.
std::int64_t frame_began = 0;
std::int64_t frame_began_cpu = 0;
std::int64_t slept_at = 0;
std::int64_t slept_at_cpu = 0;
bool queue_was_empty = true;

void MarkSleep() {
  if (!OnMainThread()) return;
  slept_at = Now();
  slept_at_cpu = Now(CLOCK_THREAD_CPUTIME_ID);
}

void EndFrame(std::int64_t now, std::int64_t now_cpu) {
  if (frame_began == 0) return;
  const bool slept = slept_at > frame_began;
  const std::int64_t ended = slept ? slept_at : now;
  const std::int64_t ended_cpu = slept ? slept_at_cpu : now_cpu;
  if (Entry* entry = NewEntry()) {
    *entry = {
        frame_began, (ended - frame_began) / 1e6, (ended_cpu - frame_began_cpu) / 1e6, 'f', true,
        {}};
  }
}

__attribute__((destructor)) void WriteTrace() {
  const char* path = std::getenv("DUOVEX_DISK_TRACE");
  if (!path) return;
  FILE* trace = std::fopen(path, "w");
  if (!trace) return;
  const std::size_t count = used.load() < kCapacity ? used.load() : kCapacity;
  for (std::size_t i = 0; i < count; ++i) {
    const Entry& entry = entries[i];
    if (entry.kind == 's') {
      std::fprintf(trace, "%lld sync %s %.3f %s\n", static_cast<long long>(entry.at),
                   entry.on_main ? "main" : "other", entry.milliseconds, entry.path);
    } else {
      std::fprintf(trace, "%lld frame %.3f %.3f\n", static_cast<long long>(entry.at),
                   entry.milliseconds, entry.cpu_milliseconds);
    }
  }
  std::fclose(trace);
}

}  // namespace

extern "C" {

int fsync(int file) { return SlowSync("fsync", file); }
int fdatasync(int file) { return SlowSync("fdatasync", file); }

int nanosleep(const timespec* pause, timespec* left) {
  static auto* const next = Next<int(const timespec*, timespec*)>("nanosleep");
  MarkSleep();
  return next(pause, left);
}

int clock_nanosleep(clockid_t clock, int flags, const timespec* pause, timespec* left) {
  static auto* const next =
      Next<int(clockid_t, int, const timespec*, timespec*)>("clock_nanosleep");
  MarkSleep();
  return next(clock, flags, pause, left);
}

int SDL_WaitEventTimeout(void* event, int milliseconds) {
  static auto* const next = Next<int(void*, int)>("SDL_WaitEventTimeout");
  MarkSleep();
  return next(event, milliseconds);
}

int SDL_PollEvent(void* event) {
  static auto* const next = Next<int(void*)>("SDL_PollEvent");
  if (OnMainThread() && queue_was_empty) {
    const std::int64_t now = Now();
    const std::int64_t now_cpu = Now(CLOCK_THREAD_CPUTIME_ID);
    EndFrame(now, now_cpu);
    frame_began = now;
    frame_began_cpu = now_cpu;
  }
  const int found = next(event);
  if (OnMainThread()) queue_was_empty = found == 0;
  return found;
}

}  // extern "C"
