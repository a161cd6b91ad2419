#pragma once
// Scene YAML as a compact tree: libyaml's events built into nodes that live in
// one arena per document, so that reading is a single pass and freeing is a
// handful of blocks. Aliases share the node they name; the tree has no cycles.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::scenefile {

enum class YamlKind : std::uint8_t { Null, Scalar, Sequence, Map };

class YamlNode;

struct YamlPair {
  const YamlNode* key;
  const YamlNode* value;
};

// The elements of a sequence, iterated as nodes.
class YamlItems {
 public:
  class Iterator {
   public:
    explicit Iterator(const YamlNode* const* at) : at_(at) {}
    const YamlNode& operator*() const { return **at_; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return at_ != other.at_; }

   private:
    const YamlNode* const* at_;
  };

  YamlItems(const YamlNode* const* first, std::size_t count) : first_(first), count_(count) {}
  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(first_ + count_); }

 private:
  const YamlNode* const* first_;
  std::size_t count_;
};

class YamlNode {
 public:
  // A null node with no place in any file: what a missing section reads as.
  static const YamlNode& none();

  YamlKind kind() const { return kind_; }
  bool isNull() const { return kind_ == YamlKind::Null; }
  bool isScalar() const { return kind_ == YamlKind::Scalar; }
  bool isSequence() const { return kind_ == YamlKind::Sequence; }
  bool isMap() const { return kind_ == YamlKind::Map; }

  // 1-based; 0 when the node has no place in a file.
  int line() const { return line_; }
  int column() const { return column_; }

  // The text of a scalar; empty for every other kind.
  std::string_view scalar() const {
    return isScalar() ? std::string_view(static_cast<const char*>(data_), count_) : std::string_view();
  }
  // Elements of a sequence or entries of a map; 0 for other kinds.
  std::size_t size() const { return isSequence() || isMap() ? count_ : 0; }
  YamlItems items() const {
    return isSequence() ? YamlItems(static_cast<const YamlNode* const*>(data_), count_) : YamlItems(nullptr, 0);
  }
  // The entries of a map in file order, keys given twice included.
  std::span<const YamlPair> pairs() const {
    return isMap() ? std::span<const YamlPair>(static_cast<const YamlPair*>(data_), count_)
                   : std::span<const YamlPair>();
  }
  const YamlNode& operator[](std::size_t i) const { return *static_cast<const YamlNode* const*>(data_)[i]; }

 private:
  friend class YamlTreeBuilder;
  YamlNode(YamlKind kind, int line, int column, const void* data, std::uint32_t count)
      : kind_(kind), count_(count), line_(line), column_(column), data_(data) {}

  YamlKind kind_;
  std::uint32_t count_;
  int line_;
  int column_;
  const void* data_;  // the text, the element pointers or the pairs
};

// Blocks that nodes and their text are carved from, all freed at once.
class NodeArena {
 public:
  // alignment is a power of two.
  void* allocate(std::size_t bytes, std::size_t alignment) {
    const auto next = reinterpret_cast<std::uintptr_t>(next_);
    const std::size_t pad = ((next + alignment - 1) & ~(alignment - 1)) - next;
    if (!next_ || pad + bytes > left_) return allocateInNewBlock(bytes);
    std::byte* at = next_ + pad;
    next_ = at + bytes;
    left_ -= pad + bytes;
    return at;
  }

 private:
  void* allocateInNewBlock(std::size_t bytes);

  static constexpr std::size_t kFirstBlock = 4096;
  static constexpr std::size_t kLargestBlock = std::size_t{1} << 20;

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* next_ = nullptr;
  std::size_t left_ = 0;
  std::size_t blockSize_ = kFirstBlock;
};

class YamlDocument {
 public:
  YamlDocument() = default;
  YamlDocument(YamlDocument&& other) noexcept;
  YamlDocument& operator=(YamlDocument&& other) noexcept;

  // The document's node; null for an empty document.
  const YamlNode& root() const { return root_ ? *root_ : YamlNode::none(); }

 private:
  friend class YamlTreeBuilder;
  std::unique_ptr<NodeArena> arena_;
  const YamlNode* root_ = nullptr;
};

struct YamlError {
  enum class Kind { Syntax, TooDeep, BadAlias, TooLarge, SecondDocument };
  Kind kind = Kind::Syntax;
  int line = 0;         // 1-based, 0 when unknown
  std::string message;  // what went wrong, in general terms for TooLarge and SecondDocument
};

// Whether text is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(std::string_view text);

// Nodes may nest this deep at most, the document's own node counting as 1.
inline constexpr int kMaxYamlNesting = 499;

// Reads text as one YAML document, spending one unit of budget per node and
// alias and one per 16 bytes of text; nullopt with error set when the text is
// not YAML, nests too deeply, holds a second document or spends the budget.
// Bytes that are not UTF-8 reach the scalars as they are.
std::optional<YamlDocument> readYaml(std::string_view text, long& budget, YamlError& error);

}  // namespace engine::scenefile
