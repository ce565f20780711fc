#pragma once
// A few threads that decode loaded pictures, the most recently loaded first, while the game goes
// on loading and starting its scene, so a picture is usually ready by the time it is first
// drawn. A picture asked for before its turn is decoded by the thread that asks (Texture), so
// nothing waits behind the queue. On a machine with a single core there are no such threads
// and every picture is decoded when it is first needed.
#include <memory>

namespace engine {

class Texture;

class PictureDecoders {
 public:
  // Queues the picture; the threads start with the first one. A picture dropped before its turn
  // is skipped.
  static void Submit(const std::shared_ptr<const Texture>& texture);
  // How many decoding threads this machine gets: one fewer than the cores this process may run
  // on, at most three (pictures then decode faster than scenes load).
  static int ThreadCount();
};

}  // namespace engine
