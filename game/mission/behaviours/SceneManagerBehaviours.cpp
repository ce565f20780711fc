/*
 * Two animator states act on components they know only by registered type name. Entering the first
 * searches the animator's whole scene, depth first from each root object, and calls a named
 * operation on the first match. Leaving the second looks only at the animator's own object. When
 * nothing is found, the state does nothing.
 */
#include "game/mission/behaviours/SceneManagerBehaviours.h"

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {
// Checks the object itself before its children, so a parent wins over its descendants and an
// earlier sibling's subtree wins over a later one.
engine::Component* FindInTree(engine::GameObject& object, std::string_view typeName) {
  if (auto* c = object.GetComponentByTypeName(typeName)) return c;
  for (int i = 0; i < object.transform().childCount(); ++i)
    if (auto* c = FindInTree(object.transform().GetChild(i)->gameObject(), typeName)) return c;
  return nullptr;
}

engine::Component* FindInScene(engine::Scene* scene, std::string_view typeName) {
  if (!scene) return nullptr;
  for (engine::GameObject* root : scene->RootObjects())
    if (auto* c = FindInTree(*root, typeName)) return c;
  return nullptr;
}
}  // namespace

void AnimatorSnowmanActivate::Describe(engine::TypeBuilder<AnimatorSnowmanActivate>& b) {
  b.Base<engine::StateMachineBehaviour>();
}

void AnimatorSnowmanActivate::OnStateEnter(engine::Animator& animator,
                                           const engine::AnimatorStateInfo&, int) {
  if (auto* manager = FindInScene(animator.gameObject().scene(), "SnowmanSceneManager"))
    engine::TypeRegistry::Global().Call(*manager, "SelectedSnowmanConstruct_Activate",
                                        engine::Value(), "AnimatorSnowmanActivate");
}

void AnimatorExitState::Describe(engine::TypeBuilder<AnimatorExitState>& b) {
  b.Base<engine::StateMachineBehaviour>();
}

void AnimatorExitState::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                    int) {
  if (auto* bush = animator.gameObject().GetComponentByTypeName("BushElement"))
    engine::TypeRegistry::Global().Call(*bush, "Close", engine::Value(), "AnimatorExitState");
}
