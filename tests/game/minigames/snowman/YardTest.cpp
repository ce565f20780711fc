// The winter yard: built snowmen on their spots, the oldest making room, what is stored and
// what a stored list that no longer fits the yard does.
#include <gtest/gtest.h>

#include "game/configs/Prefs.h"
#include "game/minigames/snowman/Theme3Data.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

// Three kinds, the catalogue's starting values all unbuilt.
constexpr const char* kRecords = R"({"snowmansData": {"snowmansDataSave": [
  {"snowman": "Classic", "isActive": false, "handIndex": 0, "positionIndex": 0},
  {"snowman": "Bucket", "isActive": false, "handIndex": 0, "positionIndex": 0},
  {"snowman": "Scarf", "isActive": false, "handIndex": 0, "positionIndex": 0}]}})";

// Two things outlive a single yard here: the catalogue in RootConfig and the stored list in the
// preferences. The tests change them separately to tell a fresh start from a restart with saved
// snowmen.
class Yard : public MissionTest {
 protected:
  // The stored list goes first, so that the catalogue and the first yard start without anything an
  // earlier test saved.
  Yard() {
    Configs::GamePrefs().DeleteKey(Configs::SnowmansData::kPrefsKey);
    Restart();
  }
  ~Yard() override { Configs::GamePrefs().DeleteKey(Configs::SnowmansData::kPrefsKey); }

  // A new run: the catalogue read again, the stored list still on the device.
  void Restart(const char* records = kRecords) {
    engine::Json doc;
    std::string error;
    // ASSERT_TRUE needs a function returning void, which is why this is not written in the
    // constructor itself. A failure leaves Restart only; the caller goes on.
    ASSERT_TRUE(engine::ParseJson(records, doc, error)) << error;
    Configs::RootConfig::InitializeFrom(doc, "RootConfig.json");
  }

  // The yard scene: `spots` spots, a waiting place and one figure per kind with three hands.
  Theme3Data* MakeYard(int spots = 2, int kinds = 3) {
    // The component is added while its lists are still empty. That works because they are read at
    // its start, in the frame run at the end, so everything must be filled in by then.
    auto* root = engine::GameObject::Create("Yard");
    auto* yard = root->AddComponent<Theme3Data>();
    for (int s = 0; s < spots; ++s)
      yard->snowmanTransforms.push_back(
          engine::GameObject::Create("Spot" + std::to_string(s), &root->transform())->handle());
    // Figures that are not built are parented here, which is how Place can answer "Waiting".
    yard->defaultSnowmanPos = engine::GameObject::Create("Waiting", &root->transform())->handle();
    for (int k = 0; k < kinds; ++k) {
      auto* figure = engine::GameObject::Create("Snowman" + std::to_string(k), &root->transform());
      auto* items = figure->AddComponent<SnomanItemController>();
      for (int h = 0; h < 3; ++h)
        items->snowManHands.push_back(
            engine::GameObject::Create("Hands" + std::to_string(h), &figure->transform())
                ->handle());
      yard->snowmans.push_back(items);
    }
    engine_.RunFrame();  // its start loads the yard
    return yard;
  }

  // Which spot each kind stands on ("Waiting" when none), and which hands it shows.
  static std::string Place(Theme3Data& yard, int kind) {
    // A figure stands on a spot by being its child, so the parent's name tells the place.
    return yard.snowmans[kind]->transform().parent()->gameObject().name();
  }
  // Gives the lowest active index, so 1 also proves that hands 0 are hidden. The answer is -1 when
  // none are shown.
  static int Hands(Theme3Data& yard, int kind) {
    auto& hands = yard.snowmans[kind]->snowManHands;
    for (int h = 0; h < static_cast<int>(hands.size()); ++h)
      if (hands[h]->activeSelf()) return h;
    return -1;
  }
  static std::string Stored() {
    // The default "absent" tells a list that was never written from one that was written empty.
    return Configs::GamePrefs().GetString(Configs::SnowmansData::kPrefsKey, "absent");
  }
};

