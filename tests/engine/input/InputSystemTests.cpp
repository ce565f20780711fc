// The input system in the frame: window events, polled reads during the frame, and the
// components scene documents use.
#include <gtest/gtest.h>

#include "engine/core/CoreTypes.h"
#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputTypes.h"
#include "engine/render/WindowEvents.h"
#include "tests/engine/input/PointerFixture.h"

namespace input_test {
namespace {

using engine::Input;
using engine::Vec2;
using engine::WindowEvent;
using engine::WindowEventKind;

// Writes what per-frame code reads from the polled input.
class PollReader : public engine::Component {
 public:
  // Holds a reference, so the list must live for as long as the component is updated.
  explicit PollReader(std::vector<std::string>& out) : out_(out) {}
  // Each word is added only when its read is true, and the test compares whole lines, so a flag
  // that is wrongly set fails as surely as one that is missing.
  void OnUpdate() override {
    std::string line = "touches=" + std::to_string(Input::touchCount());
    if (Input::GetMouseButtonDown(0)) line += " down";
    if (Input::GetMouseButton(0)) line += " held";
    if (Input::GetMouseButtonUp(0)) line += " up";
    // No expected line contains this word, so the test fails if button 1 answers to a press of
    // pointer 0.
    if (Input::GetMouseButtonDown(1)) line += " right?";
    if (Input::backKeyPressed()) line += " back";
    if (Input::IsPointerOverInterfaceElement()) line += " ui";
    out_.push_back(line);
  }

 private:
  std::vector<std::string>& out_;
};

class InputSystemTest : public PointerTest {
 protected:
  // Sends the event through the same channel the window uses, so the tests cover the translation
  // into queued input as well. Pointer 0 stands for the mouse and other ids for fingers.
  void Raise(WindowEventKind kind, int pointer = 0, Vec2 position = {}) {
    WindowEvent e;
    e.kind = kind;
    e.pointerId = pointer;
    e.position = position;
    engine::WindowEvents::Raise(e);
  }
};

TEST_F(InputSystemTest, PerFrameCodeReadsTheInputOfItsOwnFrame) {
  std::vector<std::string> lines;
  Object("Reader", {})->AddComponent<PollReader>(lines);
  ui_->Add(Object("Button", {}), {0, 0}, {100, 100});
  queue().Press(0, {50, 50});
  queue().Release(0);
  queue().PushBackKey();
  // The press and release were queued together but are spread over two frames, so code that polls
  // once a frame sees both. The back key shows in the first frame only, the interface in both, and
  // the third line is empty of input.
  Frame(3);
  EXPECT_EQ(lines, (std::vector<std::string>{"touches=1 down held back ui", "touches=1 up ui",
                                             "touches=0"}));
}

TEST_F(InputSystemTest, WindowEventsBecomeMouseAndTouchPointers) {
  Raise(WindowEventKind::PointerMove, 0, {10, 10});
  Frame();
  EXPECT_EQ(input_.pointers().touchCount(), 0) << "a hovering mouse is no touch";
  EXPECT_EQ(Input::mousePosition(), Vec2(10, 10));

  Raise(WindowEventKind::PointerDown, 0, {10, 10});
  // Touches are ordered by id, so the mouse is at index 0 and this finger at index 1.
  Raise(WindowEventKind::PointerDown, 2, {300, 40});
  Raise(WindowEventKind::Back);
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(1).position, Vec2(300, 40));
  EXPECT_TRUE(Input::backKeyPressed());
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  Raise(WindowEventKind::PointerMove, 2, {310, 40});
  // One pointer ends while the other moves in the same frame. The finger's delta is measured from
  // the previous frame: 310 - 300 = 10.
  Raise(WindowEventKind::PointerUp, 0, {10, 10});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, engine::TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(10, 0));
  EXPECT_FALSE(Input::backKeyPressed());

  Raise(WindowEventKind::PointerUp, 2, {310, 40});
  // The first frame reports the finger as ended and the second removes it. The mouse loses its
  // touch in the same way but stays known as a hovering pointer.
  Frame(2);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_NE(input_.pointers().Find(0), nullptr) << "the mouse still hovers";
  EXPECT_EQ(input_.pointers().Find(2), nullptr);
}

// An engine without an input system must leave the static reads usable. Even asking for touch 0
// when there is none gives an empty touch instead of failing.
TEST(InputWithoutSystem, ReadsAsNothingPressed) {
  engine::Engine engine;
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::backKeyPressed());
  EXPECT_FALSE(Input::IsPointerOverInterfaceElement(0));
}

TEST_F(InputSystemTest, SceneDocumentsSetTheDragThresholdAndBindPointerActions) {
  // The document names its components by type, so the types have to be registered before it is
  // loaded.
  engine::RegisterCoreTypes();
  engine::RegisterInputTypes();
  engine::Scene* scene = engine_.scenes()
                             .LoadSceneFromJson(engine::Json::parse(R"({
    "objects": [
      {"id": "settings", "name": "Settings",
       "components": [{"type": "EventSystemSettings", "dragThreshold": 25}]},
      {"id": "app", "name": "Quit",
       "components": [{"type": "QuitApplication"},
                      {"type": "PointerActions",
                       "onClick": [{"target": {"ref": "app"}, "op": "Quit"}]}]}
    ]})"),
                                                "Doc")
                             .Get();
  // Stops the test here on failure, because the scene is dereferenced below.
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(log_.Errors().empty());
  // The setting is in force right after loading, before any frame has run.
  EXPECT_EQ(input_.eventSystem().dragThreshold(), 25);

  // The rectangle provider knows nothing of loaded objects, so this one is given an area by hand.
  // It is found by its name "Quit", while the action in the document refers to it by its id "app".
  scene_hits_->Add(scene->FindByName("Quit"), {0, 0}, {100, 100});
  queue().Press(0, {50, 50});
  queue().Release(0);
  Frame(2);
  EXPECT_TRUE(engine_.quitRequested());

  // The threshold holds only while the settings object is active. Switching it off brings back the
  // default without a frame.
  scene->FindByName("Settings")->SetActive(false);
  EXPECT_EQ(input_.eventSystem().dragThreshold(), engine::EventSystem::kDefaultDragThreshold);
}

}  // namespace
}  // namespace input_test
