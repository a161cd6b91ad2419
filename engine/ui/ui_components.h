/*
 * Registers the engine's UI component types by name in one call.
 */
#pragma once
#include "engine/core/registry.h"

namespace engine {
void registerUiComponents(Registry& registry);
}  // namespace engine
