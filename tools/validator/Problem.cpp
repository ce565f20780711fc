/*
 * Turns problems to and from their one-line text and keeps the list free of repeats. That text is
 * also the identity of a problem, so changing Format changes what counts as a duplicate.
 */
#include "tools/validator/Problem.h"

namespace validator {

std::string Format(const Problem& problem) {
  if (problem.path.empty()) return problem.file + ": " + problem.message;
  return problem.file + " at " + problem.path + ": " + problem.message;
}

Problem ProblemFromLogText(const std::string& text, const std::string& document,
                           const std::string& path) {
  // The file has no spaces and the path starts with a slash; anything else is free text.
  size_t at = text.find(" at /");
  // The first space must be the one before "at". "a.json at /x/1: bad" splits into "a.json",
  // "/x/1" and "bad"; "cannot read a.json at /x: bad" stays whole.
  if (at != std::string::npos && at > 0 && text.find(' ') == at) {
    size_t colon = text.find(": ", at + 4);
    if (colon != std::string::npos)
      return {text.substr(0, at), text.substr(at + 4, colon - at - 4), text.substr(colon + 2)};
  }
  return {document, path, text};
}

void ProblemList::Add(Problem problem) {
  if (!seen_.insert(Format(problem)).second) return;
  items_.push_back(std::move(problem));
}

bool ProblemList::HasAt(const std::string& file, const std::string& path) const {
  for (auto& p : items_)
    if (p.file == file && p.path == path) return true;
  return false;
}

}  // namespace validator
