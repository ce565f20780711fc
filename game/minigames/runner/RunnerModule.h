#pragma once
// The forest chase: the child's character runs along its path of waypoints while Grandpa runs
// along his. Every tap speeds the runner up; without taps it slows to a stop after a grace time.
// Grandpa waits while the runner is close and runs after it, never faster than twice its speed,
// when it pulls away. A speed bar shows the runner's speed, the camera keeps the runner in view,
// and the end of the path sets a bool of the mission once and stops both.
//
// The tuning speeds are per frame of a 60-frames-a-second game and are scaled by the frame time,
// so a slower or faster device plays the same.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/characters/SpineCharacterStateController.h"
#include "game/foundation/CoreLibrary.h"

class RunnerModule : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RunnerModule>& b);

  static constexpr float kReferenceFrameRate = 60.0f;
  // How near (x and y) a character must come to a waypoint to head for the next.
  static constexpr float kArrivalDistance = 0.1f;
  // Below this the runner keeps its last animation; above it, it runs.
  static constexpr float kRunAnimationSpeed = 0.2f;
  static constexpr const char* kStopParameter = "isRunningStop";

  // Scene settings.
  engine::Handle<engine::GameObject> m_Camera;
  engine::Vec2 cameraBounds{-10, 10};
  engine::Vec2 referenceResolution{1920, 1080};
  float pixelPerUnit = 100;
  std::vector<engine::Handle<SpineCharacterStateController>> characters;
  std::string characterStayState;
  std::string characterRunState;
  engine::Handle<engine::GameObject> grandpa;
  std::string grandpaStayState;
  std::string grandpaRunState;
  engine::Handle<engine::GameObject> characterWayPoint;
  engine::Handle<engine::GameObject> grandpaWayPoint;
  float slowDown = 0.01f;
  float increaseSpeed = 0.1f;
  float maxSpeed = 0.4f;
  float deleayBeforeReduseSpeed = 0.5f;
  engine::Handle<engine::UiImage> speedBar;
  std::string missionAnimatorParameter;

  // One tap of the child.
  void Click();

  // The follower's speed for a gap to the runner (dx across, dy up or down, both distances) and
  // the runner's speed; below 0.1 it is 0.
  static float FollowerSpeed(float dx, float dy, float runnerSpeed);
  // cameraBounds widened for a screen of w x h pixels narrower than the reference layout.
  engine::Vec2 WidenedCameraBounds(int w, int h) const;

  // Run-time state, for the scene's tests and tools.
  float runnerSpeed() const { return runnerSpeed_; }
  float grandpaSpeed() const { return grandpaSpeed_; }
  int runnerWaypoint() const { return runnerTarget_; }
  int grandpaWaypoint() const { return grandpaTarget_; }
  bool isRunning() const { return running_; }
  // Off when the scene's setup is broken (the error names what is missing).
  bool isSetUp() const { return setUp_; }
  engine::Vec2 currentCameraBounds() const { return bounds_; }
  // The looping state each was last set to; none before the first frame.
  std::optional<CoreLibrary::SpineState> runnerState() const { return runnerState_; }
  std::optional<CoreLibrary::SpineState> grandpaState() const { return grandpaState_; }
  SpineCharacterStateController* runner() const { return runner_.Get(); }
  SpineCharacterStateController* follower() const { return follower_.Get(); }

  void OnStart() override;
  void OnUpdate() override;

 private:
  bool SetUp();
  void Refuse(const std::string& what);
  static std::vector<engine::Handle<engine::GameObject>> Waypoints(engine::GameObject* path);
  void HeadFor(SpineCharacterStateController& who, engine::GameObject& waypoint);
  void Animate();
  static void Play(SpineCharacterStateController& who, std::optional<CoreLibrary::SpineState>& now,
                   CoreLibrary::SpineState wanted, const std::string& animation);
  void MoveRunner(float frames);
  void MoveFollower(float frames);
  void FollowWithCamera();

  engine::Handle<SpineCharacterStateController> runner_;
  engine::Handle<SpineCharacterStateController> follower_;
  engine::Handle<engine::GameObject> runnerObject_;
  engine::Handle<engine::GameObject> followerObject_;
  std::vector<engine::Handle<engine::GameObject>> runnerPath_;
  std::vector<engine::Handle<engine::GameObject>> followerPath_;
  engine::Vec2 bounds_{};
  float runnerSpeed_ = 0;
  float grandpaSpeed_ = 0;
  int runnerTarget_ = 0;
  int grandpaTarget_ = 0;
  float lastTap_ = 0;
  bool tapped_ = false;
  float cameraY_ = 0;
  float cameraZ_ = 0;
  bool running_ = false;
  bool setUp_ = false;
  std::optional<CoreLibrary::SpineState> runnerState_;
  std::optional<CoreLibrary::SpineState> grandpaState_;
};
