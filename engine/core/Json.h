#pragma once
// JSON documents with comments, as every content file is written.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::json;

// Parses text that may contain // and /* */ comments. On failure returns false and a message
// with the byte position.
bool ParseJson(std::string_view text, Json& out, std::string& error);
bool ReadTextFile(const std::string& path, std::string& out, std::string& error);
bool LoadJsonFile(const std::string& path, Json& out, std::string& error);
// "a number", "a string", ... for error messages.
std::string JsonKindName(const Json& value);
// Appends a key or index to a JSON pointer path such as "/objects/3/components/1".
std::string JsonPathChild(const std::string& path, std::string_view key);
std::string JsonPathChild(const std::string& path, size_t index);

}  // namespace engine
