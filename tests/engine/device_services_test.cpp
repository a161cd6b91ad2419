/*
 * Checks which web addresses the device agrees to open, and how long a press of the back key stays
 * visible. The address rules are tried on their own first, then through the recording device,
 * which keeps opened and refused addresses in separate lists. For the key, a component samples the
 * device once per update, so its list shows the state frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/device_services.h"
#include "test_support.h"

using namespace engine;

namespace {

// An @ passes in the path but not before the first slash, where it would end a user name and make
// the real host the part behind it. A port must be digits, and a bare colon is refused. The last
// entry has 20 + 2048 = 2068 characters and fails by length alone.
TEST(WebAddress, OnlyPlainHttpsAddressesMayBeOpened) {
  const struct {
    std::string address;
    bool safe;
  } cases[] = {
      {"https://play.google.com/store/apps/details?id=com.example.zephtara", true},
      {"https://apps.apple.com/app/id1234567890?action=write-review", true},
      {"https://example.com", true},
      {"https://example.com:8443/a-b_c.d~e/%E3%81%82?x=1&y=2+3,4#top", true},
      {"https://medium.example/@studio", true},
      {"", false},
      {"https://", false},
      {"http://example.com", false},
      {"HTTPS://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"data:text/html,hi", false},
      {"-x", false},
      {"--new-window https://example.com", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/a\tb", false},
      {"https://example.com/\n", false},
      {"https://example.com/\"x\"", false},
      {"https://example.com/'x'", false},
      {"https://example.com/`id`", false},
      {"https://example.com/$(id)", false},
      {"https://example.com/;reboot", false},
      {"https://example.com/|sh", false},
      {"https://example.com/a\\b", false},
      {"https://example.com/<x>", false},
      {"https://example.com/caf\xc3\xa9", false},
      {"https:///path", false},
      {"https://-x.example.com", false},
      {"https://.example.com", false},
      {"https://user@elsewhere.example", false},
      {"https://example.com:", false},
      {"https://example.com:80x/", false},
      {"https://example.com/" + std::string(2048, 'a'), false},
  };
  // The quotes around the address make an empty one, or one with a leading blank, readable in a
  // failure.
  for (const auto& c : cases) EXPECT_EQ(isSafeWebAddress(c.address), c.safe) << '"' << c.address << '"';
}

// Notes what the device says during each per-frame step.
class BackKeyWatcher : public Component {
 public:
  std::vector<bool> seen;
  void update() override { seen.push_back(engine().device().backKeyPressed()); }
};

class RecordingDeviceTest : public ::testing::Test {
 protected:
  enginetest::TestEngine t;
  // Bound to the device inside t, so it has to be declared after t: members are initialised in
  // order of declaration.
  headless::RecordingDevice& device = *t.device;
};

TEST_F(RecordingDeviceTest, OpensSafeAddressesAndRefusesTheRest) {
  EXPECT_TRUE(device.openWebAddress("https://play.google.com/store/apps/details?id=com.example.zephtara"));
  EXPECT_FALSE(device.openWebAddress("https://example.com/;reboot"));
  EXPECT_EQ(device.openedAddresses(),
            (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.zephtara"}));
  EXPECT_EQ(device.refusedAddresses(), (std::vector<std::string>{"https://example.com/;reboot"}));
}

TEST_F(RecordingDeviceTest, BackKeyReadsAsDownForOneWholeFrame) {
  auto& watcher = t.scene().createObject("watcher").addComponent<BackKeyWatcher>();
  t.frames(1);
  // Pressed between two frames, the key reads as down in the whole next frame and is up again in
  // the one after, without a release call.
  device.pressBackKey();
  t.frames(2);
  EXPECT_EQ(watcher.seen, (std::vector<bool>{false, true, false}));
}

}  // namespace
