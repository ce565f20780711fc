#pragma once
// Environment variables for one test, instead of the process's own.
#include <map>
#include <string>

#include "engine/platform/Environment.h"

namespace engine {

inline EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const char* name) -> const char* {
    auto it = variables.find(name);
    return it == variables.end() ? nullptr : it->second.c_str();
  };
}

}  // namespace engine
