/*
 * Converts preferences to JSON text and back, storing a type name beside each value so that an int
 * and a float stay distinct. Decoding has two levels of failure. A wrong overall shape or version
 * rejects the text as a whole, while a bad entry is only listed with its reason and the others are
 * kept. Reading and writing the file itself is left to the caller.
 */
#include "engine/platform/PreferenceFile.h"

#include <cmath>
#include <limits>

namespace engine {

// The cases follow the order of the alternatives in PreferenceValue, and the names must match
// those DecodeEntry compares with. Changing either side alone would make saved entries unreadable.
const char* PreferenceTypeName(const PreferenceValue& value) {
  switch (value.index()) {
    case 0:
      return "int";
    case 1:
      return "float";
    default:
      return "string";
  }
}

Json PreferenceValueToJson(const PreferenceValue& value) {
  // The visitor builds the JSON value from whichever alternative is held, so numbers stay numbers
  // and strings stay strings.
  return std::visit([](const auto& v) { return Json(v); }, value);
}

std::string EncodePreferenceFile(const PreferenceMap& entries) {
  Json items = Json::object();
  for (const auto& [key, value] : entries)
    items[key] = {{"type", PreferenceTypeName(value)}, {"value", PreferenceValueToJson(value)}};
  Json root = {{"version", kPreferenceFileVersion}, {"entries", std::move(items)}};
  // Replacing invalid UTF-8 keeps a save from failing over one bad string.
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

namespace {

// Reads one entry; returns an empty string on success, else the reason it was rejected.
std::string DecodeEntry(const Json& entry, PreferenceValue& out) {
  // Both keys must be known to exist first, because operator[] on a const Json may not be used
  // with a missing key.
  if (!entry.is_object() || !entry.contains("type") || !entry.contains("value"))
    return "expected an object with \"type\" and \"value\"";
  const Json& type = entry["type"];
  const Json& value = entry["value"];
  if (!type.is_string()) return "\"type\" is not a string";
  const std::string& name = type.get_ref<const std::string&>();
  if (name == "int") {
    if (value.is_number_integer()) {
      long long v = value.get<long long>();
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        out = static_cast<int>(v);
        return {};
      }
    }
    if (value.is_number_unsigned() &&
        value.get<unsigned long long>() <= static_cast<unsigned>(std::numeric_limits<int>::max())) {
      out = static_cast<int>(value.get<unsigned long long>());
      return {};
    }
    return "the value is not a 32-bit integer";
  }
  if (name == "float") {
    // Whole numbers are accepted as well: type "float" with the value 1 gives 1.0f.
    if (!value.is_number()) return "the value is not a number";
    double v = value.get<double>();
    // Checked before converting: a double beyond float's range does not convert.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
      return "the value is out of range for a float";
    out = static_cast<float>(v);
    return {};
  }
  if (name == "string") {
    if (!value.is_string()) return "the value is not a string";
    out = value.get<std::string>();
    return {};
  }
  // An entry with a type name not handled above is rejected, not guessed from its value.
  return "unknown type \"" + name + "\"";
}

}  // namespace

DecodedPreferenceFile DecodePreferenceFile(std::string_view text) {
  DecodedPreferenceFile result;
  Json root;
  std::string parseError;
  if (!ParseJson(text, root, parseError)) {
    result.error = "it is not valid JSON";
    return result;
  }
  // Checking for an object first matters, since looking up a key by name in an array or a number
  // would throw.
  if (!root.is_object() || !root.contains("entries") || !root["entries"].is_object()) {
    result.error = "it has no \"entries\" object";
    return result;
  }
  // Only the exact version is accepted; a file with version 2 is refused before its entries are
  // looked at.
  if (!root.contains("version") || root["version"] != kPreferenceFileVersion) {
    result.error = "its format version is not " + std::to_string(kPreferenceFileVersion);
    return result;
  }
  for (const auto& [key, entry] : root["entries"].items()) {
    PreferenceValue value;
    // The value is used only when the reason is empty; a rejected entry never reaches entries.
    std::string reason = DecodeEntry(entry, value);
    if (reason.empty())
      result.entries[key] = std::move(value);
    else
      result.rejected.push_back({key, std::move(reason)});
  }
  // Reached even when every entry was rejected: ok speaks of the file, not of its entries.
  result.ok = true;
  return result;
}

}  // namespace engine
