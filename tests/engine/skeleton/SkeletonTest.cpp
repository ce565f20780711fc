// Posing a figure: world positions through the bone chain, mirroring, attachments, skins and
// timeline sampling.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/engine/skeleton/SkeletonTestData.h"

using namespace engine;
using namespace engine::skeleton;

namespace {

// The tolerance absorbs the rounding of sines, cosines and products along the bone chain. Both
// axes are checked without stopping, so one failure shows the whole point.
void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
}

// Members are built in the order of declaration: data_ must stand before skeleton_, which is
// constructed from it. The log capture comes last, so it holds only what is logged after the
// figure has been loaded and set up.
class SkeletonTest : public ::testing::Test {
 protected:
  SkeletonTest() : data_(skeleton_test::ReadFigure()), skeleton_(data_) {}
  std::shared_ptr<SkeletonData> data_;
  Skeleton skeleton_;
  ScopedLogCapture log_;
};

// At scale 1 the hip is at (0, 1) and the arm, 1 to its right, at (1, 1). The arm's 90 degree turn
// makes the hand's offset (2, 0) point up, giving (1, 3). The hand inherits that turn and halves
// its own units, so its local point (1, 0) lands at (1, 3.5).
TEST_F(SkeletonTest, BoneWorldPositionsFollowTheParentChainAndTheFigureScale) {
  struct Case {
    Vec2 figureScale;
    Vec2 hip, arm, hand, handTip;
  };
  // The arm is turned 90 degrees, so the hand sits above it; the hand's own scale is 0.5.
  const Case cases[] = {
      {{1, 1}, {0, 1}, {1, 1}, {1, 3}, {1, 3.5f}},
      {{-1, 1}, {0, 1}, {-1, 1}, {-1, 3}, {-1, 3.5f}},  // mirrored about the figure's origin
      {{2, 0.5f}, {0, 0.5f}, {2, 0.5f}, {2, 1.5f}, {2, 1.75f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.figureScale.x << "," << c.figureScale.y);
    skeleton_.SetScaleX(c.figureScale.x);
    skeleton_.SetScaleY(c.figureScale.y);
    // The new scale reaches the bones' world positions in this pass, so it has to come after the
    // setters and before the reads.
    skeleton_.UpdateWorldTransform();
    ExpectNear(skeleton_.FindBone("hip")->worldPosition(), c.hip);
    ExpectNear(skeleton_.FindBone("arm")->worldPosition(), c.arm);
    ExpectNear(skeleton_.FindBone("hand")->worldPosition(), c.hand);
    ExpectNear(skeleton_.FindBone("hand")->LocalToWorld({1, 0}), c.handTip);
  }
  EXPECT_EQ(skeleton_.FindBone("elbow"), nullptr);
}

TEST_F(SkeletonTest, AnimatedParentsMoveTheirChildren) {
  // The hip's translate track runs from 0 to 2 in 0.5 seconds and is added to the setup position.
  // At 0.25 the hip is at y 2 instead of 1, and the hand moves from (1, 3) to (1, 4). Apply only
  // poses the bones; the world pass then carries the change down to the hand.
  AnimationState state(data_);
  state.SetAnimation(0, "short", false);
  state.Update(0.25f);  // the hip has risen by 1
  state.Apply(skeleton_);
  skeleton_.UpdateWorldTransform();
  ExpectNear(skeleton_.FindBone("hand")->worldPosition(), {1, 4});
}

TEST_F(SkeletonTest, AttachmentsSwapByNameAndUnknownNamesChangeNothing) {
  Slot* eyes = skeleton_.FindSlot("eyes");
  ASSERT_NE(eyes, nullptr);
  EXPECT_EQ(eyes->attachment()->kind, AttachmentKind::Circle);
  EXPECT_TRUE(skeleton_.SetAttachment("eyes", "closed"));
  EXPECT_EQ(eyes->attachmentName(), "closed");
  EXPECT_EQ(eyes->attachment()->kind, AttachmentKind::Rect);
  EXPECT_FALSE(skeleton_.SetAttachment("eyes", "winking"));
  EXPECT_FALSE(skeleton_.SetAttachment("tail", "closed"));
  // Neither failed call has touched the slot.
  EXPECT_EQ(eyes->attachmentName(), "closed");
  EXPECT_TRUE(skeleton_.SetAttachment("eyes", ""));
  EXPECT_EQ(eyes->attachment(), nullptr);
  EXPECT_EQ(
      log_.Errors(),
      (std::vector<std::string>{
          "Skeleton figure.json has no attachment 'winking' for slot 'eyes' in skin 'default'",
          "Skeleton figure.json has no slot 'tail'"}));
}

TEST_F(SkeletonTest, SkinsDressSlotsAndFallBackToTheDefaultSkin) {
  EXPECT_EQ(skeleton_.skin(), nullptr);
  // The hat's setup attachment is the winter skin's only: hidden until that skin is on.
  EXPECT_EQ(skeleton_.FindSlot("hat")->attachment(), nullptr);
  EXPECT_FALSE(skeleton_.SetAttachment("hat", "cap"));
  // Changing the skin looks up each slot's attachment name again. The hand keeps the name 'mitten'
  // but turns from a circle into a polygon, while the eyes, which the winter skin lacks, are still
  // found in the default one.
  ASSERT_TRUE(skeleton_.SetSkin("winter"));
  EXPECT_EQ(skeleton_.FindSlot("hand")->attachment()->kind, AttachmentKind::Polygon);
  EXPECT_EQ(skeleton_.FindSlot("eyes")->attachment()->kind, AttachmentKind::Circle);  // default's
  EXPECT_EQ(skeleton_.FindSlot("hat")->attachment()->kind, AttachmentKind::RoundedRect);
  ASSERT_TRUE(skeleton_.SetAttachment("hat", ""));
  // The same call failed above, when no skin was set; the name is now found in the winter skin.
  ASSERT_TRUE(skeleton_.SetAttachment("hat", "cap"));

  ASSERT_TRUE(skeleton_.SetSkin("default"));
  EXPECT_EQ(skeleton_.FindSlot("hand")->attachment()->kind, AttachmentKind::Circle);
  EXPECT_EQ(skeleton_.FindSlot("hat")->attachment(), nullptr);  // the cap is the winter skin's
  // The hat slot kept the name 'cap' while the default skin could not show it, so it reappears
  // without another SetAttachment.
  ASSERT_TRUE(skeleton_.SetSkin("winter"));
  EXPECT_NE(skeleton_.FindSlot("hat")->attachment(), nullptr);

  EXPECT_FALSE(skeleton_.SetSkin("summer"));
  // A failed SetSkin leaves the current skin on.
  EXPECT_EQ(skeleton_.skin()->name(), "winter");
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{
                "Skeleton figure.json has no attachment 'cap' for slot 'hat' in skin 'default'",
                "Skeleton figure.json has no skin 'summer'"}));
}

