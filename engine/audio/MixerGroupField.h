#pragma once
// Authored output groups: "audio/mixer.json#Music" names the group Music of that mixer; a path
// without "#" means its Master group; null means no group (straight to the output).
#include "engine/audio/AudioMixer.h"
#include "engine/core/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<AudioMixerGroupRef> {
  static bool Read(const Json& j, AudioMixerGroupRef& out, LoadContext& ctx,
                   const std::string& path);
};

}  // namespace engine
