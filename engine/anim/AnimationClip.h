#pragma once
// An animation clip: a length, a loop flag, curves on properties of the animating object or of
// objects below it, and events that call an operation by name at given times. Clips are content
// files loaded by path (see docs/anim.md) or written inline in a controller.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Json.h"
#include "engine/core/Value.h"

namespace engine {

class AssetStore;
class GameObject;
class LoadContext;

enum class ClipProperty {
  PositionX,
  PositionY,
  PositionZ,
  ScaleX,
  ScaleY,
  Rotation,
  Active,
  ComponentFloat  // a registered float property of a component, named by type and property
};

struct ClipCurve {
  std::string path;  // below the animating object, "A/B"; empty for the object itself
  ClipProperty property = ClipProperty::PositionX;
  std::string componentType;  // for ComponentFloat
  std::string propertyName;   // as authored
  std::string jsonPath;       // where the curve was authored, for messages
  Curve curve;
};

struct ClipEvent {
  float time = 0;
  std::string function;
  Value argument;
  std::string jsonPath;  // where the event was authored, for messages
};

class AnimationClip {
 public:
  std::string name;
  std::string file;  // the content file it was authored in, for messages
  float length = 0;  // seconds, > 0
  bool loop = false;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;  // in time order

  // A curve's target problem (a missing child, a missing component) is reported once per clip, not
  // once per frame and animator.
  void ReportCurveProblemOnce(size_t curveIndex, const std::string& message,
                              const GameObject* context) const;
  // The same for an event whose operation no component of the object has.
  void ReportEventProblemOnce(const ClipEvent& event, const std::string& message,
                              const GameObject* context) const;

 private:
  mutable std::vector<bool> reported_;
  mutable std::vector<bool> eventReported_;
};

// Reads a clip document; the bad pieces are reported through ctx and left out.
std::shared_ptr<AnimationClip> ParseAnimationClip(const Json& j, LoadContext& ctx,
                                                  const std::string& jsonPath,
                                                  const std::string& defaultName);
// The asset loader: the clip's name defaults to its file name without ".clip.json".
std::shared_ptr<AnimationClip> LoadAnimationClip(AssetStore& store, const std::string& path);
std::string ClipNameFromPath(const std::string& path);

}  // namespace engine
