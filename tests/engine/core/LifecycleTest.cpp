// Lifecycle order, activation cascades, deferred destruction and handles.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Starts each test with the Recorder type registered and an empty call list. The clear matters
// because Recorder::log() is one static list for the whole process, and many checks below compare
// it whole, so entries left by an earlier test would break them.
class LifecycleTest : public EngineTest {
 protected:
  LifecycleTest() {
    RegisterRecorderTypes();
    Recorder::log().clear();
  }
  std::vector<std::string>& calls() { return Recorder::log(); }
};

// Four recorders cover the combinations: a is plain, b sits on an inactive child, c is a disabled
// component on an active object, and d is plain next to c. All four must be created, but b and c
// must get neither enable nor any later callback.
TEST_F(LifecycleTest, SceneActivationCreatesAllThenEnablesActiveThenStartsBeforeFirstUpdate) {
  Json doc = Json::parse(R"({"objects": [
    {"name": "A", "components": [{"type": "Recorder", "label": "a"}],
     "children": [{"name": "B", "active": false, "components": [{"type": "Recorder", "label": "b"}]}]},
    {"name": "C", "components": [{"type": "Recorder", "label": "c", "enabled": false},
                                 {"type": "Recorder", "label": "d"}]}
  ]})");
  // Create and enable have already run when this call returns, with no frame in between. Creation
  // goes depth first in document order, so child B's recorder comes before C's, and the first
  // enable waits until the last create is done.
  engine_.scenes().LoadSceneFromJson(doc, "doc");
  EXPECT_EQ(calls(), (std::vector<std::string>{"a.create", "b.create", "c.create", "d.create",
                                               "a.enable", "d.enable"}));
  // Emptying the list here keeps the load apart from the first frame. In that frame a phase
  // finishes for both recorders before the next begins: both starts, then both physics steps, both
  // updates and both late updates.
  calls().clear();
  engine_.RunFrame();
  EXPECT_EQ(calls(), (std::vector<std::string>{"a.start", "d.start", "a.physics", "d.physics",
                                               "a.update", "d.update", "a.late", "d.late"}));
}

// An object's own active flag is separate from its effective state, which also depends on its
// parents. Enable and disable callbacks follow the effective state, so a flag change that leaves
// that state as it was must stay silent.
TEST_F(LifecycleTest, DeactivationCascadesAndReactivationEnablesAgain) {
  GameObject* parent = GameObject::Create("P");
  GameObject* child = GameObject::Create("C", &parent->transform());
  auto* rp = parent->AddComponent<Recorder>("p");
  auto* rc = child->AddComponent<Recorder>("c");
  // The child goes off first, so that the parent's later deactivation finds nothing enabled
  // beneath it and records p.disable alone.
  child->SetActive(false);
  EXPECT_FALSE(rc->isActiveAndEnabled());
  // Drops the create and enable entries of both recorders and the child's own c.disable.
  calls().clear();
  parent->SetActive(false);
  EXPECT_EQ(calls(), std::vector<std::string>{"p.disable"});  // the child was already off
  calls().clear();
  // This changes the child's own flag, but the inactive parent still holds it off, so c.enable
  // comes with the parent's activation below, after p.enable.
  child->SetActive(true);
  EXPECT_TRUE(calls().empty());  // still under an inactive parent
  parent->SetActive(true);
  EXPECT_EQ(calls(), (std::vector<std::string>{"p.enable", "c.enable"}));
  EXPECT_TRUE(rp->isActiveAndEnabled());
  EXPECT_TRUE(child->activeInHierarchy());
}

// Destroy only marks the object; the teardown comes at the end of the frame. Until then the object
// can still be used through its pointer and its handles still test true.
TEST_F(LifecycleTest, DestroyIsDeferredHarmlessTwiceAndEmptiesHandles) {
  GameObject* o = GameObject::Create("O");
  GameObject* kid = GameObject::Create("K", &o->transform());
  auto* r = o->AddComponent<Recorder>("o");
  // Handles turn false when their target goes. The raw pointers o, kid and r cannot show this, so
  // after the frame that destroys the objects only the handles may be tested.
  Handle<GameObject> ho = o, hk = kid;
  Handle<Recorder> hr = r;
  // Runs one ordinary frame first, so that start and the first per-frame callbacks are over and
  // cleared away before the destruction is watched.
  engine_.RunFrame();
  calls().clear();
  GameObject::Destroy(o);
  // The second request must not lead to a second teardown. The exact comparison below would show
  // it as a repeated o.disable or o.destroy.
  GameObject::Destroy(o);
  EXPECT_TRUE(ho);  // still there until the end of the frame
  EXPECT_TRUE(o->IsDestroying());
  engine_.RunFrame();
  // Marked objects get no further per-frame callbacks, only the teardown.
  EXPECT_EQ(calls(), (std::vector<std::string>{"o.disable", "o.destroy"}));
  EXPECT_FALSE(ho);
  // Only the parent was passed to Destroy, but its child goes with it, so the child's handle
  // empties too.
  EXPECT_FALSE(hk);
  EXPECT_FALSE(hr);
}

