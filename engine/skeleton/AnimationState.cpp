/*
 * Moves track entries through time and poses a skeleton from them. Track operations and Update
 * change the entries but only record notices; DrainNotices sends these at the end of Update or at
 * the start of the next operation, so listeners run while no track is half changed. Apply is a
 * separate step that restores the setup values and then lets the tracks write in index order,
 * which is how higher tracks win. Ended animations are remembered between the two, because their
 * slots need their attachments back.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

namespace {
// Frame times are sums of float steps; this keeps "complete after 30 frames of 1/60 s" exact.
constexpr double kTimeTolerance = 1e-4;
// Tracks are few in practice; a huge index is a programming mistake, not content.
constexpr int kMaxTracks = 64;
}  // namespace

// At track time 2.5 in an animation of 1 s, a looping entry is at 0.5 and any other is held at 1.
// A duration of zero returns early, since fmod has no result for it.
float TrackEntry::animationTime() const {
  double duration = animation_->duration;
  if (duration <= 0) return 0;
  if (!loop_) return static_cast<float>(std::min(trackTime_, duration));
  return static_cast<float>(std::fmod(trackTime_, duration));
}

bool TrackEntry::isComplete() const { return completedCycles_ > 0; }

// Storing the cycle count of the new time is what keeps CheckComplete quiet about the skipped
// part: a 1 s loop moved to 2.5 holds count 2, and its next notice comes at 3.
void TrackEntry::SetTrackTime(float seconds) {
  trackTime_ = std::max(0.0f, seconds);
  completedCycles_ = CyclesAt(trackTime_);
}

// An animation without length counts as finished at once, so it still completes one time. For a 1
// s loop, time 1.99995 already counts as 2 cycles because of the tolerance.
int TrackEntry::CyclesAt(double time) const {
  double duration = animation_->duration;
  if (duration <= 0) return 1;
  if (loop_) return static_cast<int>(std::floor((time + kTimeTolerance) / duration));
  return time + kTimeTolerance >= duration ? 1 : 0;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  assert(data_);
}

AnimationState::Track& AnimationState::TrackAt(int track) {
  assert(track >= 0 && track < kMaxTracks);
  // Growing the vector can move the tracks and leave older references dangling. Callers therefore
  // drain the notices first, as a listener may open a new track, and take their reference
  // afterwards.
  if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
  return tracks_[track];
}

const Animation* AnimationState::FindOrReport(std::string_view name) const {
  const Animation* animation = data_->FindAnimation(name);
  if (!animation)
    Log::Error("Skeleton " + data_->name + " has no animation '" + std::string(name) + "'",
               logContext_);
  return animation;
}

TrackEntryPtr AnimationState::MakeEntry(int track, const Animation& animation, bool loop) const {
  auto entry = std::make_shared<TrackEntry>();
  entry->animation_ = &animation;
  entry->track_ = track;
  entry->loop_ = loop;
  return entry;
}

void AnimationState::StartEntry(Track& track, TrackEntryPtr entry) {
  entry->started_ = true;
  entry->setFrame_ = CurrentFrame();
  track.current = std::move(entry);
  track.idleTime = 0;
  Notify(Notice::Start, track.current);
}

// Takes the entry off the track before recording its end. Callers do this before StartEntry, so
// the End notice of the old entry goes out ahead of the Start notice of the new one.
void AnimationState::EndCurrent(Track& track) {
  if (!track.current) return;
  TrackEntryPtr ended = std::move(track.current);
  track.current.reset();
  ended->ended_ = true;
  endedSinceApply_.push_back(ended->animation_);
  Notify(Notice::End, ended);
}

void AnimationState::DropQueue(Track& track) {
  // Dropped entries never started, so they send nothing; holders see them as ended.
  for (auto& entry : track.queue) entry->ended_ = true;
  track.queue.clear();
}

// The name is looked up before the track is touched, so a wrong one leaves the playing entry and
// queue alone. Naming the animation that already plays restarts it with a new entry.
TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  DrainNotices();
  const Animation* animation = FindOrReport(name);
  if (!animation) return nullptr;
  Track& t = TrackAt(track);
  DropQueue(t);
  EndCurrent(t);
  TrackEntryPtr entry = MakeEntry(track, *animation, loop);
  StartEntry(t, entry);
  return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                           float delay) {
  DrainNotices();
  const Animation* animation = FindOrReport(name);
  if (!animation) return nullptr;
  Track& t = TrackAt(track);
  TrackEntryPtr entry = MakeEntry(track, *animation, loop);
  entry->setFrame_ = CurrentFrame();
  const TrackEntryPtr& previous = t.queue.empty() ? t.current : t.queue.back();
  if (!previous) {
    if (delay <= 0) {
      StartEntry(t, entry);
      return entry;
    }
    t.idleTime = 0;
    entry->delay_ = delay;
  } else if (delay <= 0) {
    double duration = previous->duration();
    double end = duration;
    // A running loop is followed at the end of its present cycle. With a duration of 2 and track
    // time 3, floor(1.5) + 1 = 2 cycles end at 4, and a delay of -0.5 makes that 3.5. A loop still
    // in the queue counts as one duration.
    if (previous->loop_ && previous->started_ && duration > 0)
      end = duration * (std::floor(previous->trackTime_ / duration + kTimeTolerance) + 1);
    entry->delay_ = static_cast<float>(std::max(0.0, end + delay));
  } else {
    entry->delay_ = delay;
  }
  t.queue.push_back(entry);
  return entry;
}

void AnimationState::ClearTrack(int track) {
  DrainNotices();
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
  Track& t = tracks_[track];
  DropQueue(t);
  EndCurrent(t);
}

void AnimationState::ClearTracks() {
  DrainNotices();
  for (auto& t : tracks_) {
    DropQueue(t);
    EndCurrent(t);
  }
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[track].current;
}

std::vector<TrackEntryPtr> AnimationState::GetQueue(int track) const {
  if (track < 0 || track >= static_cast<int>(tracks_.size())) return {};
  return tracks_[track].queue;
}

void AnimationState::Update(float deltaSeconds) {
  double delta = static_cast<double>(std::max(0.0f, deltaSeconds)) * timeScale_;
  for (auto& track : tracks_) AdvanceTrack(track, delta);
  // Sent only after the loop over the tracks, because a listener that sets an animation may resize
  // that vector.
  DrainNotices();
}

void AnimationState::AdvanceTrack(Track& track, double delta) {
  // The time the running entry gets in this update; an entry that starts from the queue may
  // carry the part past its start, but never more than this update gave.
  double available = delta;
  if (track.current) {
    TrackEntry& e = *track.current;
    long long frame = CurrentFrame();
    if (frame >= 0 && e.setFrame_ == frame) available = 0;
    available *= e.timeScale_;
    e.trackTime_ += available;
  } else if (!track.queue.empty()) {
    long long frame = CurrentFrame();
    if (frame < 0 || track.queue.front()->setFrame_ != frame) track.idleTime += delta;
  }
  // Repeats because one update can run through several short queued entries. Completion is checked
  // before each handover, so an entry that finishes and is replaced in the same update sends
  // Complete before End.
  for (;;) {
    if (track.current) CheckComplete(track.current);
    if (track.queue.empty()) break;
    double clock = track.current ? track.current->trackTime_ : track.idleTime;
    double due = track.queue.front()->delay_;
    if (clock + kTimeTolerance < due) break;
    TrackEntryPtr next = track.queue.front();
    track.queue.erase(track.queue.begin());
    // Passes on the time beyond the due moment: clock 1.05, due 1.0 and 0.1 available carry 0.05.
    // If an entry was queued with a delay long past, say due 0.5 at clock 3, the clamp limits it
    // to 0.1.
    double carried = std::clamp(clock - due, 0.0, available);
    EndCurrent(track);
    StartEntry(track, next);
    next->setFrame_ = -1;  // it started inside the update and owns its carried time
    next->trackTime_ = carried * next->timeScale_;
    available = next->trackTime_;
  }
}

void AnimationState::CheckComplete(const TrackEntryPtr& entry) {
  int cycles = entry->CyclesAt(entry->trackTime_);
  // One notification per update even if a very short loop wrapped several times.
  if (cycles > entry->completedCycles_) {
    entry->completedCycles_ = cycles;
    Notify(Notice::Complete, entry);
  }
}

void AnimationState::Notify(Notice notice, const TrackEntryPtr& entry) {
  notices_.emplace_back(notice, entry);
}

void AnimationState::DrainNotices() {
  // Listeners may set animations; their notices join the queue and go out in order. Notices of
  // a track operation wait for the next update (or operation), so listeners added to an entry
  // right after setting it still hear it start.
  if (draining_) return;
  draining_ = true;
  // Listeners can append notices during the loop, so it goes by index and rereads the size, and
  // the next line copies the pair; an iterator or reference could dangle after the vector grows.
  for (size_t i = 0; i < notices_.size(); ++i) {
    auto [notice, entry] = notices_[i];
    switch (notice) {
      case Notice::Start:
        entry->onStart_.Invoke(*entry);
        onStart_.Invoke(*entry);
        break;
      case Notice::Complete:
        entry->onComplete_.Invoke(*entry);
        onComplete_.Invoke(*entry);
        break;
      case Notice::End:
        entry->onEnd_.Invoke(*entry);
        onEnd_.Invoke(*entry);
        break;
    }
  }
  notices_.clear();
  draining_ = false;
}

void AnimationState::Apply(Skeleton& skeleton) {
  assert(&skeleton.data() == data_.get());
  // Comes before the tracks are applied, so an animation that still plays can key the same slot
  // again and win.
  for (const Animation* ended : endedSinceApply_) ended->ResetKeyedAttachments(skeleton);
  endedSinceApply_.clear();
  skeleton.SetBonesToSetupPose();
  // Colours are reset on each call, so an ended animation leaves none behind; attachments are not,
  // which is why they need the list above.
  for (auto& slot : skeleton.slots()) slot.color = slot.data().color;
  for (auto& track : tracks_)
    if (track.current) track.current->animation_->Apply(skeleton, track.current->animationTime());
}

}  // namespace engine::skeleton
