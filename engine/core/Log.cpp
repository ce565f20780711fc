/*
 * Log calls become one record whose text and context path have the home folder replaced by "~",
 * which then goes to the console and to each registered sink in the order added. Sinks, console
 * switch and home folder sit in one process-wide state behind a mutex. Writing copies that state
 * under the lock and delivers after releasing it, so the sinks themselves run unlocked and must
 * guard their own data if several threads log.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Trailing slashes go so that a match ends right before the next separator: "/home/ann//" becomes
// "/home/ann". The root would match every absolute path, so it becomes empty, which turns hiding
// off.
std::string NormalHome(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder == "/" ? std::string() : folder;
}
struct LogState {
  std::mutex mutex;
  std::vector<std::shared_ptr<LogSink>> sinks;
  bool console = true;
  std::string home = NormalHome(std::getenv("HOME") ? std::getenv("HOME") : "");
};
// Built on the first call, so logging also works during static initialisation of other units.
LogState& State() {
  static LogState state;
  return state;
}
// A path character continues a name: "/home/ann" must not hide the start of "/home/anna".
bool ContinuesName(char c) {
  // The cast matters because isalnum is undefined for negative char values. Bytes from 0x80 up
  // count as name characters, which keeps UTF-8 names whole.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
         static_cast<unsigned char>(c) >= 0x80;
}
// With home "/home/ann", "see /home/ann/x" matches at 4 and ends at 13, where '/' closes the name,
// giving "see ~/x". In "/home/anna" the 'a' at 9 continues the name, so the match is copied
// unchanged.
std::string Hide(std::string_view text, const std::string& home) {
  std::string out;
  if (home.empty()) return std::string(text);
  size_t from = 0;
  while (true) {
    size_t at = text.find(home, from);
    if (at == std::string_view::npos) break;
    size_t end = at + home.size();
    bool starts = at == 0 || !ContinuesName(text[at - 1]);
    bool ends = end == text.size() || !ContinuesName(text[end]);
    out.append(text.substr(from, at - from));
    out.append(starts && ends ? std::string_view("~") : text.substr(at, home.size()));
    from = end;
  }
  out.append(text.substr(from));
  return out;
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
  // The shared pointers copied here keep a sink alive through this write even if it is removed
  // meanwhile. Holding the lock during delivery would deadlock a sink that logs, since the mutex
  // is not recursive.
  std::vector<std::shared_ptr<LogSink>> sinks;
  bool console;
  std::string home;
  {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    sinks = s.sinks;
    console = s.console;
    home = s.home;
  }
  LogRecord record{level, Hide(text, home), context ? Hide(context->FullPath(), home) : ""};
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
  // Erases every equal pointer, so one removal undoes repeated adds; an unknown sink is ignored.
  std::erase(s.sinks, sink);
}

void Log::SetHomeFolder(std::string folder) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.home = NormalHome(std::move(folder));
}

std::string Log::HideHomeFolder(std::string_view text) {
  std::string home;
  {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    home = s.home;
  }
  return Hide(text, home);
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

// The console is switched on whatever its state was before the capture, so an inner capture ending
// re-enables it for an outer one.
ScopedLogCapture::~ScopedLogCapture() {
  Log::RemoveSink(sink_);
  Log::SetConsoleEnabled(true);
}

FileLogSink::FileLogSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {}

FileLogSink::~FileLogSink() {
  if (file_) std::fclose(file_);
}

void FileLogSink::Write(const LogRecord& record) {
  if (!file_) return;
  std::fprintf(file_, "[%s] %s\n", LogLevelName(record.level), record.text.c_str());
  // Flushed per record so that lines already logged survive a crash of the process.
  std::fflush(file_);
}

}  // namespace engine
