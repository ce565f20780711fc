#include "app/automation/GameConditions.h"

#include "app/automation/RaisedEvents.h"
#include "app/automation/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"

namespace automation {

void InstallGameConditions(ScriptRunner& runner) {
  runner.AddCondition("screen", [](const std::vector<std::string>& a, std::string& found) {
    auto* gm = Main::GameManager::Instance();
    found = gm ? std::string("screen ") + engine::EnumToName(gm->ScreenState()) : "no GameManager";
    return gm && engine::EnumToName(gm->ScreenState()) == a[0];
  });
  runner.AddCondition("event", [](const std::vector<std::string>& a, std::string& found) {
    bool raised = RaisedEvents().count(a[0]) > 0;
    if (!raised) found = "it was not raised";
    return raised;
  });
}

void InstallGameLocators(ScriptRunner& runner) {
  runner.AddLocator([](engine::GameObject& o) -> std::optional<engine::Vec2> {
    auto* rect = o.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->screenCenter();
  });
  runner.AddLocator([](engine::GameObject& o) -> std::optional<engine::Vec2> {
    auto* collider = o.GetComponent<engine::Collider2D>();
    engine::Camera* cam = engine::Camera::main();
    if (!collider || !cam) return std::nullopt;
    engine::Vec2 c = collider->bounds().center();
    return cam->WorldToScreenPoint({c.x, c.y, 0}).xy();
  });
}

}  // namespace automation
