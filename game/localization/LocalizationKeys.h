/*
 * Builds two enums from macro lists, so a key is written once and its number follows from its
 * place in the list. The header then specializes engine::EnumNames for the language and both key
 * enums, which gives generic engine code their name and number pairs. The helper macro
 * BW_ENUM_MEMBER is undefined after use, while the two lists stay defined and can be expanded
 * again with another X wherever this header is included.
 */
#pragma once
// The languages and the keys of localized texts and pictures. Member names are visible to the
// player as fallbacks, so they are written exactly as authored.
#include "engine/core/FieldCodec.h"

namespace LocalizationLibrary {

// The numbers are written out, so reordering the members does not change them. A value-initialized
// Language is RU, because RU is 0; code that wants EN as its default has to say so.
enum class Language : int { RU = 0, EN = 1 };

// The key lists keep their hand-made line groups.
// clang-format off
#define BW_KEY_TEXT_MEMBERS(X)                                                                   \
  X(none) X(TEXT_ApplicationVersion) X(TEXT_Authors) X(TEXT_Authors_Development)                 \
  X(TEXT_Authors_GameDesign) X(TEXT_Authors_GrphicDesign) X(TEXT_Authors_PartnerMarketing)       \
  X(TEXT_Authors_Producer) X(TEXT_Authors_PartnerProducer) X(TEXT_Authors_Voiceover)             \
  X(TEXT_Authors_MilaSorokina) X(TEXT_Authors_PetrLazarev) X(TEXT_Authors_NinaOrlova)            \
  X(TEXT_Authors_GlebMironov) X(TEXT_Authors_VeraKuzmina) X(TEXT_Authors_ArtemBelov)             \
  X(TEXT_Authors_DinaFrolova) X(TEXT_Authors_LevGromov) X(TEXT_Authors_ZoyaPavlova)              \
  X(TEXT_Authors_OlegTikhonov) X(TEXT_BeginAdventure) X(TEXT_ContactUs) X(TEXT_ExitGameQuestion) \
  X(TEXT_FinishTheAdventure) X(TEXT_ForTheParents) X(TEXT_Language) X(TEXT_LikeTheGame)          \
  X(TEXT_Loading) X(TEXT_No) X(TEXT_Ok) X(TEXT_ParentGate_Element1) X(TEXT_ParentGate_Element2)  \
  X(TEXT_ParentGate_Element3) X(TEXT_ParentGate_Element4) X(TEXT_ParentGate_Element5)            \
  X(TEXT_ParentGate_PushTheButton) X(TEXT_ParentGate_ThereIsAnAdvertisingInThisGame) X(TEXT_Rate) \
  X(TEXT_Soon) X(TEXT_WeAreVeryHappy) X(TEXT_Yes) X(TEXT_YouReceivedItem)                        \
  X(TEXT_DownloadNewGame) X(TEXT_NewMission) X(TEXT_Advertisement) X(TEXT_ShareStatistics)

// Each entry goes through X, so the list yields whatever X makes of a name. Keep none first: it
// takes the value 0, IMAGE_MorrowkinLogo takes 1 and IMAGE_Brightway 2.
#define BW_KEY_IMAGE_MEMBERS(X)                                                                  \
  X(none) X(IMAGE_MorrowkinLogo) X(IMAGE_Brightway) X(IMAGE_DozeDorivaziza)                      \
  X(IMAGE_RarerorUrizodod) X(IMAGE_ZorizaDed) X(IMAGE_ZurerodEriridaderi) X(IMAGE_RuroRuVidav)   \
  X(IMAGE_DuvuvuzodIvUdiraduZavov) X(IMAGE_MorrowTV) X(IMAGE_TreeHouse) X(IMAGE_PackingAbag)     \
  X(IMAGE_KittensGoDiving) X(IMAGE_WildAdventure) X(IMAGE_LookingForAWhale) X(IMAGE_Lifeguards)  \
  X(IMAGE_FirstAirplaneAdventure) X(IMAGE_NewYearsEve) X(IMAGE_SnowSculptures)                   \
  X(IMAGE_OurGameLink1) X(IMAGE_OurGameLink2)
// clang-format on

#define BW_ENUM_MEMBER(name) name,
// Numbers come from position alone: none is 0, TEXT_ApplicationVersion 1, TEXT_Authors 2. A key
// inserted in the middle raises the number of each key after it, so anything holding a plain
// number would then mean a different text; a key added at the end leaves the others as they were.
enum class KEY_TEXT : int { BW_KEY_TEXT_MEMBERS(BW_ENUM_MEMBER) };
enum class KEY_IMAGE : int { BW_KEY_IMAGE_MEMBERS(BW_ENUM_MEMBER) };
#undef BW_ENUM_MEMBER

int GetTextKeysCount();
int GetImageKeysCount();
// The member's name, or its number in decimal when it has none.
std::string KeyName(KEY_TEXT key);
std::string KeyName(KEY_IMAGE key);

}  // namespace LocalizationLibrary

// The specializations have to be seen before any code uses EnumNames for these types, which is why
// they stand in the same header as the enums.
template <>
struct engine::EnumNames<LocalizationLibrary::Language> {
  static constexpr bool defined = true;
  static const std::vector<std::pair<const char*, int>>& List();
};
template <>
struct engine::EnumNames<LocalizationLibrary::KEY_TEXT> {
  static constexpr bool defined = true;
  static const std::vector<std::pair<const char*, int>>& List();
};
template <>
struct engine::EnumNames<LocalizationLibrary::KEY_IMAGE> {
  static constexpr bool defined = true;
  static const std::vector<std::pair<const char*, int>>& List();
};
