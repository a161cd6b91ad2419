/*
 * Declares the step that puts the audio component class into the caller's registry.
 */
#pragma once
#include "engine/core/registry.h"

namespace engine {
void registerAudioComponents(Registry& registry);
}  // namespace engine
