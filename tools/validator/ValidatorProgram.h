#pragma once
// The validate_content program without its main(): reads the arguments, validates, prints each
// problem as "<file> at <JSON path>: <message>" and a closing line. Exit codes: 0 valid, 1 any
// problem, 2 a bad command line or no content folder.
#include <ostream>
#include <string>
#include <vector>

namespace validator {

int RunValidateContent(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace validator
