// The scripts' audio condition: a clip by name on a channel, which is the source's mixer group.
#include <gtest/gtest.h>

#include "app/automation/AutomationSetup.h"
#include "app/automation/Script.h"
#include "app/automation/ScriptRunner.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "tests/support/EngineFixture.h"

namespace automation {
namespace {

class AudioConditionTest : public testing_support::EngineTest {
 protected:
  AudioConditionTest() {
    engine_.AddSystem<engine::AudioSystem>();
    engine::RegisterAudioTypes();
    mixer_ = engine_.assets().Load<engine::AudioMixer>("audio/mixer.json");
  }
  // One name serves as both the object's name and the mixer group, so the argument alone decides
  // the channel the source plays on.
  engine::AudioSource& Source(const std::string& group) {
    auto* s = engine::GameObject::Create(group)->AddComponent<engine::AudioSource>();
    s->SetOutputAudioMixerGroup(engine::AudioMixerGroupRef::Find(mixer_, group));
    return *s;
  }
  // Builds the condition by hand instead of parsing a script, so found is exactly what Evaluate
  // wrote.
  bool Holds(ScriptRunner& runner, const std::string& channel, const std::string& clip,
             std::string& found) {
    Condition c;
    c.name = "audio";
    c.args = {channel, clip};
    return runner.Evaluate(c, found);
  }
  std::shared_ptr<engine::AudioMixer> mixer_;
};

TEST_F(AudioConditionTest, MatchesTheClipOnItsChannelOnceStartedAndSaysWhatPlayed) {
  ScriptRunner runner(engine_, nullptr);
  InstallAutomation(runner, engine_, "");
  // 60 samples at 600 per second last 0.1 s; the 20 frames run below cover about 0.33 s, well past
  // the end.
  auto clip = std::make_shared<engine::AudioClip>("hello", 600, 1, std::vector<float>(60, 0.1f));
  std::string found;
  EXPECT_FALSE(Holds(runner, "Voice", "hello", found));
  EXPECT_EQ(found, "nothing played on Voice");

  Source("Voice").PlayOneShot(clip);
  // No frame has run since PlayOneShot, so a clip counts from the moment it is started.
  EXPECT_TRUE(Holds(runner, "Voice", "hello", found));
  EXPECT_FALSE(Holds(runner, "Music", "hello", found));
  // Clip names are case-sensitive, and on a mismatch found lists what did play there.
  EXPECT_FALSE(Holds(runner, "Voice", "Hello", found));
  EXPECT_EQ(found, "played on Voice: hello");
  engine_.RunFrames(20);  // ended long ago: it still was played
  EXPECT_TRUE(Holds(runner, "Voice", "hello", found));
  // An unknown channel also yields false, but its message differs from that of a silent channel.
  EXPECT_FALSE(Holds(runner, "Choir", "hello", found));
  EXPECT_EQ(found, "no channel 'Choir' (Voice, Music, Sound or Action)");
}

}  // namespace
}  // namespace automation
