#pragma once
// Skeletons (every file under content/skeletons/) and the audio mixer (content/audio/mixer.json),
// read through the engine's own loaders.
namespace validator {

class ValidationContext;

void CheckSkeletons(ValidationContext& ctx);
void CheckMixer(ValidationContext& ctx);

}  // namespace validator
