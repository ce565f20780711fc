/*
 * Each draw step refills one draw list from the enabled cameras and drawables, sorts it and hands
 * it to the backend. The list is a member and stays unchanged until the next step, so a backend
 * can keep a pointer to it and a screenshot can render it again.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  // Null selects the null backend, so OnDraw can call backend_ without a check.
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::CollectFrame(DrawList& out) {
  out.Clear();
  out.SetTargetSize(Screen::width(), Screen::height());
  // Sort puts the cameras in depth order.
  for (Camera* camera : Camera::All())
    if (camera->isActiveAndEnabled()) out.AddCamera(camera->view());
  DrawContext context{out, Screen::width(), Screen::height()};
  Engine* engine = Engine::CurrentOrNull();
  const std::vector<Drawable*>& drawables = Drawable::Registered();
  // By index: a drawable's Draw must not create or destroy drawables, but a throw must not
  // leave an iterator dangling either.
  for (size_t i = 0; i < drawables.size(); ++i) {
    Drawable* d = drawables[i];
    if (!d->isActiveAndEnabled()) continue;
    // Without a current engine there is no guard, and an exception from Draw leaves this function
    // before the list is sorted.
    if (engine)
      engine->Guard(*d, "Draw", [&] { d->Draw(context); });
    else
      d->Draw(context);
  }
  out.Sort();
}

void RenderSystem::OnDraw() {
  CollectFrame(frame_);
  backend_->Present(frame_);
}

bool RenderSystem::SaveScreenshot(const std::string& path) const {
  Image image;
  SoftwareRasterizer(SoftwareRasterizer::DefaultThreads()).Render(frame_, image);
  std::string error;
  // An empty image never reaches SavePng, so the reason is set here.
  if (image.empty())
    error = "nothing has been drawn yet";
  else if (SavePng(image, path, error))
    return true;
  Log::Error("Cannot save screenshot " + path + ": " + error);
  return false;
}

}  // namespace engine