// With two spots and three kinds, the third snowman has to displace one. Kinds 0 and 1 fill spots
// 0 and 1, the next index wraps to 0, and kind 2 sends kind 0 back to waiting.
TEST_F(Yard, SnowmenTakeTheFreeSpotsThenTheOldestMakesRoom) {
  Theme3Data* yard = MakeYard();
  EXPECT_EQ(Place(*yard, 0), "Waiting");
  yard->InstantiateSnowman(0, 1);
  yard->InstantiateSnowman(1, 2);
  EXPECT_EQ(Place(*yard, 0), "Spot0");
  EXPECT_EQ(Place(*yard, 1), "Spot1");
  EXPECT_EQ(Hands(*yard, 0), 1);
  EXPECT_EQ(yard->snowmanTransformIndex(), 0) << "the yard is full: the oldest goes next";
  yard->InstantiateSnowman(2, 0);
  EXPECT_EQ(Place(*yard, 2), "Spot0");
  EXPECT_EQ(Place(*yard, 0), "Waiting");
  // The displaced kind's record must be switched off too, or the next load would put it back on a
  // spot that kind 2 now holds.
  EXPECT_FALSE(Configs::RootConfig::Instance()->snowmansData.snowmansDataSave[0].isActive);
  EXPECT_EQ(yard->snowmanElement(), (Theme3Data::SnowmanElement{0, 2, 0}));
  // Only built kinds are stored, so kind 0 has dropped out of the list.
  EXPECT_EQ(Stored(), R"([{"kind":1,"hand":2,"spot":1},{"kind":2,"hand":0,"spot":0}])");
  // Building a kind again moves its one figure; now kind 1 is the oldest.
  yard->InstantiateSnowman(2, 1);
  EXPECT_EQ(Place(*yard, 2), "Spot0");
  EXPECT_EQ(Hands(*yard, 2), 1);
  // Rebuilding kind 2 kept it on spot 0 and used no second spot. That leaves kind 1 on spot 1 as
  // the one to make room.
  yard->InstantiateSnowman(0, 0);
  EXPECT_EQ(Place(*yard, 0), "Spot1");
  EXPECT_EQ(Place(*yard, 1), "Waiting");
}

TEST_F(Yard, TheYardShowsTheStoredSnowmenAfterARestart) {
  Theme3Data* yard = MakeYard();
  yard->InstantiateSnowman(1, 2);
  yard->InstantiateSnowman(2, 0);
  // The old yard must be gone before a new one is made, because a second yard is refused while the
  // first holds the static instance; the frame lets the destruction finish.
  engine::GameObject::Destroy(&yard->gameObject());
  engine_.RunFrame();
  // The catalogue is read again with every kind unbuilt, so whatever the new yard shows can come
  // only from the stored list.
  Restart();
  yard = MakeYard();
  EXPECT_EQ(Place(*yard, 1), "Spot0");
  EXPECT_EQ(Hands(*yard, 1), 2);
  EXPECT_EQ(Place(*yard, 2), "Spot1");
  EXPECT_EQ(Place(*yard, 0), "Waiting");
  // The age survives too: the next snowman replaces kind 1.
  yard->InstantiateSnowman(0, 0);
  EXPECT_EQ(Place(*yard, 1), "Waiting");
  EXPECT_EQ(Place(*yard, 0), "Spot0");
}

