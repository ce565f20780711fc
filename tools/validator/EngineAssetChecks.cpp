/*
 * Loads skeletons and the audio mixer and counts those that load.
 */
#include "tools/validator/EngineAssetChecks.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/AssetStore.h"
#include "engine/skeleton/SkeletonData.h"
#include "tools/validator/ContentFiles.h"
#include "tools/validator/ValidationContext.h"

namespace validator {

namespace {
constexpr const char* kSkeletonFolder = "skeletons";
constexpr const char* kMixer = "audio/mixer.json";
}  // namespace

void CheckSkeletons(ValidationContext& ctx) {
  // A missing or empty skeleton folder is no problem: the list is empty and the count stays 0.
  for (const auto& path : ListContentFiles(ctx.assets().root(), kSkeletonFolder, ".json"))
    if (ctx.LoadDocument<engine::skeleton::SkeletonData>(path)) ++ctx.counts.skeletons;
}

void CheckMixer(ValidationContext& ctx) {
  // The mixer is required, so its absence is reported here and no load is attempted.
  if (!ctx.assets().Exists(kMixer)) {
    ctx.Add(kMixer, "", "the audio mixer is missing");
    return;
  }
  if (ctx.LoadDocument<engine::AudioMixer>(kMixer)) ++ctx.counts.mixers;
}

}  // namespace validator
