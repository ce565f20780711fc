// Mission support components: the progress bar, camera sizes per screen ratio, and the room
// camera that follows a character and looks at a new reward for a while.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTypes.h"
#include "game/characters/SpineControlCharacter.h"
#include "game/characters/room/MainRoomController.h"
#include "game/mission/support/CameraComponents.h"
#include "game/mission/support/ProgressBarFilling.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

class Support : public MissionTest {};

TEST_F(Support, TheProgressBarFollowsTheStepsCountStaysFullAndRestartsEmpty) {
  // The mission fixture does not register the UI types, so the test does it before adding UI
  // components.
  engine::RegisterUiTypes();
  MakeMission();
  auto* barImage = engine::GameObject::Create("Bar");
  barImage->AddComponent<engine::RectTransform>();
  auto* fill = barImage->AddComponent<engine::UiImage>();
  fill->SetType(engine::ImageType::Filled);
  // Built apart from its object so that the target count and the image are set before attaching,
  // which is when the component checks and draws them.
  auto bar = std::make_unique<ProgressBarFilling>();
  bar->m_ValueToComplete = 4;
  bar->image = barImage;
  auto* progress = static_cast<ProgressBarFilling*>(
      engine::GameObject::Create("Progress")->AttachComponent(std::move(bar)));
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
  mission_->Integer_Increase("CompleteAction");
  mission_->Integer_Increase("CompleteAction");
  // Two of four actions make 0.5.
  EXPECT_FLOAT_EQ(progress->Progress(), 0.5f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
  // Below the target the bar follows the count down again, unlike the full bar further on.
  mission_->Integer_Reset("CompleteAction");
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
  // Full, the bar stays full while the step's end clears the count; enabled again, it restarts.
  mission_->Integer_Set("CompleteAction", 4);
  // The same reset as before, but the bar reached 4 of 4 first and must now ignore the drop to 0.
  mission_->Integer_Reset("CompleteAction");
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
  progress->SetEnabled(false);
  // Enabling is what ends the full state and empties the bar.
  progress->SetEnabled(true);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
  progress->SetEnabled(false);
  // A bar that still listened would show 3 of 4, that is 0.75.
  mission_->Integer_Set("CompleteAction", 3);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0) << "a disabled bar no longer listens";
}

TEST_F(Support, AProgressBarWithoutACountSwitchesOffBeforeDrawing) {
  engine::RegisterUiTypes();
  MakeMission();
  auto bar = std::make_unique<ProgressBarFilling>();
  // A target of 0 gives no usable share of the count, so the component warns and disables itself
  // as soon as it is attached.
  bar->m_ValueToComplete = 0;
  auto* progress = engine::GameObject::Create("Progress")->AttachComponent(std::move(bar));
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{"[ProgressBarFilling] Не корректное значение "
                                                      "в параметре \"m_ValueToComplete\""});
  EXPECT_FALSE(progress->enabled());
}

TEST_F(Support, CameraSizesFollowTheScreenRatio) {
  struct Case {
    float ratio, scale, size;
  };
  // The wider the screen, the smaller the size: 8.1 at 4:3 and 6.8 at 16:9. A scale of 2 doubles
  // 8.1 to 16.2, while a scale of 0 counts as 1 and leaves 6.8.
  const Case cases[] = {{4.0f / 3, 1, 8.1f},  {1.6f, 1, 7.6f},      {1.66f, 1, 7.3f},
                        {16.0f / 9, 1, 6.8f}, {19.5f / 9, 1, 5.6f}, {4.0f / 3, 2, 16.2f},
                        {16.0f / 9, 0, 6.8f}};
  auto* o = engine::GameObject::Create("Camera");
  auto* camera = o->AddComponent<engine::Camera>();
  auto* adapt = o->AddComponent<CameraAdaptation>();
  // Lets the component go through a frame before sizes are requested from it.
  engine_.RunFrame();
  for (const auto& c : cases) {
    adapt->scale_factor = c.scale;
    adapt->CurrentOrtographicSize(c.ratio);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size) << c.ratio << " x" << c.scale;
  }
}

TEST_F(Support, TheRoomCameraStopsAtItsBoundsAndLooksAtARewardForTwoSeconds) {
  auto* roomObject = engine::GameObject::Create("Room");
  auto* room = roomObject->AddComponent<MainRoomController>();
  auto* papa = engine::GameObject::Create("Character0");
  // Far beyond the right bound of 5, so the camera can only end at the bound and not at the
  // character.
  papa->transform().SetPosition({30, 0, 0});
  room->m_Characters = {papa->AddComponent<SpineControlCharacter>()};
  auto* reward = engine::GameObject::Create("Reward");
  reward->transform().SetPosition({-4, 0, 0});

  auto* cameraObject = engine::GameObject::Create("RoomCamera");
  // The depth of -10 must survive the following, which moves the camera along x only.
  cameraObject->transform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>();
  auto* scrolling = cameraObject->AddComponent<CameraScrolling>();
  scrolling->bounds = {-5, 5};
  scrolling->speed = 3;
  engine_.RunFrame();
  scrolling->FollowPlayer();
  // Five seconds at 60 frames a second, long enough to reach the bound and rest there.
  engine_.RunFrames(300);
  EXPECT_NEAR(cameraObject->transform().position().x, 5, 1e-3) << "stops at the bound";
  EXPECT_FLOAT_EQ(cameraObject->transform().position().z, -10);

  // The reward at -4 lies inside the bounds, on the other side of the room from the character.
  room->OnNewRewardOpened().Invoke(reward);
  EXPECT_TRUE(scrolling->isReward());
  EXPECT_EQ(scrolling->target(), reward);
  // About 1.83 seconds, just short of the two seconds for which the reward is the target.
  engine_.RunFrames(110);
  EXPECT_EQ(scrolling->target(), reward);
  EXPECT_LT(cameraObject->transform().position().x, -3);
  // Brings the total to 125 frames, about 2.08 seconds, so the look at the reward has run out.
  engine_.RunFrames(15);
  EXPECT_FALSE(scrolling->isReward());
  EXPECT_EQ(scrolling->target(), papa) << "back to the chosen character";
}

}  // namespace
}  // namespace mission_test