// No frame is run in this test, so what the list holds must have been recorded inside AddComponent
// itself.
TEST_F(LifecycleTest, ComponentAddedAtRunTimeIsCreatedAndEnabledInsideTheCall) {
  GameObject* o = GameObject::Create("O");
  o->AddComponent<Recorder>("x");
  EXPECT_EQ(calls(), (std::vector<std::string>{"x.create", "x.enable"}));
  GameObject* off = GameObject::Create("Off");
  // The object is switched off before the component is added. Creation does not depend on the
  // active state but enabling does, so y.create stands alone.
  off->SetActive(false);
  calls().clear();
  off->AddComponent<Recorder>("y");
  EXPECT_EQ(calls(), std::vector<std::string>{"y.create"});
}

// An exception from a callback must not leave RunFrame, stop other components or cost the throwing
// component its later callbacks.
TEST_F(LifecycleTest, ThrowingCallbackIsLoggedWithObjectAndEndsOnlyThatCall) {
  GameObject* o = GameObject::Create("Bomb");
  auto* r = o->AddComponent<Recorder>("b");
  // The flag is read in OnUpdate alone, so the create and enable calls made by AddComponent are
  // not affected.
  r->throwOnUpdate = true;
  GameObject* other = GameObject::Create("Calm");
  other->AddComponent<Recorder>("c");
  calls().clear();
  engine_.RunFrame();
  // The message joins the type name, the callback, the object's name and the exception's text.
  // Comparing the whole list also shows that one throw gives one error.
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{"Recorder.OnUpdate on Bomb failed: boom"});
  // These two checks ask for presence, not position. c.update shows that the other object was
  // still updated, and b.late that the thrower stayed in the frame and got its next callback.
  EXPECT_NE(std::find(calls().begin(), calls().end(), "c.update"), calls().end());
  EXPECT_NE(std::find(calls().begin(), calls().end(), "b.late"), calls().end());
}

// Unloading is spread over frames: the request returns at once with an unfinished operation, and
// the objects and the scene go later.
TEST_F(LifecycleTest, UnloadingASceneDestroysItsObjectsAndEmptiesHandles) {
  engine_.scenes().SetBuildList({"missing.json"});
  Json doc = Json::parse(R"({"objects": [{"id": "x", "name": "X",
                             "components": [{"type": "Recorder", "label": "x"}]}]})");
  Scene* s = engine_.scenes().LoadSceneFromJson(doc, "second").Get();
  // The lookup uses the document's "id" value, which is "x", and not the name "X".
  Handle<GameObject> h = s->FindById("x");
  ASSERT_TRUE(h);
  // After this call s may be used only until the scene goes; the checks after the frames use the
  // operation, the handle and a lookup by name instead.
  auto op = engine_.scenes().UnloadSceneAsync(s);
  EXPECT_FALSE(op->isDone());
  engine_.RunFrame();  // objects destroyed at the end of this frame
  engine_.RunFrame();  // the scene is gone at the start of the next
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(h);
  EXPECT_EQ(engine_.scenes().GetSceneByName("second"), nullptr);
}

// Requests the unload of another scene when it is destroyed.
class UnloadOnDestroy : public Component {
 public:
  // Static, because the component is built from a document and the test has no pointer to it. The
  // reference lets the test set the scene to unload. It stays set until the test clears it, so it
  // must not be left pointing to a scene that is gone.
  static Scene*& next() {
    static Scene* scene = nullptr;
    return scene;
  }
  // Keeps the operation alive after the component that asked for it has been destroyed, so that
  // the test can still examine it.
  static std::shared_ptr<AsyncOperation>& requested() {
    static std::shared_ptr<AsyncOperation> op;
    return op;
  }
  // With next() null the callback does nothing, which is how the UnloadListener case leaves this
  // route unused.
  void OnDestroy() override {
    if (next()) requested() = engine::Engine::Current().scenes().UnloadSceneAsync(next());
  }
};

// Where the second unload is requested from while the first is still being carried out: a
// sceneUnloaded listener, or OnDestroy of a component in the first scene.
enum class ChainFrom { UnloadListener, DestroyCallback };

