/*
 * Opens links by starting an external program and finds out later how it ended. Open checks the
 * address, announces it through on_opened and spawns the program without waiting, adding it to
 * running_. ReapRuns then polls those processes and has to be called repeatedly, or ended ones are
 * neither collected nor reported. Refusals, failed starts and bad exits all go through Fail.
 */
#include "engine/core/link_opener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "support/text.h"

extern char** environ;

namespace duovex::engine {
namespace {

bool MayOpen(std::string_view url) {
  // Taking the byte as unsigned keeps those of UTF-8 text, from 0x80 up, from counting as negative
  // and so as control characters.
  const auto is_control = [](unsigned char c) { return c < ' '; };
  const std::string lower = support::ToLower(url);
  return std::ranges::none_of(url, is_control) &&
         (support::IsHttpUrl(url) || lower.starts_with("mailto:") ||
          lower.starts_with("market://"));
}

// The program starts with the signals as a new process has them, whatever the game changed.
class SpawnSettings {
 public:
  SpawnSettings() {
    posix_spawnattr_init(&settings_);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&settings_, &signals);
    // The empty set has already been copied as the mask, so the variable can be reused for the
    // signals to reset.
    sigaddset(&signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&settings_, &signals);
    // Without these flags the spawn ignores both sets.
    posix_spawnattr_setflags(&settings_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;
  ~SpawnSettings() { posix_spawnattr_destroy(&settings_); }

  const posix_spawnattr_t* Get() const { return &settings_; }

 private:
  posix_spawnattr_t settings_;
};

// The program keeps none of the game's descriptors, such as the network library's, which a browser
// that it leaves running would hold after the game ends, and its chatter stays out of the game's
// log.
class SpawnActions {
 public:
  SpawnActions() {
    posix_spawn_file_actions_init(&actions_);
    for (const int output : {STDOUT_FILENO, STDERR_FILENO}) {
      posix_spawn_file_actions_addopen(&actions_, output, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);
  }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }

  const posix_spawn_file_actions_t* Get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

std::string Reason(int status) {
  if (WIFSIGNALED(status))
    return fmt::format("the opener was ended by signal {}", WTERMSIG(status));
  return fmt::format("the opener ended with status {}", WEXITSTATUS(status));
}

}  // namespace

void LinkOpener::Open(const std::string& url, bool quiet) {
  const Run run{0, url, quiet};
  if (!MayOpen(url)) return Fail(run, "it is not a web or mail address");
  // Comes before the check for a program, so handlers hear of the link even when none is set to
  // open it.
  on_opened.emit(url);
  if (program_.empty()) return;

  // The argument array takes pointers to mutable characters, hence the copies.
  std::string program = program_;
  std::string argument = url;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  const SpawnSettings settings;
  const SpawnActions actions;
  pid_t id = 0;
  // posix_spawnp returns the error number itself, zero for success.
  if (const int error =
          posix_spawnp(&id, program.c_str(), actions.Get(), settings.Get(), arguments, environ)) {
    return Fail(run, program_ + " did not start: " + std::system_category().message(error));
  }
  running_.push_back({id, url, quiet});
}

void LinkOpener::ReapRuns() {
  // Reported only after the sweep, since an on_failed handler may call Open, which would grow
  // running_ while erase_if walks it.
  std::vector<std::pair<Run, int>> failed;
  std::erase_if(running_, [&failed](const Run& run) {
    int status = 0;
    const pid_t ended = waitpid(run.id, &status, WNOHANG);
    if (ended == 0) return false;
    // Anything but a clean exit; a run reaped elsewhere tells nothing.
    if (ended > 0 && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
      failed.emplace_back(run, status);
    }
    return true;
  });
  for (const auto& [run, status] : failed) Fail(run, Reason(status));
}

void LinkOpener::Fail(const Run& run, const std::string& reason) {
  Console::LogWarning("Could not open " + run.url + ": " + reason);
  // A quiet run is still logged; only the signal is withheld.
  if (!run.quiet) RunGuarded([&] { on_failed.emit(run.url); });
}

}  // namespace duovex::engine
