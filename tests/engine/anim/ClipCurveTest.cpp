// Clip curves move the animating object and the objects below it.
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;

namespace anim_test {
namespace {

class ClipCurves : public AnimTest {
 protected:
  // The tree is Hero over Arm and Light, with Hand below Arm. Curve paths start below Hero, so the
  // Puppet on Hand is reached as "Arm/Hand". The animator is added later, by Play.
  ClipCurves() {
    hero_ = GameObject::Create("Hero");
    arm_ = GameObject::Create("Arm", &hero_->transform());
    hand_ = GameObject::Create("Hand", &arm_->transform());
    light_ = GameObject::Create("Light", &hero_->transform());
    puppet_ = hand_->AddComponent<Puppet>();
  }
  // Wraps the clip in a state "Move" of a layer "Base". The extra layers are pasted in as raw JSON
  // and must begin with a comma. Each call adds another Animator to Hero, so a test calls it once.
  Animator* Play(const std::string& clip, const std::string& extraLayers = "") {
    auto* animator = hero_->AddComponent<Animator>();
    animator->SetController(Controller(R"({"layers": [{"name": "Base", "states": [
        {"name": "Move", "clip": )" + clip +
                                       "}]}" + extraLayers + "]}"));
    return animator;
  }
  GameObject *hero_, *arm_, *hand_, *light_;
  Puppet* puppet_;
};

// A curve without a path acts on the animator's own object. Light has two keys at 0.5, which make
// a step: on until then, off after it, with no values in between.
const char* kMove = R"({"length": 1, "curves": [
    {"property": "position.x", "curve": [[0, 0], [1, 10]]},
    {"path": "Arm", "property": "rotation", "curve": [[0, 0], [1, 90]]},
    {"path": "Arm", "property": "scale.y", "curve": [[0, 1], [1, 3]]},
    {"path": "Arm/Hand", "component": "Puppet", "property": "glow", "curve": [[0, 0], [1, 1]]},
    {"path": "Light", "property": "active", "curve": [[0, 1], [0.5, 1], [0.5, 0]]}]})";

TEST_F(ClipCurves, SetTransformsComponentPropertiesAndActiveFlags) {
  // The y and z values are not 0, so a position curve that wrote the whole vector instead of x
  // alone would show.
  hero_->transform().SetLocalPosition({0, 4, 2});
  Animator* animator = Play(kMove);
  // A quarter of the way along each line: 10 x 0.25 = 2.5, 90 x 0.25 = 22.5, and the scale 1 + 2 x
  // 0.25 = 1.5.
  animator->Advance(0.25f);
  EXPECT_FLOAT_EQ(hero_->transform().localPosition().x, 2.5f);
  EXPECT_EQ(hero_->transform().localPosition().y, 4);  // unanimated members stay
  EXPECT_FLOAT_EQ(arm_->transform().localRotation(), 22.5f);
  EXPECT_FLOAT_EQ(arm_->transform().localScale().y, 1.5f);
  EXPECT_EQ(arm_->transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(puppet_->glow, 0.25f);
  EXPECT_TRUE(light_->activeSelf());
  // The clip is now at 0.75, past the step at 0.5.
  animator->Advance(0.5f);
  EXPECT_FALSE(light_->activeSelf());
  animator->Advance(5);  // a clip that does not loop holds its end
  EXPECT_FLOAT_EQ(hero_->transform().localPosition().x, 10);
  EXPECT_FLOAT_EQ(puppet_->glow, 1);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(ClipCurves, ALoopingClipWrapsAndCurvesKeepTheirOwnWrap) {
  Animator* animator = Play(R"({"length": 1, "loop": true, "curves": [
      {"property": "position.x", "curve": [[0, 0], [1, 10]]},
      {"property": "position.y", "curve": {"keys": [[0, 0], [0.25, 1]], "wrap": "pingPong"}}]})");
  // 1.25 wraps to clip time 0.25. There x is 2.5, and y is just at its last key, 1, where its own
  // ping-pong turns back.
  animator->Advance(1.25f);
  EXPECT_FLOAT_EQ(hero_->transform().localPosition().x, 2.5f);
  EXPECT_FLOAT_EQ(hero_->transform().localPosition().y, 1);
  animator->Advance(0.125f);  // clip time 0.375: half way back
  EXPECT_FLOAT_EQ(hero_->transform().localPosition().y, 0.5f);
}

TEST_F(ClipCurves, ALayerBlendsByItsWeight) {
  // One key makes a constant curve: the base holds x at 0 and the layer above at 10. At weight 0.5
  // the result lies halfway, at 5.
  Animator* animator = Play(R"({"curves": [{"property": "position.x", "curve": [[0, 0]]}]})",
                            R"(, {"name": "Over", "weight": 0.5, "states": [{"name": "Shift",
                               "clip": {"curves": [{"property": "position.x", "curve": [[0, 10]]}]}}]})");
  animator->Advance(0.1f);
  EXPECT_FLOAT_EQ(hero_->transform().localPosition().x, 5);
  // At weight 0 the upper layer has no say and x returns to the base's 0. The name "Over" and the
  // index 1 below mean the same layer.
  animator->SetLayerWeight("Over", 0);
  animator->Advance(0.1f);
  EXPECT_FLOAT_EQ(hero_->transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0);
}

TEST_F(ClipCurves, MissingObjectsAndComponentsAreReportedOnceAndTheRestPlays) {
  Animator* animator = Play(R"({"length": 1, "curves": [
      {"path": "Tail", "property": "rotation", "curve": [[0, 0], [1, 90]]},
      {"path": "Arm", "component": "Puppet", "property": "glow", "curve": [[0, 1]]},
      {"property": "position.x", "curve": [[0, 0], [1, 10]]}]})");
  // Three updates look for the missing targets three times if nothing is remembered, yet each may
  // be reported once. The third curve plays on to 0.75, so x is 7.5. Arm itself has no Puppet; the
  // component sits on Hand.
  for (int i = 0; i < 3; ++i) animator->Advance(0.25f);
  EXPECT_FLOAT_EQ(hero_->transform().localPosition().x, 7.5f);
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{
                "test.controller.json at /layers/0/states/0/clip/curves/0: no object 'Tail' below "
                "'Hero'",
                "test.controller.json at /layers/0/states/0/clip/curves/1: object 'Hero/Arm' has "
                "no component Puppet"}));
}

TEST_F(ClipCurves, ATargetDestroyedLaterIsSkipped) {
  Animator* animator = Play(kMove);
  animator->Advance(0.25f);
  GameObject::Destroy(hand_);
  // The frame lets the destruction take effect and also moves the clip by 1/60 s. The total is
  // 0.25 + 1/60 + 0.25 s, which puts Arm at about 46.5 degrees.
  engine_.RunFrame();  // the animator plays this frame too
  animator->Advance(0.25f);
  EXPECT_NEAR(arm_->transform().localRotation(), 90 * (0.5f + 1 / 60.0f), 1e-3f);
  // A target that was found and later destroyed is passed over in silence, unlike one that was
  // never there.
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
}  // namespace anim_test
