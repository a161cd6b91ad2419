#pragma once
#include "engine/core/registry.h"

namespace engine {

// Calls each bound method in binding order; bindings whose target is gone are skipped.
void callBindings(const Bindings& bindings);

}  // namespace engine
