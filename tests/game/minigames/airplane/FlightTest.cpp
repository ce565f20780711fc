// The flight: the timer and its end, steering within the band, holding height, the clouds one
// at a time and not near the end, hits that set the flight back but never below zero, Papa's
// fright, the bar, the engine run-up through the mixer's low-pass, and the attachment helper.
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTypes.h"
#include "game/minigames/airplane/Airplane.h"
#include "game/minigames/airplane/AirplaneBeforeFlySound.h"
#include "game/minigames/airplane/DisplayFlyTime.h"
#include "game/minigames/airplane/FlyController.h"
#include "game/minigames/airplane/PapaHeadSpineAnimation.h"
#include "game/minigames/airplane/SpineSlotEquip.h"
#include "tests/game/minigames/airport/AirportTestSupport.h"

namespace airport_test {
namespace {

using namespace Master::Theme02::Mission05;

// Builds a whole flight by hand: the airplane, its controller, resting clouds and Papa's two
// faces. The controller is driven through static calls, so a test starts and ends the flight
// without holding the object.
class Flight : public AirportTest {
 protected:
  Flight() : input_(engine_.AddSystem<engine::InputSystem>(engine_)) {
    camera_->SetOrthographicSize(5);  // the band is then 3.5 either way
    // Gives the key "oops" an English clip; the clip itself is put into the assets below under the
    // same path, so a hit's voice line can be found and appears in the plays as "oops".
    Configs::RootConfig::InitializeFrom(engine::Json::parse(R"({
      "localizationData": {"languageSettings": [{"language": "EN", "localizedAudioData": [
        {"key": "oops", "file": "audio/test/oops.wav"}]}]}})"),
                                        "test-root");
    engine_.assets().Put<engine::AudioClip>("audio/test/oops.wav", Sound("oops"));
  }
  // Pass 0 clouds for a flight that nothing can disturb. The closing frame lets the attached
  // components start before a test touches them.
  void Build(float totalFlyTime = 60, int clouds = 2) {
    plane_ = engine::GameObject::Create("Airplane");
    plane_->transform().SetPosition({-6, 0, 0});
    Body(*plane_, {1, 1});
    planeAnimator_ = plane_->AddComponent<engine::Animator>();
    planeAnimator_->SetController(
        Controller(R"({"parameters": [{"name": "Thunder", "type": "trigger"}],
      "layers": [{"name": "Base", "states": [{"name": "Fly"}]}]})"));
    plane_->AddComponent<engine::AudioSource>()->SetClip(Sound("thunder"));
    // Keeps the thunder out of the recorded plays until a hit asks for it.
    plane_->GetComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    plane_->AddComponent<Airplane>();
    // The controller is filled while still detached, so its fields are set before it joins the
    // object. Attaching hands over ownership, and fly_ keeps only a plain pointer.
    auto owned = std::make_unique<FlyController>();
    owned->totalFlyTime = totalFlyTime;
    owned->airplane = plane_;
    owned->camera = camera_;
    for (int i = 0; i < clouds; ++i) {
      // Each cloud hangs under its own rest point far outside the view, at (40, 40), (40, 45) and
      // so on. The cloud test expects a finished cloud back at exactly this place.
      auto* rest = engine::GameObject::Create("Rest" + std::to_string(i));
      rest->transform().SetPosition({40, 40 + 5.0f * static_cast<float>(i), 0});
      auto* cloud = engine::GameObject::Create("Cloud", &rest->transform());
      cloud->AddComponent<engine::SpriteRenderer>();
      cloud->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
      cloud->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
      owned->thunderClouds.emplace_back(cloud);
    }
    // Clouds travel from x = 14 to x = -14, a path of 28 units that the cloud test uses to work
    // out its frame limits.
    auto* start = engine::GameObject::Create("Start");
    start->transform().SetPosition({14, 0, 0});
    auto* end = engine::GameObject::Create("End");
    end->transform().SetPosition({-14, 0, 0});
    owned->thunderStartPoint = start;
    owned->thunderEndPoint = end;
    owned->voiceKeys_AirplaneInaThunder = {"oops"};
    auto* o = engine::GameObject::Create("Flight");
    o->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    fly_ = static_cast<FlyController*>(o->AttachComponent(std::move(owned)));
    auto* face = engine::GameObject::Create("PapaFace");
    happy_ = engine::GameObject::Create("Happy", &face->transform());
    scared_ = engine::GameObject::Create("Scared", &face->transform());
    auto papa = std::make_unique<PapaHeadSpineAnimation>();
    papa->happy = happy_;
    papa->scared = scared_;
    face->AttachComponent(std::move(papa));
    engine_.RunFrame();
  }
  // Takes a world point and queues it as a screen press. Lift must use the same pointer number 0,
  // or the touch would stay down.
  void Touch(engine::Vec2 world) { input_.queue().Press(0, Screen(world)); }
  void Lift() { input_.queue().Release(0); }

