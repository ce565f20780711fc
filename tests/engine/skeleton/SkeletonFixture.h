#pragma once
// An engine with drawing and skeletons installed, the null backend, a camera, and the test
// figure available as the asset "figure.json".
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "tests/engine/skeleton/SkeletonTestData.h"
#include "tests/support/EngineFixture.h"

namespace skeleton_test {

class SkeletonSceneTest : public testing_support::EngineTest {
 protected:
  SkeletonSceneTest() {
    engine::InstallSkeleton(engine_);
    engine::Screen::SetSize(320, 240);
    auto& render = engine_.AddSystem<engine::RenderSystem>();
    auto backend = std::make_unique<engine::NullRenderBackend>();
    backend_ = backend.get();
    render.SetBackend(std::move(backend));
    engine_.assets().Put<engine::skeleton::SkeletonData>("figure.json", ReadFigure());
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->SetOrthographicSize(6);
  }
  ~SkeletonSceneTest() override { engine::Screen::SetSize(1280, 720); }

  // A figure made in code, on an object at the given place.
  engine::SkeletonAnimation* AddFigure(const char* name, engine::Vec3 position = {}) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().SetPosition(position);
    auto* figure = o->AddComponent<engine::SkeletonAnimation>();
    figure->SetSkeletonData(engine_.assets().Load<engine::skeleton::SkeletonData>("figure.json"));
    return figure;
  }
  const engine::DrawList& Frame() const { return backend_->lastFrame(); }

  engine::NullRenderBackend* backend_ = nullptr;
};

}  // namespace skeleton_test
