/*
 * Moves the bar's fill towards FlyController's share each frame. With delta 0.01, a fill of 0.5
 * and a share of 0.4 give 0.49; the default delta of 1 jumps straight to the share.
 */
#include "game/minigames/airplane/DisplayFlyTime.h"

#include "game/minigames/airplane/FlyController.h"

namespace Master::Theme02::Mission05 {

void DisplayFlyTime::Describe(engine::TypeBuilder<DisplayFlyTime>& b) {
  b.Field("progress", &DisplayFlyTime::progress).Field("delta", &DisplayFlyTime::delta);
}

void DisplayFlyTime::OnUpdate() {
  auto* image = progress.Get();
  if (!image) return;
  image->SetFillAmount(
      engine::math::MoveTowards(image->fillAmount(), FlyController::FlyTimeProcess(), delta));
}

}  // namespace Master::Theme02::Mission05
