#pragma once
// Shared by the benchmarks that run the real game headless: their options, its command line for
// one scene, a throw-away data folder, the process's CPU clock and percentiles.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"

namespace bench {

// Reads "--name N" pairs into the named whole numbers. False for an unknown name or a missing or
// malformed number; the caller checks the ranges.
inline bool ReadIntOptions(int argc, char** argv,
                           std::initializer_list<std::pair<const char*, int*>> options) {
  for (int i = 1; i < argc; ++i) {
    int* target = nullptr;
    for (const auto& [name, slot] : options)
      if (std::strcmp(argv[i], name) == 0) target = slot;
    if (target == nullptr || i + 1 >= argc) return false;
    const char* text = argv[++i];
    const char* end = text + std::strlen(text);
    auto [ptr, error] = std::from_chars(text, end, *target);
    if (error != std::errc() || ptr != end) return false;
  }
  return true;
}

// A fresh data folder per run, so saved progress never changes what is measured.
class ScratchData {
 public:
  explicit ScratchData(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {}
  ~ScratchData() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

inline brightway::CommandLine HeadlessScene(int scene, const std::string& dataDir) {
  brightway::CommandLine command;
  command.headless = true;
  command.scene = scene;
  command.seed = 7;
  command.language = "en";
  command.dataDir = dataDir;
  return command;
}

inline double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

inline double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  size_t at = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

}  // namespace bench
