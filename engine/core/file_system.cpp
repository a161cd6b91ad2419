/*
 * Reads whole files, checks them and resolves paths through one process-wide FileSystem pointer,
 * which starts as the host's and can be swapped. Callers reach it through files(), while
 * useFileSystem replaces it without a lock, so a reference from files() lasts only while some
 * shared_ptr still owns that object.
 */
#include "engine/core/file_system.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::shared_ptr<const FileSystem>& current() {
  static std::shared_ptr<const FileSystem> inUse = std::make_shared<HostFileSystem>();
  return inUse;
}

}  // namespace

std::optional<std::string> HostFileSystem::read(const fs::path& path) const {
  const std::optional<std::uintmax_t> bytes = size(path);
  if (!bytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // In one read at the size the file has; what a file that grows meanwhile adds is read after it.
  std::string text(static_cast<std::size_t>(*bytes), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file that shrank since size() gives fewer bytes, so the unread zeros are cut off.
  text.resize(static_cast<std::size_t>(in.gcount()));
  // A short read sets the fail bit and skips this; only a full read looks for more.
  if (in) {
    std::ostringstream rest;
    rest << in.rdbuf();
    text += rest.str();
  }
  if (in.bad()) return std::nullopt;
  return text;
}

bool HostFileSystem::isFile(const fs::path& path) const {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::optional<std::uintmax_t> HostFileSystem::size(const fs::path& path) const {
  if (!isFile(path)) return std::nullopt;
  std::error_code ec;
  const std::uintmax_t bytes = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  return bytes;
}

fs::path HostFileSystem::resolved(const fs::path& path) const {
  std::error_code ec;
  fs::path out = fs::weakly_canonical(path, ec);
  // When resolving fails, the path is tidied by its text alone, without following links.
  return ec ? path.lexically_normal() : out;
}

const FileSystem& files() { return *current(); }

std::shared_ptr<const FileSystem> useFileSystem(std::shared_ptr<const FileSystem> next) {
  if (!next) next = std::make_shared<HostFileSystem>();
  return std::exchange(current(), std::move(next));
}

}  // namespace engine
