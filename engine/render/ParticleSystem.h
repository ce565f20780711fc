#pragma once
// A simple particle system: particles are emitted at a rate and in bursts from a disc around
// the object, fly in a spread of directions, fall with gravity, and change colour and size
// over their life. Stop() ends emission; once the last particle is gone the system has
// stopped, which raises `stopped` and calls OnParticleSystemStopped on the object's components
// that implement ParticleSystemStopHandler. A system that is not looping stops by itself after
// its duration. Randomness comes from the engine's seeded generator.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

// Components on the particle system's object that want to hear that it stopped.
class ParticleSystemStopHandler {
 public:
  virtual ~ParticleSystemStopHandler() = default;
  virtual void OnParticleSystemStopped() = 0;
};

// A value picked uniformly between min and max; content writes a number or [min, max].
struct FloatRange {
  float min = 0, max = 0;
  float Pick() const;
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 10;
  static void Describe(StructBuilder<ParticleBurst>& b);
};

enum class ParticleSpace { Local, World };

class ParticleSystem : public Renderer {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& b);
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Draw(DrawContext& context) override;

  void Play();
  // Ends emission; the particles in flight live out their lives.
  void Stop();
  // Removes every particle at once.
  void Clear();
  // Emits count particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isStopped() const { return !playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return cycleTime_; }

  float simulationSpeed() const { return simulationSpeed_; }
  void SetSimulationSpeed(float speed) { simulationSpeed_ = std::max(speed, 0.0f); }
  Vec2 velocityOverLifetime() const { return velocityOverLifetime_; }
  void SetVelocityOverLifetime(Vec2 v) { velocityOverLifetime_ = v; }
  float emissionRate() const { return emissionRate_; }
  void SetEmissionRate(float rate) { emissionRate_ = std::max(rate, 0.0f); }
  float duration() const { return duration_; }
  void SetDuration(float d) { duration_ = std::max(d, 0.01f); }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  void SetGravityModifier(float g) { gravityModifier_ = g; }
  void SetBursts(std::vector<ParticleBurst> bursts) { bursts_ = std::move(bursts); }
  void SetStartLifetime(FloatRange r) { startLifetime_ = r; }
  void SetStartSpeed(FloatRange r) { startSpeed_ = r; }
  void SetStartSize(FloatRange r) { startSize_ = r; }
  void SetSpread(float directionDegrees, float spreadDegrees) {
    direction_ = directionDegrees;
    spread_ = spreadDegrees;
  }
  void SetColorOverLifetime(Color end) {
    colorOverLifetime_ = true;
    endColor_ = end;
  }

  // Raised once each time the system stops.
  Event<>& stopped() { return stopped_; }

 private:
  struct Particle {
    Vec2 position;  // local or world, by the simulation space
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
    Color color;
  };
  void Spawn();
  void Simulate(float dt);
  void Finish();

  float duration_ = 5;
  bool loop_ = true;
  bool playOnAwake_ = true;
  FloatRange startLifetime_{1, 1};
  FloatRange startSpeed_{2, 2};
  FloatRange startSize_{0.2f, 0.2f};
  Color startColor_ = Color::White();
  bool colorOverLifetime_ = false;
  Color endColor_ = Color{1, 1, 1, 0};
  float endSize_ = 1;  // multiple of the start size at the end of life
  float gravityModifier_ = 0;
  Vec2 velocityOverLifetime_{};
  float simulationSpeed_ = 1;
  float emissionRate_ = 10;
  std::vector<ParticleBurst> bursts_;
  int maxParticles_ = 1000;
  float shapeRadius_ = 0;
  float direction_ = 90;  // degrees, in the object's space
  float spread_ = 360;
  ParticleSpace simulationSpace_ = ParticleSpace::Local;
  std::shared_ptr<Sprite> sprite_;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float emissionDebt_ = 0;
  size_t nextBurst_ = 0;
  Event<> stopped_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ParticleSpace, {{"Local", 0}, {"World", 1}});
