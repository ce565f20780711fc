// The water strip, the wave layer, the firework with its particle-stop relay, and the tap relay.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/core/PointerEventData.h"
#include "engine/render/RenderTypes.h"
#include "game/minigames/effects/Fireworks.h"
#include "game/minigames/effects/RemoteSelect.h"
#include "game/minigames/effects/SeaBoatWaterOverBoat.h"
#include "game/minigames/effects/WaveScroller.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

class Effects : public MissionTest {
 protected:
  Effects() { MakeMission(); }
};

// NextWidth is static and works on plain numbers, so this needs no scene. Row two: 0.2 - 0.5 is
// -0.3, and adding the full 4 gives 3.7. Row four: 3 + 1 reaches the full 4, which wraps to 0.
TEST(WaterStripWidth, RunsDownAndWrapsToTheFullWidth) {
  struct Case {
    float width, full, dt, velocity, expected;
  };
  const Case cases[] = {
      {4.0f, 4.0f, 0.5f, 1.0f, 3.5f},   // runs down
      {0.2f, 4.0f, 0.5f, 1.0f, 3.7f},   // past zero: wraps by the same step
      {0.0f, 4.0f, 0.25f, 2.0f, 3.5f},  // from zero
      {3.0f, 4.0f, 0.5f, -2.0f, 0.0f},  // backwards past the full width wraps to the start
      {1.0f, 0.0f, 0.5f, 1.0f, 0.0f},   // no width: nothing to wrap, no division by zero
  };
  for (const auto& c : cases)
    EXPECT_NEAR(SeaBoatWaterOverBoat::NextWidth(c.width, c.full, c.dt, c.velocity), c.expected,
                1e-5)
        << c.width << " of " << c.full;
}

TEST_F(Effects, TheWaterStripFlowsAtAnEvenSpeedAcrossTheWrap) {
  auto* o = engine::GameObject::Create("Water");
  auto* sprite = o->AddComponent<engine::SpriteRenderer>();
  sprite->SetDrawMode(engine::SpriteDrawMode::Tiled);
  // The width of 2 set here is the full width the strip wraps to; the check below adds the same 2
  // back.
  sprite->SetSize({2.0f, 0.5f});
  auto* water = o->AddComponent<SeaBoatWaterOverBoat>();
  water->velocity = 3;
  // One frame starts the component, so that the first reading of its width is a real one.
  engine_.RunFrame();
  float last = water->widthTile();
  int wraps = 0;
  for (int frame = 0; frame < 120; ++frame) {
    engine_.RunFrame();
    float now = water->widthTile();
    // Each frame moves it by velocity / 60, a wrap included (modulo the full width).
    float step = last - now;
    // The width normally shrinks, so a negative step means it jumped back up. From 0.03 to 1.98
    // the step is -1.95, and adding 2 gives the usual 0.05.
    if (step < 0) {
      step += 2.0f;
      ++wraps;
    }
    EXPECT_NEAR(step, 3.0f / 60, 1e-4) << frame;
    EXPECT_EQ(sprite->size().y, 0.5f);
    // The renderer must show the computed width in the same frame, while its height stays as set.
    EXPECT_EQ(sprite->size().x, now);
    last = now;
  }
  // 120 frames of 0.05 make 6 units, three times the full width of 2.
  EXPECT_EQ(wraps, 3);
}

TEST_F(Effects, TheWaveSlidesToItsEndJumpsBackAndStopsWhenAsked) {
  auto* o = engine::GameObject::Create("Wave");
  o->transform().SetLocalPosition({1, 2, 0});
  auto* wave = o->AddComponent<WaveScroller>();
  wave->scrollSpeed = 3;
  // From x 1 to -2 is 3 units, which a speed of 3 covers in 60 frames.
  wave->endScrollX = -2;
  engine_.RunFrames(30);  // 30 frames of 0.05: 1.5 of the 3 units
  EXPECT_NEAR(o->transform().localPosition().x, -0.5f, 1e-4);
  EXPECT_EQ(o->transform().localPosition().y, 2);
  // It never passes the end, rests on it exactly for one frame, then starts over.
  int framesAtEnd = 0;
  // The second half of the way takes 30 frames, then come the rest on the end and the jump. The
  // limit of 40 leaves room for that and keeps a wave that never returns from looping forever.
  for (int frame = 0; frame < 40 && o->transform().localPosition().x != 1; ++frame) {
    engine_.RunFrame();
    EXPECT_GE(o->transform().localPosition().x, -2);
    // The comparison adds 0 or 1. It can be exact because the wave is set onto its end instead of
    // stepping past it.
    framesAtEnd += o->transform().localPosition().x == -2;
  }
  EXPECT_EQ(framesAtEnd, 1);
  EXPECT_EQ(o->transform().localPosition().x, 1) << "back at the start";
  wave->ScrollScale = 2;
  // At double scale a frame moves 0.1, so ten frames go from 1 to 0.
  engine_.RunFrames(10);
  EXPECT_NEAR(o->transform().localPosition().x, 0.0f, 1e-4) << "twice as fast";
  wave->isStop = true;
  engine_.RunFrames(10);
  // A stopped wave stays where it is; it does not return to its start.
  EXPECT_NEAR(o->transform().localPosition().x, 0.0f, 1e-4);
}

