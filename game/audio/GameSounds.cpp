/*
 * Turns a kind of tap into a clip path from the game settings and plays it through the audio
 * controller, both found through their single instances at the moment of the call.
 */
#include "game/audio/GameSounds.h"

#include "game/audio/AudioController.h"
#include "game/configs/RootConfig.h"

const std::string& GameSoundClip(const Configs::GameSettings& settings, GameSound sound) {
  switch (sound) {
    case GameSound::CharacterChoice:
      return settings.GetSoundCharacterChoice();
    case GameSound::WalkTap:
      return settings.GetSoundWalkTap();
    // Leaves the switch to share the final return, so a value outside the enum also gets the
    // button click clip.
    case GameSound::ButtonClick:
      break;
  }
  return settings.GetSoundButtonClick();
}

void PlayGameSound(GameSound sound) {
  auto* root = Configs::RootConfig::Instance();
  auto* audio = AudioController::Instance();
  // Either one can be absent, and then the tap stays silent.
  if (!root || !audio) return;
  const std::string& clip = GameSoundClip(root->gameSettings, sound);
  if (!clip.empty()) audio->PlayAudio_Sound(clip);
}
