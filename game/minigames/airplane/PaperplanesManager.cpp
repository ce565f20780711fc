/*
 * Runs a pool of paper planes that is built once and reused. While the game is on, each update
 * first tries to launch a resting plane and then flies the active ones, sending back those whose
 * flight is over. The wanted colour is drawn from a list of unused indices and passed on to the
 * swatch, the voice and the planes; a catch is checked against it and may trigger the next draw.
 * activePlaneCount_ ties launching to retiring: it goes up in SpawnPlane and down in PlaneControl,
 * nowhere else.
 */
#include "game/minigames/airplane/PaperplanesManager.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/Probabilities.h"
#include "game/minigames/airplane/PaperplaneUIColor.h"
#include "game/mission/MissionAnimatorController.h"
#include "game/mission/support/MiniGameSupport.h"

namespace Master::Theme02::Mission05 {

namespace {
using GameFoundation::Probabilities;
constexpr float kQuarter = std::numbers::pi_v<float> / 4;
constexpr float kHintEvery = 5;
constexpr const char* kCompleteAction = MissionAnimatorController::AnimatorParameterCompleteAction;
}  // namespace

void PaperplanesManager::Describe(engine::TypeBuilder<PaperplanesManager>& b) {
  using P = PaperplanesManager;
  b.Field("paperplane", &P::paperplane)
      .Field("stack", &P::stack)
      .Field("paperplaneCount", &P::paperplaneCount)
      .Field("spawnDelay", &P::spawnDelay)
      .Field("minSpeed", &P::minSpeed)
      .Field("maxSpeed", &P::maxSpeed)
      .Field("speedModifierOnCatch", &P::speedModifierOnCatch)
      .Field("minAngleSpeed", &P::minAngleSpeed)
      .Field("maxAndleSpeed", &P::maxAndleSpeed)
      .Field("spawnDiameter", &P::spawnDiameter)
      .Field("paperplaneSizeRange", &P::paperplaneSizeRange)
      .Field("deactivateHoldTime", &P::deactivateHoldTime)
      .Field("paperplaneColors", &P::paperplaneColors)
      .Field("paperplanePatterns", &P::paperplanePatterns)
      .Field("voiceKEYS_paperplaneColors", &P::voiceKEYS_paperplaneColors)
      .Field("coloredPiperplaneChanse", &P::coloredPiperplaneChanse);
}

void PaperplanesManager::OnCreate() {
  TakeInstance();
  sfx_paperplaneCatch_ = GetComponent<engine::AudioSource>();
  paperplanes_.clear();
  engine::GameObject* model = paperplane.Get();
  engine::GameObject* home = stack.Get();
  // Without a template the pool stays empty, and without a stack the copies get no parent. A copy
  // that lacks a Paperplane component is not pooled, so the pool can be smaller than
  // paperplaneCount.
  for (int i = 0; model && i < paperplaneCount; ++i) {
    engine::GameObject* copy = engine::Instantiate(*model, home ? &home->transform() : nullptr);
    if (!copy) break;
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->SetActive(true);
    if (auto* plane = copy->GetComponent<Paperplane>()) paperplanes_.emplace_back(plane);
  }
  correctColor_ = engine::Color::White();
  correctAudio_.reset();
  paperplaneColorsLength_ = static_cast<int>(paperplaneColors.size());
  paperplaneCoolorIndex_ = -1;
  awailableColors_.clear();
  activePlaneCount_ = 0;
  isGameStart_ = false;
}

void PaperplanesManager::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

void PaperplanesManager::OnStart() {
  // spawnDelayCount_ holds the time from which the next launch is allowed, not a countdown.
  // Setting it to now lets the first plane go on the first update after StartGame. The colour is
  // drawn here because PaperplaneUIColor::SetColor does nothing until the swatch has taken its
  // instance in its OnCreate.
  spawnDelayCount_ = engine().time().time();
  SetCorrectColor();
}

bool PaperplanesManager::IsGameStart() {
  auto* m = Instance();
  return m && m->isGameStart_;
}

void PaperplanesManager::StartGame() {
  if (auto* m = Instance()) m->isGameStart_ = true;
}

void PaperplanesManager::StopGame() {
  if (auto* m = Instance()) m->isGameStart_ = false;
}

// Compares the squared distance over all four channels, so colours match only when less than
// 0.00001 apart. A single step of 1/255 in one channel gives about 0.000015 squared and already
// counts as different.
bool PaperplanesManager::SameColor(engine::Color a, engine::Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

engine::Vec2 PaperplanesManager::Centre() const { return transform().position().xy(); }

// Draws without repeats until each colour has had its turn, then refills the list. With three
// colours the list is 0, 1, 2; drawing k = 1 picks colour 1 and leaves 0, 2, where k = 1 now means
// colour 2. So k is a position in the list and c the colour's index, and only c may be used on the
// colour and voice lists.
void PaperplanesManager::SetCorrectColor() {
  if (paperplaneColorsLength_ == 0) return;
  if (awailableColors_.empty())
    for (int i = 0; i < paperplaneColorsLength_; ++i) awailableColors_.push_back(i);
  const int k = awailableColors_.size() == 1
                    ? 0
                    : Probabilities::GetRndBetween(0, static_cast<int>(awailableColors_.size()));
  const int c = awailableColors_[static_cast<size_t>(k)];
  correctColor_ = paperplaneColors[static_cast<size_t>(c)];
  PaperplaneUIColor::SetColor(correctColor_, PatternOf(correctColor_));
  // A colour with no voice key leaves the clip null, which also turns off the repeated hint in
  // OnUpdate.
  correctAudio_ =
      c < static_cast<int>(voiceKEYS_paperplaneColors.size())
          ? MiniGameSupport::LocalizedVoiceClip(voiceKEYS_paperplaneColors[static_cast<size_t>(c)])
          : nullptr;
  if (correctAudio_)
    if (auto* mission = MissionAnimatorController::Instance())
      mission->PlayAudio_Voice(correctAudio_);
  delayHint_ = 0;
  awailableColors_.erase(awailableColors_.begin() + k);
  for (auto& p : paperplanes_)
    if (auto* plane = p.Get()) plane->NameFor(correctColor_);
}

// Goes round the colour list, starting at index 0 because the counter begins at -1, and may swap
// the colour whose turn it is for the wanted one. The counter moves on even when the swap happens,
// so the other colours keep their order. The check for an empty list also keeps the remainder from
// dividing by zero.
engine::Color PaperplanesManager::GetPaperPlaneColor() {
  if (paperplaneColorsLength_ == 0) return correctColor_;
  paperplaneCoolorIndex_ = (paperplaneCoolorIndex_ + 1) % paperplaneColorsLength_;
  const engine::Color turn = paperplaneColors[static_cast<size_t>(paperplaneCoolorIndex_)];
  if (SameColor(turn, correctColor_)) return turn;
  return Probabilities::IsLucky(coloredPiperplaneChanse) ? correctColor_ : turn;
}

std::shared_ptr<engine::Sprite> PaperplanesManager::PatternOf(engine::Color color) const {
  for (size_t i = 0; i < paperplaneColors.size() && i < paperplanePatterns.size(); ++i)
    if (SameColor(paperplaneColors[i], color)) return paperplanePatterns[i];
  return nullptr;
}

// Picks one of two arcs, 45 to 135 degrees or 225 to 315 degrees, in radians. Measured from the up
// direction these are the right and the left side, so no plane starts from straight above or
// below.
float PaperplanesManager::GetRandomAngle() const {
  const float r = Probabilities::NextFloat();
  return r > 0.5f ? Probabilities::GetRndBetween(kQuarter, 3 * kQuarter)
                  : Probabilities::GetRndBetween(5 * kQuarter, 7 * kQuarter);
}

void PaperplanesManager::OnUpdate() {
  if (!isGameStart_) return;
  SpawnPlane();
  PlaneControl();
  if (!correctAudio_) return;
  // The hint clock runs only while the game is on, and a catch of any colour or a new wanted
  // colour sets it back to zero.
  delayHint_ += engine().time().deltaTime();
  if (delayHint_ >= kHintEvery) {
    delayHint_ = 0;
    if (auto* mission = MissionAnimatorController::Instance())
      mission->PlayAudio_Voice(correctAudio_);
  }
}

void PaperplanesManager::SpawnPlane() {
  const float now = engine().time().time();
  if (now < spawnDelayCount_) return;
  // The delay is renewed before the checks below, so when no plane can be launched the next try
  // also waits a full spawnDelay. At time 10 with a delay of 1.5 that is 11.5.
  spawnDelayCount_ = now + spawnDelay;
  if (activePlaneCount_ >= paperplaneCount) return;
  Paperplane* free = nullptr;
  for (auto& p : paperplanes_)
    if (auto* plane = p.Get(); plane && !plane->IsActivate() && plane->IsAllow()) {
      free = plane;
      break;
    }
  if (!free) return;
  const float theta = GetRandomAngle();
  // The angle is measured from the up direction: sin for x, cos for y.
  const engine::Vec2 at = Centre() + engine::Vec2{std::sin(theta), std::cos(theta)} * spawnDiameter;
  const engine::Vec2 towards = Centre() - at;
  // spawnDiameter is the distance from the centre to the launch point. With 20 and an angle of 90
  // degrees the plane starts 20 units to the right, and the heading is about 180 degrees, straight
  // back at the centre, before up to 15 degrees of scatter either way.
  const float heading = std::atan2(towards.y, towards.x) * 180 / std::numbers::pi_v<float> +
                        static_cast<float>(Probabilities::GetRndBetween(-15, 15));
  free->Activate(at, heading,
                 Probabilities::GetRndBetween(paperplaneSizeRange.x, paperplaneSizeRange.y));
  ++activePlaneCount_;
}

// FlyControl both moves a plane and reports whether it is still flying. On false the plane goes
// back to the stack, or to the centre when there is none, and its place in the active count is
// freed for SpawnPlane.
void PaperplanesManager::PlaneControl() {
  const engine::Vec2 rest = stack ? stack->transform().position().xy() : Centre();
  for (auto& p : paperplanes_) {
    auto* plane = p.Get();
    if (!plane || !plane->IsActivate()) continue;
    if (plane->FlyControl()) continue;
    plane->Deactivate(rest, 0);
    --activePlaneCount_;
  }
}

void PaperplanesManager::OnCatchPaperplane(engine::Color color) {
  auto* m = Instance();
  if (!m) return;
  m->delayHint_ = 0;
  if (auto* s = m->sfx_paperplaneCatch_.Get()) s->Play();
  // A plane of another colour still plays the catch sound and restarts the hint clock, but scores
  // nothing.
  if (!SameColor(color, m->correctColor_)) return;
  auto* mission = MissionAnimatorController::Instance();
  if (!mission) return;
  mission->Integer_Increase(kCompleteAction);
  mission->Trigger_Set(MissionAnimatorController::AnimatorParameterIsActionAnyElement);
  mission->PlayAudio_VoiceCorrectAction();
  mission->PlayAudio_FinishAction();
  // The point is added before the total is read, so the fifth catch sees 5 % 5 == 0 and changes
  // the colour, while the fourth sees 4 and does not.
  if (mission->GetParameterValue(kCompleteAction) % kPointsPerColor == 0) {
    mission->Trigger_Set(SPC_PaperplaneRecolor);
    m->SetCorrectColor();
  }
}

}  // namespace Master::Theme02::Mission05
