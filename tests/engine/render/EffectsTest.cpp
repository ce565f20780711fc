// Lines, trails and particle systems through the null backend.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class EffectsTest : public render_test::RenderTest {
 protected:
  // The size check only records a failure and carries on; at(0) then throws on an empty frame, and
  // std::get throws if the payload isn't a line. The reference points into the recorded frame, so
  // read it before running another.
  const LineDraw& OnlyLine() const {
    EXPECT_EQ(Frame().size(), 1u);
    return std::get<LineDraw>(Frame().commands().at(0).payload);
  }
};

TEST_F(EffectsTest, LineSpreadsWidthAndColourOverItsLengthInWorldOrLocalSpace) {
  GameObject* o = GameObject::Create("Line");
  o->transform().SetPosition({5, 0, 0});
  auto* line = o->AddComponent<LineRenderer>();
  // Width and colour follow the distance along the line, not the point's index. The middle point
  // is 1 of 4 units along, a quarter, so its width is 0.4 * 0.75 = 0.3 and its colour is three
  // quarters red and one quarter blue.
  line->SetPositions({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
  line->style() = {0.4f, 0.0f, {1, 0, 0, 1}, {0, 0, 1, 1}};
  engine_.RunFrame();
  EXPECT_EQ(OnlyLine().widths, (std::vector<float>{0.4f, 0.3f, 0.0f}));
  EXPECT_EQ(OnlyLine().colors[1], (Color{0.75f, 0, 0.25f, 1}));
  EXPECT_EQ(Frame().commands()[0].transform.tx, 0);  // world space ignores the object

  // The points stay as they are; in local space the object's position reaches the command's
  // transform instead.
  line->SetUseWorldSpace(false);
  engine_.RunFrame();
  EXPECT_EQ(Frame().commands()[0].transform.tx, 5);

  line->SetPosition(3, {0, 0, 0});
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{"LineRenderer position 3 is outside 0..2"});
}

TEST_F(EffectsTest, TrailDropsPointsAsItMovesAndForgetsThemAfterItsTime) {
  GameObject* o = GameObject::Create("Plane");
  auto* trail = o->AddComponent<TrailRenderer>();
  trail->SetTime(0.5f);
  trail->SetMinVertexDistance(0.1f);
  // Each step of 0.2 exceeds the minimum distance of 0.1, so ten frames leave ten points, the one
  // at the start included.
  for (int i = 0; i < 10; ++i) {
    o->transform().SetPosition({i * 0.2f, 0, 0});
    engine_.RunFrame();
  }
  EXPECT_EQ(trail->positionCount(), 10);
  // Standing still drops nothing new; after half a second only the resting point is left.
  engine_.RunFrames(25);
  EXPECT_LT(trail->positionCount(), 10);
  engine_.RunFrames(10);
  EXPECT_EQ(trail->positionCount(), 1);

  for (int i = 0; i < 3; ++i) {
    o->transform().SetPosition({0, i * 0.05f, 0});  // closer than the minimum distance
    engine_.RunFrame();
  }
  EXPECT_EQ(trail->positionCount(), 3);
  const LineDraw& line = OnlyLine();
  ASSERT_EQ(line.points.size(), 4u);  // the resting point, two dropped points and the head
  // Points run from the oldest to the newest. The head sits at the object's present place with the
  // full start width, and the tail end is thinner and more transparent.
  EXPECT_EQ(line.points.back(), (Vec2{0, 0.1f}));
  EXPECT_EQ(line.widths.back(), trail->style().startWidth);
  EXPECT_LT(line.widths.front(), line.widths.back());
  EXPECT_LT(line.colors.front().a, line.colors.back().a);

  // Switching it off and on again starts a fresh trail, with no streak from the old place.
  trail->SetEnabled(false);
  // The object moves while the trail is off. Turning it on again starts from zero points, so
  // nothing joins the old place to x 50.
  o->transform().SetPosition({50, 0, 0});
  trail->SetEnabled(true);
  EXPECT_EQ(trail->positionCount(), 0);
}

// Stands on the same object as the particle system and hears of the stop through the handler
// interface, while the test also listens through the stopped() event. Both routes must fire.
class StopRecorder : public Component, public ParticleSystemStopHandler {
 public:
  int calls = 0;
  void OnParticleSystemStopped() override { ++calls; }
};

TEST_F(EffectsTest, NonLoopingBurstStopsOnceAfterTheLastParticleDies) {
  Random::Seed(7);
  GameObject* o = GameObject::Create("Firework");
  auto* recorder = o->AddComponent<StopRecorder>();
  auto* particles = o->AddComponent<ParticleSystem>();
  particles->SetLoop(false);
  particles->SetDuration(0.5f);
  // With a rate of 0, the burst of 12 at time 0 is the one source of particles. Emission ends
  // after half a second, but the particles live for a full second, so the system stays alive in
  // between.
  particles->SetEmissionRate(0);
  particles->SetBursts({{0, 12}});
  particles->SetStartLifetime({1, 1});
  particles->SetGravityModifier(1);
  int stops = 0;
  particles->stopped().Add([&] { ++stops; });
  EXPECT_TRUE(particles->isPlaying());  // played when enabled

  engine_.RunFrame();
  EXPECT_EQ(particles->particleCount(), 12);
  EXPECT_EQ(Frame().size(), 12u);
  engine_.RunFrames(30);
  // After 31 frames, just over half a second, emission has ended while the particles live on. The
  // system still counts as playing, and nobody has been notified.
  EXPECT_FALSE(particles->isEmitting());
  EXPECT_TRUE(particles->isPlaying());
  EXPECT_EQ(stops, 0);
  // That makes 63 frames in all, a little over the one-second lifetime, so the last particles have
  // died and the stop is reported.
  engine_.RunFrames(32);
  EXPECT_EQ(particles->particleCount(), 0);
  EXPECT_TRUE(particles->isStopped());
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(recorder->calls, 1);
  // Ten idle frames more show that the notification isn't repeated.
  engine_.RunFrames(10);
  EXPECT_EQ(stops, 1);

  // Playing again runs the whole cycle and notifies again.
  particles->Play();
  engine_.RunFrames(70);
  EXPECT_EQ(stops, 2);
}

TEST_F(EffectsTest, LoopingSystemEmitsAtItsRateUntilStoppedAndGravityPullsDown) {
  Random::Seed(3);
  GameObject* o = GameObject::Create("Snow");
  auto* particles = o->AddComponent<ParticleSystem>();
  particles->SetEmissionRate(60);
  // Ten seconds of life outlast the two seconds run here, so no particle dies and the count is the
  // number emitted: 60 per second over 60 frames. With a start speed of 0, gravity alone moves
  // them.
  particles->SetStartLifetime({10, 10});
  particles->SetStartSpeed({0, 0});
  particles->SetGravityModifier(0.1f);
  int stops = 0;
  particles->stopped().Add([&] { ++stops; });
  engine_.RunFrames(60);
  EXPECT_EQ(particles->particleCount(), 60);
  const auto& first = Frame().commands().front();
  EXPECT_LT(first.transform.ty, -0.4f);  // a second of a tenth of gravity: about half a unit
  // Stop ends emission but leaves the 60 particles alive, so the system isn't finished yet. Clear
  // removes them, and the next frame reports the stop.
  particles->Stop();
  engine_.RunFrames(60);
  EXPECT_EQ(particles->particleCount(), 60);
  EXPECT_EQ(stops, 0);
  particles->Clear();
  engine_.RunFrame();
  EXPECT_EQ(stops, 1);
}

TEST_F(EffectsTest, AnimatableColourAndFadeReachTheDrawnColour) {
  GameObject* o = GameObject::Create("Star");
  auto* sprite = o->AddComponent<SpriteRenderer>();
  sprite->SetShape(SpriteShape::Circle);
  const TypeInfo* type = TypeRegistry::Global().TypeOf(*sprite);
  ASSERT_NE(type, nullptr);
  type->FindFloatProperty("color.g")->set(*sprite, 0.25f);
  type->FindFloatProperty("color.a")->set(*sprite, 0.5f);
  // Fade multiplies into the drawn alpha without changing the stored colour: 0.5 * 0.5 = 0.25 is
  // drawn, while reading color.a back still gives 0.5.
  type->FindFloatProperty("material._Fade")->set(*sprite, 0.5f);
  type->FindFloatProperty("material._EmissionColor.a")->set(*sprite, 1);
  engine_.RunFrame();
  const DrawCommand& c = Frame().commands().at(0);
  EXPECT_EQ(c.color, (Color{1, 0.25f, 1, 0.25f}));
  EXPECT_EQ(c.emission, (Color{0, 0, 0, 1}));
  EXPECT_FLOAT_EQ(type->FindFloatProperty("color.a")->get(*sprite), 0.5f);

  // Shader properties by identifier, as the game's fade and flash processes use them.
  int fade = Material::PropertyToID("_Fade");
  EXPECT_EQ(fade, Material::PropertyToID("_Fade"));
  // At fade 0 the sprite still leaves a command in the frame, with alpha 0.
  sprite->material().SetFloat(fade, 0);
  engine_.RunFrame();
  EXPECT_EQ(Frame().commands().at(0).color.a, 0);
  EXPECT_EQ(sprite->material().GetColor("_Unset"), Color::Clear());
}

}  // namespace
