/*
 * Turns the command line into one validation run, with findings written to `out`, usage and folder
 * errors to `err`, and the outcome returned as the exit code.
 */
#include "tools/validator/ValidatorProgram.h"

#include <filesystem>

#include "engine/core/BuildInfo.h"
#include "tools/validator/ContentValidator.h"

namespace validator {

int RunValidateContent(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string contentDir = engine::DefaultContentDir();
  for (size_t i = 0; i < args.size(); ++i) {
    // A closing "--content" without a folder falls through to the usage text; if the option is
    // repeated, the last folder wins.
    if (args[i] == "--content" && i + 1 < args.size()) {
      contentDir = args[++i];
    } else {
      err << "usage: validate_content [--content DIR]\n";
      return 2;
    }
  }
  // The error_code overload reports a failed lookup as false instead of throwing, so it ends in
  // exit code 2.
  std::error_code ec;
  if (!std::filesystem::is_directory(contentDir, ec)) {
    err << "validate_content: no content folder at " << contentDir << "\n";
    return 2;
  }
  ValidationResult result = ValidateContent(contentDir);
  for (const Problem& p : result.problems.items()) out << Format(p) << "\n";
  if (result.problems.empty()) {
    out << Summary(result.counts) << "\n";
    return 0;
  }
  size_t n = result.problems.size();
  out << n << (n == 1 ? " problem" : " problems") << " found in " << contentDir << "\n";
  return 1;
}

}  // namespace validator
