#pragma once
// An engine with the interface types registered, a 1280 x 720 screen, and helpers that build
// canvases and elements in code.
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/ui/UiTestUtil.h"
#include "tests/support/EngineFixture.h"

namespace ui_test {

class UiTest : public testing_support::EngineTest {
 protected:
  UiTest() {
    engine::RegisterUiTypes();
    engine::Screen::SetSize(1280, 720);
  }
  ~UiTest() override { engine::Screen::SetSize(1280, 720); }

  engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    engine::GameObject* o = engine::GameObject::Create(name);
    auto* canvas = o->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }

  // An element with fixed size, anchored and pivoted at the centre of its parent.
  engine::RectTransform* MakeElement(const std::string& name, engine::Component& parent,
                                     engine::Vec2 position, engine::Vec2 size) {
    return MakeElement(name, parent.transform(), position, size);
  }
  engine::RectTransform* MakeElement(const std::string& name, engine::Transform& parent,
                                     engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* o = engine::GameObject::Create(name, &parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    engine::RectLayout layout;
    layout.sizeDelta = size;
    layout.anchoredPosition = position;
    rt->SetLayout(layout);
    return rt;
  }

  engine::UiImage* MakeImage(const std::string& name, engine::Component& parent,
                             engine::Vec2 position, engine::Vec2 size) {
    return MakeElement(name, parent, position, size)->gameObject().AddComponent<engine::UiImage>();
  }
};

}  // namespace ui_test
