/*
 * Walks a JSON document depth first and sorts what it finds into the shared context. Strings that
 * look like content paths are checked on disk, and those naming templates, controllers or clips
 * also go into sets that later checks read. Objects with a "type" string have their voice keys
 * queued for the localization check. The two predicates at the end decide by the text or field
 * name alone, without opening a file.
 */
#include "tools/validator/ContentScan.h"

#include "engine/core/AssetStore.h"
#include "tools/validator/ValidationContext.h"

namespace validator {

namespace {
// Components and behaviours whose "key" names a localized clip.
constexpr const char* kLocalizedAudioTypes[] = {"LocalizedAudioComponent",
                                                "AnimatorPlayMusicByKey"};
constexpr const char* kAssetEndings[] = {".png", ".jpg", ".jpeg", ".wav",
                                         ".ogg", ".ttf", ".otf",  ".json"};

// Tells a template by its content, a top-level "object", since its name has no ending of its own.
// The existence test comes first so that a missing file is not loaded and reported a second time.
bool IsTemplateDocument(ValidationContext& ctx, const std::string& file, const std::string& path,
                        const std::string& value) {
  if (!value.ends_with(".json") || !ctx.assets().Exists(value)) return false;
  std::shared_ptr<engine::JsonDocument> doc;
  ctx.Loading(file, path, [&] { doc = ctx.assets().Load<engine::JsonDocument>(value); });
  return doc && doc->root.is_object() && doc->root.contains("object");
}

void NoteVoiceKeys(ValidationContext& ctx, const std::string& file, const engine::Json& node,
                   const std::string& path) {
  // The caller must have made sure that "type" is a string; get_ref throws on another kind of
  // value.
  const std::string& type = node["type"].get_ref<const std::string&>();
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (!IsVoiceKeyField(type, it.key())) continue;
    std::string fieldPath = engine::JsonPathChild(path, it.key());
    const engine::Json& value = it.value();
    if (value.is_string() && !value.get_ref<const std::string&>().empty()) {
      ctx.voiceKeyUses.push_back({file, fieldPath, value.get<std::string>()});
    } else if (value.is_array()) {
      // Each entry gets its own path: ["a", "", "b"] under /voiceKey queues /voiceKey/0 and
      // /voiceKey/2.
      for (size_t i = 0; i < value.size(); ++i)
        if (value[i].is_string() && !value[i].get_ref<const std::string&>().empty())
          ctx.voiceKeyUses.push_back(
              {file, engine::JsonPathChild(fieldPath, i), value[i].get<std::string>()});
    }
  }
}

void NoteText(ValidationContext& ctx, const std::string& file, const std::string& key,
              const std::string& text, const std::string& path) {
  // Taken as a template whatever its ending, and before the path checks so that a missing one is
  // not reported twice.
  if (key == "prefab") {
    ctx.templates.insert(text);  // the scene loader reports a missing template itself
    return;
  }
  if (!LooksLikeContentPath(text)) return;
  // A loader may have reported this very value already (a picture field that did not load).
  if (!ctx.problems().HasAt(file, path)) ctx.CheckAssetFile(file, path, text);
  // These endings also end in ".json", so they are tested before the template check, which would
  // open the file.
  if (text.ends_with(".controller.json"))
    ctx.controllers.insert(text);
  else if (text.ends_with(".clip.json"))
    ctx.clips.insert(text);
  else if (IsTemplateDocument(ctx, file, path, text))
    ctx.templates.insert(text);
}

void Walk(ValidationContext& ctx, const std::string& file, const engine::Json& node,
          const std::string& key, const std::string& path) {
  if (node.is_string()) {
    NoteText(ctx, file, key, node.get<std::string>(), path);
  } else if (node.is_array()) {
    // Elements inherit the key of their array, so strings in a "prefab" array are still treated as
    // templates.
    for (size_t i = 0; i < node.size(); ++i)
      Walk(ctx, file, node[i], key, engine::JsonPathChild(path, i));
  } else if (node.is_object()) {
    if (node.contains("type") && node["type"].is_string()) NoteVoiceKeys(ctx, file, node, path);
    for (auto it = node.begin(); it != node.end(); ++it)
      Walk(ctx, file, it.value(), it.key(), engine::JsonPathChild(path, it.key()));
  }
}
}  // namespace

bool LooksLikeContentPath(const std::string& text) {
  if (text.empty() || text[0] == '/' || text.find_first_of(" \t\n") != std::string::npos)
    return false;
  // The text must be longer than the ending: "a.png" passes, a bare ".png" does not.
  for (const char* ending : kAssetEndings)
    if (text.size() > std::string_view(ending).size() && text.ends_with(ending)) return true;
  return false;
}

bool IsVoiceKeyField(const std::string& componentType, const std::string& field) {
  // Both spellings are needed because the comparison is case sensitive: "previewVoiceKey" matches
  // the first, plain "voiceKey" the second.
  if (field.ends_with("VoiceKey") || field.ends_with("voiceKey")) return true;
  if (field != "key") return false;
  for (const char* type : kLocalizedAudioTypes)
    if (componentType == type) return true;
  return false;
}

void ScanDocument(ValidationContext& ctx, const std::string& file, const engine::Json& document) {
  Walk(ctx, file, document, "", "");
}

}  // namespace validator
