// The automation script language: parsing, and a run against a small scene.
#include <gtest/gtest.h>

#include "app/automation/Script.h"
#include "app/automation/ScriptRunner.h"
#include "tests/support/EngineFixture.h"

using namespace automation;

// One script covers a whole-line comment, a trailing comment, a quoted word and conditions with
// and without a limit.
TEST(ScriptParseTest, CommandsConditionsAndLimits) {
  Script s;
  std::string error;
  ASSERT_TRUE(
      ParseScript("# comment\n"
                  "tap Window/StartButton\n"
                  "drag Suitcase1 \"Belt Zone\" 0.8   # trailing comment\n"
                  "until screen Title 5\n"
                  "until step 3\n"
                  "expect not log \"two words\"\n",
                  s, error))
      << error;
  // Six lines give five commands, because the comment line produces none.
  ASSERT_EQ(s.commands.size(), 5u);
  EXPECT_EQ(s.commands[0].args, std::vector<std::string>{"Window/StartButton"});
  // Quotes join "Belt Zone" into one word without keeping the quote marks, and the trailing
  // comment adds no words.
  EXPECT_EQ(s.commands[1].args, (std::vector<std::string>{"Suitcase1", "Belt Zone", "0.8"}));
  EXPECT_EQ(s.commands[2].condition.Describe(), "screen Title");
  // The condition takes the words it needs first; the 5 left over stays with the command as its
  // time limit.
  EXPECT_EQ(s.commands[2].args, std::vector<std::string>{"5"});
  EXPECT_EQ(s.commands[3].condition.args, std::vector<std::string>{"3"});  // the 3 is the step
  EXPECT_TRUE(s.commands[3].args.empty());
  // The word "not" becomes a flag and is not counted among the condition's own words.
  EXPECT_TRUE(s.commands[4].condition.negated);
  EXPECT_EQ(s.commands[4].condition.args, std::vector<std::string>{"two words"});
}

TEST(ScriptParseTest, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"tap\n", "script:1: wrong number of words for 'tap'"},
      {"\njump A\n", "script:2: unknown command 'jump'"},
      {"expect colour red\n", "script:1: unknown condition 'colour'"},
      {"expect param A B\n", "script:1: condition 'param' takes 3 word(s)"},
      {"tap \"open\n", "script:1: a quoted text is not closed"},
      // Numbers that would overflow a count or never end.
      {"frames 3e9\n", "script:1: expected a whole number of frames from 0 to 216000, found 3e9"},
      {"frames 1.5\n", "script:1: expected a whole number of frames from 0 to 216000, found 1.5"},
      {"frames -1\n", "script:1: expected a whole number of frames from 0 to 216000, found -1"},
      {"wait 1e30\n", "script:1: expected seconds from 0 to 3600, found 1e30"},
      {"wait inf\n", "script:1: expected seconds from 0 to 3600, found inf"},
      {"wait nan\n", "script:1: expected seconds from 0 to 3600, found nan"},
      {"wait -0.5\n", "script:1: expected seconds from 0 to 3600, found -0.5"},
      {"hold A 1e30\n", "script:1: expected seconds from 0 to 3600, found 1e30"},
      {"drag A B 3.6e7\n", "script:1: expected seconds from 0 to 3600, found 3.6e7"},
      {"swipe A B 1e400\n", "script:1: expected seconds from 0 to 3600, found 1e400"},
      {"until screen Title 1e30\n", "script:1: expected seconds from 0 to 3600, found 1e30"},
  };
  for (auto& c : cases) {
    // A fresh script and error for each case, so that no message can be left over from the one
    // before.
    Script s;
    std::string error;
    EXPECT_FALSE(ParseScript(c.text, s, error));
    EXPECT_EQ(error, c.error);
  }
}

using ScriptRunTest = testing_support::EngineTest;

