#include "engine/scene/yaml_tree.h"

#include <yaml.h>

#include <algorithm>
#include <limits>
#include <new>
#include <unordered_map>

namespace engine::scenefile {

namespace {

constexpr long kBytesPerUnit = 16;
constexpr const char* kTooLarge = "the YAML is too large";

// A UTF-8 sequence by its first byte: its length and the range its second byte may take.
struct Utf8Lead {
  std::size_t length;
  unsigned char low;
  unsigned char high;
};

std::optional<Utf8Lead> utf8Lead(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return Utf8Lead{2, 0x80, 0xBF};
  if (lead == 0xE0) return Utf8Lead{3, 0xA0, 0xBF};  // no overlong forms
  if (lead == 0xED) return Utf8Lead{3, 0x80, 0x9F};  // no surrogates
  if (lead >= 0xE1 && lead <= 0xEF) return Utf8Lead{3, 0x80, 0xBF};
  if (lead == 0xF0) return Utf8Lead{4, 0x90, 0xBF};
  if (lead >= 0xF1 && lead <= 0xF3) return Utf8Lead{4, 0x80, 0xBF};
  if (lead == 0xF4) return Utf8Lead{4, 0x80, 0x8F};  // nothing past U+10FFFF
  return std::nullopt;
}

// The code point of the valid multi-byte sequence text begins with, nullopt when there is none.
std::optional<char32_t> multiByteAt(std::string_view text) {
  const std::optional<Utf8Lead> lead = utf8Lead(static_cast<unsigned char>(text.front()));
  if (!lead || lead->length > text.size()) return std::nullopt;
  char32_t code = static_cast<unsigned char>(text.front()) & (0x7F >> lead->length);
  for (std::size_t k = 1; k < lead->length; ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    if (c < (k == 1 ? lead->low : 0x80) || c > (k == 1 ? lead->high : 0xBF)) return std::nullopt;
    code = (code << 6) | (c & 0x3F);
  }
  return code;
}

std::size_t sequenceLength(char32_t code) { return code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

// libyaml reads UTF-8 and refuses control characters; scene text has always
// been taken byte for byte. Each byte libyaml would refuse travels through it
// as one code point of the top of plane 16 (byte b as U+10FF00 + b), and so
// does each byte of a character already in that range, so that every such
// code point in a scalar stands for exactly one byte of the file.
constexpr char32_t kByteStandIns = 0x10FF00;

bool readableAscii(unsigned char c) { return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0x7F); }

bool readableCode(char32_t code) {
  if (code == 0x85 || (code >= 0xA0 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD)) return true;
  return code >= 0x10000 && code < kByteStandIns;
}

// How many bytes at the front of text libyaml reads as one character; 0 when it refuses them.
std::size_t readableLength(std::string_view text) {
  const auto first = static_cast<unsigned char>(text.front());
  if (first < 0x80) return readableAscii(first) ? 1 : 0;
  const std::optional<char32_t> code = multiByteAt(text);
  return code && readableCode(*code) ? sequenceLength(*code) : 0;
}

bool allReadable(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c >= 0x20 && c < 0x7F) || c == '\n') {  // most of any scene file
      ++i;
      continue;
    }
    const std::size_t length = readableLength(text.substr(i));
    if (length == 0) return false;
    i += length;
  }
  return true;
}

void appendStandIn(std::string& out, unsigned char byte) {
  out += static_cast<char>(0xF4);
  out += static_cast<char>(0x8F);
  out += static_cast<char>(0xBC + (byte >> 6));
  out += static_cast<char>(0x80 | (byte & 0x3F));
}

std::string withStandIns(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = readableLength(text.substr(i));
    if (length == 0) {
      appendStandIn(out, static_cast<unsigned char>(text[i++]));
      continue;
    }
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

// Copies a scalar, each stand-in back to its byte; returns the bytes written.
std::size_t copyRestoringBytes(std::string_view from, char* to) {
  char* out = to;
  for (std::size_t i = 0; i < from.size();) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(from[i + k]); };
    const bool standIn = i + 3 < from.size() && at(0) == 0xF4 && at(1) == 0x8F && at(2) >= 0xBC && at(2) <= 0xBF;
    if (!standIn) {
      *out++ = from[i++];
      continue;
    }
    *out++ = static_cast<char>(((at(2) - 0xBC) << 6) | (at(3) & 0x3F));
    i += 4;
  }
  return static_cast<std::size_t>(out - to);
}

std::size_t copyBytes(std::string_view from, char* to) {
  std::copy(from.begin(), from.end(), to);
  return from.size();
}

int lineOf(const yaml_mark_t& mark) { return static_cast<int>(std::min<std::size_t>(mark.line, INT32_MAX - 1)) + 1; }
int columnOf(const yaml_mark_t& mark) {
  return static_cast<int>(std::min<std::size_t>(mark.column, INT32_MAX - 1)) + 1;
}

