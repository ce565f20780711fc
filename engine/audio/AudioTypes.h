#pragma once
// Registers the audio asset loaders (clips, mixers) and the AudioSource component type.
namespace engine {
void RegisterAudioTypes();
}