// Two buttons share a name, and only the one under MissionEndWindow is active, so a match must
// weigh both the path and the active state.
TEST_F(ScriptRunTest, TargetsMatchTheEndOfActivePathsAndFailuresSayWhy) {
  auto* window = engine::GameObject::Create("MissionEndWindow");
  engine::GameObject::Create("ConfirmButton", &window->transform());
  auto* other = engine::GameObject::Create("Other");
  engine::GameObject::Create("ConfirmButton", &other->transform())->SetActive(false);
  ScriptRunner runner(engine_, nullptr);
  EXPECT_EQ(runner.FindTarget("MissionEndWindow/ConfirmButton"),
            window->transform().GetChild(0)->gameObject().handle().Get());
  EXPECT_EQ(runner.FindTarget("Other/ConfirmButton"), nullptr);  // inactive
  // The part before the colon has to match as well: "Test" finds the button, while "Nowhere" finds
  // nothing although the same button exists.
  EXPECT_EQ(runner.FindTarget("Test:ConfirmButton"),
            &window->transform().GetChild(0)->gameObject());
  EXPECT_EQ(runner.FindTarget("Nowhere:ConfirmButton"), nullptr);
  engine::Vec2 p;
  std::string error;
  // With "@" the numbers are fractions of the screen: 0.5 of 1280 is 640 and 0.25 of 720 is 180.
  // Without it they are taken as they stand.
  EXPECT_TRUE(runner.ResolvePoint("@0.5,0.25", p, error));
  EXPECT_EQ(p, (engine::Vec2{640, 180}));
  EXPECT_TRUE(runner.ResolvePoint("10,20", p, error));
  EXPECT_EQ(p, (engine::Vec2{10, 20}));

  Script s;
  ASSERT_TRUE(ParseScript("frames 2\nexpect inactive MissionEndWindow\n", s, error));
  EXPECT_EQ(runner.Run(s), 1);
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{
                               "script:2: expected inactive MissionEndWindow, found it is active"});
  // Only the two requested frames have passed, so the failing check did not use up a frame.
  EXPECT_EQ(engine_.time().frameCount(), 2);
}
TEST_F(ScriptRunTest, AnObjectOffTheScreenCannotBeTouchedNorIsOnScreen) {
  struct Case {
    const char* name;
    engine::Vec2 at;
    bool touchable;
  };
  const std::vector<Case> cases = {
      {"Shown", {100, 100}, true}, {"Corner", {1280, 720}, true}, {"Right", {1400, 100}, false},
      {"Below", {100, -5}, false}, {"Left", {-0.5f, 300}, false}, {"Above", {640, 721}, false},
  };
  ScriptRunner runner(engine_, nullptr);
  for (const Case& c : cases) engine::GameObject::Create(c.name);
  // The objects have no picture to give them a place, so this locator supplies it from the table.
  // It holds the table by reference, which works because the table is declared before the runner
  // and so outlives it.
  runner.AddLocator([&](engine::GameObject& o) -> std::optional<engine::Vec2> {
    for (const Case& c : cases)
      if (o.name() == c.name) return c.at;
    // No value means that this locator has no position for the object.
    return std::nullopt;
  });
  for (const Case& c : cases) {
    engine::Vec2 p;
    std::string error;
    EXPECT_EQ(runner.ResolvePoint(c.name, p, error), c.touchable) << c.name;
    Condition onscreen;
    onscreen.name = "onscreen";
    onscreen.args = {c.name};
    std::string found;
    // Touching and the "onscreen" condition must agree for every row, or a script could wait for
    // an object that it then cannot tap.
    EXPECT_EQ(runner.Evaluate(onscreen, found), c.touchable) << c.name << ": " << found;
    if (c.touchable)
      EXPECT_EQ(p, c.at) << c.name;
    else
      EXPECT_NE(error.find(std::string(c.name) + " on the screen, found it off the screen"),
                std::string::npos)
          << error;
  }
}
