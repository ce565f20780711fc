/*
 * Points the way to a mission when the child has been idle: it plays a voice line and flies a hand
 * to an icon several times. OnUpdate runs the idle timer and the flight clock; when the timer
 * fires, Guide picks the icon and fills the flight state, from which PlaceHand computes the
 * position. PutHandAway ends a flight, whether it is finished, interrupted by a press or cut off
 * by leaving the screen.
 */
#include "game/characters/room/RoomGuide.h"

#include <algorithm>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/audio/AudioController.h"
#include "game/characters/room/MainRoomController.h"
#include "game/characters/room/MissionLoadController.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

namespace {
// The hand rests on the icon a moment before it sets off again.
constexpr float kRestAtIcon = 0.35f;
}  // namespace

void RoomGuide::Describe(engine::TypeBuilder<RoomGuide>& b) {
  b.Field("workingScreen", &RoomGuide::workingScreen)
      .Field("voiceKey", &RoomGuide::voiceKey)
      .Field("hand", &RoomGuide::hand)
      .Field("useRoomCharacter", &RoomGuide::useRoomCharacter)
      .Field("figures", &RoomGuide::figures)
      .Field("startOffset", &RoomGuide::startOffset)
      .Field("firstDelay", &RoomGuide::firstDelay)
      .Field("repeatDelay", &RoomGuide::repeatDelay)
      .Field("flightTime", &RoomGuide::flightTime)
      .Field("flightCount", &RoomGuide::flightCount)
      .Op("Guide", &RoomGuide::Guide)
      .Op("PutHandAway", &RoomGuide::PutHandAway);
}

// Returns the nearest mission not yet played, or the nearest of all when every one has been
// played; an empty list gives no value. With a played icon 1 unit away and an unplayed one 3 units
// away, the unplayed one wins. Squared lengths (1 and 9) are enough for comparing, and on a tie
// the earlier candidate stays.
std::optional<size_t> RoomGuide::ChooseMission(engine::Vec2 from,
                                               const std::vector<Candidate>& candidates) {
  std::optional<size_t> nearest, nearestUnplayed;
  float best = std::numeric_limits<float>::infinity();
  float bestUnplayed = best;
  for (size_t i = 0; i < candidates.size(); ++i) {
    const float d = (candidates[i].position - from).SqrLength();
    if (d < best) best = d, nearest = i;
    if (!candidates[i].played && d < bestUnplayed) bestUnplayed = d, nearestUnplayed = i;
  }
  return nearestUnplayed ? nearestUnplayed : nearest;
}

void RoomGuide::OnEnable() {
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeScreenState, this,
                        &RoomGuide::OnScreenState);
  PutHandAway();
  // Makes the next update on the working screen count as an arrival, which starts the first delay
  // afresh.
  wasOnScreen_ = false;
}

void RoomGuide::OnDisable() {
  subscriptions_.Clear();
  PutHandAway();
}

bool RoomGuide::OnWorkingScreen() const {
  auto* app = Main::GameManager::Instance();
  return app && app->ScreenState() == workingScreen;
}

void RoomGuide::OnScreenState() {
  // Leaving the screen takes the hand with it; coming back waits the first delay again.
  if (!OnWorkingScreen()) PutHandAway();
}

// A missing GameManager counts as busy, while a missing voice source counts as silence. The
// guide's own voice line also keeps it busy if it plays through sourceVoice.
bool RoomGuide::Busy() const {
  auto* app = Main::GameManager::Instance();
  if (!app || app->IsOpenedAnyWindow() || !Main::GameManager::AllowInput()) return true;
  auto* audio = AudioController::Instance();
  engine::AudioSource* voice = audio ? audio->sourceVoice.Get() : nullptr;
  return voice && voice->isPlaying();
}

// Tries the room's active character, then the figure listed for the active index, then the first
// figure, and last this object; startOffset is added to whichever is found.
engine::Vec2 RoomGuide::StartPoint() const {
  auto* app = Main::GameManager::Instance();
  const int index = app ? app->GetActiveCharacterIndex() : 0;
  const engine::GameObject* from = nullptr;
  if (useRoomCharacter)
    if (auto* room = MainRoomController::Instance()) from = room->ActiveCharacterTransform();
  for (const RoomGuideFigure& f : figures)
    if (!from && f.character == index) from = f.figure.Get();
  // A chosen character this screen does not show: the first figure stands in.
  if (!from && !figures.empty()) from = figures.front().figure.Get();
  if (!from) from = &gameObject();
  return from->transform().position().xy() + startOffset;
}

