#include "engine/audio/audio_components.h"

namespace engine {
void registerAudioComponents(Registry&) {}
}  // namespace engine