TEST_F(Yard, LoadingSendsEveryFigureBackBeforePlacingTheActiveOnes) {
  Theme3Data* yard = MakeYard();
  yard->InstantiateSnowman(0, 0);
  // A figure moved by hand (by an earlier load, say) goes back to waiting unless it is built.
  yard->snowmans[2]->transform().SetParent(&yard->snowmanTransforms[1]->transform());
  // The offset shows that loading resets the local position as well: changing the parent alone
  // would not bring it to zero.
  yard->snowmans[2]->transform().SetLocalPosition({3, 3, 0});
  yard->LoadTheme3Data();
  EXPECT_EQ(Place(*yard, 2), "Waiting");
  EXPECT_EQ(yard->snowmans[2]->transform().localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(Place(*yard, 0), "Spot0");
  // Kind 0 holds spot 0, so spot 1 is the next free one even though a figure had just been
  // standing there.
  EXPECT_EQ(yard->snowmanTransformIndex(), 1);
}

TEST_F(Yard, StoredSnowmenThatNoLongerFitAreSkippedWithAWarning) {
  // The list is written after the fixture has read the catalogue, so it takes effect when the yard
  // loads. Of its five entries, one names an unknown kind, one a spot beyond the two, one is not
  // an object, and the last two both claim spot 1.
  Configs::GamePrefs().SetString(
      Configs::SnowmansData::kPrefsKey,
      R"([{"kind":7,"hand":0,"spot":0},{"kind":1,"hand":1,"spot":5},"junk",)"
      R"({"kind":2,"hand":0,"spot":1},{"kind":0,"hand":9,"spot":1}])");
  Theme3Data* yard = MakeYard(2, 3);
  // Figures are placed in order of kind, not in the order stored: kind 0 comes last in the list
  // but still gets spot 1 before kind 2.
  EXPECT_EQ(Place(*yard, 0), "Spot1");
  EXPECT_EQ(Hands(*yard, 0), 0) << "hands that no longer exist fall back to the first";
  EXPECT_EQ(Place(*yard, 1), "Waiting");
  EXPECT_EQ(Place(*yard, 2), "Waiting") << "its spot is already taken";
  // Spot 0 was never taken, so the next snowman goes there.
  EXPECT_EQ(yard->snowmanTransformIndex(), 0);
  // The first two warnings come from reading the list, where entries count from 0, so "junk" is
  // entry 2. The other three come from placing kinds 0, 1 and 2 in turn.
  EXPECT_EQ(log_.Warnings(),
            (std::vector<std::string>{
                "Skipped a snowman of kind 7 in the stored snowmen ('snowmans' in memory): there "
                "is no such snowman kind any more",
                "Skipped entry 2 of the stored snowmen ('snowmans' in memory): expected "
                "{\"kind\", \"hand\", \"spot\"} numbers",
                "[SnomanItemController] Snowman0 has no hands 9: showing the first",
                "[Theme3Data] skipped the stored snowman of kind 1: the yard in Yard has no spot 5",
                "[Theme3Data] skipped the stored snowman of kind 2: spot 1 is already taken"}));
}

TEST_F(Yard, AnUnreadableStoreKeepsTheCatalogueValues) {
  Configs::GamePrefs().SetString(Configs::SnowmansData::kPrefsKey, "{broken");
  // Here the catalogue itself has kind 0 built, with hands 2 on spot 1, so the checks can tell
  // kept values from an emptied yard.
  Restart(R"({"snowmansData": {"snowmansDataSave": [
    {"isActive": true, "handIndex": 2, "positionIndex": 1}, {"isActive": false}]}})");
  Theme3Data* yard = MakeYard(2, 2);
  EXPECT_EQ(Place(*yard, 0), "Spot1");
  EXPECT_EQ(Hands(*yard, 0), 2);
  // The catalogue is read and the yard loaded, yet the broken store is reported just once.
  EXPECT_EQ(log_.Warnings(),
            std::vector<std::string>{"Cannot read the stored snowmen ('snowmans' in memory): "
                                     "the yard keeps its starting snowmen"});
}

TEST_F(Yard, RecordsAskedBeyondTheListOrNotBuiltAnswerNo) {
  auto& records = Configs::RootConfig::Instance()->snowmansData;
  records.snowmansDataSave[1].SetActive(true, 2, 1);
  struct Case {
    int index;
    bool active;
    int hands, spot;
  };
  // Indexes -1 and 3 lie just outside the three records, 0 is inside but not built, and 1 was
  // switched on above with hands 2 and spot 1.
  for (const Case& c : {Case{-1, false, -1, -1}, Case{0, false, -1, -1}, Case{1, true, 2, 1},
                        Case{3, false, -1, -1}}) {
    // Starting from 5 shows that both outputs are overwritten with -1 even when the answer is no.
    int hands = 5, spot = 5;
    EXPECT_EQ(records.GetActiveSnowmans(c.index, hands, spot), c.active) << c.index;
    EXPECT_EQ(hands, c.hands) << c.index;
    EXPECT_EQ(spot, c.spot) << c.index;
  }
  EXPECT_EQ(records.GetSnowmansCount(), 3);
}

TEST_F(Yard, ASecondYardAndUnknownKindsAreRefused) {
  Theme3Data* yard = MakeYard(1, 1);
  auto* second = engine::GameObject::Create("Yard2")->AddComponent<Theme3Data>();
  EXPECT_FALSE(second->enabled());
  EXPECT_EQ(Theme3Data::instance(), yard);
  yard->InstantiateSnowman(4, 0);
  // A refused kind must not touch the store, so the list was never written.
  EXPECT_EQ(Stored(), "absent");
  EXPECT_EQ(log_.Warnings(), (std::vector<std::string>{"[Theme3Data] уже инициализирован",
                                                       "[Theme3Data] no snowman of kind 4 in "
                                                       "the yard of Yard"}));
  engine::GameObject::Destroy(&yard->gameObject());
  engine_.RunFrame();
  // The refused yard still exists at this point, but it does not take over: the instance becomes
  // null once its owner is destroyed.
  EXPECT_EQ(Theme3Data::instance(), nullptr);
}

}  // namespace
}  // namespace mission_test
