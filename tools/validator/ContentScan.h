#pragma once
// Looks through a scene, template, controller or clip document for what the loaders do not check
// by themselves: every content path it names must exist (pictures and sounds must also decode);
// the templates, controllers and clips it names are queued for their own checks; the voice keys
// of its components and state behaviours are noted for the localization check.
#include <string>

#include "engine/core/Json.h"

namespace validator {

class ValidationContext;

void ScanDocument(ValidationContext& ctx, const std::string& file, const engine::Json& document);

// A text that names a content file: no spaces, a relative path, a known file ending.
bool LooksLikeContentPath(const std::string& text);
// Voice-key fields: names ending in "VoiceKey" or "voiceKey", and "key" of the types that play a
// localized clip by key (LocalizedAudioComponent, AnimatorPlayMusicByKey).
bool IsVoiceKeyField(const std::string& componentType, const std::string& field);

}  // namespace validator
