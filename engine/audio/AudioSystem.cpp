/*
 * Runs the tracked sources once per frame and turns them into the snapshot the backend plays.
 * Track lists a source when it starts a sound; OnEndOfFrame advances the listed sources, drops the
 * silent ones, rebuilds the snapshot and submits it. A source that has fallen silent must call
 * Track again to be heard. BuildSnapshot lays out the buses before the voices, because the voices
 * need the bus numbers.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<HeadlessAudioBackend>()) {}
AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // Ignoring null keeps backend_ set at all times; the other methods use it unchecked.
  if (!backend) return;
  backend_ = std::move(backend);
  backend_->SetPaused(paused_);
}

HeadlessAudioBackend* AudioSystem::headless() const {
  return dynamic_cast<HeadlessAudioBackend*>(backend_.get());
}

void AudioSystem::Track(AudioSource& source) {
  // A source listed twice would advance twice per frame and have its voices doubled.
  for (auto& h : tracked_)
    if (h.Get() == &source) return;
  tracked_.emplace_back(&source);
}

void AudioSystem::Report(const AudioSource& source, const std::string& clip,
                         AudioPlayAction action) {
  AudioPlayRecord record;
  const Time& time = source.engine().time();
  record.frame = time.frameCount();
  record.time = time.timeAsDouble();
  record.source = source.gameObject().FullPath();
  record.clip = clip;
  record.channel = source.outputAudioMixerGroup().name();
  record.action = action;
  backend_->Record(record);
  played_.Invoke(record);
}

void AudioSystem::OnApplicationPause(bool paused) {
  paused_ = paused;
  backend_->SetPaused(paused);
}

void AudioSystem::OnEndOfFrame() {
  Engine* e = Engine::CurrentOrNull();
  // With a step of 0 the sources stand still, but a snapshot is still sent, so a changed volume or
  // bus reaches the backend.
  const double step = e && !paused_ ? e->time().unscaledDeltaTime() : 0.0;
  std::erase_if(tracked_, [step](const Handle<AudioSource>& h) {
    AudioSource* s = h.Get();
    if (!s) return true;
    if (step > 0) s->Advance(step);
    return !s->hasSounds();
  });
  BuildSnapshot();
  backend_->Submit(snapshot_);
}

size_t AudioSystem::playingSoundCount() const {
  std::vector<MixVoice> voices;
  for (auto& h : tracked_)
    if (AudioSource* s = h.Get()) s->AppendVoices(voices, 0);
  return voices.size();
}

int AudioSystem::FirstBusOf(const AudioMixer* mixer) const {
  if (!mixer) return 0;
  for (auto& m : mixers_)
    if (m.mixer.lock().get() == mixer) return m.firstBus;
  return 0;
}

void AudioSystem::BuildSnapshot() {
  // Mixers keep their place (and their buses' filter memory) while they live; a mixer seen for
  // the first time goes after the others.
  std::erase_if(mixers_, [](const MixerBuses& m) { return m.mixer.expired(); });
  for (auto& h : tracked_) {
    const auto& mixer = h->outputAudioMixerGroup().mixer;
    if (!mixer) continue;
    bool known = std::any_of(mixers_.begin(), mixers_.end(),
                             [&](const MixerBuses& m) { return m.mixer.lock() == mixer; });
    if (!known) mixers_.push_back({mixer, nextMixerSerial_++, 0});
  }

  // Submit may have swapped an older snapshot in here, so it is emptied before filling.
  snapshot_.Clear();
  for (auto& m : mixers_) {
    auto mixer = m.mixer.lock();
    const auto& groups = mixer->groups();
    // Bus 0 is the output, so a first mixer with 3 groups takes buses 1 to 3 and the next starts
    // at 4.
    m.firstBus = static_cast<int>(snapshot_.buses.size());
    if (m.firstBus + static_cast<int>(groups.size()) > SoftwareMixer::kMaxBuses) {
      m.firstBus = 0;
      if (!warnedTooManyBuses_) {
        warnedTooManyBuses_ = true;
        Log::Warning("Too many audio mixer groups at once; " + mixer->path() +
                     " is played without its groups");
      }
      continue;
    }
    for (size_t g = 0; g < groups.size(); ++g) {
      MixBus bus;
      // Serial 2 and group 3 give key 515. Serials start at 1, so no group shares key 0 with the
      // output.
      bus.key = (m.serial << 8) | g;
      // The parent is an index into the mixer's own groups; a group without one feeds the output.
      bus.parent = groups[g].parent < 0 ? 0 : m.firstBus + groups[g].parent;
      bus.gain = DecibelsToGain(groups[g].volumeDecibels);
      bus.lowpassHz = groups[g].lowpassHz;
      snapshot_.buses.push_back(bus);
    }
  }

  for (auto& h : tracked_) {
    const AudioMixerGroupRef& out = h->outputAudioMixerGroup();
    int first = FirstBusOf(out.mixer.get());
    // A first bus of 0 means the mixer was left out, so its sounds go straight to the output.
    h->AppendVoices(snapshot_.voices, out && first > 0 ? first + out.group : 0);
  }
  if (snapshot_.voices.size() > SoftwareMixer::kMaxVoices) {
    snapshot_.voices.resize(SoftwareMixer::kMaxVoices);
    if (!warnedTooManyVoices_) {
      warnedTooManyVoices_ = true;
      Log::Warning("More than " + std::to_string(SoftwareMixer::kMaxVoices) +
                   " sounds at once; the newest are not heard");
    }
  }
}

}  // namespace engine
