/*
 * Exposes the ducking settings and a Mute operation to the type registry, and forwards them to the
 * audio controller.
 */
#include "game/audio/MusicPalmMute.h"

#include "game/audio/AudioController.h"

void MusicPalmMute::Describe(engine::TypeBuilder<MusicPalmMute>& b) {
  b.Field("mutePercent", &MusicPalmMute::mutePercent)
      .Field("fadeTime", &MusicPalmMute::fadeTime)
      .Field("muteDuration", &MusicPalmMute::muteDuration)
      .Op("Mute", &MusicPalmMute::Mute);
}

// Reads the three fields at each call, so a changed value counts from the next Mute; without a
// controller nothing happens. With the defaults, 0.7 takes away 70% of the music's normal volume
// for 2 seconds.
void MusicPalmMute::Mute() {
  if (auto* audio = AudioController::Instance())
    audio->PalmMuteMusic(mutePercent, fadeTime, muteDuration);
}
