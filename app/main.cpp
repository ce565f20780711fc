// Brightway: the command line and the main loop.
#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"

int main(int argc, char** argv) {
  brightway::CommandLine options;
  std::string error;
  if (!brightway::ParseCommandLine(argc, argv, options, error)) {
    std::fprintf(stderr, "brightway: %s\n%s", error.c_str(), brightway::CommandLineHelp());
    return 2;
  }
  if (options.help) {
    std::fputs(brightway::CommandLineHelp(), stdout);
    return 0;
  }
  // Scripts and the tour drive frames themselves, so they run without a window unless asked.
  bool scripted = !options.script.empty() || options.tour;
  if (scripted && options.window) return brightway::RunScriptInWindow(options);
  if (!options.headless && !scripted && brightway::WindowAvailable())
    return brightway::RunWindow(options);
  return brightway::RunHeadless(options);
}
