#pragma once
// Finding content documents on disk by folder and name ending.
#include <string>
#include <vector>

namespace validator {

// Content paths ("anim/papa.controller.json") of the regular files below `folder` of the content
// root whose names end in `suffix`, sorted so every run reports in the same order.
std::vector<std::string> ListContentFiles(const std::string& contentRoot, const std::string& folder,
                                          const std::string& suffix);

}  // namespace validator
