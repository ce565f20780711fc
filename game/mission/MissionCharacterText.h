#pragma once
// The text arguments of the mission controller's character operations: parts separated by full
// stops, with no trimming, empty parts counted.
#include <optional>
#include <string>
#include <vector>

namespace MissionCharacterText {

std::vector<std::string> Split(const std::string& text);
// A whole decimal integer (an optional sign, then digits only); none otherwise.
std::optional<int> ParseOrder(const std::string& text);

}  // namespace MissionCharacterText
