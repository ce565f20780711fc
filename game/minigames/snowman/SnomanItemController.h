#pragma once
// One snowman's hand variants (sticks, mittens, branches...): exactly one of them is shown.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class SnomanItemController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SnomanItemController>& b);

  std::vector<engine::Handle<engine::GameObject>> snowManHands;

  int HandsCount() const { return static_cast<int>(snowManHands.size()); }
  // Hides every variant and shows this one; an index with no variant is reported and shows
  // the first, so the snowman is never left without hands.
  void ShowHands(int index);
};
