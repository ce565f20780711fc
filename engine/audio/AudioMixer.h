#pragma once
// A mixer asset: a tree of groups under "Master", each with a volume in decibels and an optional
// low-pass cut-off, and parameters exposed by name that scripts set (a group's volume or its
// cut-off). Sources send their output to one group; a group's sound passes through its filter
// and gain and then into its parent.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetStore;

enum class MixerProperty { Volume, Lowpass };

struct AudioMixerGroup {
  std::string name;
  int parent = -1;  // index in the mixer's groups; a parent always comes before its children
  float volumeDecibels = 0;
  float lowpassHz = 0;  // 0: no filter
};

class AudioMixer {
 public:
  static constexpr float kMaxDecibels = 20.0f;
  static constexpr float kMinLowpassHz = 10.0f;
  static constexpr float kMaxLowpassHz = 22000.0f;

  // A mixer with only its "Master" group; `path` names it in messages.
  explicit AudioMixer(std::string path);

  const std::string& path() const { return path_; }
  const std::vector<AudioMixerGroup>& groups() const { return groups_; }
  const AudioMixerGroup& group(int index) const { return groups_.at(static_cast<size_t>(index)); }
  int FindGroup(std::string_view name) const;  // -1 when absent
  // Adds a group below `parent`; returns its index. Names are unique (asserted).
  int AddGroup(std::string name, int parent, float volumeDecibels = 0, float lowpassHz = 0);
  // Sets a group's own volume (limited to -80..20 dB) or cut-off (0 removes the filter).
  void SetGroupVolume(int group, float decibels);
  void SetGroupLowpass(int group, float hertz);
  // Exposes a group property under a parameter name; false when the name is taken.
  bool Expose(std::string parameter, int group, MixerProperty property);

  // Sets an exposed parameter: volumes are limited to -80..20 dB, cut-offs to 10..22000 Hz.
  // An unknown name returns false and is logged once per mixer.
  bool SetFloat(std::string_view parameter, float value);
  bool GetFloat(std::string_view parameter, float& value) const;
  std::vector<std::string> ParameterNames() const;

  // The gain a source in this group reaches the output with: its own and every ancestor's.
  float EffectiveGain(int group) const;

 private:
  struct Parameter {
    std::string name;
    int group;
    MixerProperty property;
  };
  const Parameter* FindParameter(std::string_view name) const;
  void ReportUnknown(std::string_view name) const;

  std::string path_;
  std::vector<AudioMixerGroup> groups_;
  std::vector<Parameter> parameters_;
  mutable std::set<std::string, std::less<>> reportedUnknown_;
};

// Where a source sends its sound: one group of one mixer. Empty: straight to the output.
struct AudioMixerGroupRef {
  std::shared_ptr<AudioMixer> mixer;
  int group = -1;

  // The named group of `mixer`; empty when either is missing.
  static AudioMixerGroupRef Find(std::shared_ptr<AudioMixer> mixer, std::string_view name);
  explicit operator bool() const { return mixer && group >= 0; }
  // The group's name ("Music"), empty for no group.
  std::string name() const { return *this ? mixer->group(group).name : std::string(); }
};

// The asset loader for mixer documents (format in docs/audio.md).
std::shared_ptr<AudioMixer> LoadAudioMixer(AssetStore& store, const std::string& path);

}  // namespace engine
