/*
 * Connects a script runner to the engine: conditions that a script can check, locators that turn
 * an object into a screen point, and a way to take screenshots. Each condition returns whether it
 * holds and can describe in its second argument what it found instead. Preferences and opened
 * links are looked up when the condition is checked, while audio is recorded by a listener from
 * installation onwards.
 */
#include "app/automation/AutomationSetup.h"

#include <memory>
#include <set>

#include "app/automation/GameConditions.h"
#include "app/automation/ScriptRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace automation {

// Null when the engine has no input system.
engine::InputQueue* InputQueueOf(engine::Engine& engine) {
  auto* input = engine::InputSystem::Of(engine);
  return input ? &input->queue() : nullptr;
}

namespace {
void InstallEngineConditions(ScriptRunner& runner) {
  runner.AddCondition("pref", [](const std::vector<std::string>& a, std::string& found) {
    auto* store = engine::PreferenceStore::Current();
    const engine::PreferenceValue* v = store ? store->Find(a[0]) : nullptr;
    if (!v) {
      found = "absent";
      // A missing preference satisfies the condition when the script expects the word "absent".
      return a[1] == "absent";
    }
    found = std::visit(
        [](auto& x) {
          // Strings are compared as they are, since a JSON dump would put quotes around them;
          // other types use their JSON text, so a stored true matches "true".
          if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>)
            return x;
          else
            return engine::Json(x).dump();
        },
        *v);
    return found == a[1];
  });
  // "link TEXT": a link containing TEXT was handed to the link opener at some time in the run.
  runner.AddCondition("link", [](const std::vector<std::string>& a, std::string& found) {
    auto* device = engine::DeviceServices::Current();
    if (!device) {
      found = "no device services";
      return false;
    }
    found.clear();
    // Links that do not match are collected, so a failed check can show what was opened.
    for (const std::string& url : device->openedLinks()) {
      if (url.find(a[0]) != std::string::npos) return true;
      found += (found.empty() ? "" : ", ") + url;
    }
    if (found.empty()) found = "no link opened";
    return false;
  });
}

// "audio CHANNEL CLIP": a clip of that name was started on the channel (the output mixer group:
// Voice, Music, Sound or Action) at some time in the run.
void InstallAudioCondition(ScriptRunner& runner, engine::Engine& engine) {
  auto* audio = engine.GetSystem<engine::AudioSystem>();
  if (!audio) return;
  // Shared by the listener and the condition, which both outlive this function. A sound started
  // before this point is not in the set, so install before the first frame that matters.
  auto played = std::make_shared<std::set<std::pair<std::string, std::string>>>();
  audio->played().Add([played](const engine::AudioPlayRecord& r) {
    // Stop records are left out, because stopping a clip does not show that it was started.
    if (r.action != engine::AudioPlayAction::Stop) played->emplace(r.channel, r.clip);
  });
  runner.AddCondition("audio", [played](const std::vector<std::string>& a, std::string& found) {
    static const std::set<std::string> channels = {"Voice", "Music", "Sound", "Action"};
    // A misspelt channel gets its own message; otherwise it would look like a channel on which
    // nothing was played.
    if (!channels.count(a[0])) {
      found = "no channel '" + a[0] + "' (Voice, Music, Sound or Action)";
      return false;
    }
    if (played->count({a[0], a[1]})) return true;
    found.clear();
    for (auto& [channel, clip] : *played)
      if (channel == a[0]) found += (found.empty() ? "" : ", ") + clip;
    found = found.empty() ? "nothing played on " + a[0] : "played on " + a[0] + ": " + found;
    return false;
  });
}

void InstallLocators(ScriptRunner& runner) {
  // Last resort: the object's position through the main camera.
  runner.AddLocator([](engine::GameObject& o) -> std::optional<engine::Vec2> {
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera there is no screen point to give.
    if (!cam) return std::nullopt;
    return cam->WorldToScreenPoint(o.transform().position()).xy();
  });
}
}  // namespace

// The game's locators are registered before the plain object position, which would otherwise
// answer for interface elements and colliders too. RunScriptInWindow sets its own screenshotter
// after this call, and that order has to stay.
void InstallAutomation(ScriptRunner& runner, engine::Engine& engine,
                       const std::string& screenshotDir) {
  InstallEngineConditions(runner);
  InstallAudioCondition(runner, engine);
  InstallGameConditions(runner);
  InstallGameLocators(runner);
  InstallLocators(runner);
  if (auto* render = engine.GetSystem<engine::RenderSystem>())
    runner.SetScreenshotter(
        [render](const std::string& path) { return render->SaveScreenshot(path); }, screenshotDir);
}

}  // namespace automation
