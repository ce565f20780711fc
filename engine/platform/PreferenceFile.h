#pragma once
// The preference file: a JSON object with a format version and one typed entry per key.
//   {"version": 1, "entries": {"music": {"type": "int", "value": 1}, ...}}
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PreferenceValue.h"

namespace engine {

constexpr int kPreferenceFileVersion = 1;

std::string EncodePreferenceFile(const PreferenceMap& entries);

struct RejectedPreference {
  std::string key;
  std::string reason;
};

struct DecodedPreferenceFile {
  bool ok = false;
  // When !ok: why the text is not a preference file at all.
  std::string error;
  PreferenceMap entries;
  // Entries of a readable file that were skipped, in key order.
  std::vector<RejectedPreference> rejected;
};

DecodedPreferenceFile DecodePreferenceFile(std::string_view text);

}  // namespace engine
