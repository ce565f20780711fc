/*
 * Spawns the opener and keeps its process id until waitpid has collected it, which is attempted at
 * each launch and on destruction.
 */
#include "engine/platform/LinkLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace engine {

LinkLauncher::~LinkLauncher() { ReapFinished(); }

IoResult LinkLauncher::Launch(const std::string& url) {
  ReapFinished();
  std::string program = program_;
  // The argument array needs writable characters, hence the copies of both strings.
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0)
    return IoResult::Failure("Starting \"" + program_ + "\" failed: " + std::strerror(error));
  running_.push_back(pid);
  return IoResult::Success();
}

void LinkLauncher::ReapFinished() {
  std::erase_if(running_, [](pid_t pid) {
    int status = 0;
    // Zero means the child still runs; its own id or -1 means there is nothing left to wait for.
    return ::waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace engine