std::vector<MissionLoadController*> RoomGuide::Icons() const {
  std::vector<MissionLoadController*> out;
  engine::Scene* scene = gameObject().scene();
  if (!scene) return out;
  // Searches the whole scene on each call, so icons shown or hidden since the last hint are taken
  // into account. Icons without mission data are left out, because Guide reads that data
  // unchecked.
  for (engine::GameObject* root : scene->RootObjects())
    for (MissionLoadController* icon : root->GetComponentsInChildren<MissionLoadController>())
      if (icon->workingScreen == workingScreen && icon->isActiveAndEnabled() && icon->missionData())
        out.push_back(icon);
  return out;
}

void RoomGuide::Guide() {
  // Restarted before anything can fail, so a hint that finds no icon or hand also waits
  // repeatDelay before the next attempt.
  idle_.SetDelay(repeatDelay);
  idle_.Restart();
  auto* root = Configs::RootConfig::Instance();
  auto* audio = AudioController::Instance();
  // With no configuration or an empty path the hand flies without a voice.
  const std::string path = root ? root->localizationData.GetLocalizedAudio(voiceKey) : "";
  if (audio && !path.empty()) audio->PlayAudio_Voice(path);

  std::vector<MissionLoadController*> icons = Icons();
  // Filled in the same order as icons, so the index from ChooseMission is valid for both lists.
  std::vector<Candidate> candidates;
  for (MissionLoadController* icon : icons)
    candidates.push_back(
        {icon->transform().position().xy(), icon->missionData()->IsMissionLaunched});
  // The start is fixed for all flights of this hint, while PlaceHand reads the icon's position
  // anew each time.
  from_ = StartPoint();
  std::optional<size_t> chosen = ChooseMission(from_, candidates);
  engine::GameObject* h = hand.Get();
  if (!chosen || !h) {
    engine::Log::Warning("RoomGuide on '" + gameObject().name() +
                             (h ? "': no mission icon on its screen" : "': no hand to point with"),
                         &gameObject());
    return;
  }
  destination_ = icons[*chosen];
  // A count of zero or less still gives one flight.
  flightsLeft_ = std::max(1, flightCount);
  flightClock_ = 0;
  // Placed before it is shown, so the hand does not appear for a moment at its last position.
  PlaceHand(0);
  h->SetActive(true);
  engine::Log::Info("RoomGuide: the hand shows the way to " + icons[*chosen]->missionSceneID,
                    &gameObject());
}

void RoomGuide::PutHandAway() {
  flightsLeft_ = 0;
  destination_.Reset();
  if (engine::GameObject* h = hand.Get()) h->SetActive(false);
}

void RoomGuide::PlaceHand(float progress) {
  engine::GameObject* h = hand.Get();
  MissionLoadController* to = destination_.Get();
  if (!h || !to) return;
  const float t = std::clamp(progress, 0.0f, 1.0f);
  // Eases the flight in and out: a quarter of the time covers about 0.16 of the way, half the time
  // exactly half. The clamp above holds the hand on the icon once progress passes 1.
  const float eased = t * t * (3 - 2 * t);
  const engine::Vec2 p = engine::Vec2::Lerp(from_, to->transform().position().xy(), eased);
  h->transform().SetPosition({p.x, p.y, h->transform().position().z});
}

void RoomGuide::OnUpdate() {
  if (!OnWorkingScreen()) {
    wasOnScreen_ = false;
    return;
  }
  if (!wasOnScreen_) {
    wasOnScreen_ = true;
    idle_.SetDelay(firstDelay);
    idle_.Restart();
  }
  const float dt = engine().time().deltaTime();
  const bool pressed = engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
  if (pressed && handFlying()) PutHandAway();
  if (handFlying()) {
    // The icon may be destroyed or hidden in mid-flight; the hand then goes away instead of
    // pointing at nothing.
    if (!destination_.Get() || !destination_->isActiveAndEnabled()) {
      PutHandAway();
    } else {
      flightClock_ += std::max(0.0f, dt);
      // The lower bound keeps the division below valid when flightTime is zero or negative.
      const float leg = std::max(0.05f, flightTime);
      // With a flightTime of 1 the hand arrives at 1 second, rests until 1.35 and then starts
      // again from from_.
      if (flightClock_ >= leg + kRestAtIcon) {
        flightClock_ = 0;
        if (--flightsLeft_ == 0) PutHandAway();
      }
      // After the last flight PutHandAway has reset destination_, so this call returns without
      // moving the hand.
      PlaceHand(flightClock_ / leg);
    }
  }
  // handFlying() is asked again here, because a flight may have ended above in this same update.
  if (idle_.Tick(dt, pressed || handFlying() || Busy())) Guide();
}
