#pragma once
// A stored preference: an integer, a float or a string.
#include <map>
#include <string>
#include <variant>

#include "engine/core/Json.h"

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
// Ordered by key so the saved file is stable and easy to compare.
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

// "int", "float" or "string", as written in the file.
const char* PreferenceTypeName(const PreferenceValue& value);
// The value as a JSON number or string (for the trace and scripts).
Json PreferenceValueToJson(const PreferenceValue& value);

}  // namespace engine
