#pragma once
// Objects written as compact JSON, the JSON as UTF-8 bytes, the bytes as upper-case hexadecimal,
// so that the preference store only ever holds plain ASCII. The same hexadecimal form is used
// for one file in the data folder.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace GameFoundation {

class DataEncoder {
 public:
  static constexpr const char* kFileName = "SVGDT.sd";

  // Types provide ToJson() const and static std::optional<T> FromJson(const engine::Json&).
  template <class T>
  static std::string EncodeClassToString(const T* data) {
    if (!data) return {};
    std::optional<std::string> json = FromClassToJson(data);
    if (!json) {
      engine::Log::Warning("DataEncoder.EncodeClassToString() Wrong format!");
      return {};
    }
    return ToHex(FromStringToBytes(*json));
  }

  // A new default T for empty input or damaged hexadecimal; nothing when the JSON does not fit.
  template <class T>
  static std::unique_ptr<T> DecodeStringToClass(const std::string& data) {
    if (data.empty()) return std::make_unique<T>();
    std::vector<unsigned char> bytes;
    if (!FromHex(data, bytes)) {
      engine::Log::Warning("DataEncoder.DecodeStringToClass() Wrong data format in file!");
      return std::make_unique<T>();
    }
    std::string text;
    try {
      text = FromBytesToString(bytes);
    } catch (const std::exception&) {
      engine::Log::Warning("DataEncoder.DecodeStringToClass() Wrong data format in file!");
      return std::make_unique<T>();
    }
    return FromJsonToClass<T>(text);
  }

  template <class T>
  static std::optional<std::string> FromClassToJson(const T* data) {
    if (!data) return std::nullopt;
    try {
      return data->ToJson().dump();
    } catch (const std::exception&) {
      return std::nullopt;  // text that is not UTF-8
    }
  }

  template <class T>
  static std::unique_ptr<T> FromJsonToClass(const std::string& data) {
    engine::Json json;
    std::string error;
    if (engine::ParseJson(data, json, error)) {
      if (std::optional<T> value = T::FromJson(json)) return std::make_unique<T>(std::move(*value));
    }
    engine::Log::Error("DataEncoder.FromJsonToClass() Data type missmatch.");
    return nullptr;
  }

  static std::vector<unsigned char> FromStringToBytes(const std::string& data);
  // Throws when the bytes are not valid UTF-8.
  static std::string FromBytesToString(const std::vector<unsigned char>& data);

  static std::string ToHex(const std::vector<unsigned char>& bytes);
  // False for an odd length or a character that is not a hexadecimal digit.
  static bool FromHex(const std::string& text, std::vector<unsigned char>& out);

  // The data folder's file; the folder is set by the game at start (the app's --data-dir).
  static void SetDataFolder(std::string folder) { dataFolder_ = std::move(folder); }
  static std::string FilePath();
  static void WriteToFile(const std::string& text);
  static void WriteToFile(const std::vector<unsigned char>& bytes);
  // Throws when the file is missing or damaged.
  static std::string ReadFromFile();

 private:
  static inline std::string dataFolder_;
};

}  // namespace GameFoundation
