#pragma once
// Small pieces the mini-game families share: the clip of a voice key in the current language,
// and the world point under a screen point on the scene's plane.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace MiniGameSupport {

// None when the key is unknown, the catalogue is absent or the file cannot be loaded.
std::shared_ptr<engine::AudioClip> LocalizedVoiceClip(const std::string& key);

// The point on the z = 0 plane under a screen point (pixels, origin bottom left).
engine::Vec3 ScreenToScenePoint(const engine::Camera& camera, engine::Vec2 screen);

}  // namespace MiniGameSupport
