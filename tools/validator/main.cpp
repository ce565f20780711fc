// validate_content [--content DIR]: checks every content document of the game.
#include <iostream>

#include "tools/validator/ValidatorProgram.h"

int main(int argc, char** argv) {
  return validator::RunValidateContent(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                       std::cerr);
}