bool isNullText(std::string_view text) {
  return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
}

std::string_view textOf(const yaml_char_t* text) {
  return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

// One libyaml parser over a text.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {
    ready_ = yaml_parser_initialize(&parser_) != 0;
    if (ready_)
      yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  }
  ~Parser() {
    if (ready_) yaml_parser_delete(&parser_);
  }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  bool next(yaml_event_t& event) { return ready_ && yaml_parser_parse(&parser_, &event) != 0; }

  YamlError error() const {
    if (!ready_) return {YamlError::Kind::Syntax, 0, "YAML syntax: the parser could not start"};
    YamlError out{YamlError::Kind::Syntax, lineOf(parser_.problem_mark), "YAML syntax: "};
    const std::string_view problem = parser_.problem ? parser_.problem : "the text cannot be read";
    // What libyaml says of text past the end of the document's node, in plainer words.
    out.message +=
        problem == "did not find expected <document start>" ? "stray text after the end of the document" : problem;
    if (parser_.error == YAML_READER_ERROR) out.line = lineAtOffset(parser_.problem_offset);
    if (parser_.context && parser_.error != YAML_READER_ERROR)
      out.message +=
          std::string(" (") + parser_.context + " at line " + std::to_string(lineOf(parser_.context_mark)) + ")";
    return out;
  }

 private:
  int lineAtOffset(std::size_t offset) const {
    const std::string_view before = text_.substr(0, std::min(offset, text_.size()));
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
  }

  std::string_view text_;
  yaml_parser_t parser_{};
  bool ready_ = false;
};

// One parsed event, deleted with the object.
struct Event {
  yaml_event_t event{};
  bool held = false;
  ~Event() {
    if (held) yaml_event_delete(&event);
  }
};

}  // namespace

bool isValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::optional<char32_t> code = multiByteAt(text.substr(i));
    if (!code) return false;
    i += sequenceLength(*code);
  }
  return true;
}

const YamlNode& YamlNode::none() {
  static const YamlNode empty(YamlKind::Null, 0, 0, nullptr, 0);
  return empty;
}

void* NodeArena::allocateInNewBlock(std::size_t bytes) {
  // A new block, aligned for anything; a request larger than blocks grow gets one of its own.
  const std::size_t size = std::max(blockSize_, bytes);
  blockSize_ = std::min(blockSize_ * 2, kLargestBlock);
  blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
  std::byte* at = blocks_.back().get();
  next_ = at + bytes;
  left_ = size - bytes;
  return at;
}

YamlDocument::YamlDocument(YamlDocument&& other) noexcept
    : arena_(std::move(other.arena_)), root_(std::exchange(other.root_, nullptr)) {}

YamlDocument& YamlDocument::operator=(YamlDocument&& other) noexcept {
  arena_ = std::move(other.arena_);
  root_ = std::exchange(other.root_, nullptr);
  return *this;
}

// Turns the events of one document into nodes.
class YamlTreeBuilder {
 public:
  YamlTreeBuilder(long& budget, YamlError& error, bool restoreBytes)
      : budget_(budget), error_(error), restoreBytes_(restoreBytes) {
    document_.arena_ = std::make_unique<NodeArena>();
  }

  // Takes one event; false with the error set when reading must stop.
  bool take(const yaml_event_t& event) {
    const yaml_mark_t& mark = event.start_mark;
    switch (event.type) {
      case YAML_DOCUMENT_START_EVENT:
        if (++documents_ > 1) return fail(YamlError::Kind::SecondDocument, mark, "another YAML document begins here");
        return true;
      case YAML_SCALAR_EVENT: return scalar(event);
      case YAML_ALIAS_EVENT: return alias(event);
      case YAML_SEQUENCE_START_EVENT: return open(YamlKind::Sequence, mark, textOf(event.data.sequence_start.anchor));
      case YAML_MAPPING_START_EVENT: return open(YamlKind::Map, mark, textOf(event.data.mapping_start.anchor));
      case YAML_SEQUENCE_END_EVENT:
      case YAML_MAPPING_END_EVENT: return close();
      default: return true;
    }
  }

  YamlDocument finish() { return std::move(document_); }

 private:
  struct Open {
    YamlKind kind;
    yaml_mark_t mark;
    std::size_t first;  // where its elements begin in pending_
    std::string anchor;
  };

  bool fail(YamlError::Kind kind, const yaml_mark_t& mark, std::string message) {
    error_ = YamlError{kind, lineOf(mark), std::move(message)};
    return false;
  }

  // Depth and budget for one more node.
  bool admit(const yaml_mark_t& mark, long units) {
    if (open_.size() + 1 > static_cast<std::size_t>(kMaxYamlNesting))
      return fail(YamlError::Kind::TooDeep, mark, "YAML nests too deeply here");
    budget_ -= units;
    if (budget_ < 0) return fail(YamlError::Kind::TooLarge, mark, kTooLarge);
    return true;
  }

