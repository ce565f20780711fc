/*
 * Appends lines to a file while they fit under the cap, and otherwise rewrites the file with only
 * its newest lines. The size is read from the disk on each append, so no count has to be kept in
 * step with the file.
 */
#include "sdk/storage/CappedJsonLines.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/AtomicFile.h"

namespace sdk {

CappedJsonLines::CappedJsonLines(std::string path, std::size_t capBytes)
    : path_(std::move(path)), cap_(capBytes) {}

engine::IoResult CappedJsonLines::Append(const std::string& line) {
  if (path_.empty()) return engine::IoResult::Success();  // nothing is kept
  std::error_code ec;
  auto size = std::filesystem::file_size(path_, ec);
  // A file that does not exist yet counts as empty, and the append below creates it.
  if (ec) size = 0;
  // The 1 is the line end. With a cap of 100 and 90 bytes stored, a line of 9 characters is
  // appended, while one of 10 causes a rewrite.
  if (size + line.size() + 1 > cap_) return Rewrite(line);
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  if (out) out << line << '\n';
  if (!out)
    return engine::IoResult::Failure("cannot append to " + path_ + ": " + std::strerror(errno));
  return engine::IoResult::Success();
}

engine::IoResult CappedJsonLines::Rewrite(const std::string& line) {
  std::deque<std::string> kept;
  std::size_t total = 0;
  {
    std::ifstream in(path_, std::ios::binary);
    std::string old;
    while (std::getline(in, old)) {
      total += old.size() + 1;
      kept.push_back(std::move(old));
    }
  }
  // The newest lines are kept within half the cap; the new line always stays.
  total += line.size() + 1;
  kept.push_back(line);
  // With a cap of 100, six lines of 20 bytes total 120; dropping from the front gives 100, 80, 60
  // and then 40, so two stay.
  while (kept.size() > 1 && total > cap_ / 2) {
    total -= kept.front().size() + 1;
    kept.pop_front();
  }
  std::string contents;
  contents.reserve(total);
  for (auto& l : kept) contents += l + '\n';
  return engine::WriteFileAtomically(path_, contents);
}

}  // namespace sdk
