// A busy scene's whole notification sequence, pinned: every kind of body and collider moving
// among each other, with layers, carried children, scaling, switching off and destruction on the
// way. Any change to the overlap pass, the Box2D use or the order of delivery that changes a
// single event shows up here as a different sequence.
#include <cstdint>

#include "tests/engine/physics/PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// The field is 16 by 10 units around the origin; objects are spawned inside it and turned back at
// its edges.
constexpr float kHalfWidth = 8.0f, kHalfHeight = 5.0f;

// Moves its object by code and turns back at the edges of the field.
class Wanderer : public Component {
 public:
  static void Describe(TypeBuilder<Wanderer>&) {}
  Vec2 velocity;
  void OnUpdate() override {
    float dt = engine().time().deltaTime();
    Vec3 p = transform().position();
    p.x += velocity.x * dt;
    p.y += velocity.y * dt;
    // Turns only when heading outward. The overshoot is kept: from 7.98 at speed 3 a step of 0.05
    // writes 8.03, and the next frame moves back in.
    if ((p.x > kHalfWidth && velocity.x > 0) || (p.x < -kHalfWidth && velocity.x < 0))
      velocity.x = -velocity.x;
    if ((p.y > kHalfHeight && velocity.y > 0) || (p.y < -kHalfHeight && velocity.y < 0))
      velocity.y = -velocity.y;
    transform().SetPosition(p);
  }
};

// Turns its body's velocity back at the edges of the field.
class Bouncer : public Component {
 public:
  static void Describe(TypeBuilder<Bouncer>&) {}
  void OnUpdate() override {
    // Used without a null check, so a Bouncer may only be added to an object that has a
    // Rigidbody2D.
    auto* body = gameObject().GetComponent<Rigidbody2D>();
    Vec2 p = transform().position().xy(), v = body->velocity();
    // Collisions can push a body well past the edge, where it stays for several frames. Without
    // the sign check its velocity would flip in each of them and it would never get back.
    if ((p.x > kHalfWidth && v.x > 0) || (p.x < -kHalfWidth && v.x < 0)) v.x = -v.x;
    if ((p.y > kHalfHeight && v.y > 0) || (p.y < -kHalfHeight && v.y < 0)) v.y = -v.y;
    // Written only on a turn. Setting a velocity can wake a Box2D body, which would disturb the
    // awake count.
    if (v != body->velocity()) body->SetVelocity(v);
  }
};

// Serves both as the running tally of a scene and as its pinned result. The counts hint at what
// kind of behaviour changed; the hash also catches a change in order, frame or object names that
// leaves them equal.
struct Digest {
  // enters and exits count trigger lines only, collisions counts both collision enters and exits.
  // Together they make up lines, as in the first scene: 9612 + 9043 + 21112 = 39767. pairFrames
  // and awakeFrames are sums over frames, so they also notice changes that send no event.
  long long lines = 0, enters = 0, exits = 0, collisions = 0, pairFrames = 0, awakeFrames = 0;
  uint64_t hash = 14695981039346656037ull;  // FNV-1a over every line and its frame
  void Add(int frame, const std::string& line) {
    ++lines;
    if (line.find("trigger-enter") != std::string::npos) ++enters;
    if (line.find("trigger-exit") != std::string::npos) ++exits;
    if (line.find("collision-") != std::string::npos) ++collisions;
    // The frame number makes an event that arrives one frame later hash differently, and the
    // newline keeps neighbouring lines apart.
    for (char ch : std::to_string(frame) + ":" + line + "\n") {
      // The cast keeps a char with its high bit set from being sign-extended into the upper bytes
      // of the hash.
      hash ^= static_cast<unsigned char>(ch);
      hash *= 1099511628211ull;
    }
  }
};

// Static means without a Rigidbody2D, not motionless: StaticTrigger is moved by a Wanderer.
enum Kind {
  StaticTrigger,
  KinematicBoxMovedByCode,
  KinematicTriggerMovedByVelocity,
  DynamicCircle,
  TurnedStaticBox,
  DynamicTriggerCarryingACircle,
  KinematicTriggerAtRest,
  SpinningKinematicBox,
};

struct SceneCase {
  // Becomes part of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  std::vector<Kind> kinds;  // object i is of kind kinds[i % kinds.size()]
  Digest expected;
};

