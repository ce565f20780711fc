// The figure component in a running engine: scene fields, frame timing, drawing, bone
// positions in the scene, and the operations that content calls by name.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/engine/skeleton/SkeletonFixture.h"

using namespace engine;
using skeleton_test::SkeletonSceneTest;

namespace {

// Runs figures inside an engine and checks them through their state, the frame's draw commands and
// the log. Tests build a figure from a scene document or with AddFigure, run frames of 1/60 s and
// compare times, names and positions, the last with a small tolerance through this helper. An
// animation set before the first frame already moves in that frame, whereas one set during a
// frame's update callbacks begins at zero there. Content calls by name go through the type
// registry to the same component.
void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
}

TEST_F(SkeletonSceneTest, SceneFieldsSetUpTheFigure) {
  Json doc = Json::parse(R"({"objects": [{"name": "Hero", "components": [
    {"type": "SkeletonAnimation", "skeletonData": "figure.json", "initialAnimation": "wave",
     "loop": false, "timeScale": 2, "skin": "winter", "flipX": true,
     "sortingLayerName": "FrontLayer", "sortingOrder": 3}]}]})");
  engine_.scenes().LoadSceneFromJson(doc, "doc");
  auto* figure = GameObject::Find("Hero")->GetComponent<SkeletonAnimation>();
  ASSERT_NE(figure, nullptr);
  ASSERT_TRUE(figure->valid());
  EXPECT_EQ(figure->currentAnimationName(), "wave");
  EXPECT_FALSE(figure->state()->GetCurrent(0)->loop());
  EXPECT_FLOAT_EQ(figure->timeScale(), 2);
  EXPECT_EQ(figure->skeleton()->skin()->name(), "winter");
  EXPECT_TRUE(figure->flipX());
  EXPECT_EQ(figure->sortingLayerName(), "FrontLayer");
  EXPECT_EQ(figure->sortingOrder(), 3);
  engine_.RunFrames(30);  // 0.5 s at double speed: the whole 1 s wave
  EXPECT_TRUE(figure->state()->GetCurrent(0)->isComplete());
  EXPECT_TRUE(log_.Errors().empty());
}

// Sets a one-shot with the return to the loop queued, from a per-frame callback, like a
// character controller does.
class OneShotAtFrame : public Component {
 public:
  // The frame in which the one-shot is set; the default 0 is replaced by the test.
  long long frame = 0;
  SkeletonAnimation* figure = nullptr;
  void OnUpdate() override {
    // Equality makes this act in one frame only; with >= it would restart the one-shot in each
    // later frame.
    if (engine().time().frameCount() != frame) return;
    figure->ClearTrack(0);
    figure->SetAnimation(0, "short", false);
    // Counted from the one-shot's start, a delay of its full duration brings the loop back exactly
    // as it ends. The name must exist, as value() throws on an empty result.
    figure->AddAnimation(0, "wave", true, figure->AnimationDuration("short").value());
  }
};

TEST_F(SkeletonSceneTest, AnimationsSetDuringAFrameCountFromThatFrame) {
  SkeletonAnimation* figure = AddFigure("Hero");
  figure->SetAnimation(0, "wave", true);
  auto* trigger = figure->gameObject().AddComponent<OneShotAtFrame>();
  trigger->frame = 10;
  trigger->figure = figure;
  std::vector<std::string> seen;
  figure->state()->OnStart().Add([&](skeleton::TrackEntry& e) {
    seen.push_back(std::to_string(engine_.time().frameCount()) + " " + e.animationName());
  });
  engine_.RunFrames(45);
  // The first start is heard at the first update although the listener came after it.
  // "short" lasts 0.5 s: set in frame 10, the loop is back in frame 40.
  EXPECT_EQ(seen, (std::vector<std::string>{"1 wave", "10 short", "40 wave"}));
  // The pose drawn in frame 10 is the one-shot's first.
  EXPECT_EQ(figure->currentAnimationName(), "wave");
}

TEST_F(SkeletonSceneTest, PausedGameTimeHoldsThePose) {
  SkeletonAnimation* figure = AddFigure("Hero");
  auto entry = figure->SetAnimation(0, "long", false);
  engine_.RunFrames(6);
  engine_.time().SetTimeScale(0);
  // The engine's scale is 0, so these 60 frames add nothing to the 6 / 60 = 0.1 s already played.
  engine_.RunFrames(60);
  EXPECT_NEAR(entry->trackTime(), 0.1f, 1e-4);
  figure->SetTimeScale(0.5f);
  engine_.time().SetTimeScale(1);
  // The component's scale of 0.5 applies on top of the engine's: 12 / 60 * 0.5 = 0.1 s more, 0.2
  // in total.
  engine_.RunFrames(12);
  EXPECT_NEAR(entry->trackTime(), 0.2f, 1e-4);
}