// An unload requested in the middle of another unload must be neither lost nor failed. Both routes
// must end with the two scenes gone and the chained operation done.
TEST_F(LifecycleTest, UnloadsRequestedWhileUnloadsFinishAlsoFinish) {
  TypeRegistry::Global().Register<UnloadOnDestroy>("UnloadOnDestroy");
  // Both cases run in one engine, so a round has to leave nothing behind: the listener is removed,
  // the statics are reset and both scenes are gone. A leftover scene would make the count of 1
  // fail in the next round.
  for (ChainFrom from : {ChainFrom::UnloadListener, ChainFrom::DestroyCallback}) {
    Scene* first =
        engine_.scenes()
            .LoadSceneFromJson(
                Json::parse(
                    R"({"objects": [{"name": "F", "components": [{"type": "UnloadOnDestroy"}]}]})"),
                "first")
            .Get();
    Scene* second = engine_.scenes()
                        .LoadSceneFromJson(Json::parse(R"({"objects": [{"name": "S"}]})"), "second")
                        .Get();
    std::shared_ptr<AsyncOperation> chained;
    // The event also fires for the second scene. Comparing with first keeps the listener from
    // requesting another unload then.
    auto id = engine_.scenes().sceneUnloaded.Add([&](Scene& s) {
      if (from == ChainFrom::UnloadListener && &s == first)
        chained = engine_.scenes().UnloadSceneAsync(second);
    });
    UnloadOnDestroy::next() = from == ChainFrom::DestroyCallback ? second : nullptr;
    auto op = engine_.scenes().UnloadSceneAsync(first);
    // One unload takes two frames in the test above, so four leave room for two, one after the
    // other.
    engine_.RunFrames(4);
    // The listener holds references to variables of this loop round, so it must be removed before
    // the round ends.
    engine_.scenes().sceneUnloaded.Remove(id);
    // Takes a copy of the shared pointer before the static one is reset below; otherwise the
    // operation could no longer be checked.
    if (from == ChainFrom::DestroyCallback) chained = UnloadOnDestroy::requested();
    UnloadOnDestroy::next() = nullptr;
    UnloadOnDestroy::requested().reset();
    // Marks the failing case in the messages: 0 is the listener, 1 the destroy callback.
    int line = static_cast<int>(from);
    EXPECT_TRUE(op->isDone()) << line;
    // An ASSERT, because the checks after it dereference the pointer.
    ASSERT_TRUE(chained) << line;
    EXPECT_TRUE(chained->isDone()) << line;
    EXPECT_FALSE(chained->failed()) << line;
    EXPECT_EQ(chained->scene(), nullptr) << line;         // the scene is gone
    EXPECT_EQ(engine_.scenes().sceneCount(), 1) << line;  // only the test's own scene
    // The streamed text is evaluated only when the check fails, that is when there is at least one
    // error for front() to return.
    EXPECT_TRUE(log_.Errors().empty()) << line << ": " << log_.Errors().front();
  }
}

