#pragma once
// State-machine controllers and clips: every one under content/anim/ and every one another
// document names, read through the asset store's loaders (unknown parameters, states and
// behaviour types are reported there); then every clip event's operation must be one that some
// registered type offers, since the engine only finds out when the event fires.
#include <string>

namespace engine {
class AnimationClip;
}

namespace validator {

class ValidationContext;

void CheckAnimation(ValidationContext& ctx);
void CheckClipEvents(ValidationContext& ctx, const engine::AnimationClip& clip);

}  // namespace validator
