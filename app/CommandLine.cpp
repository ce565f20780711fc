/*
 * Turns the program's arguments into a CommandLine and tries out the paths it names.
 * ParseCommandLine looks option names up in tables that point straight into the caller's struct,
 * so one loop stores flags, texts and counts, while language and size are judged after the loop.
 * CheckCommandLinePaths takes the filled struct and touches the disk, so it belongs after a
 * successful parse. Both stop at the first problem, put one message in error and return false.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

namespace brightway {

namespace {
// The whole text must be the number: from_chars skips no leading space and takes no plus sign, and
// "12x" fails because ptr stops at the x. Empty text, or a value too large for T, is reported
// through ec. After "12x" out already holds 12, so it means nothing once this returns false.
template <class T>
bool ParseNumber(const char* text, T& out) {
  const char* end = text + std::strlen(text);
  auto [ptr, ec] = std::from_chars(text, end, out);
  return ec == std::errc() && ptr == end;
}
}  // namespace

const char* CommandLineHelp() {
  return "usage: brightway [options]\n"
         "  --headless            no window: a fixed 1/60 s frame clock and silent audio\n"
         "  --frames N            headless: stop after N frames\n"
         "  --script FILE         play an automation script (headless); exit 1 if it fails\n"
         "  --trace FILE          write one JSON line per observable event\n"
         "  --screenshot-dir DIR  where script screenshots go\n"
         "  --tour                headless: a short tour that takes screenshots\n"
         "  --window              a script or the tour plays in a real window (SDL events,\n"
         "                        drawing through the window) with the fixed frame clock\n"
         "  --size WxH            headless: the screen size in pixels (default 1280x720)\n"
         "  --seed N              seed the random generator\n"
         "  --lang ru|en          the device language\n"
         "  --platform NAME       the platform the game believes it runs on (e.g. Android)\n"
         "  --data-dir DIR        where preferences and progress are kept\n"
         "  --content DIR         the content folder\n"
         "  --scene N             start with the scene of build index N\n"
         "  --step N, --char N    a mission scene started on its own: first step, character\n"
         "  --debug-overlay       show the developer overlay\n"
         "  --software-drawing    draw the window's frames in software, not on the graphics card\n"
         "  --help                this text\n";
}

// Fields are written as the options are met, so after a false return out may be half filled. A
// repeated option overwrites its earlier value. --help just sets its flag; a bad option after it
// still fails the parse.
bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
  std::string size;
  std::map<std::string, bool*> flags = {{"--help", &out.help},
                                        {"-h", &out.help},
                                        {"--headless", &out.headless},
                                        {"--tour", &out.tour},
                                        {"--window", &out.window},
                                        {"--debug-overlay", &out.debugOverlay},
                                        {"--software-drawing", &out.softwareDrawing}};
  std::map<std::string, std::string*> texts = {{"--content", &out.contentDir},
                                               {"--data-dir", &out.dataDir},
                                               {"--script", &out.script},
                                               {"--trace", &out.trace},
                                               {"--screenshot-dir", &out.screenshotDir},
                                               {"--lang", &out.language},
                                               {"--platform", &out.platform},
                                               {"--size", &size}};
  std::map<std::string, int*> counts = {{"--frames", &out.frames},
                                        {"--scene", &out.scene},
                                        {"--step", &out.scenarioStep},
                                        {"--char", &out.character}};
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (auto f = flags.find(arg); f != flags.end()) {
      *f->second = true;
      continue;
    }
    // Checked before the next argument is looked at, so an unknown last option is reported as
    // unknown and not as lacking a value. It also means that the final else below can only be
    // --seed.
    bool takesValue = texts.count(arg) || counts.count(arg) || arg == "--seed";
    if (!takesValue) {
      error = "unknown option " + arg;
      return false;
    }
    if (i + 1 >= argc) {
      error = arg + " needs a value";
      return false;
    }
    // The next argument is taken as it stands, even if it begins with dashes: "--script --tour"
    // gives a script path of "--tour".
    const char* v = argv[++i];
    if (auto t = texts.find(arg); t != texts.end()) {
      *t->second = v;
    } else if (auto c = counts.find(arg); c != counts.end()) {
      // Negative counts are refused, which keeps the -1 defaults free to mean "not given".
      if (!ParseNumber(v, *c->second) || *c->second < 0) {
        error = arg + " needs a whole number of at least 0";
        return false;
      }
    } else {
      std::uint64_t seed = 0;
      // The type is unsigned, so from_chars refuses a minus sign and "-1" is an error, not a huge
      // seed.
      if (!ParseNumber(v, seed)) {
        error = "--seed needs a whole number";
        return false;
      }
      // Being optional, the field tells "--seed 0" from no seed at all.
      out.seed = seed;
    }
  }
  if (!out.language.empty() && out.language != "ru" && out.language != "en") {
    error = "--lang takes ru or en";
    return false;
  }
  if (!size.empty()) {
    // "1280x720" splits at index 4 into "1280" and "720". A second x, as in "1280x720x2", leaves
    // "720x2", which ParseNumber refuses.
    const size_t x = size.find('x');
    constexpr int kLargest = 8192;
    if (x == std::string::npos || !ParseNumber(size.substr(0, x).c_str(), out.screenWidth) ||
        !ParseNumber(size.substr(x + 1).c_str(), out.screenHeight) || out.screenWidth < 16 ||
        out.screenHeight < 16 || out.screenWidth > kLargest || out.screenHeight > kLargest) {
      error = "--size takes WIDTHxHEIGHT in pixels, each 16 to 8192 (1280x720)";
      return false;
    }
  }
  return true;
}

bool CheckCommandLinePaths(const CommandLine& options, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!options.screenshotDir.empty()) {
    // The return value is not used because it is also false for a folder that already exists; ec
    // and is_directory decide.
    fs::create_directories(options.screenshotDir, ec);
    if (ec || !fs::is_directory(options.screenshotDir, ec)) {
      error = "--screenshot-dir " + options.screenshotDir +
              " cannot be made: " + (ec ? ec.message() : std::string("a file is in the way"));
      return false;
    }
  }
  if (!options.trace.empty()) {
    // Append mode creates a missing file and keeps the contents of an existing one, so trying the
    // path loses nothing but can leave an empty file behind.
    std::FILE* file = std::fopen(options.trace.c_str(), "a");
    if (!file) {
      error = "--trace " + options.trace + " cannot be written: " + std::strerror(errno);
      return false;
    }
    std::fclose(file);
  }
  // The overloads that take ec report trouble as false instead of throwing.
  if (!options.script.empty() && !fs::is_regular_file(options.script, ec)) {
    error = "--script " + options.script +
            (fs::exists(options.script, ec) ? " is not a regular file" : " does not exist");
    return false;
  }
  if (!options.contentDir.empty() && !fs::is_directory(options.contentDir, ec)) {
    error = "--content " + options.contentDir + " is not a folder";
    return false;
  }
  return true;
}

}  // namespace brightway
