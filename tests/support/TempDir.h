#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // path()/name; does not create anything.
  std::string File(std::string_view name) const;
  // Writes text to path()/name, replacing it, and returns the full path.
  std::string Write(std::string_view name, std::string_view text) const;
  // The content of path()/name; empty when it cannot be read.
  std::string Read(std::string_view name) const;
  // The lines of path()/name, without their line ends; none when it cannot be read.
  std::vector<std::string> ReadLines(std::string_view name) const;
  bool Exists(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace testing_support
