/*
 * Draws one reward picture by tint and animates it on a tap. Show stores the received flag that
 * OnPointer later checks, and OnPointer starts Hop as a routine whose handle blocks further taps
 * until it ends.
 */
#include "game/ui/popups/RewardShowcaseCell.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioController.h"
#include "game/configs/RootConfig.h"

namespace {
const engine::Color kSilhouette{0.16f, 0.13f, 0.12f, 0.6f};
constexpr float kHopTime = 0.45f;
}  // namespace

void RewardShowcaseCell::Describe(engine::TypeBuilder<RewardShowcaseCell>& b) {
  b.Field("item", &RewardShowcaseCell::item);
}

void RewardShowcaseCell::Show(bool received) {
  received_ = received;
  if (auto* picture = item.Get())
    picture->SetColor(received ? engine::Color::White() : kSilhouette);
}

bool RewardShowcaseCell::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Click;
}

void RewardShowcaseCell::OnPointer(engine::PointerEventKind, engine::PointerEventData&) {
  if (!received_ || hop_.IsRunning() || !item) return;
  auto* audio = AudioController::Instance();
  auto* root = Configs::RootConfig::Instance();
  if (audio && root) audio->PlayAudio_Sound(root->gameSettings.GetSoundFinishAction());
  hop_ = StartRoutine(Hop());
}

void RewardShowcaseCell::OnDisable() {
  // A hop cut short by disabling could otherwise leave the picture enlarged or tilted.
  if (auto* picture = item.Get()) {
    picture->transform().SetLocalScale({1, 1});
    picture->transform().SetLocalRotation(0);
  }
}

// Grows, tilts one way and the other, and settles.
engine::Routine RewardShowcaseCell::Hop() {
  float t = 0;
  while (t < kHopTime) {
    // Capped so that a long frame cannot push phase past 1. At t = 0.1125 phase is 0.25, giving
    // scale about 1.21 and rotation 12; at 0.225 the scale peaks at 1.3 with rotation 0; at 0.3375
    // the rotation is -12.
    t = std::min(kHopTime, t + engine().time().deltaTime());
    const float phase = t / kHopTime;
    if (auto* picture = item.Get()) {
      const float grow = 1 + 0.3f * std::sin(phase * 3.14159265f);
      picture->transform().SetLocalScale({grow, grow});
      picture->transform().SetLocalRotation(12 * std::sin(phase * 2 * 3.14159265f));
    }
    // Leaves without waiting another frame, so the rest pose is set in the same frame as the last
    // step.
    if (t >= kHopTime) break;
    co_await engine::NextFrame();
  }
  if (auto* picture = item.Get()) {
    picture->transform().SetLocalScale({1, 1});
    picture->transform().SetLocalRotation(0);
  }
}