  engine::InputSystem& input_;
  engine::GameObject* plane_ = nullptr;
  engine::Animator* planeAnimator_ = nullptr;
  FlyController* fly_ = nullptr;
  engine::GameObject* happy_ = nullptr;
  engine::GameObject* scared_ = nullptr;
};

TEST_F(Flight, TheFlightEndsWhenItsTimeIsFullAndOnlyThen) {
  Build(2, 0);
  // Time must not run before the start call, however many frames pass.
  engine_.RunFrames(200);
  EXPECT_EQ(FlyController::FlyTime(), 0);
  FlyController::StartGame();
  engine_.RunFrames(60);
  EXPECT_NEAR(FlyController::FlyTimeProcess(), 0.5f, 0.01f);
  EXPECT_FALSE(animator_->GetBool("isCorrectAction_1"));
  // 60 + 61 frames is one more than the 120 that fill two seconds, which leaves room for rounding.
  // The progress must still be 1 and not 121 / 120, so it stops at full.
  engine_.RunFrames(61);
  EXPECT_FALSE(FlyController::IsGameStart());
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_1"));
  EXPECT_FLOAT_EQ(FlyController::FlyTimeProcess(), 1);
}

TEST_F(Flight, ATouchSteersOnlyUpAndDownWithinTheBandAndWithoutOneTheHeightHolds) {
  Build(60, 0);
  FlyController::StartGame();
  // Pairs of touched height and reached height: 9 is held at 3.5 and -20 at -3.5, the edges of the
  // band. The touch's x of 8 must leave the airplane at -6.
  const std::vector<std::pair<float, float>> cases = {{2, 2}, {9, 3.5f}, {-20, -3.5f}, {-1, -1}};
  for (auto [touched, reached] : cases) {
    SCOPED_TRACE(touched);
    Touch({8, touched});
    engine_.RunFrames(120);
    EXPECT_NEAR(plane_->transform().position().y, reached, 0.02f);
    EXPECT_FLOAT_EQ(plane_->transform().position().x, -6);
    Lift();
    // A second without a touch shows that the height is kept and does not drift to the middle
    // during the flight.
    engine_.RunFrames(60);
    EXPECT_NEAR(plane_->transform().position().y, reached, 0.02f);
  }
  // Nose up while climbing.
  Touch({0, 3});
  // Three frames only: the airplane is still on its way from -1 up to 3, so the tilt and the
  // raised engine pitch can be seen before it arrives.
  engine_.RunFrames(3);
  EXPECT_GT(plane_->transform().rotation(), 0);
  EXPECT_GT(fly_->GetComponent<engine::AudioSource>()->pitch(), 1);
  Lift();
  // After the flight the airplane drifts back to the middle.
  FlyController::EndGame();
  engine_.RunFrames(120);
  EXPECT_NEAR(plane_->transform().position().y, 0, 0.02f);
}

TEST_F(Flight, HitsSetTheFlightBackNeverBelowZeroFrightenPapaAndOnlyWhileFlying) {
  Build(60, 0);
  auto* cloud = engine::GameObject::Create("Cloud");
  auto* collider = cloud->AddComponent<engine::CircleCollider2D>();
  // The hit is called directly, so no physics step or moving cloud is needed. Before the start it
  // must have no effect.
  plane_->GetComponent<Airplane>()->OnTriggerEnter2D(*collider);
  EXPECT_FALSE(planeAnimator_->GetBool("Thunder"));
  FlyController::StartGame();
  engine_.RunFrames(7 * 60);
  // Flight time before the hits, and after each of three hits in a row.
  struct Case {
    float before, after;
  };
  // A hit costs five seconds: 7 becomes 2, then 2 - 5 is held at 0, and 0 stays 0. No frame runs
  // between the hits, so each row begins at the time the last one left.
  const Case cases[] = {{7, 2}, {2, 0}, {0, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(FlyController::FlyTime(), c.before, 0.02f);
    // Throws away earlier sounds, so the check after the hit sees only the hit's own: first the
    // voice line, then the thunder.
    TakePlays();
    plane_->GetComponent<Airplane>()->OnTriggerEnter2D(*collider);
    EXPECT_NEAR(FlyController::FlyTime(), c.after, 0.02f);
    EXPECT_TRUE(planeAnimator_->GetBool("Thunder"));
    // Cleared by hand, or the next row would pass on the trigger left by this one.
    planeAnimator_->ResetTrigger("Thunder");
    EXPECT_EQ(TakePlays(), (std::vector<std::string>{"oops", "thunder"}));
  }
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
  EXPECT_TRUE(scared_->activeSelf());
  EXPECT_FALSE(happy_->activeSelf());
  // The fright lasts about a second: still there after 55 frames (0.92 s), gone after 65 (1.08 s).
  // Three hits at the same moment do not add up to a longer one.
  engine_.RunFrames(55);
  EXPECT_TRUE(scared_->activeSelf());
  engine_.RunFrames(10);
  EXPECT_FALSE(scared_->activeSelf());
  EXPECT_TRUE(happy_->activeSelf());
}

TEST_F(Flight, CloudsComeOneAtATimeAtTheAirplanesHeightAndNotAtTheEnd) {
  // Height, size and speed of a cloud are random, so the seed keeps the run repeatable while the
  // checks allow the whole range.
  engine::Random::Seed(2);
  Build(10, 2);
  plane_->GetComponent<engine::Collider2D>()->SetEnabled(false);  // no hit sets the flight back
  FlyController::StartGame();
  engine_.RunFrame();
  // The index is -1 when no cloud is flying, and it is used below to index the list, so the test
  // must stop here in that case.
  ASSERT_GE(fly_->currentThunderIndex(), 0);
  const int first = fly_->currentThunderIndex();
  auto& cloud = fly_->thunderClouds[static_cast<size_t>(first)]->transform();
  // The tolerance of 2 units covers the first frame's movement at any of the random speeds.
  EXPECT_NEAR(cloud.position().x, 14 + fly_->thunderSpeed / 60, 2.0f);
  EXPECT_LE(std::fabs(cloud.position().y - plane_->transform().position().y), 2.01f);
  EXPECT_GE(cloud.localScale().x, 3);
  EXPECT_LT(cloud.localScale().x, 5);
  // It flies left at 20 +- 5 units a second and is taken away beyond the end.
  int frames = 0;
  // The limit of 200 frames ends the loop if the cloud never leaves, and the upper bound below
  // then fails.
  while (fly_->currentThunderIndex() == first && frames < 200) {
    engine_.RunFrame();
    ++frames;
  }
  // 28 units take 67 frames at 25 units a second and 112 at 15; two frames of slack on each side
  // give 65 to 114.
  EXPECT_GT(frames, 28 * 60 / 25 - 2);
  EXPECT_LT(frames, 28 * 60 / 15 + 2);
  EXPECT_EQ(cloud.position(), (engine::Vec3{40, 40 + 5.0f * first, 0}));
  // In the last 5 % of the flight no new cloud comes.
  engine_.RunFrames(static_cast<int>((9.5f - engine_.time().time()) * 60) + 30);
  while (fly_->currentThunderIndex() != -1) engine_.RunFrame();
  engine_.RunFrames(10);
  EXPECT_EQ(fly_->currentThunderIndex(), -1);
}

TEST_F(Flight, TheBarFollowsTheFlightByAtMostItsStepPerFrame) {
  Build(10, 0);
  engine::RegisterUiTypes();
  auto* barObject = engine::GameObject::Create("Bar");
  auto* image = barObject->AddComponent<engine::UiImage>();
  image->SetType(engine::ImageType::Filled);
  auto* bar = barObject->AddComponent<DisplayFlyTime>();
  image->SetFillAmount(0);
  bar->progress = image;
  // The flight is at 1 / 10 = 0.1 after a second, but 60 steps of 0.001 bring the bar only to
  // 0.06.
  bar->delta = 0.001f;
  FlyController::StartGame();
  engine_.RunFrames(60);
  EXPECT_NEAR(image->fillAmount(), 0.06f, 0.002f);  // it lags behind 0.1
  // The hit takes the flight from 1 s back to 0, so the bar now steps down, to about 0.055 after
  // five frames.
  FlyController::PlaneInThunder();
  engine_.RunFrames(5);
  EXPECT_LT(image->fillAmount(), 0.06f);  // and falls back after a hit
}

TEST_F(Flight, TheEngineRunUpIsMuffledThroughTheMixersLowPassAndStopped) {
  auto mixer = std::make_shared<engine::AudioMixer>("test-mixer");
  const int group = mixer->AddGroup("Engine", 0);
  // Exposing the group's low-pass under this name is what lets the cutoff be read by name below.
  ASSERT_TRUE(mixer->Expose("cut_off_freq", group, engine::MixerProperty::Lowpass));
  auto* o = engine::GameObject::Create("RunUp");
  auto* source = o->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(true);
  source->SetClip(Sound("engine"));
  source->SetOutputAudioMixerGroup({mixer, group});
  o->AddComponent<AirplaneBeforeFlySound>();
  float hertz = 0;
  ASSERT_TRUE(mixer->GetFloat("cut_off_freq", hertz));
  EXPECT_EQ(hertz, 5000);
  // No frame runs before the checks, so both the start of the sound and the drop to 1100 must
  // happen within the call.
  AirplaneBeforeFlySound::Fade();  // starts it when it is not playing yet
  EXPECT_TRUE(source->isPlaying());
  ASSERT_TRUE(mixer->GetFloat("cut_off_freq", hertz));
  EXPECT_EQ(hertz, 1100);
  AirplaneBeforeFlySound::Stop();
  EXPECT_FALSE(source->isPlaying());
  AirplaneBeforeFlySound::Play();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(Flight, TheAttachmentHelperPutsTheNamedAttachmentIntoItsSlot) {
  auto* o = engine::GameObject::Create("Papa");
  auto* figure = o->AddComponent<engine::SkeletonAnimation>();
  figure->SetSkeletonData(
      engine_.assets().Load<engine::skeleton::SkeletonData>("skeletons/papa.json"));
  auto* equip = o->AddComponent<Theme02Mission04::SpineSlotEquip>();
  equip->skeleton = figure;
  equip->slot = "mouth";
  equip->attachment = "grin";
  equip->Apply();
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{});
  equip->attachment = "moustache";
  equip->Apply();
  // The first attachment gave no warning, so this one comes from the second name, which must be
  // reported and not pass in silence.
  EXPECT_EQ(log_.Warnings().size(), 1u);
}

}  // namespace
}  // namespace airport_test
