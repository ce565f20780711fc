#pragma once
// Access to environment variables through a function, so that tests can supply their own.
#include <functional>

namespace engine {

// Reads an environment variable; returns nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The process's own environment.
const char* ProcessEnvironment(const char* name);

}  // namespace engine
