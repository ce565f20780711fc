#pragma once
// A few threads that decode pictures off the drawing thread. A frame about to be drawn hands
// them the pictures it still needs, so several decode at once (Hurry). Loaded pictures are also
// decoded ahead, the most recently loaded first, but only once a first frame has been drawn
// (FrameDrawn): before that the game's own thread needs the cores, and under load decoding
// ahead slowed the first frame more than it saved. A picture asked for before its turn is
// decoded by the thread that asks (Texture), so nothing waits behind the queue. On a machine
// with a single core there are no such threads and every picture is decoded when it is first
// needed.
#include <memory>

namespace engine {

class Texture;

class PictureDecoders {
 public:
  // Queues a loaded picture to be decoded ahead; the threads start with the first one. A
  // picture dropped before its turn is skipped.
  static void Submit(const std::shared_ptr<const Texture>& texture);
  // Queues a picture the frame being drawn needs now, ahead of everything else.
  static void Hurry(const std::shared_ptr<const Texture>& texture);
  // A frame was drawn: decoding ahead may begin. Cheap to call every frame.
  static void FrameDrawn();
  // How many decoding threads this machine gets: one fewer than the cores this process may run
  // on, at most three (pictures then decode faster than scenes load).
  static int ThreadCount();
};

}  // namespace engine