TEST_F(SkeletonTest, TimelinesSampleLinearSteppedAndSmoothKeys) {
  const Animation* step = data_->FindAnimation("step");
  ASSERT_NE(step, nullptr);
  step->Apply(skeleton_, 0.25f);
  EXPECT_FLOAT_EQ(skeleton_.FindBone("hip")->rotation, 0);  // stepped holds until the next key
  // Smoothstep is t * t * (3 - 2t), so 0.25 gives 0.15625. The scale goes from 1 on both axes to
  // (2, 3), hence 1 + 0.15625 and 1 + 2 * 0.15625.
  ExpectNear(skeleton_.FindBone("hip")->scale, {1.15625f, 1.3125f});  // smoothstep(0.25)
  step->Apply(skeleton_, 0.5f);
  // A key counts from its exact time on, so the stepped track jumps here rather than just after.
  EXPECT_FLOAT_EQ(skeleton_.FindBone("hip")->rotation, 30);
  ExpectNear(skeleton_.FindBone("hip")->scale, {1.5f, 2});
  Color body = skeleton_.FindSlot("body")->color;
  // Halfway from white to black. Neither key gives an alpha, so it stays at 1.
  EXPECT_NEAR(body.r, 0.5f, 1e-4);
  EXPECT_NEAR(body.a, 1, 1e-4);
  step->Apply(skeleton_, 5);  // past the last key the last value holds
  ExpectNear(skeleton_.FindBone("hip")->scale, {2, 3});
}

TEST_F(SkeletonTest, AttachmentKeysSwitchAtTheirTimeAndEndedAnimationsGiveTheSetupBack) {
  AnimationState state(data_);
  state.SetAnimation(0, "blink", true);
  // The only key of 'blink' is at 0.5. This stops short of it, and the next update brings the time
  // to 0.6.
  state.Update(0.4f);
  state.Apply(skeleton_);
  EXPECT_EQ(skeleton_.FindSlot("eyes")->attachmentName(), "open");  // before the first key
  state.Update(0.2f);
  state.Apply(skeleton_);
  EXPECT_EQ(skeleton_.FindSlot("eyes")->attachmentName(), "closed");
  // 'wave' has no track for the eyes, so nothing in it would reopen them. The slot has to return
  // to its setup attachment once 'blink' is replaced.
  state.SetAnimation(0, "wave", true);
  state.Apply(skeleton_);
  EXPECT_EQ(skeleton_.FindSlot("eyes")->attachmentName(), "open");
}

TEST_F(SkeletonTest, DurationsComeFromTheFileOrTheLastKey) {
  EXPECT_FLOAT_EQ(data_->FindAnimation("wave")->duration, 1);
  // The length in the file wins over the last key, which is at 0.5. 'wave' and 'short' give no
  // length and take that of their last key, and 'long' has a length but no keys.
  EXPECT_FLOAT_EQ(data_->FindAnimation("blink")->duration, 1);
  EXPECT_FLOAT_EQ(data_->FindAnimation("short")->duration, 0.5f);
  EXPECT_FLOAT_EQ(data_->FindAnimation("long")->duration, 2);
  EXPECT_EQ(data_->FindAnimation("dance"), nullptr);
}

}  // namespace
