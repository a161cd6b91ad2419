#include "engine/core/bindings.h"

#include "engine/core/component.h"

namespace engine {

void callBindings(const Bindings& bindings) {
  // A handler may change the list it was called from (a button rebinding itself): walk a copy.
  const Bindings snapshot = bindings;  // NOLINT(performance-unnecessary-copy-initialization): see above
  for (const MethodBinding& b : snapshot) {
    Component* target = b.target.getAny();
    if (!target || !b.method) continue;
    b.method->call(*target, b.arg);
  }
}

}  // namespace engine
