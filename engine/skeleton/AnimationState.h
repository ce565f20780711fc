#pragma once
// Plays a skeleton's animations on numbered tracks. Each track has a current entry and a queue:
// setting an animation replaces what the track plays and drops its queue; queued entries start
// after a delay; higher tracks override what lower tracks key. Changing animation is a cut.
//
// Timing: with a frame counter, an entry set during a frame gets no time from that frame's
// update, so it shows its first pose in that frame and, with 1/60 s frames, a 0.5 s animation
// set in frame N completes in frame N + 30 whichever phase of the frame set it. Without one
// every update advances every entry.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
class GameObject;
}

namespace engine::skeleton {

class Skeleton;
class AnimationState;

class TrackEntry {
 public:
  const Animation& animation() const { return *animation_; }
  const std::string& animationName() const { return animation_->name; }
  int trackIndex() const { return track_; }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float duration() const { return animation_->duration; }
  // Seconds played since the entry started (not wrapped by looping); 0 while queued.
  float trackTime() const { return static_cast<float>(trackTime_); }
  // Jumps to a time, say to start a loop at a random phase; cycles passed over send nothing.
  void SetTrackTime(float seconds);
  // Where in the animation the entry is: wrapped when looping, held at the end otherwise.
  float animationTime() const;
  // Seconds after the previous entry's start at which a queued entry starts.
  float delay() const { return delay_; }
  // This entry's own speed factor, multiplied with the state's.
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  // A non-looping entry has reached its end; a looping one has finished at least one cycle.
  bool isComplete() const;
  // Started and not yet ended.
  bool isPlaying() const { return started_ && !ended_; }
  bool hasEnded() const { return ended_; }

  Event<TrackEntry&>& OnStart() { return onStart_; }
  Event<TrackEntry&>& OnComplete() { return onComplete_; }
  Event<TrackEntry&>& OnEnd() { return onEnd_; }

 private:
  friend class AnimationState;
  int CyclesAt(double time) const;
  const Animation* animation_ = nullptr;
  int track_ = 0;
  bool loop_ = false;
  float delay_ = 0;
  float timeScale_ = 1;
  double trackTime_ = 0;
  int completedCycles_ = 0;
  bool started_ = false;
  long long setFrame_ = -1;  // the frame it was set in; that frame's update gives it no time
  bool ended_ = false;
  Event<TrackEntry&> onStart_, onComplete_, onEnd_;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const SkeletonData& data() const { return *data_; }

  // Replaces the track's current entry (it ends) and drops its queue. An unknown name is
  // logged, changes nothing and returns none.
  TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
  // Queues an entry to start `delay` seconds after the previous entry (the last queued one,
  // else the current one) started. A delay of 0 or less counts from the end of the previous
  // entry instead: its duration (the end of the running cycle for a looping entry that plays)
  // plus the delay. On an empty track the entry starts after max(delay, 0).
  TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
  // Ends the current entry and drops the queue; the figure keeps its setup pose on that track.
  void ClearTrack(int track);
  void ClearTracks();

  TrackEntryPtr GetCurrent(int track) const;
  std::vector<TrackEntryPtr> GetQueue(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  // Playback speed of every track.
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  // Advances time (already scaled by the game clock), starts due queued entries and sends the
  // notifications.
  void Update(float deltaSeconds);
  // Poses the skeleton: bones from the setup pose, then every track in order.
  void Apply(Skeleton& skeleton);

  // Where the current frame number comes from (the engine's frame count in a scene).
  void SetFrameCounter(std::function<long long()> counter) { frameCounter_ = std::move(counter); }

  // Notifications for every entry of every track, sent after the entry's own. They go out in
  // order at the next update (or before the next track operation), so a listener added to an
  // entry right after SetAnimation hears its start.
  Event<TrackEntry&>& OnStart() { return onStart_; }
  Event<TrackEntry&>& OnComplete() { return onComplete_; }
  Event<TrackEntry&>& OnEnd() { return onEnd_; }

  // Messages about this state name this object.
  void SetLogContext(const GameObject* context) { logContext_ = context; }

 private:
  struct Track {
    TrackEntryPtr current;
    std::vector<TrackEntryPtr> queue;
    double idleTime = 0;  // time since an empty track got its first queued entry
  };
  enum class Notice { Start, Complete, End };

  Track& TrackAt(int track);
  const Animation* FindOrReport(std::string_view name) const;
  TrackEntryPtr MakeEntry(int track, const Animation& animation, bool loop) const;
  void StartEntry(Track& track, TrackEntryPtr entry);
  void EndCurrent(Track& track);
  void DropQueue(Track& track);
  void AdvanceTrack(Track& track, double delta);
  void CheckComplete(const TrackEntryPtr& entry);
  long long CurrentFrame() const { return frameCounter_ ? frameCounter_() : -1; }
  void Notify(Notice notice, const TrackEntryPtr& entry);
  void DrainNotices();

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  float timeScale_ = 1;
  std::vector<std::pair<Notice, TrackEntryPtr>> notices_;
  bool draining_ = false;
  // Animations whose entries ended; the slots they key get their setup attachment back at the
  // next Apply.
  std::vector<const Animation*> endedSinceApply_;
  std::function<long long()> frameCounter_;
  const GameObject* logContext_ = nullptr;
  Event<TrackEntry&> onStart_, onComplete_, onEnd_;
};

}  // namespace engine::skeleton
