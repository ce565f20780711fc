// The one-second fade and flash of a renderer's shader properties.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/foundation/ShaderPropertyProcess.h"
#include "tests/support/EngineFixture.h"

using namespace GameFoundation;

namespace {

// Running effects are held in RuntimeUpdate's static state, so it is reset and initialized before
// an effect starts and reset again afterwards. The count of active systems in a test then covers
// only that test's own effects.
class ShaderPropertyProcessTest : public testing_support::EngineTest {
 protected:
  ShaderPropertyProcessTest() {
    RuntimeUpdate::ResetForTests();
    RuntimeUpdate::Initialize();
    object_ = engine::GameObject::Create("Box");
    renderer_ = object_->AddComponent<engine::SpriteRenderer>();
  }
  ~ShaderPropertyProcessTest() override { RuntimeUpdate::ResetForTests(); }

  engine::Color Emission() const { return renderer_->material().GetColor(emission_); }
  float Fade() const { return renderer_->material().GetFloat(fade_); }

  const int fade_ = engine::Material::PropertyToID(engine::Material::kFade);
  const int emission_ = engine::Material::PropertyToID(engine::Material::kEmissionColor);
  engine::GameObject* object_ = nullptr;
  engine::SpriteRenderer* renderer_ = nullptr;
};

// Compares with a tolerance for colours in the middle of a glide. A finished effect is compared
// exactly instead, because it must land on its resting colour without a rounding remainder.
void ExpectColorNear(engine::Color got, engine::Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-4f);
  EXPECT_NEAR(got.g, want.g, 1e-4f);
  EXPECT_NEAR(got.b, want.b, 1e-4f);
  EXPECT_NEAR(got.a, want.a, 1e-4f);
}

TEST_F(ShaderPropertyProcessTest, FadeFallsLinearlyOverOneSecondThenEnds) {
  ShaderPropertyFloatProcess::Start(renderer_, fade_);
  struct Case {
    int frames;  // total frames run so far
    float fade;
  };
  // The frame numbers are totals, so the loop runs only the frames still missing: from 1 to 30 it
  // runs 29. After n frames the value is 1 - n / 60, for example 0.5 after 30.
  for (Case c : {Case{1, 59 / 60.0f}, Case{30, 0.5f}, Case{59, 1 / 60.0f}, Case{60, 0.0f}}) {
    while (engine_.time().frameCount() < c.frames) engine_.RunFrame();
    EXPECT_NEAR(Fade(), c.fade, 1e-4f) << "after " << c.frames << " frames";
  }
  EXPECT_EQ(RuntimeUpdate::activeRunSystemCount(), 0);
  // Further frames show that the finished fade no longer writes: the value stays at exactly zero.
  engine_.RunFrames(5);
  EXPECT_EQ(Fade(), 0.0f);
}

TEST_F(ShaderPropertyProcessTest, CreatorRegisteredFadeRunsWhileItsOwnerKeepsIt) {
  {
    // This fade lives on the stack and is registered by pointer. It has to leave the registry when
    // the block ends, or the frames run after the block would update a destroyed object.
    ShaderPropertyFloatProcess fade(renderer_, fade_);
    RuntimeUpdate::AddRunSystem(&fade);
    engine_.RunFrames(30);
    EXPECT_NEAR(fade.value(), 0.5f, 1e-4f);
  }
  // Gone with its owner: nothing is left registered to touch it.
  EXPECT_EQ(RuntimeUpdate::activeRunSystemCount(), 0);
  engine_.RunFrames(2);
}

TEST_F(ShaderPropertyProcessTest, ASecondFadeTakesOverTheFirst) {
  ShaderPropertyFloatProcess::Start(renderer_, fade_);
  engine_.RunFrames(30);
  // The second start replaces the running fade on the same property instead of joining it. One
  // frame later the value is 59/60, whereas the first fade would have been at 29/60.
  ShaderPropertyFloatProcess::Start(renderer_, fade_);
  EXPECT_EQ(RuntimeUpdate::activeRunSystemCount(), 1);
  engine_.RunFrame();
  EXPECT_NEAR(Fade(), 59 / 60.0f, 1e-4f);
}

