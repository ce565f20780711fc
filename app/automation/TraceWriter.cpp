/*
 * Records what happens in the engine as a text file with one JSON object per line. The constructor
 * opens the file, makes itself the current writer and subscribes to log records, scene changes,
 * preference changes and opened links; each callback passes its fields to Write, which adds frame,
 * time and kind. Other code reaches the same file through Trace. The destructor undoes the
 * subscriptions before it closes the file, since the callbacks hold a pointer to the writer.
 */
#include "app/automation/TraceWriter.h"

#include <cmath>
#include <variant>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/PreferenceStore.h"

namespace automation {

// An id of -1 means not subscribed. The store and device are remembered so that the destructor
// unsubscribes from the same objects, whatever Current() returns by then.
struct TraceWriter::Sources {
  struct LogSource : engine::LogSink {
    TraceWriter* writer = nullptr;
    bool busy = false;
    void Write(const engine::LogRecord& r) override {
      // A record logged while a trace line is being written would come back here and recurse; it
      // is left out of the trace instead.
      if (busy) return;
      busy = true;
      writer->Write("log", {{"level", engine::LogLevelName(r.level)}, {"text", r.text}});
      busy = false;
    }
  };
  std::shared_ptr<LogSource> log = std::make_shared<LogSource>();
  int started = -1, loaded = -1, unloaded = -1, prefs = -1, links = -1;
  engine::PreferenceStore* store = nullptr;
  engine::DeviceServices* device = nullptr;
};

TraceWriter::TraceWriter(engine::Engine& engine, const std::string& path)
    : engine_(engine), file_(std::fopen(path.c_str(), "w")), sources_(std::make_unique<Sources>()) {
  // On failure the object stays usable but inert: it does not become current, subscribes to
  // nothing, and Write returns at once.
  if (!file_) {
    engine::Log::Error("Cannot write the trace file " + path);
    return;
  }
  current_ = this;
  AttachEngineSources();
}

TraceWriter::~TraceWriter() {
  engine::Log::RemoveSink(sources_->log);
  if (sources_->started >= 0) engine_.scenes().sceneLoadStarted.Remove(sources_->started);
  if (sources_->loaded >= 0) engine_.scenes().sceneLoaded.Remove(sources_->loaded);
  if (sources_->unloaded >= 0) engine_.scenes().sceneUnloaded.Remove(sources_->unloaded);
  if (sources_->store && sources_->prefs >= 0) sources_->store->onChanged().Remove(sources_->prefs);
  if (sources_->device && sources_->links >= 0)
    sources_->device->onLinkOpened().Remove(sources_->links);
  // A writer created later may have taken over as current, and that one must stay.
  if (current_ == this) current_ = nullptr;
  if (file_) std::fclose(file_);
}

void TraceWriter::AttachEngineSources() {
  sources_->log->writer = this;
  engine::Log::AddSink(sources_->log);
  sources_->started =
      engine_.scenes().sceneLoadStarted.Add([this](int index, const std::string& name) {
        Write("scene", {{"action", "load"}, {"index", index}, {"name", name}});
      });
  sources_->loaded = engine_.scenes().sceneLoaded.Add([this](engine::Scene& s) {
    Write("scene", {{"action", "activate"}, {"index", s.buildIndex()}, {"name", s.name()}});
  });
  sources_->unloaded = engine_.scenes().sceneUnloaded.Add([this](engine::Scene& s) {
    Write("scene", {{"action", "unload"}, {"index", s.buildIndex()}, {"name", s.name()}});
  });
  // Links and preferences are traced only if their service exists at this moment; one installed
  // later is not picked up.
  if (auto* device = engine::DeviceServices::Current()) {
    sources_->device = device;
    sources_->links = device->onLinkOpened().Add([this](const std::string& url) {
      Write("link", {{"url", url}});
    });
  }
  if (auto* store = engine::PreferenceStore::Current()) {
    sources_->store = store;
    sources_->prefs = store->onChanged().Add([this](const engine::PreferenceChange& c) {
      using Kind = engine::PreferenceChange::Kind;
      switch (c.kind) {
        case Kind::Write:
          Write("pref", {{"key", c.key},
                         {"value", std::visit([](auto& v) { return engine::Json(v); }, c.value)}});
          break;
        case Kind::Delete:
          Write("pref", {{"key", c.key}, {"action", "delete"}});
          break;
        case Kind::DeleteAll:
          Write("pref", {{"action", "deleteAll"}});
          break;
        case Kind::Flush:
          Write("pref", {{"action", "flush"}});
          break;
      }
    });
  }
}

// Expects fields to be an object, as each entry is copied by key. The ordered type keeps frame, t
// and kind in front; a field with one of those names overwrites its value.
void TraceWriter::Write(const std::string& kind, engine::Json fields) {
  if (!file_) return;
  nlohmann::ordered_json line;
  line["frame"] = engine_.time().frameCount();
  // Rounds to four decimals: 1.23456 becomes 1.2346.
  line["t"] = std::round(engine_.time().timeAsDouble() * 1e4) / 1e4;
  line["kind"] = kind;
  for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  // An indent of -1 keeps the object on one line. The replace handler substitutes invalid UTF-8,
  // where the default would throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::fprintf(file_, "%s\n", text.c_str());
  // Flushed per line, so the lines written so far survive if the process ends abruptly.
  std::fflush(file_);
}

void Trace(const std::string& kind, engine::Json fields) {
  if (auto* w = TraceWriter::Current()) w->Write(kind, std::move(fields));
}

}  // namespace automation
