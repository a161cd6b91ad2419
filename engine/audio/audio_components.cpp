/*
 * Adds the sound source class to a registry under the name "AudioSource".
 */
#include "engine/audio/audio_components.h"

#include "engine/audio/audio_source.h"

namespace engine {

void registerAudioComponents(Registry& registry) { registry.add<AudioSource>("AudioSource"); }

}  // namespace engine
