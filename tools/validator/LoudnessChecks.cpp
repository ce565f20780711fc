/*
 * Holds the clips of the audio folder to the ranges of the loudness table. CheckLoudness reads the
 * table first and measures nothing unless all of it is well formed. Each .wav file is then matched
 * to a group by its folder, parsed and measured, and its loudness and peak are compared with the
 * group's range and the table's ceiling. Findings go into the run's shared problem list, and one
 * bad clip does not stop the others.
 */
#include "tools/validator/LoudnessChecks.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/audio/WavReader.h"
#include "tools/validator/ContentFiles.h"
#include "tools/validator/LoudnessMeter.h"
#include "tools/validator/ValidationContext.h"

namespace validator {

namespace {
constexpr const char* kTable = "audio/loudness.json";
constexpr const char* kAudioFolder = "audio";

std::string Decibels(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// Leaves `out` untouched on failure, so a default in the caller's struct survives. `path` is the
// JSON pointer of `object` itself, empty at the document root; the problem is placed at the field
// below it.
bool ReadNumber(const engine::Json& object, const std::string& path, const char* key, double& out,
                const std::string& file, ProblemList& problems) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number()) {
    problems.Add(
        file, engine::JsonPathChild(path, key),
        it == object.end() ? "missing" : "must be a number, not " + engine::JsonKindName(*it));
    return false;
  }
  out = it->get<double>();
  return true;
}

// An empty text fails like a wrong type, because an empty name or folder could neither label a
// problem nor place a clip.
bool ReadText(const engine::Json& object, const std::string& path, const char* key,
              std::string& out, const std::string& file, ProblemList& problems) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string() || it->get<std::string>().empty()) {
    problems.Add(file, engine::JsonPathChild(path, key),
                 it == object.end() ? "missing" : "must be a non-empty text");
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// On failure `out` stays as it was; CheckLoudness passes an empty vector and tells an unreadable
// file by its still being empty.
bool ReadBytes(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}
}  // namespace

// The result points into `groups`, so it is valid only while that vector is not changed.
const LoudnessGroup* LoudnessTable::GroupOf(const std::string& contentPath) const {
  const LoudnessGroup* best = nullptr;
  for (const auto& group : groups) {
    std::string folder = group.folder;
    // The closing slash makes the match stop at a folder boundary: "audio/vo" holds
    // "audio/vo/a.wav" but not "audio/vox/a.wav".
    if (!folder.ends_with('/')) folder += '/';
    if (contentPath.starts_with(folder) && (!best || group.folder.size() > best->folder.size()))
      best = &group;
  }
  return best;
}

// Goes on after a bad entry so one run reports the faults of every group. Good groups are still
// stored, but a single bad one makes the result false, since its clips would otherwise fall to a
// wider group or to none.
bool ReadLoudnessTable(const engine::Json& doc, const std::string& file, LoudnessTable& table,
                       ProblemList& problems) {
  if (!doc.is_object()) {
    problems.Add(file, "", "must be an object with \"peakCeiling\" and \"groups\"");
    return false;
  }
  bool usable = ReadNumber(doc, "", "peakCeiling", table.peakCeiling, file, problems);
  if (usable && table.peakCeiling > 0) {
    problems.Add(file, "/peakCeiling", "must be at or under 0 dBFS");
    usable = false;
  }
  auto groups = doc.find("groups");
  if (groups == doc.end() || !groups->is_array() || groups->empty()) {
    problems.Add(file, "/groups", "must be a non-empty list of groups");
    return false;
  }
  for (size_t i = 0; i < groups->size(); ++i) {
    const engine::Json& entry = (*groups)[i];
    std::string path = engine::JsonPathChild("/groups", i);
    if (!entry.is_object()) {
      problems.Add(file, path, "must be an object");
      usable = false;
      continue;
    }
    LoudnessGroup group;
    bool ok = ReadText(entry, path, "name", group.name, file, problems);
    // The read stands before `&& ok` so that it runs even after an earlier field failed; the other
    // way round only the first bad field would be reported.
    ok = ReadText(entry, path, "folder", group.folder, file, problems) && ok;
    ok = ReadNumber(entry, path, "target", group.target, file, problems) && ok;
    ok = ReadNumber(entry, path, "min", group.min, file, problems) && ok;
    ok = ReadNumber(entry, path, "max", group.max, file, problems) && ok;
    // Both ends count: min -18, target -16, max -14 passes, and so does a target equal to min.
    if (ok && !(group.min <= group.target && group.target <= group.max)) {
      problems.Add(file, path, "the target must lie between min and max");
      ok = false;
    }
    if (ok) {
      // With two groups on the same folder, GroupOf could only choose by their order in the list.
      // The problem is placed at the later one.
      for (const auto& other : table.groups)
        if (other.folder == group.folder) {
          problems.Add(
              file, engine::JsonPathChild(path, "folder"),
              "folder '" + group.folder + "' already belongs to group '" + other.name + "'");
          ok = false;
        }
    }
    if (ok) table.groups.push_back(group);
    usable = usable && ok;
  }
  return usable;
}

void CheckLoudness(ValidationContext& ctx) {
  ProblemList& problems = ctx.problems();
  if (!ctx.assets().Exists(kTable)) {
    problems.Add(kTable, "", "the loudness table is missing");
    return;
  }
  const std::string root = ctx.assets().root();
  engine::Json doc;
  std::string error;
  if (!engine::LoadJsonFile(root + "/" + kTable, doc, error)) {
    problems.Add(kTable, "", error);
    return;
  }
  LoudnessTable table;
  if (!ReadLoudnessTable(doc, kTable, table, problems)) return;

  for (const auto& clip : ListContentFiles(root, kAudioFolder, ".wav")) {
    const LoudnessGroup* group = table.GroupOf(clip);
    if (!group) {
      problems.Add(clip, "", std::string("in no group of the loudness table ") + kTable);
      continue;
    }
    std::vector<uint8_t> bytes;
    engine::WavData wav;
    // The short circuit keeps ParseWav from running on a file that could not be opened; `error`
    // then holds no text for this clip, hence the separate "unreadable".
    if (!ReadBytes(root + "/" + clip, bytes) ||
        !engine::ParseWav(bytes.data(), bytes.size(), wav, error)) {
      problems.Add(clip, "",
                   "its loudness cannot be measured: " +
                       (bytes.empty() ? std::string("unreadable") : error));
      continue;
    }
    LoudnessMeasure m = MeasureLoudness(wav);
    // No value also means that every block lay at or under the -70 LUFS gate, so a clip need not
    // be all zeros to count as silent. Its peak is not checked.
    if (!m.integratedLufs) {
      problems.Add(clip, "", "silent (a " + group->name + " clip must be heard)");
      continue;
    }
    double lufs = *m.integratedLufs;
    if (lufs < group->min || lufs > group->max)
      problems.Add(clip, "",
                   "integrated loudness " + Decibels(lufs) + " LUFS is outside the " + group->name +
                       " range " + Decibels(group->min) + " .. " + Decibels(group->max) + " LUFS");
    // Full scale is tested first, so a clip gets at most one problem about its peak. The 0.05 dB
    // allowance covers rounding to one decimal: with a ceiling of -1.0, a peak of -0.96 passes and
    // -0.94 is reported.
    if (m.fullScale)
      problems.Add(clip, "", "reaches full scale (clips)");
    else if (m.peakDbfs > table.peakCeiling + 0.05)
      problems.Add(clip, "",
                   "peaks at " + Decibels(m.peakDbfs) + " dBFS, over the ceiling of " +
                       Decibels(table.peakCeiling) + " dBFS");
  }
}

}  // namespace validator
