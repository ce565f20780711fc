/*
 * Keeps the group tree as a flat vector whose parent indices point backwards, and exposed
 * parameters as named links to one property of one group. Groups are appended and not removed, so
 * an index keeps its meaning. Writes, by index or by parameter name, end in the two group setters,
 * which hold the limits.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer(std::string path) : path_(std::move(path)) {
  // Master is index 0, and its parent of -1 ends the walk in EffectiveGain.
  groups_.push_back({"Master", -1, 0.0f, 0.0f});
}

int AudioMixer::FindGroup(std::string_view name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AudioMixer::AddGroup(std::string name, int parent, float volumeDecibels, float lowpassHz) {
  // The parent must already exist, which puts parents before children and rules out cycles.
  assert(parent >= 0 && parent < static_cast<int>(groups_.size()));
  assert(FindGroup(name) < 0 && "group names are unique within a mixer");
  groups_.push_back({std::move(name), parent, 0.0f, 0.0f});
  int index = static_cast<int>(groups_.size()) - 1;
  // Going through the setters limits the given values too: a volume of 35 is stored as 20.
  SetGroupVolume(index, volumeDecibels);
  SetGroupLowpass(index, lowpassHz);
  return index;
}

void AudioMixer::SetGroupVolume(int group, float decibels) {
  assert(group >= 0 && group < static_cast<int>(groups_.size()));
  // NaN would pass through clamp unchanged, so it becomes 0 dB.
  groups_[static_cast<size_t>(group)].volumeDecibels =
      std::isnan(decibels) ? 0.0f : std::clamp(decibels, kSilenceDecibels, kMaxDecibels);
}

void AudioMixer::SetGroupLowpass(int group, float hertz) {
  assert(group >= 0 && group < static_cast<int>(groups_.size()));
  // Zero, negative and NaN fail the comparison and remove the filter, while 5 is raised to 10.
  groups_[static_cast<size_t>(group)].lowpassHz =
      hertz > 0 ? std::clamp(hertz, kMinLowpassHz, kMaxLowpassHz) : 0.0f;
}

bool AudioMixer::Expose(std::string parameter, int group, MixerProperty property) {
  assert(group >= 0 && group < static_cast<int>(groups_.size()));
  if (FindParameter(parameter)) return false;
  parameters_.push_back({std::move(parameter), group, property});
  return true;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
  for (auto& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

void AudioMixer::ReportUnknown(std::string_view name) const {
  // emplace reports false for a name already in the set, so reads and writes of one unknown name
  // share a single log entry.
  if (!reportedUnknown_.emplace(name).second) return;
  Log::Error("Audio mixer " + path_ + " has no exposed parameter '" + std::string(name) + "'");
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  const Parameter* p = FindParameter(parameter);
  if (!p) {
    ReportUnknown(parameter);
    return false;
  }
  if (std::isnan(value)) {
    Log::Error("Audio mixer " + path_ + ": parameter '" + p->name + "' cannot be set to NaN");
    return false;
  }
  // A cut-off is raised to 10 Hz before the setter sees it, because the setter takes 0 as no
  // filter: a script that sets 0 gets the strongest filter, not none.
  if (p->property == MixerProperty::Volume)
    SetGroupVolume(p->group, value);
  else
    SetGroupLowpass(p->group, std::max(value, kMinLowpassHz));
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
  const Parameter* p = FindParameter(parameter);
  if (!p) {
    ReportUnknown(parameter);
    return false;
  }
  const AudioMixerGroup& g = groups_[static_cast<size_t>(p->group)];
  // A group without a filter reads as the highest cut-off, 22000 Hz, rather than the internal 0.
  if (p->property == MixerProperty::Volume)
    value = g.volumeDecibels;
  else
    value = g.lowpassHz > 0 ? g.lowpassHz : kMaxLowpassHz;
  return true;
}

std::vector<std::string> AudioMixer::ParameterNames() const {
  std::vector<std::string> names;
  for (auto& p : parameters_) names.push_back(p.name);
  return names;
}

float AudioMixer::EffectiveGain(int group) const {
  // Gains multiply up the tree: a group at -6 dB under a Master at -6 dB gives about 0.5 * 0.5 =
  // 0.25. A group of -1 skips the loop and gives 1.
  float gain = 1.0f;
  for (int g = group; g >= 0; g = groups_[static_cast<size_t>(g)].parent)
    gain *= DecibelsToGain(groups_[static_cast<size_t>(g)].volumeDecibels);
  return gain;
}

AudioMixerGroupRef AudioMixerGroupRef::Find(std::shared_ptr<AudioMixer> mixer,
                                            std::string_view name) {
  int group = mixer ? mixer->FindGroup(name) : -1;
  if (group < 0) return {};
  return {std::move(mixer), group};
}

}  // namespace engine
