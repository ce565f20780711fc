// References in scene documents are set once every object exists, into the field they were read
// for: straight fields, items of arrays and maps, members of records, and a checked field that
// reads into a working copy first.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/CheckedField.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Link holds a handle to Linker, and Linker holds a list of Link, so one of them has to be
// declared ahead.
class Linker;

// A record inside an array, with one handle to an object and one to a component.
struct Link {
  Handle<GameObject> who;
  Handle<Linker> other;
  static void Describe(StructBuilder<Link>& b) {
    b.Field("who", &Link::who).Field("other", &Link::other);
  }
};

// Each field takes a reference by a different route: directly, inside a record in an array, as a
// map value, inside a Value, and through a checked field.
class Linker : public Component {
 public:
  static void Describe(TypeBuilder<Linker>& b) {
    b.Field("target", &Linker::target)
        .Field("links", &Linker::links)
        .Field("byName", &Linker::byName)
        .Field("argument", &Linker::argument);
    // The check returns null, meaning no objection, so it accepts any reference and the test is
    // about where the handle is stored.
    physics::CheckedField(
        b, "checked", &Linker::checked, +[](Handle<GameObject>) -> const char* { return nullptr; },
        +[](Handle<GameObject>) { return std::string("a reference"); });
  }
  Handle<GameObject> target;
  std::vector<Link> links;
  std::map<std::string, Handle<GameObject>> byName;
  Value argument;
  Handle<GameObject> checked;
};

class DeferredReferenceTest : public testing_support::EngineTest {
 protected:
  // The type has to be known by name before a document that uses it is loaded.
  DeferredReferenceTest() { TypeRegistry::Global().Register<Linker>("Linker"); }
};

// Each place is given a or b so that a mix-up between neighbouring places would show, as with
// first and second in the map.
TEST_F(DeferredReferenceTest, EveryReferenceLandsInTheFieldItWasReadFor) {
  Json doc = Json::parse(R"({"objects": [
    {"id": "a", "name": "A"},
    {"id": "b", "name": "B", "components": [{"type": "Linker"}]},
    {"id": "l", "name": "L", "components": [{"type": "Linker",
      "target": {"ref": "a"},
      "links": [{"who": {"ref": "a"}}, {"who": {"ref": "b"}, "other": {"ref": "b"}}],
      "byName": {"first": {"ref": "b"}, "second": {"ref": "a"}},
      "argument": {"ref": "b"},
      "checked": {"ref": "a"}}]}
  ]})");
  Scene* scene = engine_.scenes().LoadSceneFromJson(doc, "links").Get();
  ASSERT_NE(scene, nullptr);
  GameObject* a = scene->FindById("a");
  GameObject* b = scene->FindById("b");
  auto* l = scene->FindById("l")->GetComponent<Linker>();
  EXPECT_EQ(l->target.Get(), a);
  // Adding a second item can move the first in memory, so a reference kept for links[0] must still
  // reach the item where it finally lies.
  ASSERT_EQ(l->links.size(), 2u);
  EXPECT_EQ(l->links[0].who.Get(), a);
  // The document gives no "other" for this item, so it must stay null and not pick up its
  // neighbour's reference.
  EXPECT_EQ(l->links[0].other.Get(), nullptr);
  EXPECT_EQ(l->links[1].who.Get(), b);
  // The same id, b, gives the object for one field and its Linker component for the other,
  // depending on the handle's type.
  EXPECT_EQ(l->links[1].other.Get(), b->GetComponent<Linker>());
  EXPECT_EQ(l->byName["first"].Get(), b);
  EXPECT_EQ(l->byName["second"].Get(), a);
  EXPECT_EQ(l->argument.object(), b);
  EXPECT_EQ(l->checked.Get(), a);
  EXPECT_TRUE(log_.Errors().empty());
}

// Reading succeeds while no object x exists yet; the handle is filled later by ResolveReferences.
// Since no field is involved, direct itself is the target and has to stay in place until then.
TEST_F(DeferredReferenceTest, AValueReadOutsideAnyFieldIsSetWhereItWasRead) {
  LoadContext ctx("direct.json", nullptr);
  Handle<GameObject> direct;
  ASSERT_TRUE(
      FieldCodec<Handle<GameObject>>::Read(Json::parse(R"({"ref": "x"})"), direct, ctx, "/direct"));
  GameObject* x = GameObject::Create("X");
  ctx.ResolveReferences([&](const std::string& id) { return id == "x" ? x : nullptr; });
  EXPECT_EQ(direct.Get(), x);
}

}  // namespace
