// A registration names each member once; members of a base class and
// private ones are reached through the registry under those names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace {

class Part : public engine::Component {
 public:
  float speed = 3.0f;
  void Rattle() { ++rattles; }

 protected:
  int index = 0;
  int rattles = 0;
};

class Lid : public Part {
 public:
  // Packs three values into decimal digits so that one comparison checks them together: index 1,
  // one rattle and phase 2 give 100 + 10 + 2 = 112. The digits stay apart while rattles and phase
  // are below 10.
  int seen() const { return index * 100 + rattles * 10 + phase; }

  // Has to be a member of Lid, because index is protected in Part and phase is private here. The
  // inherited speed, index and Rattle are listed beside phase, in the order the test expects back.
  static void describe(engine::ClassBuilder<Lid>& c) {
    ZEPH_FIELD(c, speed);
    ZEPH_FIELD(c, index);
    ZEPH_FIELD(c, phase);
    ZEPH_METHOD(c, Rattle);
  }

 private:
  int phase = 0;
};

TEST(RegistryTest, MembersOfTheClassAndItsBasesGoByTheirOwnNames) {
  engine::Registry registry;
  const engine::ClassInfo& info = registry.add<Lid>("Lid");
  std::vector<std::string> names;
  for (const engine::FieldInfo& f : info.fields) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<std::string>{"speed", "index", "phase"}));
  ASSERT_NE(info.method("Rattle"), nullptr);

  Lid lid;
  info.field("index")->of<int>(lid) = 1;
  info.field("phase")->of<int>(lid) = 2;
  info.method("Rattle")->call(lid, {});
  EXPECT_EQ(lid.seen(), 112);
  EXPECT_EQ(info.field("speed")->type, engine::FieldType::Float);
  EXPECT_EQ(info.field("speed")->of<float>(lid), 3.0f);
}

}  // namespace
