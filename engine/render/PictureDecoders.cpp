#include "engine/render/PictureDecoders.h"

#include <SDL2/SDL.h>

#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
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
      ahead_.clear();
      urgent_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  void Submit(const std::shared_ptr<const Texture>& texture, bool urgent) {
    bool wake = false;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      if (threads_.empty() && !started_) {
        started_ = true;
        for (int i = 0; i < PictureDecoders::ThreadCount(); ++i)
          threads_.emplace_back([this] { Work(); });
      }
      if (threads_.empty()) return;
      (urgent ? urgent_ : ahead_).push_back(texture);
      wake = urgent || aheadAllowed_;
    }
    if (wake) wake_.notify_one();
  }

  void AllowAhead() {
    if (aheadAllowed_.load(std::memory_order_relaxed)) return;
    {
      std::lock_guard lock(mutex_);
      aheadAllowed_ = true;
    }
    wake_.notify_all();
  }

 private:
  void Work() {
    bool background = false;
    for (;;) {
      std::weak_ptr<const Texture> next;
      bool urgent = false;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] {
          return stopping_ || !urgent_.empty() || (aheadAllowed_ && !ahead_.empty());
        });
        if (stopping_) break;
        // Newest first: what a scene loads last (at its start) its first frame draws soonest,
        // and the drawing thread, asking in drawing order, meets the decoders from the other end.
        urgent = !urgent_.empty();
        auto& queue = urgent ? urgent_ : ahead_;
        next = std::move(queue.back());
        queue.pop_back();
      }
      if (urgent == background) {
        background = !urgent;
        LowerPriority(background);
      }
      if (std::shared_ptr<const Texture> texture = next.lock()) texture->DecodeIfPending();
    }
    // Nothing here calls SDL, but whatever per-thread state it might keep goes with the thread.
    SDL_TLSCleanup();
  }

  // Decoding ahead is background work: where cores are short, the game's own thread goes first.
  // A picture the frame waits for is not.
  static void LowerPriority(bool lower) {
#ifdef __linux__
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), lower ? 10 : 0);
#else
    (void)lower;
#endif
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::weak_ptr<const Texture>> ahead_, urgent_;
  std::vector<std::thread> threads_;
  std::atomic<bool> aheadAllowed_{false};
  bool started_ = false;
  bool stopping_ = false;
};

DecoderPool& Pool() {
  static DecoderPool pool;
  return pool;
}

}  // namespace

void PictureDecoders::Submit(const std::shared_ptr<const Texture>& texture) {
  Pool().Submit(texture, /*urgent=*/false);
}

void PictureDecoders::Hurry(const std::shared_ptr<const Texture>& texture) {
  Pool().Submit(texture, /*urgent=*/true);
}

void PictureDecoders::FrameDrawn() { Pool().AllowAhead(); }

int PictureDecoders::ThreadCount() { return std::clamp(UsableCores() - 1, 0, 3); }

}  // namespace engine
