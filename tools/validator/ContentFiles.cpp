/*
 * Walks a content folder recursively and collects the files with a given ending, passing error
 * codes to the file system calls; a folder that does not exist gives an empty list.
 */
#include "tools/validator/ContentFiles.h"

#include <algorithm>
#include <filesystem>

namespace validator {

std::vector<std::string> ListContentFiles(const std::string& contentRoot, const std::string& folder,
                                          const std::string& suffix) {
  namespace fs = std::filesystem;
  std::vector<std::string> out;
  fs::path root(contentRoot);
  std::error_code ec;
  if (!fs::is_directory(root / folder, ec)) return out;
  for (fs::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // Forward slashes on every platform keep these paths comparable with those written in
    // documents.
    std::string relative = fs::relative(it->path(), root, ec).generic_string();
    if (!ec && relative.ends_with(suffix)) out.push_back(relative);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace validator
