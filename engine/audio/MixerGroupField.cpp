/*
 * Turns an authored string into a mixer group by loading the mixer and looking the group up by
 * name. Failures are reported to the load context with the field's path, and the old value stays,
 * since the result is assigned last.
 */
#include "engine/audio/MixerGroupField.h"

#include "engine/core/AssetStore.h"

namespace engine {

bool FieldCodec<AudioMixerGroupRef>::Read(const Json& j, AudioMixerGroupRef& out, LoadContext& ctx,
                                          const std::string& path) {
  if (j.is_null()) {
    out = {};
    return true;
  }
  if (!j.is_string())
    return ctx.Error(path, "expected \"mixer path#Group\", found " + JsonKindName(j)), false;
  if (!ctx.assets()) return ctx.Error(path, "no asset store to load from"), false;
  std::string text = j.get<std::string>();
  size_t hash = text.find('#');
  // Without a '#', hash is npos and substr keeps the whole text as the path.
  std::string file = text.substr(0, hash);
  std::string group = hash == std::string::npos ? "Master" : text.substr(hash + 1);
  auto mixer = ctx.assets()->Load<AudioMixer>(file);
  if (!mixer) return ctx.Error(path, "cannot load audio mixer '" + file + "'"), false;
  AudioMixerGroupRef found = AudioMixerGroupRef::Find(mixer, group);
  if (!found)
    return ctx.Error(path, "audio mixer " + file + " has no group '" + group + "'"), false;
  out = std::move(found);
  return true;
}

}  // namespace engine
