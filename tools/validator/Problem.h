#pragma once
// One thing wrong with the content, located by content file and JSON path, and the list a
// validation run collects them in.
#include <set>
#include <string>
#include <vector>

namespace validator {

struct Problem {
  std::string file;  // content path, e.g. "scenes/start.json"
  std::string path;  // JSON pointer, e.g. "/objects/2/components/0"; empty for the whole file
  std::string message;
};

// "<file> at <path>: <message>", or "<file>: <message>" without a path.
std::string Format(const Problem& problem);

// Engine load errors already read "<file> at <path>: <message>"; any other text becomes a
// problem of `document` at `path`, the place that was being loaded when it was logged.
Problem ProblemFromLogText(const std::string& text, const std::string& document,
                           const std::string& path = "");

class ProblemList {
 public:
  // The same problem found twice (a template used by several scenes) is kept once.
  void Add(Problem problem);
  void Add(std::string file, std::string path, std::string message) {
    Add(Problem{std::move(file), std::move(path), std::move(message)});
  }
  // Whether a problem was already found at this place (so a later check need not repeat it).
  bool HasAt(const std::string& file, const std::string& path) const;
  const std::vector<Problem>& items() const { return items_; }
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }

 private:
  std::vector<Problem> items_;
  std::set<std::string> seen_;
};

}  // namespace validator
