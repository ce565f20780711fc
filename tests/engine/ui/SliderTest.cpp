// Sliders: the value kept in range and whole when asked, change notifications, the fill and
// handle following the value, and setting the value from the pointer.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

using ui_test::Near;

class SliderTest : public ui_test::UiTest {
 protected:
  SliderTest() {
    canvas_ = MakeCanvas("Canvas");
    track_ = MakeElement("Slider", *canvas_, {0, 0}, {200, 20});
    slider_ = track_->gameObject().AddComponent<Slider>();
    fill_ = MakeElement("Fill", *track_, {0, 0}, {0, 0});
    // The size is added to the track's height because the handle is stretched across it: 20 + 10 =
    // 30.
    handle_ = MakeElement("Handle", *track_, {0, 0}, {10, 10});  // 10 taller than the track
    slider_->SetFillRect(fill_);
    slider_->SetHandleRect(handle_);
    slider_->onValueChanged().Add([this](float v) { heard_.push_back(v); });
  }
  Canvas* canvas_;
  RectTransform* track_;
  Slider* slider_;
  RectTransform* fill_;
  RectTransform* handle_;
  // Values passed to onValueChanged, in the order they were heard.
  std::vector<float> heard_;
};

TEST_F(SliderTest, ValuesAreClampedAndRoundedWhenWhole) {
  slider_->SetMinValue(2);
  slider_->SetMaxValue(6);
  struct Case {
    bool whole;
    float set, expected;
  };
  const Case cases[] = {
      {false, 3.3f, 3.3f}, {false, 9, 6},   {false, -1, 2}, {true, 3.3f, 3},
      {true, 3.5f, 4},     {true, 5.7f, 6}, {true, 60, 6},  {false, std::nanf(""), 2},
  };
  for (const Case& c : cases) {
    // The mode is set before the value, so that SetValue already rounds or not as the case asks.
    // NaN is expected to end at the minimum, 2.
    slider_->SetWholeNumbers(c.whole);
    slider_->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider_->value(), c.expected) << c.set << (c.whole ? " whole" : "");
  }
  // Narrowing the range pulls the value in and says so.
  slider_->SetWholeNumbers(false);
  slider_->SetValue(5);
  // Drops what the earlier steps sent, leaving only the notification caused by narrowing the
  // range.
  heard_.clear();
  slider_->SetMaxValue(4);
  EXPECT_FLOAT_EQ(slider_->value(), 4);
  EXPECT_EQ(heard_, std::vector<float>{4});
  // A range given the wrong way round still holds the value between its ends.
  slider_->SetMinValue(10);
  // With minimum 10 and maximum 4 the value is held in 4..10, so 4 stays, and setting 0 gives 4
  // again.
  EXPECT_FLOAT_EQ(slider_->value(), 4);
  slider_->SetValue(0);
  EXPECT_FLOAT_EQ(slider_->value(), 4);
}

TEST_F(SliderTest, ListenersHearRealChangesOnly) {
  slider_->SetValue(0.5f);
  slider_->SetValue(0.5f);
  slider_->SetValue(7);
  slider_->SetValue(3);  // clamped to 1 again: no change
  slider_->SetValueWithoutNotify(0.25f);
  // Five calls leave two entries: the repeated 0.5 and the second clamp to 1 change nothing, and
  // the last call changes the value silently.
  EXPECT_EQ(heard_, (std::vector<float>{0.5f, 1}));
  EXPECT_FLOAT_EQ(slider_->value(), 0.25f);
}

TEST_F(SliderTest, EmptyRangeGivesZeroShare) {
  slider_->SetMinValue(1);
  slider_->SetMaxValue(1);
  EXPECT_FLOAT_EQ(slider_->value(), 1);
  // The share would be 0 / 0 here, so it is defined as 0. Setting a share of 0.7 then gives 1 +
  // 0.7 * 0 = 1.
  EXPECT_FLOAT_EQ(slider_->normalizedValue(), 0);
  slider_->SetNormalizedValue(0.7f);
  EXPECT_FLOAT_EQ(slider_->value(), 1);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  slider_->SetValue(0.25f);
  canvas_->RefreshLayout();
  // The track spans x 540..740, y 350..370.
  EXPECT_TRUE(Near(fill_->screenBounds(), MakeRect(540, 350, 50, 20)));
  // A quarter of 200 is 50, so the handle is centred on x 540 + 50 = 590 and starts 5 to its left.
  EXPECT_TRUE(Near(handle_->screenBounds(), MakeRect(585, 345, 10, 30)));

  slider_->SetDirection(SliderDirection::RightToLeft);
  canvas_->RefreshLayout();
  // The fill now grows from the right end: 740 - 50 = 690, which is also the handle's centre.
  EXPECT_TRUE(Near(fill_->screenBounds(), MakeRect(690, 350, 50, 20)));
  EXPECT_TRUE(Near(handle_->screenBounds(), MakeRect(685, 345, 10, 30)));

  slider_->SetDirection(SliderDirection::BottomToTop);
  slider_->SetValue(1);
  canvas_->RefreshLayout();
  EXPECT_TRUE(Near(fill_->screenBounds(), MakeRect(540, 350, 200, 20)));
}

TEST_F(SliderTest, PressAndDragSetTheValueWhileInteractable) {
  slider_->SetMinValue(0);
  slider_->SetMaxValue(10);
  slider_->SetWholeNumbers(true);
  PointerEventData data;
  // A third of the way along is 3.3 on the 0..10 range, which whole numbers round to 3.
  data.position = {540 + 200 * 0.33f, 360};
  ASSERT_TRUE(slider_->HandlesPointer(PointerEventKind::Down));
  slider_->OnPointer(PointerEventKind::Down, data);
  EXPECT_FLOAT_EQ(slider_->value(), 3);
  EXPECT_TRUE(data.used);

  // The y of 0 is far below the track as well; only the position along the slider's direction
  // counts.
  data.position = {900, 0};  // dragged past the end
  slider_->OnPointer(PointerEventKind::Drag, data);
  EXPECT_FLOAT_EQ(slider_->value(), 10);

  track_->gameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
  // This point is the track's left end and would give 0, so a value still at 10 shows the drag was
  // ignored.
  data.position = {540, 360};
  slider_->OnPointer(PointerEventKind::Drag, data);
  EXPECT_FLOAT_EQ(slider_->value(), 10);
}

}  // namespace
}  // namespace engine
