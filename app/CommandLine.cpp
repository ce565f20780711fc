#include "app/CommandLine.h"

#include <charconv>
#include <cstring>

namespace brightway {

namespace {
template <class T>
bool ParseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end;
}
}  // namespace

const char* CommandLineHelp() {
  return "usage: brightway [options]\n"
         "  --headless          run without a window, with a fixed 1/60 s frame clock\n"
         "  --frames N          headless: stop after N frames\n"
         "  --scene N           start with the scene of build index N\n"
         "  --seed N            seed the random generator\n"
         "  --content DIR       the content folder\n"
         "  --help              this text\n";
}

bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](const char*& v) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--frames") {
      if (!value(v) || !ParseNumber(v, out.frames) || out.frames < 0) {
        if (error.empty()) error = "--frames needs a whole number of at least 0";
        return false;
      }
    } else if (arg == "--scene") {
      if (!value(v) || !ParseNumber(v, out.scene) || out.scene < 0) {
        if (error.empty()) error = "--scene needs a build index";
        return false;
      }
    } else if (arg == "--seed") {
      std::uint64_t seed = 0;
      if (!value(v) || !ParseNumber(v, seed)) {
        if (error.empty()) error = "--seed needs a whole number";
        return false;
      }
      out.seed = seed;
    } else if (arg == "--content") {
      if (!value(v)) return false;
      out.contentDir = v;
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  return true;
}

}  // namespace brightway
