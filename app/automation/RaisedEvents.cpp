/*
 * Holds the one set, created on first use, that TraceFamily fills and the event condition reads.
 */
#include "app/automation/RaisedEvents.h"

namespace automation {

std::set<std::string>& RaisedEvents() {
  static std::set<std::string> raised;
  return raised;
}

}  // namespace automation
