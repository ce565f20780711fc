/*
 * Turns a clip and a state time into effects on objects. ForEachPassedEvent picks the events a
 * time step crosses, ClipSampleTime maps the state time into the clip, and ClipTargets writes the
 * curve values. Resolve must run before Apply, because Apply works from the target list Resolve
 * builds, one entry per curve at the same index.
 */
#include "engine/anim/ClipPlayback.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// With a clip length of 2, state time 5 samples at 1 when looping and at 2 when not; a looping
// clip at exactly 4 samples at 0.
float ClipSampleTime(const AnimationClip& clip, double stateTime) {
  if (!clip.loop) return static_cast<float>(std::min<double>(stateTime, clip.length));
  return static_cast<float>(std::fmod(stateTime, static_cast<double>(clip.length)));
}

void ForEachPassedEvent(const AnimationClip& clip, double from, double to, bool includeFrom,
                        const std::function<bool(const ClipEvent&)>& fire) {
  if (clip.events.empty() || to < from) return;
  // The step excludes its start and includes its end, so an event on the boundary of two steps
  // fires in the first one only.
  auto passed = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= to; };
  if (!clip.loop) {
    for (const ClipEvent& e : clip.events)
      if (passed(e.time) && !fire(e)) return;
    return;
  }
  double length = clip.length;
  // Begins with the pass that holds `from`. With length 2 and an event at 0.5, a step from 3.5 to
  // 6.5 starts at pass 1, rejects 2.5, then fires at 4.5 and 6.5.
  for (double pass = std::floor(from / length); pass * length <= to; ++pass)
    for (const ClipEvent& e : clip.events)
      if (passed(pass * length + e.time) && !fire(e)) return;
}

namespace {

float Blend(float current, float target, float weight) {
  return weight >= 1 ? target : math::Lerp(current, target, weight);
}

void SetTransformValue(Transform& t, ClipProperty property, float value, float weight) {
  Vec3 position = t.localPosition();
  Vec2 scale = t.localScale();
  float* component = nullptr;
  switch (property) {
    case ClipProperty::PositionX:
      component = &position.x;
      break;
    case ClipProperty::PositionY:
      component = &position.y;
      break;
    case ClipProperty::PositionZ:
      component = &position.z;
      break;
    case ClipProperty::ScaleX:
      component = &scale.x;
      break;
    case ClipProperty::ScaleY:
      component = &scale.y;
      break;
    case ClipProperty::Rotation: {
      // Rotation is a single number with its own setter, so it is finished here instead of through
      // the component pointer.
      float rotation = Blend(t.localRotation(), value, weight);
      if (rotation != t.localRotation()) t.SetLocalRotation(rotation);
      return;
    }
    default:
      return;
  }
  float blended = Blend(*component, value, weight);
  if (blended == *component) return;  // untouched transforms keep their caches
  *component = blended;
  if (property == ClipProperty::ScaleX || property == ClipProperty::ScaleY)
    t.SetLocalScale(scale);
  else
    t.SetLocalPosition(position);
}

}  // namespace

void ClipTargets::Resolve(const AnimationClip& clip, GameObject& root) {
  // Set even if some curves fail below, so the animator does not search the hierarchy again on
  // every update.
  resolved_ = true;
  targets_.assign(clip.curves.size(), Target{});
  for (size_t i = 0; i < clip.curves.size(); ++i) {
    const ClipCurve& curve = clip.curves[i];
    Transform* found = curve.path.empty() ? &root.transform() : root.transform().Find(curve.path);
    if (!found) {
      clip.ReportCurveProblemOnce(
          i, "no object '" + curve.path + "' below '" + root.FullPath() + "'", &root);
      continue;
    }
    GameObject& object = found->gameObject();
    if (curve.property == ClipProperty::ComponentFloat) {
      Component* component = object.GetComponentByTypeName(curve.componentType);
      const TypeInfo* type = component ? TypeRegistry::Global().TypeOf(*component) : nullptr;
      const FloatPropertyInfo* property =
          type ? type->FindFloatProperty(curve.propertyName) : nullptr;
      // A missing component, type or property all end up as a null property, so one test covers
      // the three.
      if (!property) {
        clip.ReportCurveProblemOnce(
            i, "object '" + object.FullPath() + "' has no component " + curve.componentType, &root);
        continue;
      }
      targets_[i].component = Handle<Component>(component);
      targets_[i].property = property;
    }
    // Stored last, so a curve whose property was not found keeps an empty object handle. Apply
    // skips such a curve and can therefore use the property pointer unchecked.
    targets_[i].object = Handle<GameObject>(&object);
  }
}

void ClipTargets::Apply(const AnimationClip& clip, float clipTime, float weight) {
  if (weight <= 0) return;
  for (size_t i = 0; i < targets_.size() && i < clip.curves.size(); ++i) {
    GameObject* object = targets_[i].object.Get();
    if (!object) continue;
    const ClipCurve& curve = clip.curves[i];
    float value = curve.curve.Evaluate(clipTime);
    switch (curve.property) {
      case ClipProperty::Active:
        // On or off cannot be blended: any weight above 0 applies the full switch, with 0.5 itself
        // counting as off.
        if (object->activeSelf() != (value > 0.5f)) object->SetActive(value > 0.5f);
        break;
      case ClipProperty::ComponentFloat:
        if (Component* component = targets_[i].component.Get()) {
          // Blending from the current value lets layers stack in order: if an earlier layer wrote
          // 10, a later one with value 20 at weight 0.5 gives 15.
          float current = targets_[i].property->get(*component);
          float blended = Blend(current, value, weight);
          if (blended != current) targets_[i].property->set(*component, blended);
        }
        break;
      default:
        SetTransformValue(object->transform(), curve.property, value, weight);
        break;
    }
  }
}

}  // namespace engine
