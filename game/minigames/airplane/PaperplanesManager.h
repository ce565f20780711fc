#pragma once
// The paper-plane game: a pool of planes flies in from both edges along curves and out; a voice
// names the wanted colour and the swatch shows it (with its pattern); a caught plane of that
// colour is a point, and every fifth point brings a new colour. Class-wide for the planes and
// behaviours, backed by the scene's one manager.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/foundation/SingleInstance.h"
#include "game/minigames/airplane/Paperplane.h"

namespace Master::Theme02::Mission05 {

class PaperplanesManager : public engine::Component,
                           public GameFoundation::SingleInstance<PaperplanesManager> {
 public:
  static void Describe(engine::TypeBuilder<PaperplanesManager>& b);
  static constexpr const char* SPC_PaperplaneRecolor = "SPC_PaperplaneRecolor";
  // Every this many points the wanted colour changes.
  static constexpr int kPointsPerColor = 5;

  engine::Handle<engine::GameObject> paperplane;
  engine::Handle<engine::GameObject> stack;
  int paperplaneCount = 10;
  float spawnDelay = 1.5f;
  float minSpeed = 18;
  float maxSpeed = 22;
  float speedModifierOnCatch = 3;
  float minAngleSpeed = 18;
  float maxAndleSpeed = 22;
  float spawnDiameter = 20;
  engine::Vec2 paperplaneSizeRange{1, 3};
  float deactivateHoldTime = 0.8f;
  std::vector<engine::Color> paperplaneColors;
  // One pattern per colour, same order: what tells the colours apart without seeing colour.
  std::vector<std::shared_ptr<engine::Sprite>> paperplanePatterns;
  std::vector<std::string> voiceKEYS_paperplaneColors;
  float coloredPiperplaneChanse = 0.25f;

  static bool IsGameStart();
  static void StartGame();
  static void StopGame();
  static void OnCatchPaperplane(engine::Color color);
  static bool SameColor(engine::Color a, engine::Color b);

  float FlyZone() const { return spawnDiameter + 3; }
  float MinSpeed() const { return minSpeed; }
  float MaxSpeed() const { return maxSpeed; }
  float SpeedModifier() const { return speedModifierOnCatch; }
  float MinAngleSpeed() const { return minAngleSpeed; }
  float MaxAngleSpeed() const { return maxAndleSpeed; }
  float ReactivatePaperplaneTime() const { return deactivateHoldTime; }
  float ColoredPiperplaneChanse() const { return coloredPiperplaneChanse; }
  // The next plane's colour; reading it advances the colour turn.
  engine::Color GetPaperPlaneColor();
  // The pattern of a colour of the list; none for white (a resting plane) or an unknown colour.
  std::shared_ptr<engine::Sprite> PatternOf(engine::Color color) const;
  // The centre of the launch circle and the fly zone.
  engine::Vec2 Centre() const;

  engine::Color correctColor() const { return correctColor_; }
  const std::vector<engine::Handle<Paperplane>>& paperplanes() const { return paperplanes_; }
  int activePlaneCount() const { return activePlaneCount_; }
  const std::vector<int>& awailableColors() const { return awailableColors_; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  void SetCorrectColor();
  void SpawnPlane();
  void PlaneControl();
  float GetRandomAngle() const;

  engine::Handle<engine::AudioSource> sfx_paperplaneCatch_;
  bool isGameStart_ = false;
  engine::Color correctColor_ = engine::Color::White();
  std::shared_ptr<engine::AudioClip> correctAudio_;
  int paperplaneColorsLength_ = 0;
  int paperplaneCoolorIndex_ = -1;
  std::vector<int> awailableColors_;
  std::vector<engine::Handle<Paperplane>> paperplanes_;
  int activePlaneCount_ = 0;
  float spawnDelayCount_ = 0;
  float delayHint_ = 0;
};

}  // namespace Master::Theme02::Mission05