class BusySceneTest : public PhysicsTest, public testing::WithParamInterface<SceneCase> {
 protected:
  BusySceneTest() {
    TypeRegistry::Global().Register<Wanderer>("TestWanderer");
    TypeRegistry::Global().Register<Bouncer>("TestBouncer");
    world_.SetLayerCollision(0, 3, false);
  }

  GameObject* SpawnKind(int i) {
    // Braces fix the order of the draws: x, then y. All four numbers are drawn even for kinds that
    // ignore the speed, so an object's kind doesn't shift the random values of those after it.
    // Another draw here would change both pinned results.
    Vec2 at{random_.Range(-kHalfWidth, kHalfWidth), random_.Range(-kHalfHeight, kHalfHeight)};
    Vec2 speed{random_.Range(-3, 3), random_.Range(-3, 3)};
    std::string name = "O" + std::to_string(i);
    // Objects 3, 10, 17 and so on go to layer 3. As 7 and the six kinds of a scene share no
    // factor, each kind gets some of them.
    int layer = i % 7 == 3 ? 3 : 0;
    GameObject* o = nullptr;
    const std::vector<Kind>& kinds = GetParam().kinds;
    switch (kinds[static_cast<size_t>(i) % kinds.size()]) {
      case StaticTrigger:
        o = Spawn(name, at, {Body::None, Shape::Circle, true, layer});
        o->AddComponent<Wanderer>()->velocity = speed;
        break;
      case KinematicBoxMovedByCode:
        o = Spawn(name, at, {Body::Kinematic, Shape::Box, false, layer});
        o->AddComponent<Wanderer>()->velocity = speed;
        break;
      case KinematicTriggerMovedByVelocity:
        o = Spawn(name, at, {Body::Kinematic, Shape::Circle, true, layer});
        o->GetComponent<Rigidbody2D>()->SetVelocity(speed);
        o->AddComponent<Bouncer>();
        break;
      case DynamicCircle:
        o = Spawn(name, at, {Body::Dynamic, Shape::Circle, false, layer});
        o->GetComponent<Rigidbody2D>()->SetVelocity(speed);
        o->AddComponent<Bouncer>();
        break;
      case TurnedStaticBox:
        o = Spawn(name, at, {Body::None, Shape::Box, false, layer});
        // The angle depends on the index, so the boxes differ: object 4 is turned by 34 degrees,
        // object 10 by 40.
        o->transform().SetRotation(30.0f + static_cast<float>(i));
        o->transform().SetLocalScale({1.5f, 0.5f});
        break;
      case KinematicTriggerAtRest:
        o = Spawn(name, at, {Body::Kinematic, Shape::Circle, true, layer});
        break;
      case SpinningKinematicBox:
        o = Spawn(name, at, {Body::Kinematic, Shape::Box, false, layer});
        o->GetComponent<Rigidbody2D>()->SetVelocity(speed * 0.5f);
        o->GetComponent<Rigidbody2D>()->SetAngularVelocity(90);
        o->AddComponent<Bouncer>();
        break;
      case DynamicTriggerCarryingACircle: {
        o = Spawn(name, at, {Body::Dynamic, Shape::Box, true, layer});
        o->GetComponent<Rigidbody2D>()->SetVelocity(speed);
        o->GetComponent<Rigidbody2D>()->SetAngularVelocity(45);
        o->AddComponent<Bouncer>();
        // The child has a collider but no body, so the parent's body carries it. It is made
        // without Spawn and needs its own log to report into the shared list.
        GameObject* child = GameObject::Create(name + "c", &o->transform());
        child->transform().SetLocalPosition({0.8f, 0, 0});
        child->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        child->AddComponent<ContactLog>()->lines = &events_;
        break;
      }
    }
    return o;
  }

