/*
 * Runs the whole command against temporary content folders and checks its exit code and both
 * output streams. Valid content gives 0, problems found give 1 and an unusable command line gives
 * 2. The expected output is compared in full, so a change of wording, count or report order shows
 * up here.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "tests/tools/ContentFixture.h"
#include "tools/validator/ValidatorProgram.h"

namespace validator_tests {
namespace {

struct ProgramRun {
  int code;
  std::string out, err;
};

ProgramRun RunProgram(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  int code = validator::RunValidateContent(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(ValidatorProgramTest, ValidContentExitsZeroWithTheSummary) {
  ContentFixture content;
  ProgramRun run = RunProgram({"--content", content.root()});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(
      run.out,
      "Content is valid: 2 scenes, 0 templates, 0 controllers, 0 clips, 0 skeletons, 1 mixer, "
      "1 configuration file, 3 picture and sound files checked\n");
}

TEST(ValidatorProgramTest, ProblemsExitOneWithOneLineEach) {
  ContentFixture content;
  content.Remove("audio/mixer.json");
  content.Remove("scenes/mission.json");
  ProgramRun run = RunProgram({"--content", content.root()});
  EXPECT_EQ(run.code, 1);
  // The build list is checked before the mixer, so the scene comes first although the mixer was
  // removed first.
  EXPECT_EQ(run.out,
            "build.json at /scenes/1: file 'scenes/mission.json' does not exist\n"
            "audio/mixer.json: the audio mixer is missing\n"
            "2 problems found in " +
                content.root() + "\n");
}

TEST(ValidatorProgramTest, BadCommandLinesExitTwo) {
  testing_support::TempDir dir;
  // An option without its value, an unknown option, and a folder that was never created.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--content"}, {"--verbose"}, {"--content", dir.File("nowhere")}}) {
    ProgramRun run = RunProgram(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(run.err.empty());
  }
}

}  // namespace
}  // namespace validator_tests
