/*
 * Builds a record from each message and passes it to the console and to the registered sinks.
 * Info, Warning and Error all go through Write, which snapshots the shared state under a mutex and
 * does the output after releasing it. The capturing and file sinks below are two receivers, and
 * ScopedLogCapture registers one for the length of a scope.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
struct LogState {
  std::mutex mutex;
  std::vector<std::shared_ptr<LogSink>> sinks;
  bool console = true;
};
LogState& State() {
  // A function-local static is built on first use, so logging works even from the initialisers of
  // other static objects.
  static LogState state;
  return state;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Info(std::string_view text, const GameObject* context) {
  Write(LogLevel::Info, text, context);
}
void Log::Warning(std::string_view text, const GameObject* context) {
  Write(LogLevel::Warning, text, context);
}
void Log::Error(std::string_view text, const GameObject* context) {
  Write(LogLevel::Error, text, context);
}

void Log::Write(LogLevel level, std::string_view text, const GameObject* context) {
  // The context is stored as path text rather than a pointer, so a kept record stays readable
  // after the object is gone.
  LogRecord record{level, std::string(text), context ? context->FullPath() : std::string()};
  std::vector<std::shared_ptr<LogSink>> sinks;
  bool console;
  {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Copying the list lets a sink log or add and remove sinks from its own Write without
    // deadlocking on the mutex. The shared pointers keep a sink alive for this call even if it is
    // removed meanwhile, so it may still get one last record. Sinks are called without the lock,
    // so two threads can be inside the same one.
    sinks = s.sinks;
    console = s.console;
  }
  if (console) {
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    if (record.context.empty())
      std::fprintf(out, "[%s] %s\n", LogLevelName(level), record.text.c_str());
    else
      std::fprintf(out, "[%s] %s (%s)\n", LogLevelName(level), record.text.c_str(),
                   record.context.c_str());
  }
  for (auto& sink : sinks) sink->Write(record);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  // Removes every matching entry, so a sink added twice is gone after one call.
  std::erase(s.sinks, sink);
}

void Log::SetConsoleEnabled(bool enabled) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.console = enabled;
}

void CapturingLogSink::Write(const LogRecord& record) { records_.push_back(record); }

std::vector<std::string> CapturingLogSink::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (auto& r : records_)
    if (r.level == level) out.push_back(r.text);
  return out;
}

bool CapturingLogSink::Contains(std::string_view text) const {
  return std::any_of(records_.begin(), records_.end(),
                     [&](const LogRecord& r) { return r.text.find(text) != std::string::npos; });
}

ScopedLogCapture::ScopedLogCapture() : sink_(std::make_shared<CapturingLogSink>()) {
  Log::SetConsoleEnabled(false);
  Log::AddSink(sink_);
}

ScopedLogCapture::~ScopedLogCapture() {
  // The log shares ownership of the sink, so without this call it would go on recording after the
  // scope ends.
  Log::RemoveSink(sink_);
  Log::SetConsoleEnabled(true);
}

FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileLogSink::~FileLogSink() {
  if (file_) std::fclose(file_);
}

void FileLogSink::Write(const LogRecord& record) {
  // A failed open leaves file_ null, and records are then dropped silently; ok() tells the two
  // cases apart.
  if (!file_) return;
  std::fprintf(file_, "[%s] %s\n", LogLevelName(record.level), record.text.c_str());
  // Flushed after each record so that the lines already written survive a crash of the process.
  std::fflush(file_);
}

}  // namespace engine