TEST_F(ShaderPropertyProcessTest, FlashJumpsToItsColourAndGlidesFromWhiteBack) {
  const engine::Color resting{0.2f, 0.0f, 0.4f, 0.0f};
  renderer_->material().SetColor(emission_, resting);
  int completed = 0;
  ShaderPropertyColorProcess::Start(renderer_, emission_, {1, 0.5f, 0, 1}, [&] { ++completed; });
  // The flash colour is set by the start call itself, before any frame runs.
  ExpectColorNear(Emission(), {1, 0.5f, 0, 1});
  engine_.RunFrames(30);
  // The glide starts from white and not from the flash colour. Halfway to the resting colour that
  // gives (0.6, 0.5, 0.7, 0.5); from the flash colour, green would be 0.25.
  ExpectColorNear(Emission(), engine::Color::Lerp(engine::Color::White(), resting, 0.5f));
  EXPECT_EQ(completed, 0);
  engine_.RunFrames(30);
  EXPECT_EQ(Emission(), resting);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(RuntimeUpdate::activeRunSystemCount(), 0);
}

TEST_F(ShaderPropertyProcessTest, AFlashDuringAFlashSettlesToTheColourFromBeforeTheFirst) {
  const engine::Color resting = engine::Color::Clear();
  std::vector<std::string> done;
  ShaderPropertyColorProcess::Start(renderer_, emission_, engine::Color::White(),
                                    [&] { done.push_back("first"); });
  engine_.RunFrames(30);  // half-lit now
  auto* second = ShaderPropertyColorProcess::Start(renderer_, emission_, {1, 0, 0, 1},
                                                   [&] { done.push_back("second"); });
  ASSERT_NE(second, nullptr);
  // The second flash starts while the property is half-lit. It must take over the first one's
  // resting colour, since reading the current colour would leave the property partly lit for good.
  EXPECT_EQ(second->restingColor(), resting);
  EXPECT_EQ(RuntimeUpdate::activeRunSystemCount(), 1);
  engine_.RunFrames(59);
  // The replaced flash does not report completion when it is taken over. Its callback is passed on
  // and runs with the second one's, in starting order, once the full 60 frames of the second flash
  // are over.
  EXPECT_TRUE(done.empty());
  engine_.RunFrame();
  EXPECT_EQ(Emission(), resting);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ShaderPropertyProcessTest, FlashesOnOtherPropertiesOrRenderersStayApart) {
  auto* other = engine::GameObject::Create("Other")->AddComponent<engine::SpriteRenderer>();
  // The two renderers rest at different colours, so a resting colour mixed up between them would
  // show at the end.
  other->material().SetColor(emission_, {0, 0, 1, 1});
  ShaderPropertyColorProcess::Start(renderer_, emission_, engine::Color::White());
  engine_.RunFrames(30);
  ShaderPropertyColorProcess::Start(other, emission_, engine::Color::White());
  EXPECT_EQ(RuntimeUpdate::activeRunSystemCount(), 2);
  // The first flash has 30 frames left and the second has 60, so both are over after this run.
  engine_.RunFrames(60);
  EXPECT_EQ(Emission(), engine::Color::Clear());
  EXPECT_EQ(other->material().GetColor(emission_), (engine::Color{0, 0, 1, 1}));
}

TEST_F(ShaderPropertyProcessTest, ARendererDestroyedMidwayEndsTheEffectsQuietly) {
  int completed = 0;
  ShaderPropertyColorProcess::Start(renderer_, emission_, engine::Color::White(),
                                    [&] { ++completed; });
  ShaderPropertyFloatProcess::Start(renderer_, fade_);
  engine_.RunFrames(10);
  // Both effects still point at this object's renderer. They must drop out without touching it,
  // and the completion callback must not run, because the flash never finished.
  engine::GameObject::Destroy(object_);
  engine_.RunFrames(3);
  EXPECT_EQ(RuntimeUpdate::activeRunSystemCount(), 0);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(ShaderPropertyColorProcess::Start(nullptr, emission_, engine::Color::White()), nullptr);
}

}  // namespace
