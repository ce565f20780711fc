#pragma once
// The outcome of a file operation: success, or a message saying what failed and why. File
// operations return this instead of throwing, so callers decide whether to go on.
#include <string>
#include <utility>

namespace engine {

class [[nodiscard]] IoResult {
 public:
  static IoResult Success() { return IoResult(); }
  static IoResult Failure(std::string message) { return IoResult(std::move(message)); }

  bool ok() const { return !failed_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  IoResult() = default;
  explicit IoResult(std::string message) : failed_(true), error_(std::move(message)) {}

  bool failed_ = false;
  std::string error_;
};

}  // namespace engine
