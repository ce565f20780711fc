/*
 * Gives scripts their view of the game: the current screen, state-machine parameters, raised
 * events and the mission step, plus screen points for interface elements and colliders. Values are
 * turned into text and compared exactly with the script's words, so the spelling in a script
 * matters. Managers and objects are looked up at each check, so a condition may be installed
 * before they exist and simply fails until they do.
 */
#include "app/automation/GameConditions.h"

#include "app/automation/RaisedEvents.h"
#include "app/automation/ScriptRunner.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/mission/MissionAnimatorController.h"

namespace automation {

void InstallGameConditions(ScriptRunner& runner) {
  runner.AddCondition("screen", [](const std::vector<std::string>& a, std::string& found) {
    auto* gm = Main::GameManager::Instance();
    found = gm ? std::string("screen ") + engine::EnumToName(gm->ScreenState()) : "no GameManager";
    // The bare state name is compared; the "screen " prefix belongs to the message alone.
    return gm && engine::EnumToName(gm->ScreenState()) == a[0];
  });
  runner.AddCondition("param", [&runner](const std::vector<std::string>& a, std::string& found) {
    engine::GameObject* o = runner.FindTarget(a[0]);
    auto* animator = o ? o->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
      found = o ? "no state machine there" : "no active object at that path";
      return false;
    }
    if (!animator->HasParameter(a[1])) {
      found = "no parameter " + a[1];
      return false;
    }
    // Bools and triggers read as true/false; numbers as written by the state machine.
    std::string value;
    if (a[2] == "true" || a[2] == "false")
      value = animator->GetBool(a[1]) ? "true" : "false";
    else if (a[2].find('.') != std::string::npos)
      value = engine::Json(animator->GetFloat(a[1])).dump();
    else
      value = std::to_string(animator->GetInteger(a[1]));
    found = a[1] + " = " + value;
    return value == a[2];
  });
  runner.AddCondition("event", [](const std::vector<std::string>& a, std::string& found) {
    // Looks in the history of the run, so an event raised long before the check still counts.
    // Names take the "Family.Name" form that TraceFamily stores.
    bool raised = RaisedEvents().count(a[0]) > 0;
    if (!raised) found = "it was not raised";
    return raised;
  });
  runner.AddCondition("step", [](const std::vector<std::string>& a, std::string& found) {
    auto* mission = MissionAnimatorController::Instance();
    found = mission ? "step " + std::to_string(mission->ScenarioStepCount()) : "no mission";
    // Compared as decimal text: step 3 matches "3" but not "03". Without a mission the condition
    // is false.
    return mission && std::to_string(mission->ScenarioStepCount()) == a[0];
  });
  // "param PATH NAME VALUE": a state-machine parameter of the object at PATH; true or false for
  // bools and triggers.
  runner.AddCondition("param", [&runner](const std::vector<std::string>& a, std::string& found) {
    if (a.size() < 3) {
      found = "param needs PATH NAME VALUE";
      return false;
    }
    engine::GameObject* o = runner.FindTarget(a[0]);
    auto* animator = o ? o->GetComponent<engine::Animator>() : nullptr;
    // The parameter list belongs to the controller, so an animator without one is reported like an
    // object that has no animator.
    if (!animator || !animator->controller()) {
      found = o ? "no state machine on " + a[0] : "no object " + a[0];
      return false;
    }
    int index = animator->controller()->FindParameter(a[1]);
    if (index < 0) {
      found = "no parameter " + a[1];
      return false;
    }
    // The declared type picks the getter, not the way the script spells the value. An integer 3 is
    // written "3", so a script asking for "3.0" does not match.
    switch (animator->controller()->parameters[index].type) {
      case engine::AnimatorParameterType::Bool:
      case engine::AnimatorParameterType::Trigger:
        found = animator->GetBool(a[1]) ? "true" : "false";
        break;
      case engine::AnimatorParameterType::Int:
        found = std::to_string(animator->GetInteger(a[1]));
        break;
      case engine::AnimatorParameterType::Float:
        // A script has to spell a float just as the JSON dump writes it, since no rounding or
        // tolerance is applied.
        found = engine::Json(animator->GetFloat(a[1])).dump();
        break;
    }
    return found == a[2];
  });
}

void InstallGameLocators(ScriptRunner& runner) {
  runner.AddLocator([](engine::GameObject& o) -> std::optional<engine::Vec2> {
    auto* rect = o.GetComponent<engine::RectTransform>();
    // An empty result says that this locator does not apply to the object.
    if (!rect) return std::nullopt;
    return rect->screenCenter();
  });
  runner.AddLocator([](engine::GameObject& o) -> std::optional<engine::Vec2> {
    auto* collider = o.GetComponent<engine::Collider2D>();
    engine::Camera* cam = engine::Camera::main();
    if (!collider || !cam) return std::nullopt;
    // Aims at the middle of the collider's bounds, which can lie away from the object's own
    // position. Bounds are two-dimensional, so the point is placed at z = 0 before it goes through
    // the camera.
    engine::Vec2 c = collider->bounds().center();
    return cam->WorldToScreenPoint({c.x, c.y, 0}).xy();
  });
}

}  // namespace automation
