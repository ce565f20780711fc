// Ray casts per second against 1,000 colliders (boxes and circles, a tenth of them triggers, on
// four layers) scattered over a 40 × 40 field. Each ray crosses the field from a seeded random
// origin in a random direction with a length of 20.
//   raycast [--n COLLIDERS] [--frames HUNDREDS_OF_RAYS] [--repeat 5]   (60,000 rays by default)
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

// The direction has unit length, so the distance given to the cast is in world units.
struct RayInput {
  engine::Vec2 origin, direction;
};

// The generator is shared with MakeRays, so adding or reordering a draw here changes the rays as
// well as the field.
void BuildField(int colliders, std::mt19937& random) {
  std::uniform_real_distribution<float> place(-20.0f, 20.0f), size(0.2f, 1.5f);
  for (int i = 0; i < colliders; ++i) {
    engine::GameObject* object = engine::GameObject::Create("Collider" + std::to_string(i));
    object->SetLayer(i % 4);
    // Braces fix the order of evaluation from left to right, so x is drawn before y with every
    // compiler.
    object->transform().SetPosition({place(random), place(random), 0});
    engine::Collider2D* c = nullptr;
    if (i % 2 == 0) {
      auto* box = object->AddComponent<engine::BoxCollider2D>();
      box->SetSize({size(random), size(random)});
      c = box;
    } else {
      auto* circle = object->AddComponent<engine::CircleCollider2D>();
      // Halved so that circle diameters cover the same 0.2 to 1.5 range as box sides.
      circle->SetRadius(size(random) / 2);
      c = circle;
    }
    // Multiples of ten are even, so every trigger is a box.
    c->SetIsTrigger(i % 10 == 0);
  }
}

std::vector<RayInput> MakeRays(int count, std::mt19937& random) {
  std::uniform_real_distribution<float> place(-20.0f, 20.0f), angle(0.0f, 2 * engine::kPi);
  std::vector<RayInput> rays(count);
  for (auto& r : rays) {
    float a = angle(random);
    r = {{place(random), place(random)}, {std::cos(a), std::sin(a)}};
  }
  return rays;
}

struct Result {
  double raysPerSecond;
  size_t hits;
};

// auto sync: every ray first takes the moved transforms, as a lone query does.
Result RunOnce(const bench::Options& options, bool autoSync) {
  engine::Engine engine;
  auto& world = engine.AddSystem<engine::PhysicsWorld>();
  engine.scenes().CreateScene("Field");
  // The same seed for every run and both sync modes gives the same field and rays, which makes the
  // rates comparable and lets the last run's hit count stand for its mode.
  std::mt19937 random(7);
  BuildField(options.objects, random);
  engine.RunFrame();
  std::vector<RayInput> rays = MakeRays(options.frames * 100, random);
  // The explicit sync is needed for the mode without automatic syncing, and keeps the first
  // catch-up outside the timed loop in both.
  world.SetAutoSyncTransforms(autoSync);
  world.SyncTransforms();
  size_t hits = 0;
  // Layer 3 is left out, so the mask excludes a quarter of the colliders: 250 of 1,000.
  uint32_t mask =
      engine::LayerMatrix::Bit(0) | engine::LayerMatrix::Bit(1) | engine::LayerMatrix::Bit(2);
  auto start = std::chrono::steady_clock::now();
  // Adding up the hits uses every result, so the casts cannot be dropped as dead work.
  for (const RayInput& r : rays) hits += world.Raycast(r.origin, r.direction, 20, mask).size();
  return {rays.size() / bench::SecondsSince(start), hits};
}

}  // namespace

int main(int argc, char** argv) {
  bench::Options options = bench::ParseOptions(argc, argv);
  engine::ScopedLogCapture log;
  engine::RegisterPhysicsTypes();
  for (bool autoSync : {false, true}) {
    std::vector<double> rates;
    size_t hits = 0;
    for (int r = 0; r < options.repeat; ++r) {
      Result result = RunOnce(options, autoSync);
      rates.push_back(result.raysPerSecond);
      hits = result.hits;
    }
    // Errors are checked before printing, so a mode that logged one gives no figure.
    if (!log.Errors().empty()) return bench::ReportLoggedError(log.Errors().front());
    // These are rates, so after an ascending sort the best is at the back, not the front as with
    // times.
    std::sort(rates.begin(), rates.end());
    std::printf(
        "raycast: %d colliders, %d rays of length 20, %d runs, %s: median %.0f rays/s, best "
        "%.0f rays/s (%zu hits)\n",
        options.objects, options.frames * 100, options.repeat,
        autoSync ? "syncing transforms per ray" : "transforms synced once", rates[rates.size() / 2],
        rates.back(), hits);
  }
  return 0;
}
