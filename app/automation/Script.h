#pragma once
// The automation script language: one command per line, '#' starts a comment, words separated by
// spaces, text with spaces in double quotes.
#include <memory>
#include <string>
#include <vector>

namespace automation {

struct Condition {
  bool negated = false;
  std::string name;               // "screen", "param", "step", "pref", ...
  std::vector<std::string> args;  // as written
  std::string Describe() const;   // readable, for messages
};

struct Command {
  int line = 0;
  std::string name;  // "wait", "tap", "until", ...
  std::vector<std::string> args;
  Condition condition;  // for until / expect
  std::string text;     // the line as written
};

// Limits on a script's numbers: beyond them a line could run for ever or overflow its counts.
constexpr double kMaxScriptSeconds = 3600;  // one hour of game time per line
constexpr long kMaxScriptFrames = 216000;   // the same hour in frames

// A number of seconds as a script writes it: finite, 0..kMaxScriptSeconds. On failure `error`
// says what was expected.
bool ParseSeconds(const std::string& word, float& out, std::string& error);
// Whether a word is written as a number (so a trailing one on a drag is its seconds).
bool IsNumberWord(const std::string& word);
// A frame count: a whole number 0..kMaxScriptFrames.
bool ParseFrameCount(const std::string& word, int& out, std::string& error);

struct Script {
  std::vector<Command> commands;
};

// Splits a line into words; quoted text is one word without its quotes.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error);
// Parses a whole script; on failure `error` reads "script:LINE: ...".
bool ParseScript(const std::string& text, Script& out, std::string& error);
// Parses a condition from words (used by until/expect).
bool ParseCondition(const std::vector<std::string>& words, size_t start, size_t end, Condition& out,
                    std::string& error);

}  // namespace automation