  // Changes between frames that make colliders leave, come back, change kind and grow.
  void Disturb(int frame, std::vector<GameObject*>& objects) {
    // Frames come in multiples of 3 and there are 240 slots, so the choice repeats after 240
    // frames, with the same kind of change. The object switched off at frame 0 is therefore
    // switched on again at frame 240.
    GameObject* o = objects[static_cast<size_t>(frame * 7) % objects.size()];
    switch (frame % 5) {
      case 0:
        o->SetActive(!o->activeSelf());
        break;
      case 1: {
        auto* c = o->GetComponent<Collider2D>();
        c->SetEnabled(!c->enabled());
        break;
      }
      case 2: {
        auto* c = o->GetComponent<Collider2D>();
        c->SetIsTrigger(!c->isTrigger());
        break;
      }
      case 3:
        o->transform().SetLocalScale(o->transform().localScale() * (frame % 2 ? 1.25f : 0.8f));
        break;
      default:
        // Among multiples of 3 this holds at frames 24, 84, 144 and so on, ten times in 600
        // frames. Other frames that land here change nothing.
        if (frame % 20 == 4) {
          GameObject::Destroy(o);
          o = SpawnKind(nextIndex_++);
          // The slot must get the new object, because the test goes through all the pointers after
          // each frame and the old one is destroyed.
          objects[static_cast<size_t>(frame * 7) % objects.size()] = o;
        }
        break;
    }
  }

  // A fixed seed in the fixture, so each scene starts from the same random sequence.
  Lcg random_{20240105};
  int nextIndex_ = 0;
};

TEST_P(BusySceneTest, TheWholeNotificationSequenceStaysTheSame) {
  std::vector<GameObject*> objects;
  // The index is advanced in the body and goes on from 240 in Disturb, so replacements get names
  // not used before. Each of the six kinds gets 40 objects.
  for (nextIndex_ = 0; nextIndex_ < 240;) objects.push_back(SpawnKind(nextIndex_++));
  Digest digest;
  for (int frame = 0; frame < 600; ++frame) {
    // Disturbing before the frame runs books the resulting events under this frame's number.
    if (frame % 3 == 0) Disturb(frame, objects);
    engine_.RunFrame();
    for (const std::string& line : TakeEvents()) digest.Add(frame, line);
    // Pairs that merely persist send no event, so they are counted here.
    digest.pairFrames += static_cast<long long>(world_.triggerPairs().size());
    for (GameObject* o : objects)
      if (auto* body = o->GetComponent<Rigidbody2D>(); body && body->IsAwake())
        ++digest.awakeFrames;
  }
  EXPECT_TRUE(log_.Errors().empty());
  // Taken from the pass as it stood before it became incremental; a change here is a change of
  // behaviour, not of speed.
  const Digest& expected = GetParam().expected;
  EXPECT_EQ(digest.lines, expected.lines);
  EXPECT_EQ(digest.enters, expected.enters);
  EXPECT_EQ(digest.exits, expected.exits);
  EXPECT_EQ(digest.collisions, expected.collisions);
  EXPECT_EQ(digest.pairFrames, expected.pairFrames);
  EXPECT_EQ(digest.awakeFrames, expected.awakeFrames);
  EXPECT_EQ(digest.hash, expected.hash);
}

// Takes the values in the order of Digest's fields. Six of them share a type, so swapped arguments
// would still compile.
Digest Expect(long long lines, long long enters, long long exits, long long collisions,
              long long pairFrames, long long awakeFrames, uint64_t hash) {
  Digest d;
  d.lines = lines;
  d.enters = enters;
  d.exits = exits;
  d.collisions = collisions;
  d.pairFrames = pairFrames;
  d.awakeFrames = awakeFrames;
  d.hash = hash;
  return d;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, BusySceneTest,
    testing::Values(
        SceneCase{"WithDynamicBodies",
                  {StaticTrigger, KinematicBoxMovedByCode, KinematicTriggerMovedByVelocity,
                   DynamicCircle, TurnedStaticBox, DynamicTriggerCarryingACircle},
                  Expect(39767, 9612, 9043, 21112, 179742, 92496, 11518834048024489093u)},
        // Nothing dynamic: Box2D has no contact to make and only moves the kinematic bodies.
        SceneCase{"KinematicAndStatic",
                  {StaticTrigger, KinematicBoxMovedByCode, KinematicTriggerMovedByVelocity,
                   TurnedStaticBox, KinematicTriggerAtRest, SpinningKinematicBox},
                  Expect(15255, 7914, 7341, 0, 158935, 74161, 2291219883078002339u)}),
    [](const testing::TestParamInfo<SceneCase>& scene) { return std::string(scene.param.name); });

}  // namespace
