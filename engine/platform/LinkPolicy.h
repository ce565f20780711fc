#pragma once
// Which links the game may hand to the system: only absolute URLs whose scheme is on an
// allow-list, so content or settings cannot make the device open a file or run a handler.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The scheme of an absolute URL in lower case ("https" for "HTTPS://a.b"); empty when the text
// does not start with a valid scheme followed by ':'.
std::string UrlScheme(std::string_view url);

// Empty when url may be opened, else the reason it is refused.
std::string LinkRefusal(std::string_view url, const std::vector<std::string>& allowedSchemes);

}  // namespace engine
