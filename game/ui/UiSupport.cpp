/*
 * Helpers that tolerate absent images and assets; ShowPicture() builds on LoadSprite(), whose null
 * result leaves the image empty.
 */
#include "game/ui/UiSupport.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace UiSupport {

std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) {
  auto* assets = engine::AssetStore::Current();
  if (path.empty() || !assets) return nullptr;
  return assets->Load<engine::Sprite>(path);
}

void ShowPicture(const engine::Handle<engine::UiImage>& image, const std::string& path) {
  engine::UiImage* target = image.Get();
  if (!target) return;
  target->SetSprite(nullptr);
  target->SetSprite(LoadSprite(path));
}

void SetFill(const engine::Handle<engine::UiImage>& image, float progress) {
  // NaN compares false with both bounds, so clamping would not bring it into range; it becomes 0
  // instead. A progress of 1.7 becomes 1.
  if (auto* target = image.Get())
    target->SetFillAmount(std::isnan(progress) ? 0 : std::clamp(progress, 0.0f, 1.0f));
}

// The warning does not change the result: callers can receive null, or an animator without a
// controller.
engine::Animator* TakeAnimator(const engine::Component& owner) {
  auto* animator = owner.GetComponent<engine::Animator>();
  if (!animator || !animator->HasController())
    engine::Log::Warning("Аниматор не найден у объекта [" + owner.gameObject().name() + "]",
                         &owner.gameObject());
  return animator;
}

}  // namespace UiSupport
