#pragma once
// A small, complete and valid content folder in a temporary directory: two scenes, a mixer, a
// loudness table, one picture, one voice in each language and a root configuration whose
// localization tables cover every key. Tests break one piece and read the exact problems the
// validator reports.
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "tests/support/TempDir.h"

namespace validator_tests {

class ContentFixture {
 public:
  ContentFixture();

  const std::string& root() const { return dir_.path(); }
  void Write(const std::string& file, const std::string& text) { dir_.Write(file, text); }
  std::string Read(const std::string& file) const { return dir_.Read(file); }
  void Remove(const std::string& file);
  // The root configuration; SaveRootConfig writes the changed document back.
  engine::Json& rootConfig() { return rootConfig_; }
  void SaveRootConfig();

  // Every problem as the program prints it.
  std::vector<std::string> Validate() const;

 private:
  testing_support::TempDir dir_;
  engine::Json rootConfig_;
};

}  // namespace validator_tests
