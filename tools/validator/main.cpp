// validate_content [--content DIR]: checks every content document; prints each problem as
// "<file> at <JSON path>: <message>" and exits 1 when there is any, else prints a summary line.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/validator/ContentValidator.h"

namespace {
int Usage() {
  std::fprintf(stderr, "usage: validate_content [--content DIR]\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::string contentDir = BRIGHTWAY_DEFAULT_CONTENT_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--content" && i + 1 < argc) contentDir = argv[++i];
    else return Usage();
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(contentDir, ec)) {
    std::fprintf(stderr, "validate_content: no content folder at %s\n", contentDir.c_str());
    return 2;
  }
  validator::ValidationResult result = validator::ValidateContent(contentDir);
  for (const validator::Problem& p : result.problems.items())
    std::printf("%s\n", validator::Format(p).c_str());
  if (!result.problems.empty()) {
    std::printf("%zu problem%s found in %s\n", result.problems.size(),
                result.problems.size() == 1 ? "" : "s", contentDir.c_str());
    return 1;
  }
  std::printf("%s\n", validator::Summary(result.counts).c_str());
  return 0;
}
