/*
 * Parses automation scripts, one command per line, into Command records without running anything.
 * ParseScript cuts the text into lines, Tokenize cuts a line into words, and the tables of
 * commands and conditions decide which words are legal. Numbers are checked here as well, so a
 * mistake on the last line is found before the first command plays. The first error ends the parse
 * with a message that carries the line number.
 */
#include "app/automation/Script.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace automation {

namespace {
struct Shape {
  // Both bounds are inclusive.
  size_t minArgs, maxArgs;
};
// Commands and how many words follow them (conditions are counted separately).
const std::map<std::string, Shape>& Commands() {
  static const std::map<std::string, Shape> commands = {
      {"wait", {1, 1}},    {"frames", {1, 1}},     {"tap", {1, 1}},  {"hold", {2, 2}},
      {"drag", {2, 99}},   {"swipe", {2, 3}},      {"back", {0, 0}}, {"until", {1, 99}},
      {"expect", {1, 99}}, {"screenshot", {1, 1}}, {"quit", {0, 0}},
  };
  return commands;
}
// Exact word counts, not upper limits. ParseScript relies on them to tell a condition's own number
// from a time limit.
const std::map<std::string, size_t>& ConditionArity() {
  static const std::map<std::string, size_t> arity = {
      {"screen", 1}, {"param", 3}, {"step", 1},  {"pref", 2}, {"active", 1},   {"inactive", 1},
      {"log", 1},    {"event", 1}, {"audio", 2}, {"link", 1}, {"onscreen", 1},
  };
  return arity;
}
}  // namespace

