/*
 * Runs a skeletal figure on a scene object: it builds a skeleton and an animation state from the
 * same data, passes playback, skin and scale calls on to them, and draws the result. The two are
 * built and dropped together, so calls made without them either log and return an empty result or
 * quietly do nothing. Advance moves the state on, applies it to the skeleton and recomputes the
 * bone transforms; Draw turns that skeleton into draw commands. A static list holds each instance
 * from construction to destruction.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonDraw.h"

namespace engine {

using skeleton::TrackEntryPtr;

namespace {
// A static inside the function is created on first use, so it is ready whenever the first figure
// registers.
std::vector<SkeletonAnimation*>& AllFigures() {
  static std::vector<SkeletonAnimation*> figures;
  return figures;
}
}  // namespace

SkeletonAnimation::SkeletonAnimation() { AllFigures().push_back(this); }

// Erasing keeps the remaining figures in creation order.
SkeletonAnimation::~SkeletonAnimation() { std::erase(AllFigures(), this); }

const std::vector<SkeletonAnimation*>& SkeletonAnimation::Registered() { return AllFigures(); }

void SkeletonAnimation::Describe(TypeBuilder<SkeletonAnimation>& b) {
  b.Base<Renderer>();
  b.Field("skeletonData", &SkeletonAnimation::m_skeletonData);
  b.Field("initialAnimation", &SkeletonAnimation::m_initialAnimation);
  b.Field("loop", &SkeletonAnimation::m_loop);
  b.Field("timeScale", &SkeletonAnimation::m_timeScale);
  b.Field("skin", &SkeletonAnimation::m_skin);
  b.Field("flipX", &SkeletonAnimation::m_flipX);
  // These named operations work on track 0 and drop the returned entry. SetAnimation and
  // AddAnimation loop, SetAnimationOnce does not.
  b.OpWith<std::string>("SetAnimation", [](SkeletonAnimation& s, std::string name) {
    s.SetAnimation(0, name, true);
  });
  b.OpWith<std::string>("SetAnimationOnce", [](SkeletonAnimation& s, std::string name) {
    s.SetAnimation(0, name, false);
  });
  b.OpWith<std::string>("AddAnimation", [](SkeletonAnimation& s, std::string name) {
    s.AddAnimation(0, name, true, 0);
  });
  b.Op("ClearTracks", &SkeletonAnimation::ClearTracks);
  b.OpWith<std::string>("SetSkin", [](SkeletonAnimation& s, std::string name) { s.SetSkin(name); });
  b.Op("SetTimeScale", &SkeletonAnimation::SetTimeScale);
  b.Op("SetFlipX", &SkeletonAnimation::SetFlipX);
  b.FloatProperty(
      "timeScale", [](SkeletonAnimation& s) { return s.timeScale(); },
      [](SkeletonAnimation& s, float v) { s.SetTimeScale(v); });
}

void SkeletonAnimation::OnCreate() {
  // SetSkeletonData may already have built the figure; building again would throw away its pose
  // and tracks.
  if (m_skeletonData && !skeleton_) Build();
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<skeleton::SkeletonData> data) {
  if (advancing_) {
    // The state being advanced would be destroyed under its own notification.
    Log::Error("SkeletonAnimation cannot change its skeleton data from an animation notification",
               &gameObject());
    return;
  }
  m_skeletonData = std::move(data);
  // Null data stops here, with neither part left and valid() false.
  skeleton_.reset();
  state_.reset();
  if (m_skeletonData) Build();
}

void SkeletonAnimation::Build() {
  skeleton_ = std::make_unique<skeleton::Skeleton>(m_skeletonData);
  state_ = std::make_unique<skeleton::AnimationState>(m_skeletonData);
  skeleton_->SetLogContext(&gameObject());
  state_->SetLogContext(&gameObject());
  // Entries set during a frame start counting in the next one, whichever phase set them.
  state_->SetFrameCounter([this] { return engine().time().frameCount(); });
  // The speed is stored in the component, so a new state takes over the one in use before.
  state_->SetTimeScale(m_timeScale);
  // A new skeleton has scale 1, so only a flip needs writing.
  if (m_flipX) skeleton_->SetScaleX(-1);
  // An unknown skin is logged and the figure goes on with the default skin.
  if (!m_skin.empty()) skeleton_->SetSkin(m_skin);
  if (!m_initialAnimation.empty()) state_->SetAnimation(0, m_initialAnimation, m_loop);
  // Posed at once, so bone positions can be read before the first Advance.
  Pose();
}

// The order matters: the state writes local bone values, and the transforms are then computed from
// them.
void SkeletonAnimation::Pose() {
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

// True means the caller must give up. The argument completes the sentence, as in
// "SkeletonAnimation has no skeleton data to play 'walk'".
bool SkeletonAnimation::ReportMissingSkeleton(std::string_view what) const {
  if (skeleton_) return false;
  Log::Error("SkeletonAnimation has no skeleton data to " + std::string(what), &gameObject());
  return true;
}

TrackEntryPtr SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  if (ReportMissingSkeleton("play '" + std::string(name) + "'")) return nullptr;
  return state_->SetAnimation(track, name, loop);
}

TrackEntryPtr SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop,
                                              float delay) {
  if (ReportMissingSkeleton("play '" + std::string(name) + "'")) return nullptr;
  return state_->AddAnimation(track, name, loop, delay);
}

void SkeletonAnimation::ClearTrack(int track) {
  // Silent without a state, since there is nothing to clear.
  if (state_) state_->ClearTrack(track);
}

void SkeletonAnimation::ClearTracks() {
  if (state_) state_->ClearTracks();
}

std::string SkeletonAnimation::currentAnimationName() const {
  TrackEntryPtr current = state_ ? state_->GetCurrent(0) : nullptr;
  return current ? current->animationName() : std::string();
}

// Asks the data and not the state, so this is the animation's own length, whatever the time scale.
std::optional<float> SkeletonAnimation::AnimationDuration(std::string_view name) const {
  const skeleton::Animation* animation =
      m_skeletonData ? m_skeletonData->FindAnimation(name) : nullptr;
  if (!animation) return std::nullopt;
  return animation->duration;
}

// Remembered even when there is no state yet; Build hands it on.
void SkeletonAnimation::SetTimeScale(float scale) {
  m_timeScale = scale;
  if (state_) state_->SetTimeScale(scale);
}

// Without a skeleton the scale reads as 1, so flipX() is false.
float SkeletonAnimation::scaleX() const { return skeleton_ ? skeleton_->scaleX() : 1.0f; }

// Bone positions read right after a flip already see it.
void SkeletonAnimation::SetScaleX(float scale) {
  if (!skeleton_) return;
  skeleton_->SetScaleX(scale);
  skeleton_->UpdateWorldTransform();
}

float SkeletonAnimation::scaleY() const { return skeleton_ ? skeleton_->scaleY() : 1.0f; }

void SkeletonAnimation::SetScaleY(float scale) {
  if (!skeleton_) return;
  skeleton_->SetScaleY(scale);
  skeleton_->UpdateWorldTransform();
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
  if (ReportMissingSkeleton("take the skin '" + std::string(name) + "'")) return false;
  // The slots change at once, and the bone transforms need no update because a skin does not move
  // bones.
  return skeleton_->SetSkin(name);
}

bool SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
  if (ReportMissingSkeleton("change the slot '" + std::string(slot) + "'")) return false;
  return skeleton_->SetAttachment(slot, attachment);
}

std::optional<Vec2> SkeletonAnimation::BoneWorldPosition(std::string_view name) const {
  const skeleton::Bone* bone = skeleton_ ? skeleton_->FindBone(name) : nullptr;
  if (!bone) return std::nullopt;
  // The bone's position is in skeleton space, as of the last UpdateWorldTransform; the object's
  // transform takes it into the scene.
  return transform().TransformPoint(bone->worldPosition());
}

void SkeletonAnimation::Advance(float deltaSeconds) {
  if (!skeleton_) return;
  // Raised only around Update, whose notifications can call back into this object; SetSkeletonData
  // refuses while it is set.
  advancing_ = true;
  state_->Update(deltaSeconds);
  advancing_ = false;
  Pose();
}

void SkeletonAnimation::Draw(DrawContext& context) {
  if (!skeleton_) return;
  // Computed again so that local bone values written since Advance, such as a rotation set by game
  // code, are in the drawing.
  skeleton_->UpdateWorldTransform();
  skeleton::FigureDrawing drawing;
  drawing.key = sortKey();
  drawing.skeletonToWorld = transform().localToWorld();
  drawing.decorate = [this](DrawCommand& c) {
    Decorate(c);  // fades the fill; the outline fades with it
    // For a payload other than a shape get_if gives null, and Decorate alone applies.
    if (auto* shape = std::get_if<ShapeDraw>(&c.payload))
      shape->outlineColor = ApplyFade(shape->outlineColor);
  };
  skeleton::DrawFigure(*skeleton_, drawing, context.list);
}

}  // namespace engine