// Covers three events: scene loaded, scene unloaded and the completion of a single operation. In
// each the throwing listener is added before the recording one, so the recording one shows that
// the event went on after the exception.
TEST_F(LifecycleTest, AThrowingSceneListenerIsReportedAndTheOthersStillRun) {
  std::vector<std::string> heard;
  auto& scenes = engine_.scenes();
  scenes.sceneLoaded.Add([](Scene&) { throw std::runtime_error("listener broke"); });
  scenes.sceneLoaded.Add([&](Scene& s) { heard.push_back("loaded " + s.name()); });
  scenes.sceneUnloaded.Add([](Scene&) { throw std::runtime_error("listener broke"); });
  scenes.sceneUnloaded.Add([&](Scene& s) { heard.push_back("unloaded " + s.name()); });
  Scene* s =
      scenes.LoadSceneFromJson(Json::parse(R"({"objects": [{"name": "X"}]})"), "extra").Get();
  auto op = scenes.UnloadSceneAsync(s);
  bool completed = false;
  // Listeners can still be added after the request, because the unload finishes in a later frame.
  op->completed.Add([] { throw std::runtime_error("listener broke"); });
  op->completed.Add([&] { completed = true; });
  engine_.RunFrames(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded extra", "unloaded extra"}));
  EXPECT_TRUE(completed);
  EXPECT_TRUE(op->isDone());
  // The order of the errors also fixes the order of the events: sceneUnloaded is raised before the
  // operation's completed.
  EXPECT_EQ(log_.Errors(), (std::vector<std::string>{
                               "A listener of sceneLoaded (extra) failed: listener broke",
                               "A listener of sceneUnloaded (extra) failed: listener broke",
                               "A listener of unload completed (extra) failed: listener broke"}));
}

// Parent a stands at (10, 0), is turned by 90 degrees and scaled by 2, so local and world values
// differ clearly and a mix-up of the two modes would show.
TEST_F(LifecycleTest, TransformsKeepOrResetWorldPositionWhenReparented) {
  GameObject* a = GameObject::Create("A");
  a->transform().SetLocalPosition({10, 0});
  a->transform().SetLocalScale({2, 2});
  a->transform().SetLocalRotation(90);
  GameObject* b = GameObject::Create("B");
  b->transform().SetPosition({10, 2});
  // With true the world position is kept and the local one worked out anew: (10, 2) minus (10, 0)
  // is (0, 2), turned back by 90 degrees gives (2, 0), and divided by the scale of 2 gives (1, 0).
  b->transform().SetParent(&a->transform(), true);
  EXPECT_NEAR(b->transform().position().x, 10, 1e-4);
  EXPECT_NEAR(b->transform().position().y, 2, 1e-4);
  EXPECT_NEAR(b->transform().localPosition().x, 1, 1e-4);  // rotated by 90 and halved
  EXPECT_NEAR(b->transform().localPosition().y, 0, 1e-4);
  GameObject* c = GameObject::Create("C");
  c->transform().SetLocalPosition({1, 1});
  // With false the local values are kept and the object moves in the world: (1, 1) scaled gives
  // (2, 2), turned by 90 degrees gives (-2, 2), and added to (10, 0) gives (8, 2).
  c->transform().SetParent(&a->transform(), false);
  EXPECT_NEAR(c->transform().position().x, 8, 1e-4);
  EXPECT_NEAR(c->transform().position().y, 2, 1e-4);
  EXPECT_EQ(a->transform().GetChild(0), &b->transform());
  // Children are kept in the order they were attached, b then c, until an index is set. Moving c
  // to 0 pushes b back, and b can still be found by name.
  c->transform().SetSiblingIndex(0);
  EXPECT_EQ(a->transform().GetChild(0), &c->transform());
  EXPECT_EQ(a->transform().Find("B"), &b->transform());
}

// The recorder sits on the middle object of three, so it has to be found downwards from the root
// and upwards from the leaf.
TEST_F(LifecycleTest, FindHelpersSearchSelfChildrenAndParents) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid", &root->transform());
  GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
  auto* r = mid->AddComponent<Recorder>("m");
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), r);
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  // Passing true includes inactive objects, which the plain call above skips.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
  EXPECT_EQ(GameObject::Find("Leaf"), nullptr);  // inactive in the hierarchy
  mid->SetActive(true);
  // The leaf's own flag never changed; it was hidden by its inactive parent and is found again
  // once that parent is active.
  EXPECT_EQ(GameObject::Find("Leaf"), leaf);
}

// A template document holds one "object" where a scene has "objects". Its "partner" reference
// names the id of a child in the same document, so each instance has to point into its own copy of
// the tree.
TEST_F(LifecycleTest, TemplatesAreInstantiatedWithCreationAndEnableInsideTheCall) {
  Prefab prefab{"inline", Json::parse(R"({"object": {"name": "Tpl",
      "components": [{"type": "Recorder", "label": "t", "partner": {"ref": "kid"}}],
      "children": [{"id": "kid", "name": "Kid"}]}})")};
  GameObject* a = Instantiate(prefab);
  ASSERT_NE(a, nullptr);
  // No frame has run, so both entries come from inside Instantiate; start is still to come.
  EXPECT_EQ(calls(), (std::vector<std::string>{"t.create", "t.enable"}));
  auto* rec = a->GetComponent<Recorder>();
  ASSERT_TRUE(rec->partner);
  EXPECT_EQ(rec->partner.Get(), &a->transform().GetChild(0)->gameObject());
  // A copy of a live object refers to its own child, not the original's.
  GameObject* b = Instantiate(*a);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetComponent<Recorder>()->partner.Get(), &b->transform().GetChild(0)->gameObject());
}

}  // namespace

namespace {
// Here the object's own flag is on and only its parent is inactive. Creation must not wait for the
// activation, and activating the parent must add the enable without a second create.
TEST_F(LifecycleTest, ComponentAddedUnderAnInactiveParentIsCreatedAtOnceAndEnabledOnActivation) {
  GameObject* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("Child", &parent->transform());
  child->AddComponent<Recorder>("c");
  EXPECT_EQ(calls(), std::vector<std::string>{"c.create"});
  calls().clear();
  parent->SetActive(true);
  EXPECT_EQ(calls(), std::vector<std::string>{"c.enable"});
}
}  // namespace