  template <class T>
  T* allocate(std::size_t count) {
    // T may itself be a pointer type (the arena holds lists of node pointers).
    return static_cast<T*>(
        document_.arena_->allocate(count * sizeof(T), alignof(T)));  // NOLINT(bugprone-sizeof-expression)
  }

  const YamlNode* node(YamlKind kind, const yaml_mark_t& mark, const void* data, std::size_t count) {
    return new (allocate<YamlNode>(1))
        YamlNode(kind, lineOf(mark), columnOf(mark), data, static_cast<std::uint32_t>(count));
  }

  void add(const YamlNode* node) {
    if (open_.empty()) {
      document_.root_ = node;
      return;
    }
    pending_.push_back(node);
  }

  bool scalar(const yaml_event_t& event) {
    const auto& s = event.data.scalar;
    const yaml_mark_t& mark = event.start_mark;
    const std::string_view text(reinterpret_cast<const char*>(s.value), s.length);
    if (text.size() > std::numeric_limits<std::uint32_t>::max())
      return fail(YamlError::Kind::TooLarge, mark, kTooLarge);
    if (!admit(mark, 1 + static_cast<long>(text.size()) / kBytesPerUnit)) return false;
    const YamlNode* made = nullptr;
    if (s.style == YAML_PLAIN_SCALAR_STYLE && !s.tag && isNullText(text)) {
      made = node(YamlKind::Null, mark, nullptr, 0);
    } else {
      char* copy = allocate<char>(text.size());
      const std::size_t length = restoreBytes_ ? copyRestoringBytes(text, copy) : copyBytes(text, copy);
      made = node(YamlKind::Scalar, mark, copy, length);
    }
    if (s.anchor) anchors_[std::string(textOf(s.anchor))] = made;
    add(made);
    return true;
  }

  bool alias(const yaml_event_t& event) {
    const yaml_mark_t& mark = event.start_mark;
    if (!admit(mark, 1)) return false;
    const std::string_view name = textOf(event.data.alias.anchor);
    const auto found = anchors_.find(std::string(name));
    if (found == anchors_.end())
      return fail(YamlError::Kind::BadAlias, mark, "YAML syntax: the referenced anchor is not defined");
    if (!found->second)
      return fail(YamlError::Kind::BadAlias, mark,
                  "YAML alias *" + std::string(name) + " stands inside the node it names");
    add(found->second);
    return true;
  }

  bool open(YamlKind kind, const yaml_mark_t& mark, std::string_view anchor) {
    if (!admit(mark, 1)) return false;
    open_.push_back(Open{kind, mark, pending_.size(), std::string(anchor)});
    // Named only once it is whole: an alias inside it would make the tree a loop.
    if (!anchor.empty()) anchors_[std::string(anchor)] = nullptr;
    return true;
  }

  bool close() {
    if (open_.empty()) return true;
    const Open done = std::move(open_.back());
    open_.pop_back();
    const std::size_t count = pending_.size() - done.first;
    const YamlNode* const* elements = pending_.data() + done.first;
    const void* data = nullptr;
    std::size_t entries = count;
    if (done.kind == YamlKind::Map) {
      entries = count / 2;
      YamlPair* pairs = allocate<YamlPair>(entries);
      for (std::size_t i = 0; i < entries; ++i) pairs[i] = YamlPair{elements[2 * i], elements[2 * i + 1]};
      data = pairs;
    } else {
      const YamlNode** items = allocate<const YamlNode*>(count);
      std::copy(elements, elements + count, items);
      data = items;
    }
    pending_.resize(done.first);
    const YamlNode* made = node(done.kind, done.mark, data, entries);
    if (!done.anchor.empty()) anchors_[done.anchor] = made;
    add(made);
    return true;
  }

  long& budget_;
  YamlError& error_;
  const bool restoreBytes_;
  YamlDocument document_;
  int documents_ = 0;
  std::vector<Open> open_;
  std::vector<const YamlNode*> pending_;                      // the elements of the open collections, innermost last
  std::unordered_map<std::string, const YamlNode*> anchors_;  // nullptr while its node is open
};

std::optional<YamlDocument> readYaml(std::string_view text, long& budget, YamlError& error) {
  const bool standIns = !allReadable(text);
  const std::string substituted = standIns ? withStandIns(text) : std::string();
  Parser parser(standIns ? std::string_view(substituted) : text);
  YamlTreeBuilder builder(budget, error, standIns);
  for (;;) {
    Event event;
    if (!parser.next(event.event)) {
      error = parser.error();
      return std::nullopt;
    }
    event.held = true;
    if (!builder.take(event.event)) return std::nullopt;
    if (event.event.type == YAML_STREAM_END_EVENT) return builder.finish();
  }
}

}  // namespace engine::scenefile
