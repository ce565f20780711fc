#pragma once
// Checks a whole content folder the way the game reads it: a headless engine with every engine
// and game type registered loads each document through the real loaders, and everything they
// log as an error, plus what only a view of the whole content can see, becomes a problem.
#include <string>

#include "tools/validator/Problem.h"
#include "tools/validator/ValidationContext.h"

namespace validator {

struct ValidationResult {
  ProblemList problems;
  CheckedCounts counts;
};

ValidationResult ValidateContent(const std::string& contentDir);

// "Content is valid: 3 scenes, 2 templates, ..." for a run without problems.
std::string Summary(const CheckedCounts& counts);

}  // namespace validator
