#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/SdlAudioBackend.h"

namespace engine {
namespace {

// The device thread runs on SDL's dummy driver; nothing here depends on its timing.
TEST(SdlAudioBackend, OpensTakesSnapshotsAndCloses) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto backend = SdlAudioBackend::Open(error);
  if (!backend) GTEST_SKIP() << "no SDL audio: " << error;
  EXPECT_GT(backend->sampleRate(), 0);
  auto clip = std::make_shared<AudioClip>("tone", 8000, 1, std::vector<float>(8000, 0.1f));
  for (uint64_t id = 1; id <= 3; ++id) {
    MixSnapshot s;
    s.voices.push_back(MixVoice{id, clip, 0, 0, 1, 1, true, false, 0});
    backend->Submit(s);
    EXPECT_LE(s.voices.size(), 1u) << "the backend hands back an older snapshot, never a copy";
  }
  backend->SetPaused(true);
  backend->SetPaused(false);
}

}  // namespace
}  // namespace engine
