#pragma once
// The one way the engine and the game read their files: scene files,
// pictures, sounds, the settings and scenario scripts. On the desktop these
// are the host's files; a phone build points it at the files packed into its
// package before anything is read. The preference store is not read through
// here: SQLite opens its own file, a plain path in the app's own storage.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // The whole file, or nullopt when it is missing or cannot be read.
  virtual std::optional<std::string> read(const std::filesystem::path& path) const = 0;
  virtual bool isFile(const std::filesystem::path& path) const = 0;
  // The file's size in bytes, without reading it; nullopt when it is no file.
  virtual std::optional<std::uintmax_t> size(const std::filesystem::path& path) const = 0;
  // The path with its links followed as far as it exists, so that a caller
  // can tell which folder a file really lies in.
  virtual std::filesystem::path resolved(const std::filesystem::path& path) const = 0;
};

// The files of the machine the program runs on.
class HostFileSystem : public FileSystem {
 public:
  std::optional<std::string> read(const std::filesystem::path& path) const override;
  bool isFile(const std::filesystem::path& path) const override;
  std::optional<std::uintmax_t> size(const std::filesystem::path& path) const override;
  std::filesystem::path resolved(const std::filesystem::path& path) const override;
};

// The file system in use: the host's, unless another was chosen.
const FileSystem& files();
// Chooses the file system for every later read (a phone build at start, a
// test around its case); returns the one used until now.
std::shared_ptr<const FileSystem> useFileSystem(std::shared_ptr<const FileSystem> next);

}  // namespace engine
