#pragma once
// Both languages complete: a text for every KEY_TEXT member and a picture for every KEY_IMAGE
// member in each language's tables, every file the tables name present, and every voice key
// that a record, a scene or a state behaviour uses found in both languages.
namespace Localization {
class LocalizationData;
}

namespace validator {

class ValidationContext;
struct SectionLocation;

void CheckLocalization(ValidationContext& ctx, const Localization::LocalizationData& data,
                       const SectionLocation& at);

}  // namespace validator
