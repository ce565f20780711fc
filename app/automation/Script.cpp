/*
 * Turns script text into a list of checked commands, so that names and word counts are settled
 * before anything runs. ParseScript cuts the text into lines, Tokenize cuts a line into words, and
 * the first word is looked up in the command table. For until and expect the remaining words go to
 * ParseCondition, which has its own table; for the others they are counted and kept as text. The
 * first bad line ends parsing, with its line number in the error.
 */
#include "app/automation/Script.h"

#include <cstdlib>
#include <map>

namespace automation {

namespace {
struct Shape {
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
const std::map<std::string, size_t>& ConditionArity() {
  static const std::map<std::string, size_t> arity = {
      {"screen", 1},   {"param", 3}, {"step", 1},  {"pref", 2},  {"active", 1},
      {"inactive", 1}, {"log", 1},   {"event", 1}, {"audio", 2},
  };
  return arity;
}
}  // namespace

std::string Condition::Describe() const {
  std::string s = negated ? "not " + name : name;
  // An argument with a space gets its quotes back, so the message reads as a script would: not
  // screen "Main Menu".
  for (auto& a : args) s += " " + (a.find(' ') != std::string::npos ? "\"" + a + "\"" : a);
  return s;
}

bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Reached only at the start of a word, so a#b stays one word while a #b drops the rest of the
    // line.
    if (c == '#') break;
    // A quote also counts only at the start of a word. Nothing escapes a quote inside the text,
    // and "" yields an empty word.
    if (c == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string::npos) {
        error = "a quoted text is not closed";
        return false;
      }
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

bool ParseCondition(const std::vector<std::string>& words, size_t start, size_t end, Condition& out,
                    std::string& error) {
  out = Condition{};
  while (start < end && words[start] == "not") {
    // Each not flips the flag, so two of them cancel out.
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
  // The loop and check above leave start below end, so this unsigned subtraction cannot wrap.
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
  // The <= gives a last line without a newline its turn; pos becomes size + 1 after it, which ends
  // the loop. Empty text is one blank line and parses to no commands.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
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
        // With "until step 3 10", "step 3" parses alone, so 10 becomes args[0] and the condition
        // ends before it. With "until step 3", "step" alone lacks its word, so 3 stays in the
        // condition.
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
      // Execute indexes args without checking their size, so this count is what keeps those reads
      // in range.
      if (argc < shape->second.minArgs || argc > shape->second.maxArgs) {
        error =
            "script:" + std::to_string(lineNo) + ": wrong number of words for '" + cmd.name + "'";
        return false;
      }
      cmd.args.assign(words.begin() + 1, words.end());
    }
    out.commands.push_back(std::move(cmd));
  }
  return true;
}

}  // namespace automation
