// The engine's invariants stop a debug build at the broken one, instead of a
// read through a null or dangling pointer later.

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/object_ref.h"

using namespace engine;

namespace {

class Loose : public Component {};

TEST(CoreAssertionsDeathTest, ABrokenInvariantStopsADebugBuild) {
#ifdef NDEBUG
  GTEST_SKIP() << "assertions are compiled out of this build";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Loose loose;  // never added to an object
  EXPECT_DEATH((void)loose.object(), "a component always has its object");

  ObjectRef handle;
  {
    Object gone("Gone");
    handle = ObjectRef(gone);
  }
  ASSERT_FALSE(handle) << "a handle to a destroyed object reads empty";
  EXPECT_DEATH((void)*handle, "an empty handle has no object to read");
  const ComponentRef<Loose> none;
  EXPECT_DEATH((void)*none, "an empty handle has no component to read");
#endif
}

}  // namespace
