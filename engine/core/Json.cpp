#include "engine/core/Json.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

bool ParseJson(std::string_view text, Json& out, std::string& error) {
  try {
    out = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true,
                      /*ignore_comments=*/true);
    return true;
  } catch (const Json::exception& e) {
    // Not only syntax: a number beyond a double's range is an out_of_range error.
    error = e.what();
    return false;
  }
}

bool ReadTextFile(const std::string& path, std::string& out, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    // A folder opens as a stream that reads as empty, which would pass for an empty file.
    error = "it is a folder, not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return false;
  }
  // Read at its size in one go: copied through a growing string stream, a large scene was
  // allocated, filled and copied several times over at start-up.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size > 0 && in.seekg(0)) {
    out.resize(static_cast<size_t>(size));
    in.read(out.data(), size);
    if (in.bad()) {
      error = "cannot read the file";
      return false;
    }
    out.resize(static_cast<size_t>(in.gcount()));
    return true;
  }
  // A stream without a size (a pipe, an empty or a generated file) is copied as it comes, from
  // its start where it has one.
  in.clear();
  in.seekg(0);
  in.clear();
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) {
    error = "cannot read the file";
    return false;
  }
  out = ss.str();
  return true;
}

bool LoadJsonFile(const std::string& path, Json& out, std::string& error) {
  std::string text;
  return ReadTextFile(path, text, error) && ParseJson(text, out, error);
}

std::string JsonKindName(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    default:
      return "an unsupported value";
  }
}

std::string JsonPathChild(const std::string& path, std::string_view key) {
  std::string out = path;
  out += '/';
  // Escaping works character by character, so a '~' written as part of an escape is not escaped
  // again: the key "a/b~c" becomes "a~1b~0c".
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::string JsonPathChild(const std::string& path, size_t index) {
  return path + "/" + std::to_string(index);
}

}  // namespace engine
