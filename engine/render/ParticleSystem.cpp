/*
 * Runs a particle effect from emission to its stop notification. Play starts a cycle; each
 * OnUpdate then moves and expires the existing particles, spawns new ones from the rate and the
 * bursts, and wraps or ends the cycle. playing_ and emitting_ together hold the state: both are
 * set while emitting, and playing_ alone while the last particles die out. When those are gone,
 * Finish clears playing_ and notifies listeners. Draw works out colour and size from each
 * particle's age.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace engine {

namespace {
constexpr float kGravity = -9.81f;

// A plain number sets both ends. A pair may come in either order, since it is sorted: [3, 1] is
// stored as min 1, max 3.
bool ReadRange(const Json& j, FloatRange& out, LoadContext& ctx, const std::string& path) {
  if (j.is_number()) {
    out.min = out.max = j.get<float>();
    return true;
  }
  Vec2 v{out.min, out.max};
  if (!FieldCodec<Vec2>::Read(j, v, ctx, path)) return false;
  out = {std::min(v.x, v.y), std::max(v.x, v.y)};
  return true;
}

}  // namespace

// A fixed value takes no random number, so turning it into a real range shifts the random sequence
// for whatever draws next.
float FloatRange::Pick() const { return min == max ? min : Random::Range(min, max); }

void ParticleBurst::Describe(StructBuilder<ParticleBurst>& b) {
  b.Field("time", &ParticleBurst::time);
  b.Field("count", &ParticleBurst::count);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& b) {
  b.Base<Renderer>();
  b.Field("duration", &ParticleSystem::duration_);
  b.Field("loop", &ParticleSystem::loop_);
  b.Field("playOnAwake", &ParticleSystem::playOnAwake_);
  b.CustomField("startLifetime",
                [](ParticleSystem& p, const Json& j, LoadContext& c, const std::string& path) {
                  return ReadRange(j, p.startLifetime_, c, path);
                });
  b.CustomField("startSpeed",
                [](ParticleSystem& p, const Json& j, LoadContext& c, const std::string& path) {
                  return ReadRange(j, p.startSpeed_, c, path);
                });
  b.CustomField("startSize",
                [](ParticleSystem& p, const Json& j, LoadContext& c, const std::string& path) {
                  return ReadRange(j, p.startSize_, c, path);
                });
  b.Field("startColor", &ParticleSystem::startColor_);
  b.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime_);
  b.Field("endColor", &ParticleSystem::endColor_);
  b.Field("endSize", &ParticleSystem::endSize_);
  b.Field("gravityModifier", &ParticleSystem::gravityModifier_);
  b.Field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime_);
  b.Field("simulationSpeed", &ParticleSystem::simulationSpeed_);
  b.Field("emissionRate", &ParticleSystem::emissionRate_);
  b.Field("bursts", &ParticleSystem::bursts_);
  b.Field("maxParticles", &ParticleSystem::maxParticles_);
  b.Field("shapeRadius", &ParticleSystem::shapeRadius_);
  b.Field("direction", &ParticleSystem::direction_);
  b.Field("spread", &ParticleSystem::spread_);
  b.Field("simulationSpace", &ParticleSystem::simulationSpace_);
  b.Field("sprite", &ParticleSystem::sprite_);
  b.Op("Play", &ParticleSystem::Play);
  b.Op("Stop", &ParticleSystem::Stop);
  b.Op("Clear", &ParticleSystem::Clear);
  b.Op("Emit", &ParticleSystem::Emit);
  b.FloatProperty(
      "simulationSpeed", [](ParticleSystem& p) { return p.simulationSpeed(); },
      [](ParticleSystem& p, float v) { p.SetSimulationSpeed(v); });
  b.FloatProperty(
      "emissionRate", [](ParticleSystem& p) { return p.emissionRate(); },
      [](ParticleSystem& p, float v) { p.SetEmissionRate(v); });
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) Play();
}

void ParticleSystem::OnDisable() {
  // Switching the object off ends the effect without a stop notification.
  particles_.clear();
  playing_ = emitting_ = false;
}

void ParticleSystem::Play() {
  // Calling this while emitting changes nothing. After Stop, with particles still in flight, it
  // starts a new cycle and keeps them.
  if (playing_ && emitting_) return;
  playing_ = emitting_ = true;
  cycleTime_ = 0;
  emissionDebt_ = 0;
  nextBurst_ = 0;
  // OnUpdate walks the bursts with nextBurst_ and stops at the first one not yet due, which needs
  // them in time order.
  std::sort(bursts_.begin(), bursts_.end(),
            [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  // The limit is tested per particle, so an Emit that would pass it adds what fits and silently
  // drops the rest.
  if (static_cast<int>(particles_.size()) >= maxParticles_) return;
  Particle p;
  // The spread is the full width of the fan: direction 90 with spread 60 gives angles from 60 to
  // 120 degrees.
  float angle = (direction_ + Random::Range(-0.5f, 0.5f) * spread_) * kDeg2Rad;
  // The square root spreads particles evenly over the disc's area; a plain random radius would
  // crowd them at the centre.
  float radius = shapeRadius_ > 0 ? shapeRadius_ * std::sqrt(Random::Value01()) : 0.0f;
  float around = Random::Range(0.0f, 2 * kPi);
  Vec2 offset{std::cos(around) * radius, std::sin(around) * radius};
  Vec2 direction{std::cos(angle), std::sin(angle)};
  float speed = startSpeed_.Pick();
  // World particles take the object's transform once, here, and are left behind when it moves.
  // Local ones stay untransformed until Draw, so they follow the object.
  if (simulationSpace_ == ParticleSpace::World) {
    p.position = transform().TransformPoint(offset);
    p.velocity = transform().TransformDirection(direction) * speed;
  } else {
    p.position = offset;
    p.velocity = direction * speed;
  }
  // The lower bound keeps age / lifetime in Draw from dividing by zero.
  p.lifetime = std::max(startLifetime_.Pick(), 0.01f);
  p.size = startSize_.Pick();
  p.color = startColor_;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  Vec2 gravity{0, kGravity * gravityModifier_};
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    // velocityOverLifetime_ is added to the movement without being stored in the velocity, so it
    // acts as a steady drift and does not build up as gravity does.
    p.position += (p.velocity + velocityOverLifetime_) * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::OnUpdate() {
  // Particles made by Emit on a stopped system still have to move and expire, so being stopped is
  // not enough to leave.
  if (!playing_ && particles_.empty()) return;
  float dt = engine().time().deltaTime() * simulationSpeed_;
  // Moving comes before emission, so new particles keep age 0 and their spawn position for this
  // frame.
  Simulate(dt);
  if (playing_ && emitting_) {
    cycleTime_ += dt;
    // The fraction of a particle left over is carried to the next frame. At rate 10 and dt 0.016
    // the debt grows by 0.16, reaches 1.12 on the seventh frame, emits one and keeps 0.12.
    emissionDebt_ += emissionRate_ * dt;
    int count = static_cast<int>(emissionDebt_);
    emissionDebt_ -= count;
    Emit(count);
    while (nextBurst_ < bursts_.size() && bursts_[nextBurst_].time <= cycleTime_) {
      Emit(bursts_[nextBurst_].count);
      ++nextBurst_;
    }
    if (cycleTime_ >= duration_) {
      if (loop_) {
        // Keeps the overshoot so that loops do not drift: 5.02 with duration 5 restarts at 0.02.
        cycleTime_ = std::fmod(cycleTime_, duration_);
        nextBurst_ = 0;
      } else {
        emitting_ = false;
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
  // Cleared before the callbacks run, so that a listener calling Play() is not overridden
  // afterwards.
  playing_ = false;
  stopped_.Invoke();
  for (auto* handler : gameObject().GetComponents<ParticleSystemStopHandler>()) {
    // The handler interface is not a Component itself, so a cast across is needed to check the
    // enabled state and to name the component to Guard.
    auto* component = dynamic_cast<Component*>(handler);
    if (component && component->isActiveAndEnabled())
      engine().Guard(*component, "OnParticleSystemStopped",
                     [handler] { handler->OnParticleSystemStopped(); });
  }
}

void ParticleSystem::Draw(DrawContext& context) {
  if (particles_.empty()) return;
  SortKey key = sortKey();
  Affine2D space =
      simulationSpace_ == ParticleSpace::Local ? transform().localToWorld() : Affine2D{};
  for (const Particle& p : particles_) {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Color color = colorOverLifetime_ ? Color::Lerp(p.color, endColor_, t) : p.color;
    // endSize_ multiplies the start size: 0.2 with endSize_ 3 is 0.2 * 2 = 0.4 at half life.
    float size = p.size * math::Lerp(1, endSize_, t);
    Affine2D at = space * Affine2D{1, 0, 0, 1, p.position.x, p.position.y};
    Rect bounds = Rect::FromCenter({}, {size, size});
    if (sprite_) {
      PictureDraw picture;
      picture.texture = sprite_->texture();
      picture.region = sprite_->rect();
      picture.bounds = bounds;
      Decorate(context.list.AddPicture(key, at, std::move(picture), color));
    } else {
      Decorate(context.list.AddEllipse(key, at, bounds, color));
    }
  }
}

}  // namespace engine
