#pragma once
// Shared by the engine benchmarks: the moving component of the frame workload, and the
// command-line options every benchmark takes.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace bench {

// Moves its object by velocity × frame time and turns back beyond ±limit on x.
class Mover : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Mover>& b) {
    b.Field("velocity", &Mover::m_velocity).Field("limit", &Mover::m_limit);
  }
  void OnUpdate() override {
    float dt = engine().time().deltaTime();
    engine::Vec3 p = transform().localPosition();
    p.x += m_velocity.x * dt;
    p.y += m_velocity.y * dt;
    if ((p.x > m_limit && m_velocity.x > 0) || (p.x < -m_limit && m_velocity.x < 0))
      m_velocity.x = -m_velocity.x;
    transform().SetLocalPosition(p);
  }

 private:
  engine::Vec2 m_velocity{1.0f, 0.5f};
  float m_limit = 10.0f;
};

inline void RegisterBenchTypes() { engine::TypeRegistry::Global().Register<Mover>("BenchMover"); }

struct Options {
  int objects = 1000;
  int frames = 600;
  int repeat = 5;
  bool physics = true;  // frame_workload: colliders and bodies join the load
};

// --n OBJECTS, --frames FRAMES, --repeat TIMES, --no-physics; exits with a usage line on
// anything else.
inline Options ParseOptions(int argc, char** argv) {
  Options options;
  auto usage = [&] {
    std::fprintf(stderr,
                 "usage: %s [--n OBJECTS] [--frames FRAMES] [--repeat TIMES] [--no-physics]\n",
                 argv[0]);
    std::exit(2);
  };
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-physics") == 0) {
      options.physics = false;
      continue;
    }
    int* target = nullptr;
    if (std::strcmp(argv[i], "--n") == 0)
      target = &options.objects;
    else if (std::strcmp(argv[i], "--frames") == 0)
      target = &options.frames;
    else if (std::strcmp(argv[i], "--repeat") == 0)
      target = &options.repeat;
    if (target == nullptr || i + 1 >= argc) usage();
    const char* text = argv[++i];
    const char* end = text + std::strlen(text);
    auto [ptr, error] = std::from_chars(text, end, *target);
    if (error != std::errc() || ptr != end || *target < 1) usage();
  }
  return options;
}

// A benchmark whose workload logged an error measured something else; say so and fail.
inline int ReportLoggedError(const std::string& text) {
  std::fprintf(stderr, "the workload logged an error: %s\n", text.c_str());
  return 1;
}

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
