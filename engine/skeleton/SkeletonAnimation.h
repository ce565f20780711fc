#pragma once
// A skeletal figure on a scene object: its skeleton data (an asset), the posed skeleton, the
// animation state, and its drawing on a sorting layer and order. The skeleton system advances
// every live figure with game time in the animate phase of the frame, so bone positions read
// in late per-frame callbacks belong to the pose drawn in that frame.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

class SkeletonAnimation : public Renderer {
 public:
  SkeletonAnimation();
  ~SkeletonAnimation() override;
  static void Describe(TypeBuilder<SkeletonAnimation>& b);

  // None until skeleton data is set; a missing or broken file leaves them none.
  skeleton::Skeleton* skeleton() { return skeleton_.get(); }
  const skeleton::Skeleton* skeleton() const { return skeleton_.get(); }
  skeleton::AnimationState* state() { return state_.get(); }
  const skeleton::AnimationState* state() const { return state_.get(); }
  bool valid() const { return skeleton_ != nullptr; }
  const std::shared_ptr<skeleton::SkeletonData>& skeletonData() const { return m_skeletonData; }
  // Builds the figure afresh: setup pose, then the skin and the initial animation.
  void SetSkeletonData(std::shared_ptr<skeleton::SkeletonData> data);

  // The animation state's track operations; without a skeleton they log and return none.
  skeleton::TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
  skeleton::TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  // The name of what track 0 plays now, empty when nothing.
  std::string currentAnimationName() const;
  // Seconds, or none when the skeleton has no animation of that name.
  std::optional<float> AnimationDuration(std::string_view name) const;

  // Playback speed of every track.
  float timeScale() const { return m_timeScale; }
  void SetTimeScale(float scale);
  // The figure's horizontal scale; -1 mirrors it.
  float scaleX() const;
  void SetScaleX(float scale);
  bool flipX() const { return scaleX() < 0; }
  void SetFlipX(bool flip) { SetScaleX(flip ? -1.0f : 1.0f); }
  float scaleY() const;
  void SetScaleY(float scale);

  bool SetSkin(std::string_view name);
  bool SetAttachment(std::string_view slot, std::string_view attachment);
  // A bone's position in the scene's world space, or none when there is no such bone.
  std::optional<Vec2> BoneWorldPosition(std::string_view bone) const;

  // Advances the animation state and poses the figure.
  void Advance(float deltaSeconds);

  void OnCreate() override;
  void Draw(DrawContext& context) override;

  // Every figure that exists, in creation order (the skeleton system advances the live ones).
  static const std::vector<SkeletonAnimation*>& Registered();

 private:
  void Build();
  void Pose();
  bool ReportMissingSkeleton(std::string_view what) const;

  std::shared_ptr<skeleton::SkeletonData> m_skeletonData;
  std::string m_initialAnimation;
  bool m_loop = true;
  float m_timeScale = 1;
  std::string m_skin;
  bool m_flipX = false;
  std::unique_ptr<skeleton::Skeleton> skeleton_;
  std::unique_ptr<skeleton::AnimationState> state_;
  bool advancing_ = false;
};

}  // namespace engine
