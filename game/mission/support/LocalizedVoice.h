#pragma once
// The voice clip a localization key names in the current language, or null when the key, the
// catalogue or the asset store is missing. Mini-games that speak on their own (a boat hitting
// a reef) look their line up through this, the same way the scenario's voice behaviour does.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

std::shared_ptr<engine::AudioClip> LocalizedVoiceClip(const std::string& key);