// Adds an audio system to the mission scene, so a show can be followed through the sounds the
// headless backend records.
class FireworkShow : public Effects {
 protected:
  FireworkShow() : audio_(engine_.AddSystem<engine::AudioSystem>()) {
    engine::RegisterAudioTypes();
    engine::RegisterRenderTypes();
  }
  std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    // 60 samples at 600 a second make a clip of a tenth of a second.
    return std::make_shared<engine::AudioClip>(name, 600, 1, std::vector<float>(60, 0.1f));
  }
  engine::ParticleSystem* System(const std::string& name, bool withSource, bool withCallback) {
    auto* o = engine::GameObject::Create(name);
    auto* system = o->AddComponent<engine::ParticleSystem>();
    // Without looping, half a second of emission and particles living half a second end the system
    // by itself after about one second, which is what lets the show move on.
    system->SetLoop(false);
    system->SetDuration(0.5f);
    system->SetStartLifetime({0.5f, 0.5f});
    system->Stop();
    // The source must not start on its own, or its sound would not come from the firework.
    if (withSource) o->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    if (withCallback) o->AddComponent<ParticleSystemCallback>();
    return system;
  }
  Fireworks* Firework(bool complete = true) {
    auto* o = engine::GameObject::Create("Fireworks");
    // The object is hidden before the component is attached, so the show cannot begin until a test
    // activates it.
    o->SetActive(false);
    auto f = std::make_unique<Fireworks>();
    // An incomplete firework differs only in that its rocket has no ParticleSystemCallback.
    f->launch_VFX = System("Rocket", true, complete);
    f->blow_VFX = System("Burst", true, false);
    f->shotCount = 3;
    f->shot_SFX = Clip("whoosh");
    f->blow_SFX = {Clip("bang"), Clip("pop")};
    auto* firework = static_cast<Fireworks*>(o->AttachComponent(std::move(f)));
    return firework;
  }
  std::vector<std::string> Plays() {
    std::vector<std::string> out;
    // Only one-shot plays are kept, in the order they happened; other recorded actions would upset
    // the counts.
    for (auto& r : audio_.headless()->records())
      if (r.action == engine::AudioPlayAction::OneShot) out.push_back(r.clip);
    return out;
  }
  engine::AudioSystem& audio_;
};

TEST_F(FireworkShow, ThreeShotsGiveThreeLaunchesAndThreeBurstsTheLastAfterTheLastRocket) {
  auto* firework = Firework();
  engine_.RunFrame();
  firework->gameObject().SetActive(true);
  // No frame runs between the activation and this check, so the first launch must happen inside
  // SetActive.
  EXPECT_EQ(Plays(), std::vector<std::string>{"whoosh"});
  EXPECT_TRUE(firework->IsPlay());
  // 200 frames are about 3.3 seconds, enough for all three shots.
  engine_.RunFrames(200);
  auto plays = Plays();
  ASSERT_EQ(plays.size(), 6u);
  for (size_t i = 0; i < plays.size(); ++i) {
    // Launches at even places and bursts at odd ones show that each burst comes before the next
    // launch. Either burst clip is accepted, since two are supplied.
    if (i % 2 == 0) {
      EXPECT_EQ(plays[i], "whoosh") << i;
    } else {
      EXPECT_TRUE(plays[i] == "bang" || plays[i] == "pop") << plays[i];
    }
  }
  EXPECT_EQ(firework->shotCounter(), 3);
  EXPECT_FALSE(firework->IsPlay());
  // Shown again, the show starts over.
  firework->gameObject().SetActive(false);
  // Hiding resets the counter already, before the show is activated again.
  EXPECT_EQ(firework->shotCounter(), 0);
  // Without this the six plays of the first show would be counted with those of the second.
  audio_.headless()->ClearRecords();
  firework->gameObject().SetActive(true);
  engine_.RunFrames(200);
  EXPECT_EQ(Plays().size(), 6u);
}

TEST_F(FireworkShow, AnIncompleteFireworkWarnsAndStaysIdle) {
  auto* firework = Firework(false);
  firework->gameObject().SetActive(true);
  engine_.RunFrames(60);
  // Comparing the whole list also checks that the warning comes once, not on each of the 60
  // frames.
  EXPECT_EQ(log_.Warnings(),
            std::vector<std::string>{
                "[Fireworks] >> OnEnable :: Check failed. Some components not exist"});
  EXPECT_TRUE(Plays().empty());
  EXPECT_EQ(firework->shotCounter(), 0);
}

TEST_F(Effects, TheTapRelayHandsItsTapToTheTriggerAndWarnsWithoutOne) {
  auto trigger = std::make_unique<PointClickEventTrigger>();
  // The identifier picks the animator parameter: 7 leads to "isCorrectAction_7".
  trigger->m_UniqueElementID = 7;
  auto* target = static_cast<PointClickEventTrigger*>(
      engine::GameObject::Create("Rocket")->AttachComponent(std::move(trigger)));
  auto relay = std::make_unique<RemoteSelect>();
  // The target is set before attaching, because a relay looks for it as soon as it is attached, as
  // the lone one below shows.
  relay->inspectedController = target;
  auto* area = engine::GameObject::Create("LaunchPad");
  auto* select = static_cast<RemoteSelect*>(area->AttachComponent(std::move(relay)));
  ASSERT_TRUE(select->HandlesPointer(engine::PointerEventKind::Click));
  engine::PointerEventData data;
  select->OnPointer(engine::PointerEventKind::Click, data);
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_7"));
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);

  auto* lone = engine::GameObject::Create("Lone")->AddComponent<RemoteSelect>();
  // No frame has run, so the relay switched itself off while being added.
  EXPECT_FALSE(lone->enabled());
  EXPECT_EQ(
      log_.Warnings(),
      std::vector<std::string>{"[RemoteMissionSelect] не указан контроллер MissionLoadController"});
}

}  // namespace
}  // namespace mission_test
