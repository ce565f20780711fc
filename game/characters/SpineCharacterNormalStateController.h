#pragma once
// The usual character controller: one state table, mirroring by negating the skeleton's
// horizontal scale, one-shots played once over the base state.
#include "game/characters/SpineCharacterStateController.h"

class SpineCharacterNormalStateController : public SpineCharacterStateController {
 public:
  static void Describe(engine::TypeBuilder<SpineCharacterNormalStateController>& b);

  void Initialize() override;
  std::string GetExistState(const std::string& stateName) override;
  void SpineSetAnimation(const std::string& requestedStateName, bool isLoop) override;
  void SpineFlipX(bool flip) override;
  void SpineLayer(const std::string& layerName) override;
  void SpineLayer(const std::string& layerName, int layerOrder) override;
  void SpineOrderInLayer(int layerOrder) override;
  void NoLoopStateBlocking(float blockTime) override;
  void PlayAnimationOnce(const std::string& state) override;

  void OnStart() override;
  void OnDisable() override;

 protected:
  bool IsObjectActive();
  // The name lookup in one table; empty when the table has no row of that name.
  static const std::string* FindInTable(const std::vector<SpineStates>& table,
                                        const std::string& stateName);
  // Throws the error for a name that no table knows.
  [[noreturn]] void ThrowMissingState(const std::string& stateName) const;
  static void CheckStateName(const std::string& stateName);
  // The refusals shared by every controller kind; the resolved animation, or empty when the
  // request is refused.
  std::string ResolveRequest(const std::string& requestedStateName, bool isLoop);
  void SetBaseState(const std::string& resolved, const std::string& requestedStateName);
  float AnimationDuration(const std::string& animation) const;
  engine::Routine OneShot(float blockTime);
};
