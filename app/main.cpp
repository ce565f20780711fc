// Brightway: the command line and the main loop.
#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"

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
  return brightway::RunHeadless(options);
}
