/*
 * Takes handles to the live registered figures each animate phase and advances each by the frame's
 * delta time; installing sets up the render types, the skeleton loader, the component type and the
 * system.
 */
#include "engine/skeleton/SkeletonSystem.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

void SkeletonSystem::OnAnimate() {
  // Notifications may create or destroy figures, so the live ones are taken first.
  std::vector<Handle<SkeletonAnimation>> live;
  for (SkeletonAnimation* figure : SkeletonAnimation::Registered())
    if (figure->isActiveAndEnabled()) live.emplace_back(figure);
  float delta = Engine::Current().time().deltaTime();
  for (auto& handle : live) {
    // Resolved again just before use, since an earlier figure's notifications may have destroyed
    // or disabled this one.
    SkeletonAnimation* figure = handle.Get();
    if (!figure || !figure->isActiveAndEnabled()) continue;
    Engine::Current().Guard(*figure, "OnAnimate", [&] { figure->Advance(delta); });
  }
}

void RegisterSkeletonTypes() {
  // Figures are renderers, and picture attachments are sprites.
  RegisterRenderTypes();
  AssetStore::RegisterLoader<skeleton::SkeletonData>(skeleton::LoadSkeletonData);
  TypeRegistry::Global().Register<SkeletonAnimation>("SkeletonAnimation");
}

void InstallSkeleton(Engine& engine) {
  RegisterSkeletonTypes();
  // A second system would advance each figure twice per frame, so repeated installs must add none.
  if (!engine.GetSystem<SkeletonSystem>()) engine.AddSystem<SkeletonSystem>();
}

}  // namespace engine
