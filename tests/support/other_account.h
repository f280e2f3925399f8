#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace duovex::test {

// An account that no one plays as, for files that must belong to someone else. Giving a file away,
// or running as another account, takes root, as the tests have in CI.
inline constexpr unsigned kAnotherAccount = 4242;

inline bool CanPlayOtherAccounts() { return geteuid() == 0; }

// The file, or the link itself, now belongs to the other account.
inline bool GiveAway(const std::filesystem::path& path) {
  return lchown(path.c_str(), kAnotherAccount, kAnotherAccount) == 0;
}

// Runs `work` in a child process as `account`, and gives its result: the exit status of the child
// is whether `work` returned true.
inline bool RunAs(unsigned account, const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    const bool ok = setgid(account) == 0 && setuid(account) == 0 && work();
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

}  // namespace duovex::test
