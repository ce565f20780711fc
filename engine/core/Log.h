#pragma once
// The developer log: three levels, an optional context object, and any number of sinks
// (console, trace, file, test capture). Process-wide because every layer writes to it.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class LogLevel { Info, Warning, Error };
const char* LogLevelName(LogLevel level);

struct LogRecord {
  LogLevel level = LogLevel::Info;
  std::string text;
  std::string context;  // full path of the context object, empty when none
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogRecord& record) = 0;
};

class Log {
 public:
  static void Info(std::string_view text, const GameObject* context = nullptr);
  static void Warning(std::string_view text, const GameObject* context = nullptr);
  static void Error(std::string_view text, const GameObject* context = nullptr);
  static void Write(LogLevel level, std::string_view text, const GameObject* context = nullptr);

  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);
  // The console sink is on by default; tests and quiet runs switch it off.
  static void SetConsoleEnabled(bool enabled);
  // Every record shows this folder as "~" (a path inside it as "~/..."), so logs, traces and
  // reports do not carry the user's name. $HOME by default; empty or "/" shows paths as they are.
  static void SetHomeFolder(std::string folder);
  // The text with the home folder shown as "~".
  static std::string HideHomeFolder(std::string_view text);
};

// Keeps every record; tests assert on exact texts.
class CapturingLogSink : public LogSink {
 public:
  void Write(const LogRecord& record) override;
  const std::vector<LogRecord>& records() const { return records_; }
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(std::string_view text) const;
  void Clear() { records_.clear(); }

 private:
  std::vector<LogRecord> records_;
};

// Adds a capturing sink for its lifetime and silences the console meanwhile.
class ScopedLogCapture {
 public:
  ScopedLogCapture();
  ~ScopedLogCapture();
  CapturingLogSink& sink() { return *sink_; }
  const std::vector<LogRecord>& records() const { return sink_->records(); }
  std::vector<std::string> Errors() const { return sink_->Texts(LogLevel::Error); }
  std::vector<std::string> Warnings() const { return sink_->Texts(LogLevel::Warning); }
  std::vector<std::string> Infos() const { return sink_->Texts(LogLevel::Info); }
  bool Contains(std::string_view text) const { return sink_->Contains(text); }

 private:
  std::shared_ptr<CapturingLogSink> sink_;
};

// Appends one line per record to a file.
class FileLogSink : public LogSink {
 public:
  explicit FileLogSink(const std::string& path);
  ~FileLogSink() override;
  void Write(const LogRecord& record) override;
  bool ok() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace engine
