/*
 * Cuts argument text at full stops and reads integers without throwing, reporting failure as an
 * empty optional.
 */
#include "game/mission/MissionCharacterText.h"

#include <charconv>

namespace MissionCharacterText {

// Gives one part more than there are stops: "a..b" yields "a", "" and "b", and empty text yields
// one empty part.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t stop = text.find('.', start);
    if (stop == std::string::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
}

std::optional<int> ParseOrder(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes a minus sign but no plus, so the plus is skipped first.
  if (begin != end && *begin == '+') ++begin;
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // Rejects overflow through ec and trailing text such as "12a" through ptr.
  if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
  return value;
}

}  // namespace MissionCharacterText
