#pragma once
// The short answers to a child's taps, named by what the tap did; each plays the clip the game
// settings give for it, once on the effects source, and nothing when the settings give none.
#include <string>

namespace Configs {
class GameSettings;
}

enum class GameSound { ButtonClick, CharacterChoice, WalkTap };

// The clip path the settings give for `sound`; empty for none.
const std::string& GameSoundClip(const Configs::GameSettings& settings, GameSound sound);
void PlayGameSound(GameSound sound);
