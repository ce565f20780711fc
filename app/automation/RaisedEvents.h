#pragma once
// The bus events raised so far in this run, as "Family.Name", for the scripts' event condition.
#include <set>
#include <string>

namespace automation {

std::set<std::string>& RaisedEvents();

}  // namespace automation
