#pragma once
// Where the game reports observable happenings (screen states, windows, ad and analytics calls)
// for the automation trace. The application sets the sink; without one nothing is written, so
// the game never depends on the automation driver.
#include <functional>
#include <string>

#include "engine/core/Json.h"

namespace GameFoundation {

class GameTrace {
 public:
  using Sink = std::function<void(const std::string& kind, const engine::Json& fields)>;
  static void SetSink(Sink sink) { sink_ = std::move(sink); }
  static void Write(const std::string& kind, const engine::Json& fields) {
    if (sink_) sink_(kind, fields);
  }

 private:
  static inline Sink sink_;
};

}  // namespace GameFoundation
