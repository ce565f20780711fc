#pragma once
// The executable's options.
#include <cstdint>
#include <optional>
#include <string>

namespace brightway {

struct CommandLine {
  bool help = false;
  bool headless = false;
  int frames = -1;  // headless: stop after this many frames (-1: until quit)
  std::string contentDir;
  int scene = 0;  // build index to start with
  std::optional<std::uint64_t> seed;
};

bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
const char* CommandLineHelp();

}  // namespace brightway
