#include <algorithm>
#include <cctype>

#include "engine/device/device_services.h"

namespace engine {

namespace {

constexpr std::string_view kScheme = "https://";
constexpr std::size_t kMaxLength = 2048;

bool isAlnum(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; }

// Letters, digits and the few marks an address needs; no blanks, quotes,
// backslashes or shell metacharacters such as $ ; | ( ) * ! `.
bool isAddressChar(char ch) {
  constexpr std::string_view marks = "-._~:/?#@%&=+,";
  return isAlnum(ch) || marks.find(ch) != std::string_view::npos;
}

bool isHostChar(char ch) { return isAlnum(ch) || ch == '-' || ch == '.'; }

bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// host[:port]; no user part, which could make the address seem to lead elsewhere.
bool isSafeAuthority(std::string_view authority) {
  const std::size_t colon = authority.find(':');
  const std::string_view host = authority.substr(0, colon);
  if (host.empty() || !isAlnum(host.front())) return false;
  if (!std::all_of(host.begin(), host.end(), isHostChar)) return false;
  return colon == std::string_view::npos || isDigits(authority.substr(colon + 1));
}

}  // namespace

bool isSafeWebAddress(std::string_view address) {
  if (address.size() > kMaxLength || !address.starts_with(kScheme)) return false;
  if (!std::all_of(address.begin(), address.end(), isAddressChar)) return false;
  const std::string_view rest = address.substr(kScheme.size());
  return isSafeAuthority(rest.substr(0, rest.find_first_of("/?#")));
}

}  // namespace engine