bool ParseSeconds(const std::string& word, float& out, std::string& error) {
  char* end = nullptr;
  double v = std::strtod(word.c_str(), &end);
  // strtod also accepts "inf" and "nan", hence the isfinite test; a leftover character such as the
  // s in "5s" is refused through end.
  if (word.empty() || !end || *end != '\0' || !std::isfinite(v) || v < 0 || v > kMaxScriptSeconds) {
    error = "expected seconds from 0 to " + std::to_string(static_cast<int>(kMaxScriptSeconds)) +
            ", found " + word;
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

// Tells the form, not the range: "-3" and "inf" count as numbers here, so as a trailing duration
// they reach ParseSeconds and get its error.
bool IsNumberWord(const std::string& word) {
  char* end = nullptr;
  std::strtod(word.c_str(), &end);
  return !word.empty() && end && *end == '\0';
}

bool ParseFrameCount(const std::string& word, int& out, std::string& error) {
  long v = 0;
  // A value too large for long comes back as an error in ec, and the limit test precedes the cast
  // to int.
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  if (word.empty() || ec != std::errc() || ptr != word.data() + word.size() || v < 0 ||
      v > kMaxScriptFrames) {
    error = "expected a whole number of frames from 0 to " + std::to_string(kMaxScriptFrames) +
            ", found " + word;
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

namespace {
// The numbers of a parsed line, checked before anything runs.
bool CheckNumbers(const Command& cmd, std::string& error) {
  // Relies on the word counts having been checked, so a[0] and a[1] exist where they are read. The
  // parsed values are thrown away; what counts is the error.
  const auto& a = cmd.args;
  float seconds = 0;
  int frames = 0;
  if (cmd.name == "wait") return ParseSeconds(a[0], seconds, error);
  if (cmd.name == "frames") return ParseFrameCount(a[0], frames, error);
  if (cmd.name == "hold") return ParseSeconds(a[1], seconds, error);
  // With just two words both are taken as places, even if the second looks like a number; from the
  // third on, a numeric last word is a duration.
  if ((cmd.name == "drag" || cmd.name == "swipe") && a.size() > 2 && IsNumberWord(a.back()))
    return ParseSeconds(a.back(), seconds, error);
  // For until, args holds the time limit or nothing, since the condition's words are kept in
  // cmd.condition.
  if (cmd.name == "until" && !a.empty()) return ParseSeconds(a[0], seconds, error);
  return true;
}
}  // namespace

std::string Condition::Describe() const {
  std::string s = negated ? "not " + name : name;
  // Quotes keep an argument with a space readable as one word.
  for (auto& a : args) s += " " + (a.find(' ') != std::string::npos ? "\"" + a + "\"" : a);
  return s;
}

bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    // Counting the carriage return as a blank lets scripts with Windows line endings parse.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Reached only at the start of a word, so "a#b" stays one word. The same goes for the quote
    // below: inside a word it is an ordinary character.
    if (c == '#') break;
    if (c == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string::npos) {
        error = "a quoted text is not closed";
        return false;
      }
      // There are no escapes, and "" gives an empty word, which still counts as an argument.
      words.push_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    size_t end = i;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return true;
}

// Reads the words from start up to but not including end, so a caller can leave a trailing word
// out of the condition.
bool ParseCondition(const std::vector<std::string>& words, size_t start, size_t end, Condition& out,
                    std::string& error) {
  out = Condition{};
  // Repeated negations cancel: "not not step 3" is the same as "step 3".
  while (start < end && words[start] == "not") {
    out.negated = !out.negated;
    ++start;
  }
  if (start >= end) {
    error = "a condition is missing";
    return false;
  }
  out.name = words[start];
  auto it = ConditionArity().find(out.name);
  if (it == ConditionArity().end()) {
    error = "unknown condition '" + out.name + "'";
    return false;
  }
  // For "until step 3", start is 1 and end is 3, which leaves 3 - 1 - 1 = 1 word after the name,
  // as step wants.
  if (end - start - 1 != it->second) {
    error = "condition '" + out.name + "' takes " + std::to_string(it->second) + " word(s)";
    return false;
  }
  out.args.assign(words.begin() + static_cast<long>(start) + 1,
                  words.begin() + static_cast<long>(end));
  return true;
}

bool ParseScript(const std::string& text, Script& out, std::string& error) {
  out.commands.clear();
  size_t pos = 0;
  int lineNo = 0;
  // The <= gives text that ends in a newline one last empty line, which is skipped; setting pos to
  // size + 1 is what ends the loop.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
    // Blank and comment lines count too, so the number matches what an editor shows.
    ++lineNo;
    std::vector<std::string> words;
    std::string why;
    if (!Tokenize(line, words, why)) {
      error = "script:" + std::to_string(lineNo) + ": " + why;
      return false;
    }
    if (words.empty()) continue;
    Command cmd;
    cmd.line = lineNo;
    cmd.text = line;
    cmd.name = words[0];
    auto shape = Commands().find(cmd.name);
    if (shape == Commands().end()) {
      error = "script:" + std::to_string(lineNo) + ": unknown command '" + cmd.name + "'";
      return false;
    }
    size_t argc = words.size() - 1;
    if (cmd.name == "until" || cmd.name == "expect") {
      // until C [S]: a trailing number is the time limit.
      size_t condEnd = words.size();
      if (cmd.name == "until" && words.size() > 2) {
        const std::string& last = words.back();
        char* endp = nullptr;
        std::strtod(last.c_str(), &endp);
        bool isNumber = !last.empty() && endp && *endp == '\0';
        // "step 3" ends in a number that belongs to the condition; a limit is only taken when
        // the condition is complete without it.
        Condition probe;
        std::string ignored;
        // "until step 3" probes "step" alone, which lacks its word, so 3 stays in the condition.
        // "until step 3 10" probes "step 3", which is complete, so 10 becomes the limit. A failed
        // probe is no error, hence the ignored message.
        if (isNumber && ParseCondition(words, 1, words.size() - 1, probe, ignored)) {
          cmd.args.push_back(last);
          condEnd = words.size() - 1;
        }
      }
      if (!ParseCondition(words, 1, condEnd, cmd.condition, why)) {
        error = "script:" + std::to_string(lineNo) + ": " + why;
        return false;
      }
    } else {
      if (argc < shape->second.minArgs || argc > shape->second.maxArgs) {
        error =
            "script:" + std::to_string(lineNo) + ": wrong number of words for '" + cmd.name + "'";
        return false;
      }
      cmd.args.assign(words.begin() + 1, words.end());
    }
    if (!CheckNumbers(cmd, why)) {
      error = "script:" + std::to_string(lineNo) + ": " + why;
      return false;
    }
    // Added after its checks pass; when a later line fails, the commands before it remain in out.
    out.commands.push_back(std::move(cmd));
  }
  return true;
}

}  // namespace automation
