#pragma once
// Lowers the music for a while through the audio controller, for a bound action: a voice that
// a button speaks is heard over the music, which comes back afterwards.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class MusicPalmMute : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<MusicPalmMute>& b);

  float mutePercent = 0.7f;  // 0..1 of the music's normal volume taken away
  float fadeTime = 0;        // seconds; the volume falls over the last second of it
  float muteDuration = 2;    // seconds of game time at the lowered volume

  void Mute();
};
