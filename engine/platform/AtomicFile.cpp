/*
 * Runs a save as a chain of steps in which the target is touched only by the last one, the rename.
 * WriteFileAtomically fills and syncs the temporary file through WriteAll, renames it and ends
 * with SyncFolderOf. Each earlier failure removes the temporary and returns the failed step with
 * the system's error text, so the old target stays as it was.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

std::string Describe(const char* step, const std::string& path, int error) {
  return std::string(step) + " \"" + path + "\" failed: " + std::strerror(error);
}

// write may accept fewer bytes than asked, so the loop advances by what was taken until nothing is
// left; a call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view contents) {
  const char* data = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// Makes the rename itself durable; without it a power cut may bring the old name back.
void SyncFolderOf(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare name such as "a.json" has an empty parent path and lies in the working directory.
  const char* name = folder.empty() ? "." : folder.c_str();
  int fd = ::open(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failure here is not reported: the new content is already in place under the target's name.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string AtomicTemporaryPath(const std::string& path) { return path + ".tmp"; }

IoResult WriteFileAtomically(const std::string& path, std::string_view contents) {
  const std::string temporary = AtomicTemporaryPath(path);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return IoResult::Failure(Describe("Creating", temporary, errno));

  // errno is saved first, because close and unlink may overwrite it before the message is built.
  auto fail = [&](const char* step) {
    int error = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    return IoResult::Failure(Describe(step, temporary, error));
  };
  if (!WriteAll(fd, contents)) return fail("Writing");
  // The content must reach the disk before the rename, or a power cut could leave the target's
  // name on an incomplete file.
  if (::fsync(fd) != 0) return fail("Syncing");
  int closed = ::close(fd);
  // Marks the descriptor as gone, so that fail does not close the same number twice.
  fd = -1;
  if (closed != 0) return fail("Closing");
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    return IoResult::Failure("Replacing \"" + path + "\" failed: " + std::strerror(error));
  }
  SyncFolderOf(path);
  return IoResult::Success();
}

}  // namespace engine
