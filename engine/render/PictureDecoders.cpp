#include "engine/render/PictureDecoders.h"

#include <SDL2/SDL.h>

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

namespace {

int UsableCores() {
#ifdef __linux__
  // The cores this process is allowed on, which may be fewer than the machine has.
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

class DecoderPool {
 public:
  ~DecoderPool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  void Submit(const std::shared_ptr<const Texture>& texture) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      if (threads_.empty())
        for (int i = 0; i < PictureDecoders::ThreadCount(); ++i)
          threads_.emplace_back([this] { Work(); });
      if (threads_.empty()) return;
      queue_.push_back(texture);
    }
    wake_.notify_one();
  }

 private:
  void Work() {
#ifdef __linux__
    // Decoding ahead is background work: where cores are short, the game's own thread goes
    // first (a picture it needs now it decodes itself).
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
    for (;;) {
      std::weak_ptr<const Texture> next;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        // Newest first: what a scene loads last (at its start) its first frame draws soonest,
        // and the drawing thread, asking in drawing order, meets the decoders from the other end.
        next = std::move(queue_.back());
        queue_.pop_back();
      }
      if (std::shared_ptr<const Texture> texture = next.lock()) texture->DecodeIfPending();
    }
    // Nothing here calls SDL, but whatever per-thread state it might keep goes with the thread.
    SDL_TLSCleanup();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::weak_ptr<const Texture>> queue_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

DecoderPool& Pool() {
  static DecoderPool pool;
  return pool;
}

}  // namespace

void PictureDecoders::Submit(const std::shared_ptr<const Texture>& texture) {
  Pool().Submit(texture);
}

int PictureDecoders::ThreadCount() { return std::clamp(UsableCores() - 1, 0, 3); }

}  // namespace engine
