#pragma once
// Small helpers shared by the screens, popups and panels.
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"

namespace engine {
class Animator;
class Component;
}  // namespace engine

namespace UiSupport {

// The picture at a content path; null for an empty path (an empty image) or a failed load,
// which the loader reports.
std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);
// Clears the image, then shows the picture at path on it. Nothing for an absent image.
void ShowPicture(const engine::Handle<engine::UiImage>& image, const std::string& path);
void SetFill(const engine::Handle<engine::UiImage>& image, float progress);
// The object's own animator; a missing one or one without a controller is logged as the warning
// "Аниматор не найден у объекта [<name>]".
engine::Animator* TakeAnimator(const engine::Component& owner);

}  // namespace UiSupport
