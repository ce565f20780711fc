/*
 * Supplies the name and number tables behind EnumNames for languages and keys. Each table is built
 * on the first call to its List and kept for the run. The key tables come from the header's member
 * lists, so KeyName and the counts follow those lists.
 */
#include "game/localization/LocalizationKeys.h"

namespace {
// Numbers names by position, which matches enumerators declared without explicit values: none gets
// 0, the next name 1.
template <class E>
std::vector<std::pair<const char*, int>> Build(std::initializer_list<const char*> names) {
  std::vector<std::pair<const char*, int>> list;
  int i = 0;
  for (const char* n : names) list.emplace_back(n, i++);
  return list;
}
// Turns a member into its quoted name; the trailing comma is allowed in a braced list.
#define BW_ENUM_NAME(name) #name,
}  // namespace

const std::vector<std::pair<const char*, int>>&
engine::EnumNames<LocalizationLibrary::Language>::List() {
  static const std::vector<std::pair<const char*, int>> list = {{"RU", 0}, {"EN", 1}};
  return list;
}

const std::vector<std::pair<const char*, int>>&
engine::EnumNames<LocalizationLibrary::KEY_TEXT>::List() {
  static const auto list =
      Build<LocalizationLibrary::KEY_TEXT>({BW_KEY_TEXT_MEMBERS(BW_ENUM_NAME)});
  return list;
}

const std::vector<std::pair<const char*, int>>&
engine::EnumNames<LocalizationLibrary::KEY_IMAGE>::List() {
  static const auto list =
      Build<LocalizationLibrary::KEY_IMAGE>({BW_KEY_IMAGE_MEMBERS(BW_ENUM_NAME)});
  return list;
}

namespace LocalizationLibrary {

int GetTextKeysCount() { return static_cast<int>(engine::EnumNames<KEY_TEXT>::List().size()); }
int GetImageKeysCount() { return static_cast<int>(engine::EnumNames<KEY_IMAGE>::List().size()); }
std::string KeyName(KEY_TEXT key) { return engine::EnumToName(key); }
std::string KeyName(KEY_IMAGE key) { return engine::EnumToName(key); }

}  // namespace LocalizationLibrary
