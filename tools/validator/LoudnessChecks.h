#pragma once
// Every clip under content/audio/ against the loudness table (content/audio/loudness.json): the
// group whose folder holds the clip gives the range its integrated loudness must stay in, and
// the table's ceiling bounds every peak.
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace validator {

class ProblemList;
class ValidationContext;

struct LoudnessGroup {
  std::string name, folder;
  double target = 0, min = 0, max = 0;
};

struct LoudnessTable {
  double peakCeiling = -1.0;
  std::vector<LoudnessGroup> groups;
  // The group whose folder holds `contentPath`; the longest folder wins; null for none.
  const LoudnessGroup* GroupOf(const std::string& contentPath) const;
};

// Reads the table; each malformed part is a problem of `file` at its JSON path. False when the
// table cannot be used at all.
bool ReadLoudnessTable(const engine::Json& doc, const std::string& file, LoudnessTable& table,
                       ProblemList& problems);

void CheckLoudness(ValidationContext& ctx);

}  // namespace validator
