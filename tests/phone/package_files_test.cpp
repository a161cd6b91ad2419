// The game read from a package instead of the host's folders: scene files,
// their includes, pictures, sounds and the settings all come through the one
// file system the engine reads with, so a phone build only has to point it at
// its package.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/file_system.h"
#include "engine/desktop/raster.h"
#include "engine/desktop/sdl_audio.h"
#include "engine/graphics/material.h"
#include "engine/scene/scene_library.h"
#include "game/flow/game_settings.h"
#include "tests/engine/test_support.h"

namespace {

namespace fs = std::filesystem;

// Files packed in memory under paths that exist nowhere on the host.
class PackageFiles : public engine::FileSystem {
 public:
  // The path is stored exactly as given while lookups normalise theirs, so add files under paths
  // already in normal form; one added as "a/../b" would never be found.
  void add(const std::string& path, std::string data) { files_[path] = std::move(data); }
  // A missing file gives nullopt, while a packed file with no content gives an empty string.
  std::optional<std::string> read(const fs::path& path) const override {
    const auto it = files_.find(path.lexically_normal().string());
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }
  bool isFile(const fs::path& path) const override { return files_.count(path.lexically_normal().string()) > 0; }
  std::optional<std::uintmax_t> size(const fs::path& path) const override {
    const std::optional<std::string> data = read(path);
    if (!data) return std::nullopt;
    return data->size();
  }
  // Works on the text of the path alone, without asking the host: "/p/scenes/../assets" becomes
  // "/p/assets".
  fs::path resolved(const fs::path& path) const override { return path.lexically_normal(); }

 private:
  std::map<std::string, std::string> files_;
};

// A mono 8-bit WAV of a few silent samples.
std::string tinyWav() {
  // WAV numbers are little-endian, so the lowest byte goes first: 100 becomes the bytes 100, 0, 0,
  // 0.
  const auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  const auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // 8-bit WAV samples are unsigned, so silence is the midpoint 0x80 and not 0.
  const std::string samples(64, char(0x80));
  // The RIFF size counts all that follows its own field: 4 bytes for WAVE, 24 for the format
  // chunk, 8 for the data header and the 64 samples, 100 in all. The sample rate and the byte rate
  // are both 22050 because a mono 8-bit frame is one byte.
  return "RIFF" + u32(36 + static_cast<std::uint32_t>(samples.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
         u32(22050) + u32(22050) + u16(1) + u16(8) + "data" + u32(static_cast<std::uint32_t>(samples.size())) + samples;
}

constexpr const char* kRoot = "/zephtara-package";

class PackageFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Were this folder on the host, a read that bypassed the package could succeed unnoticed.
    ASSERT_FALSE(fs::exists(kRoot));
    const std::string root = kRoot;
    package->add(root + "/scenes/Start.yaml",
                 "include: [rooms/Hall.yaml]\n"
                 "materials:\n  Sky: {color: [1, 1, 1, 1], picture: rooms/sky.svg}\n"
                 "render: {sky: Sky}\n"
                 "objects:\n  - {name: Bell, components: [{type: AudioSource, clip: chime}]}\n");
    package->add(root + "/scenes/rooms/Hall.yaml", "objects:\n  - {name: Hall}\n");
    package->add(root + "/assets/rooms/sky.svg",
                 "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                 "<rect width='8' height='8' fill='#ff0000'/></svg>");
    package->add(root + "/assets/sounds/chime.wav", tinyWav());
    package->add(root + "/config/settings.yaml", "rewarded_ad_unit: unit-from-the-package\n");
    // Swaps the file system for the whole process, so the former one is kept for TearDown to put
    // back.
    previous = engine::useFileSystem(package);
  }
  void TearDown() override { engine::useFileSystem(previous); }

  // Builds a new library for each load and clears the problems first, so what they hold afterwards
  // belongs to this load alone.
  std::unique_ptr<engine::Scene> load(const std::string& name) {
    const std::string root = kRoot;
    engine::SceneLibrary library({root + "/scenes", root + "/assets"});
    problems.clear();
    return library.load(name, t.engine(), problems);
  }

  // Shared with the engine's file system slot, so a test can still add files after SetUp has
  // installed it.
  std::shared_ptr<PackageFiles> package = std::make_shared<PackageFiles>();
  std::shared_ptr<const engine::FileSystem> previous;
  enginetest::TestEngine t;
  std::vector<engine::SceneProblem> problems;
};

TEST_F(PackageFilesTest, SceneIncludesPicturesAndSoundsComeFromThePackage) {
  const std::unique_ptr<engine::Scene> scene = load("Start");
  ASSERT_TRUE(scene) << (problems.empty() ? "" : engine::formatProblem(problems.front()));
  // Hall is defined only in the included file, so finding it shows that the include was read.
  EXPECT_TRUE(scene->findByPath("/Hall"));

  const engine::Material* sky = scene->renderSettings().sky.get();
  ASSERT_TRUE(sky && sky->picture);
  const auto raster = engine::desktop::rasterizePicture(sky->picture->path, 4, 4);
  ASSERT_TRUE(raster);
  // The packed picture is plain #ff0000; checking the first and third channels also catches red
  // and blue being swapped.
  EXPECT_EQ(raster->rgba[0], 255);  // red
  EXPECT_EQ(raster->rgba[2], 0);

  engine::desktop::SdlAudio audio;
  // Skipping comes after the scene and picture checks, so those still count on a machine without
  // sound.
  if (!audio.hasDevice()) GTEST_SKIP() << "no sound device (SDL_AUDIODRIVER=dummy gives one)";
  engine::Log log;
  log.setEcho(false);
  audio.setLog(log);
  audio.playOneShot(engine::SoundClip{"chime", std::string(kRoot) + "/assets/sounds/chime.wav"}, 1.0f);
  audio.playOneShot(engine::SoundClip{"gone", std::string(kRoot) + "/assets/sounds/gone.wav"}, 1.0f);
  // Exactly one line: the packed chime must load without complaint, and only the clip that was
  // never packed is reported.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("gone.wav"), std::string::npos) << log.lines()[0].text;
}

TEST_F(PackageFilesTest, AMissingPackedFileIsAProblemNamingIt) {
  package->add(std::string(kRoot) + "/scenes/Broken.yaml", "include: [rooms/Nowhere.yaml]\n");
  // Broken.yaml itself is packed, but its include is not, so the whole load fails and the problem
  // must name the include.
  EXPECT_FALSE(load("Broken"));
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].message.find("rooms/Nowhere.yaml"), std::string::npos) << problems[0].message;
}

TEST_F(PackageFilesTest, SettingsComeFromThePackage) {
  // Hides the fixture's member of the same name, which holds scene problems, whereas the settings
  // loader reports plain strings.
  std::vector<std::string> problems;
  const game::GameSettings settings = game::loadGameSettings(std::string(kRoot) + "/config/settings.yaml", problems);
  EXPECT_EQ(settings.rewardedUnitId, "unit-from-the-package");
}

}  // namespace