TEST_F(SkeletonSceneTest, DrawsVisibleSlotsInOrderOnItsLayerAtTheObjectsPlace) {
  SkeletonAnimation* figure = AddFigure("Hero", {2, -1, 0});
  figure->SetSortingLayerName("MiddleLayer");
  figure->SetSortingOrder(7);
  engine_.RunFrame();
  std::vector<ShapeKind> kinds;
  for (const DrawCommand& c : Frame().commands()) {
    // Leaves out commands that belong to other objects.
    if (c.object.Get() != &figure->gameObject()) continue;
    EXPECT_EQ(c.key.layer, 1);
    EXPECT_EQ(c.key.order, 7);
    // Throws if the payload is not a shape, so this also checks what kind of command the slots
    // give.
    kinds.push_back(std::get<ShapeDraw>(c.payload).kind);
  }
  // body, eyes, hand: the hat is the winter skin's.
  EXPECT_EQ(kinds,
            (std::vector<ShapeKind>{ShapeKind::Ellipse, ShapeKind::Ellipse, ShapeKind::Ellipse}));
  const DrawCommand& body = Frame().commands()[0];
  const auto& shape = std::get<ShapeDraw>(body.payload);
  EXPECT_FLOAT_EQ(shape.outlineWidth, 0.1f);
  EXPECT_EQ(shape.bounds, Rect::FromCenter({0, 0}, {2, 3}));
  ExpectNear(body.transform.Apply({0, 0}), {2, 0});  // the hip, one unit above the object
  const DrawCommand& hand = Frame().commands()[2];
  // The hand lies 1 to the right and 3 above the object at (2, -1).
  ExpectNear(hand.transform.Apply({0, 0}), {3, 2});
  EXPECT_NEAR(hand.color.a, 128.0f / 255.0f, 1e-4);  // the slot's colour

  figure->SetFlipX(true);
  engine_.RunFrame();
  // Mirroring turns the offset of 1 into -1 around the object's own x of 2 and leaves y alone.
  ExpectNear(Frame().commands()[2].transform.Apply({0, 0}), {1, 2});
}

TEST_F(SkeletonSceneTest, BoneWorldPositionsIncludeTheObjectsTransformAndMirroring) {
  SkeletonAnimation* figure = AddFigure("Hero", {10, 5, 0});
  figure->transform().SetLocalScale({2, 2});
  // The scale applies before the position: the hand's offset (1, 3) doubles to (2, 6) and lands at
  // (10 + 2, 5 + 6). Mirrored, it is (10 - 2, 5 + 6). No frame runs in between, so the position
  // must follow the object and the flip at once.
  ExpectNear(figure->BoneWorldPosition("hand").value(), {12, 11});
  figure->SetFlipX(true);
  ExpectNear(figure->BoneWorldPosition("hand").value(), {8, 11});
  // An unknown bone gives an empty result and not the origin, which would look like a real place.
  EXPECT_FALSE(figure->BoneWorldPosition("tail").has_value());
}

TEST_F(SkeletonSceneTest, ContentCallsOperationsByName) {
  SkeletonAnimation* figure = AddFigure("Hero");
  TypeRegistry& registry = TypeRegistry::Global();
  // With just a name to pass, this form loops on track 0; the one ending in Once plays a single
  // time.
  EXPECT_TRUE(registry.Call(*figure, "SetAnimation", Value::Text("blink")));
  EXPECT_EQ(figure->currentAnimationName(), "blink");
  EXPECT_TRUE(figure->state()->GetCurrent(0)->loop());
  EXPECT_TRUE(registry.Call(*figure, "SetAnimationOnce", Value::Text("short")));
  EXPECT_FALSE(figure->state()->GetCurrent(0)->loop());
  EXPECT_TRUE(registry.Call(*figure, "AddAnimation", Value::Text("wave")));
  // The one-shot is still current, so the added entry waits behind it.
  EXPECT_EQ(figure->state()->GetQueue(0).size(), 1u);
  EXPECT_TRUE(registry.Call(*figure, "SetFlipX", Value::Bool(true)));
  // The flip shows up as a negative horizontal scale.
  EXPECT_FLOAT_EQ(figure->scaleX(), -1);
  EXPECT_TRUE(registry.Call(*figure, "SetSkin", Value::Text("winter")));
  EXPECT_EQ(figure->skeleton()->skin()->name(), "winter");
  EXPECT_TRUE(registry.Call(*figure, "SetTimeScale", Value::Float(1.5f)));
  // Read from the state, to see that the component hands its speed on.
  EXPECT_FLOAT_EQ(figure->state()->timeScale(), 1.5f);
  // The operation needs no argument, so an empty value is passed.
  EXPECT_TRUE(registry.Call(*figure, "ClearTracks", Value()));
  EXPECT_EQ(figure->currentAnimationName(), "");
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(SkeletonSceneTest, AFigureWithoutSkeletonDataReportsAndDrawsNothing) {
  GameObject* o = GameObject::Create("Empty");
  auto* figure = o->AddComponent<SkeletonAnimation>();
  // Without data there is no state to play on, so the call must return null and log an error
  // instead of crashing.
  EXPECT_EQ(figure->SetAnimation(0, "idle", true), nullptr);
  EXPECT_FALSE(figure->SetSkin("winter"));
  engine_.RunFrame();
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{
                "SkeletonAnimation has no skeleton data to play 'idle'",
                "SkeletonAnimation has no skeleton data to take the skin 'winter'"}));
  // Counts records of any level, so the frame that ran must not have logged anything more. The
  // context is the object's name, which tells the reader which figure lacks its data.
  ASSERT_EQ(log_.records().size(), 2u);
  EXPECT_EQ(log_.records()[0].context, "Empty");
}

}  // namespace
