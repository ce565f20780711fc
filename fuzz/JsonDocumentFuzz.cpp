// Content documents: any bytes are parsed without an exception, and a parsed document loads as a
// scene (or is refused) without a crash; the scene then runs a frame and unloads.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/CoreTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "fuzz/FuzzCheck.h"

namespace {
engine::Engine& FuzzEngine() {
  static engine::Engine* engine = [] {
    engine::Log::SetConsoleEnabled(false);
    engine::EngineOptions options;
    options.deterministic = true;
    auto* made = new engine::Engine(options);
    engine::RegisterCoreTypes();
    return made;
  }();
  return *engine;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Json document;
  std::string error;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!engine::ParseJson(text, document, error)) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  engine::Engine& engine = FuzzEngine();
  engine::Scene* scene = engine.scenes().LoadSceneFromJson(document, "fuzz.json").Get();
  FUZZ_CHECK(scene != nullptr);
  engine.RunFrame();
  engine.scenes().UnloadSceneAsync(scene);
  engine.RunFrames(2);
  return 0;
}
