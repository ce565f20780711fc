/*
 * Judges a link by its text alone. LinkRefusal looks for control characters, extracts the scheme
 * with UrlScheme, compares it with the allowed ones and finally requires something after the
 * colon; the first failed check supplies the reason.
 */
#include "engine/platform/LinkPolicy.h"

#include <algorithm>

namespace engine {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string UrlScheme(std::string_view url) {
  size_t colon = url.find(':');
  // The scheme needs at least one character and must start with a letter, so ":a" and "1a:b" give
  // an empty result.
  if (colon == std::string_view::npos || colon == 0 || !IsAsciiLetter(url[0])) return {};
  std::string scheme;
  for (char c : url.substr(0, colon)) {
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return {};
    scheme += ToLower(c);
  }
  return scheme;
}

std::string LinkRefusal(std::string_view url, const std::vector<std::string>& allowedSchemes) {
  // Control characters never belong in a URL; the system's opener would misread them.
  if (std::any_of(url.begin(), url.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
    return "it contains control characters";
  std::string scheme = UrlScheme(url);
  if (scheme.empty()) return "it is not an absolute URL";
  // Allowed entries pass through UrlScheme too, so "HTTPS" matches "https". A malformed entry
  // becomes empty and matches nothing, since scheme is not empty here.
  bool allowed = std::any_of(allowedSchemes.begin(), allowedSchemes.end(),
                             [&](const auto& s) { return UrlScheme(s + ":") == scheme; });
  if (!allowed) return "the scheme \"" + scheme + "\" is not allowed";
  // "mailto:" has 7 characters, the scheme's 6 plus the colon, and is refused.
  if (url.size() == scheme.size() + 1) return "it has nothing after the scheme";
  return {};
}

}  // namespace engine
