/*
 * Keeps the preferences in memory and touches the disk only in Load and Flush. Load replaces the
 * entries with the decoded file, and moves a file it cannot use out of the way through SetAside.
 * The setters change the map and then raise the change event; their changes last beyond the
 * process only after a Flush. An empty filePath_ means a store in memory alone, for which both
 * disk steps are skipped.
 */
#include "engine/platform/PreferenceStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceFile.h"

namespace engine {

namespace {

// Missing is kept apart from Failed because a first start without a file is normal, while a failed
// read leads to SetAside.
enum class ReadOutcome { Read, Missing, Failed };

// Far beyond any real preference file; a bigger one is damaged, not read into memory.
constexpr off_t kMaxPreferenceFileBytes = 16 << 20;

// The text in out is complete only when the outcome is Read; after a failure partway it may hold
// the beginning of the file.
ReadOutcome ReadWholeFile(const std::string& path, std::string& out, std::string& error) {
  // Non-blocking, so that a FIFO under the name cannot hold the start; only a regular file is
  // read at all.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return ReadOutcome::Missing;
    error = std::strerror(errno);
    return ReadOutcome::Failed;
  }
  struct stat info {};
  // Type and size are checked on the open descriptor, so they belong to the very file that is read
  // below. The limit is 16 << 20 = 16777216 bytes, and a file of exactly that size still passes.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxPreferenceFileBytes) {
    error = !S_ISREG(info.st_mode) ? "it is not a regular file" : "it is too large";
    ::close(fd);
    return ReadOutcome::Failed;
  }
  out.clear();
  char buffer[4096];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    // Zero bytes mark the end of the file; a shorter read than the buffer does not, so the loop
    // goes on.
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      ::close(fd);
      return ReadOutcome::Failed;
    }
    out.append(buffer, static_cast<size_t>(got));
  }
  ::close(fd);
  return ReadOutcome::Read;
}

// Counts up until a name is free, because rename would replace an existing file: with ".corrupt-1"
// taken, the result ends in ".corrupt-2". symlink_status does not follow links, so a link whose
// target is gone still counts as taken.
std::string FirstFreeAsideName(const std::string& path) {
  for (int n = 1;; ++n) {
    std::string candidate = path + ".corrupt-" + std::to_string(n);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error)))
      return candidate;
  }
}

}  // namespace

PreferenceStore::PreferenceStore(DataFolder folder, std::string fileName)
    : folder_(std::move(folder)) {
  auto path = folder_->PathFor(fileName);
  // With NDEBUG the assert is compiled out; a refused name then leaves filePath_ empty and the
  // store works in memory only.
  assert(path && "the preference file name must stay inside the data folder");
  if (path) filePath_ = std::move(*path);
}

// The entries are cleared first, so each early return leaves an empty store. A missing file and a
// damaged one that was set aside both count as success; failure means that the damaged file is
// still in its place. No change event is raised here.
IoResult PreferenceStore::Load() {
  entries_.clear();
  if (filePath_.empty()) return IoResult::Success();
  std::string text, error;
  switch (ReadWholeFile(filePath_, text, error)) {
    case ReadOutcome::Missing:
      return IoResult::Success();
    case ReadOutcome::Failed:
      return SetAside("it cannot be read: " + error);
    case ReadOutcome::Read:
      break;
  }
  DecodedPreferenceFile decoded = DecodePreferenceFile(text);
  if (!decoded.ok) return SetAside(decoded.error);
  // Skipped entries are not carried along: the next Flush writes entries_ only, so they are no
  // longer in the file after it.
  for (const auto& rejected : decoded.rejected)
    Log::Warning("The preference \"" + rejected.key + "\" in \"" + filePath_ +
                 "\" is ignored: " + rejected.reason);
  entries_ = std::move(decoded.entries);
  return IoResult::Success();
}

// Keeps a damaged file for whoever wants to look at it, so the next flush does not destroy it.
IoResult PreferenceStore::SetAside(const std::string& reason) {
  std::string aside = FirstFreeAsideName(filePath_);
  if (::rename(filePath_.c_str(), aside.c_str()) != 0) {
    std::string message = "The preference file \"" + filePath_ + "\" is unreadable (" + reason +
                          ") and could not be kept aside: " + std::strerror(errno) +
                          "; preferences start empty";
    Log::Error(message);
    return IoResult::Failure(message);
  }
  Log::Warning("The preference file \"" + filePath_ + "\" is unreadable (" + reason +
               "); it was kept as \"" + aside + "\" and preferences start empty");
  return IoResult::Success();
}

// The folder is created before the write, since the temporary file is opened inside it. The event
// comes last and only after a successful save; a store in memory alone raises it too.
IoResult PreferenceStore::Flush() {
  if (!filePath_.empty()) {
    IoResult result = folder_->Ensure();
    if (result) result = WriteFileAtomically(filePath_, EncodePreferenceFile(entries_));
    if (!result) {
      Log::Error("Saving the preferences failed: " + result.error());
      return result;
    }
  }
  changed_.Invoke(PreferenceChange{PreferenceChange::Kind::Flush, {}, {}});
  return IoResult::Success();
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

// The pointer leads into entries_ and must not be kept across a deletion or a Load.
const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

// The stored type must match exactly and nothing is converted: an int 1 read through GetFloat
// gives the caller's default, just as a missing key does.
template <class T>
std::optional<T> PreferenceStore::Get(std::string_view key) const {
  const PreferenceValue* value = Find(key);
  if (value == nullptr) return std::nullopt;
  if (const T* typed = std::get_if<T>(value)) return *typed;
  return std::nullopt;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  return Get<int>(key).value_or(defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  return Get<float>(key).value_or(defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto value = Get<std::string>(key);
  return value ? std::move(*value) : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Write(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) {
  // JSON has no notation for NaN or infinity; the library would write null, which DecodeEntry
  // rejects at the next load. The old value stays and no event is raised.
  if (!std::isfinite(value)) {
    Log::Error("The preference \"" + std::string(key) +
               "\" was not changed: a float to be saved must be a finite number");
    return;
  }
  Write(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  // The explicit std::string takes its own copy of the text and selects the string alternative.
  Write(key, std::string(value));
}

// The map is updated before the event, so a listener that reads the key gets the new value. An
// existing entry may change its type here, and writing an equal value still raises the event. The
// map gets a copy because value itself is moved into the event afterwards.
void PreferenceStore::Write(std::string_view key, PreferenceValue value) {
  auto it = entries_.find(key);
  if (it == entries_.end())
    it = entries_.emplace(std::string(key), value).first;
  else
    it->second = value;
  changed_.Invoke(PreferenceChange{PreferenceChange::Kind::Write, it->first, std::move(value)});
}

void PreferenceStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  // Deleting an absent key raises no event.
  if (it == entries_.end()) return;
  // The key is copied out first, because erase destroys the one inside the map and the event still
  // needs it.
  std::string removed = it->first;
  entries_.erase(it);
  changed_.Invoke(PreferenceChange{PreferenceChange::Kind::Delete, std::move(removed), {}});
}

// Raises one event for the whole store instead of one per key, even if it was already empty. The
// file keeps its old entries until the next Flush.
void PreferenceStore::DeleteAll() {
  entries_.clear();
  changed_.Invoke(PreferenceChange{PreferenceChange::Kind::DeleteAll, {}, {}});
}

}  // namespace engine
