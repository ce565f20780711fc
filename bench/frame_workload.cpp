// The cost of one frame with many moving objects: each object carries a component that moves
// it every frame, and some carry colliders and bodies. Prints microseconds per frame at a fixed
// 1/60 s frame time.
//   frame_workload [--n 1000] [--frames 600] [--repeat 5] [--no-physics]
#include <algorithm>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

// Counts trigger entries, so the figure shows that the physics load really happened.
long long g_triggerEnters = 0;
class TriggerCounter : public engine::Component, public engine::ContactHandler2D {
 public:
  void OnTriggerEnter2D(engine::Collider2D&) override { ++g_triggerEnters; }
};

// The physics share of the workload: every 10th object also carries a circle trigger collider
// (radius 0.5) and every 10th + 5 a kinematic body with a box collider (half size 0.5), so the
// moving triggers and bodies keep entering and leaving each other.
void AddPhysicsLoad(engine::GameObject& object, int index) {
  if (index % 10 == 0) {
    auto* trigger = object.AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(0.5f);
    trigger->SetIsTrigger(true);
    object.AddComponent<TriggerCounter>();
  } else if (index % 10 == 5) {
    object.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    object.AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 1.0f});
  }
}

void BuildWorkload(int objects, bool physics) {
  for (int i = 0; i < objects; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Mover" + std::to_string(i));
    // Spread along x inside the turning limits, in rows so that objects do not coincide.
    float x = -10.0f + 20.0f * static_cast<float>(i % 100) / 100.0f;
    float y = static_cast<float>(i / 100) * 0.25f;
    object->transform().SetLocalPosition({x, y, 0.0f});
    object->AddComponent<bench::Mover>();
    if (physics) AddPhysicsLoad(*object, i);
  }
}

// Seconds per frame of one run, and a sum of positions that shows the work was done.
std::pair<double, double> RunOnce(const bench::Options& options) {
  engine::Engine engine;
  if (options.physics) engine.AddSystem<engine::PhysicsWorld>();
  engine.scenes().CreateScene("Workload");
  BuildWorkload(options.objects, options.physics);
  engine.RunFrame();  // start callbacks run on the first frame; keep them out of the figure
  auto start = std::chrono::steady_clock::now();
  engine.RunFrames(options.frames);
  double perFrame = bench::SecondsSince(start) / options.frames;
  double checksum = 0;
  for (engine::GameObject* root : engine.scenes().activeScene()->RootObjects())
    checksum += root->transform().localPosition().x + root->transform().localPosition().y;
  return {perFrame, checksum};
}

}  // namespace

int main(int argc, char** argv) {
  bench::Options options = bench::ParseOptions(argc, argv);
  engine::ScopedLogCapture log;
  engine::RegisterCoreTypes();
  bench::RegisterBenchTypes();
  std::vector<double> perFrame;
  double checksum = 0;
  for (int r = 0; r < options.repeat; ++r) {
    auto [seconds, sum] = RunOnce(options);
    perFrame.push_back(seconds * 1e6);
    checksum = sum;
  }
  if (!log.Errors().empty()) return bench::ReportLoggedError(log.Errors().front());
  std::sort(perFrame.begin(), perFrame.end());
  std::printf(
      "frame_workload: %d objects, %d frames, physics %s, %d runs: median %.1f us/frame, best "
      "%.1f us/frame (checksum %.3f, %lld trigger entries per run)\n",
      options.objects, options.frames, options.physics ? "on" : "off", options.repeat,
      perFrame[perFrame.size() / 2], perFrame.front(), checksum, g_triggerEnters / options.repeat);
  return 0;
}
