#pragma once
// A JSON-lines file in the data folder that never grows past its cap: a line that would take it
// over drops the oldest lines until at most half the cap is left, and the file is then rewritten
// atomically, so a crash leaves either the old or the new content.
#include <cstddef>
#include <string>

#include "engine/platform/IoResult.h"

namespace sdk {

class CappedJsonLines {
 public:
  static constexpr std::size_t kDefaultCap = 256 * 1024;

  // An empty path keeps nothing.
  explicit CappedJsonLines(std::string path, std::size_t capBytes = kDefaultCap);

  // `line` is one JSON value without its line end.
  engine::IoResult Append(const std::string& line);
  const std::string& path() const { return path_; }

 private:
  engine::IoResult Rewrite(const std::string& line);

  std::string path_;
  std::size_t cap_;
};

}  // namespace sdk
