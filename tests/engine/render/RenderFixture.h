/*
 * Sets up the engine for drawing tests so that a frame can be inspected as a list of commands
 * instead of pixels. The constructor installs the render system with a null backend; a test
 * creates objects, runs a frame on the engine and then reads that frame through Frame(). The
 * screen size is shared static state, so the destructor sets it to 1280 x 720 again for whatever
 * runs next.
 */
#pragma once
// An engine with drawing installed, the null backend and a small screen.
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "tests/support/EngineFixture.h"

namespace render_test {

class RenderTest : public testing_support::EngineTest {
 protected:
  RenderTest() {
    engine::RegisterRenderTypes();
    engine::Screen::SetSize(320, 180);
    system_ = &engine_.AddSystem<engine::RenderSystem>();
    auto backend = std::make_unique<engine::NullRenderBackend>();
    // The raw pointer is taken before the backend is moved into the system, which owns it from
    // then on.
    backend_ = backend.get();
    system_->SetBackend(std::move(backend));
  }
  ~RenderTest() override { engine::Screen::SetSize(1280, 720); }

  engine::Camera* AddCamera(engine::Vec2 position = {}, float size = 5) {
    engine::GameObject* o = engine::GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    // Standing at z -10, the camera sees objects at z 0 from a distance of 10.
    o->transform().SetPosition({position, -10});
    auto* camera = o->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(size);
    return camera;
  }
  const engine::DrawList& Frame() const { return backend_->lastFrame(); }

  engine::RenderSystem* system_ = nullptr;
  engine::NullRenderBackend* backend_ = nullptr;
};

}  // namespace render_test
