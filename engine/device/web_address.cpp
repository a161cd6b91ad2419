#include "engine/device/device_services.h"

namespace engine {

bool isSafeWebAddress(std::string_view address) {
  constexpr std::string_view scheme = "https://";
  if (address.size() <= scheme.size() || address.substr(0, scheme.size()) != scheme) return false;
  if (address.size() > 2048) return false;
  for (const char ch : address) {
    const auto c = static_cast<unsigned char>(ch);
    // Printable ASCII without blanks, quotes or shell and browser-option specials.
    if (c <= 0x20 || c >= 0x7f) return false;
    if (ch == '"' || ch == '\'' || ch == '`' || ch == '\\' || ch == '<' || ch == '>' || ch == '|' || ch == ';')
      return false;
  }
  const std::string_view rest = address.substr(scheme.size());
  const char first = rest.front();
  return first != '/' && first != '-' && first != '.' && first != ':';
}

}  // namespace engine
