#pragma once
// Starts the desktop's link opener for one URL, without a shell: the URL is passed as a single
// argument, so nothing in it is ever interpreted as a command.
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/platform/IoResult.h"

namespace engine {

class LinkLauncher {
 public:
  explicit LinkLauncher(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~LinkLauncher();
  LinkLauncher(const LinkLauncher&) = delete;
  LinkLauncher& operator=(const LinkLauncher&) = delete;

  // Fails when the program cannot be started; does not wait for it.
  IoResult Launch(const std::string& url);

 private:
  // Collects openers that have finished so none is left as a zombie process.
  void ReapFinished();

  std::string program_;
  std::vector<pid_t> running_;
};

}  // namespace engine
