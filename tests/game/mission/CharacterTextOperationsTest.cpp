// The mission controller's three text operations: parts, "All", missing names and controllers,
// and the warnings or errors of each.
#include <gtest/gtest.h>

#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

// One list serves all characters, so it keeps the order of requests across them. It outlives a
// test, so Build empties it.
std::vector<std::string>& Requests() {
  static std::vector<std::string> requests;
  return requests;
}

// Records what the mission asks of a character.
class RecordingCharacter : public SpineCharacterStateController {
 public:
  void Initialize() override {}
  // Accepts any state name as it is, so the records show exactly the name that the operation
  // passed on.
  std::string GetExistState(const std::string& s) override { return s; }
  void SpineSetAnimation(const std::string& s, bool loop) override {
    Record("state " + s + (loop ? " loop" : " once"));
  }
  void SpineFlipX(bool flip) override { Record(flip ? "flip" : "unflip"); }
  void SpineLayer(const std::string& layer) override { Record("layer " + layer); }
  // The order is added to the text, so a record also shows which of the two layer calls was used.
  void SpineLayer(const std::string& layer, int order) override {
    Record("layer " + layer + " " + std::to_string(order));
  }
  void SpineOrderInLayer(int order) override { Record("order " + std::to_string(order)); }
  void NoLoopStateBlocking(float) override {}

 private:
  // The object's name comes first, so a request that reached the wrong character does not match.
  void Record(const std::string& what) { Requests().push_back(gameObject().name() + " " + what); }
};

enum class Op { Play, Flip, Layer };

// One call and everything it may cause. The active index matters only to "All", which stands for
// the character at that position of the list.
struct TextCase {
  Op op;
  std::string argument;
  int activeIndex;
  std::vector<std::string> requests;
  std::string warning;  // empty: none
  std::string error;    // empty: no error raised
};

class CharacterTextOperations : public MissionTest {
 protected:
  // Papa and Mama with controllers, "Ghost" without; the characters container has `variants`
  // children.
  void Build(int variants, int activeIndex) {
    MakeMission();
    auto* group = engine::GameObject::Create("Characters");
    // Only the number of children matters here: it is compared with the length of the character
    // list.
    for (int i = 0; i < variants; ++i)
      engine::GameObject::Create("Variant" + std::to_string(i), &group->transform());
    mission_->characters = group;
    for (const char* name : {"Papa", "Mama"}) {
      auto* c = engine::GameObject::Create(name)->AddComponent<RecordingCharacter>();
      mission_->spineCharactersStates.push_back({c, name});
    }
    // An entry that has a name but no controller: the name is found, yet the call cannot be
    // carried out. It is entry 2, after Papa at 0 and Mama at 1.
    mission_->spineCharactersStates.push_back({nullptr, "Ghost"});
    // The index has to be set before the activation that uses it. The requests are cleared last,
    // so that nothing asked while activating is counted as the operation's doing.
    mission_->tChar = activeIndex;
    mission_->ActivateCharacters();
    Requests().clear();
  }
  // Lets exceptions pass through, since a layer call can fail that way and the caller checks the
  // text.
  void Run(Op op, const std::string& argument) {
    switch (op) {
      case Op::Play:
        mission_->Spine_PlayCharacterState(argument);
        break;
      case Op::Flip:
        mission_->Spine_FlipAnimation(argument);
        break;
      case Op::Layer:
        mission_->Spine_SetLayer(argument);
        break;
    }
  }
};

// Each operation puts its own name in front of its messages, so the expected texts are joined from
// these prefixes.
const std::string kPlay = "MissionAnimatorController.Spine_PlayCharacterState() ";
const std::string kFlip = "MissionAnimatorController.Spine_FlipAnimation() ";
const std::string kLayer = "MissionAnimatorController.Spine_SetLayer() ";
// Follows the quoted request directly, so it has to start with a space.
const std::string kShort =
    " В Аниматоре Mission в параметре \"spineStateController\" меньше элементов чем в "
    "\"characters\"";

// An unknown name is treated unevenly, and the table fixes that: playing and flipping only warn,
// while setting a layer throws. With "All", index 1 reaches Mama, and -1 or 7 reach nobody without
// a word.
TEST_F(CharacterTextOperations, EachFormWithItsWarningsAndErrors) {
  // In the play cases only the exact word "false" turns looping off; "False" and "yes" still loop.
  // Empty parts count, so "Papa..Happy.x" has four parts and is refused. A flip value other than
  // true or false warns and is taken as false, and an unreadable order warns and becomes 0. An
  // unknown layer is not passed on at all.
  const TextCase cases[] = {
      {Op::Play, "Papa.Happy", 0, {"Papa state Happy loop"}, "", ""},
      {Op::Play, "Papa.Happy.false", 0, {"Papa state Happy once"}, "", ""},
      {Op::Play, "Papa.Happy.False", 0, {"Papa state Happy loop"}, "", ""},
      {Op::Play, "Papa.Happy.yes", 0, {"Papa state Happy loop"}, "", ""},
      {Op::Play, "All.Happy", 1, {"Mama state Happy loop"}, "", ""},
      {Op::Play, "All.Happy", -1, {}, "", ""},
      {Op::Play, "All.Happy", 7, {}, "", ""},
      {Op::Play,
       "Papa",
       0,
       {},
       kPlay + "Ошибка указания разделителей Papa. Должно быть 2 (или 3)",
       ""},
      {Op::Play,
       "Papa..Happy.x",
       0,
       {},
       kPlay + "Ошибка указания разделителей Papa..Happy.x. Должно быть 2 (или 3)",
       ""},
      {Op::Play,
       "Nobody.Happy",
       0,
       {},
       kPlay + "Вызов c запросом Nobody.Happy. В Аниматоре Mission в параметре "
               "\"spineStateController\" не найден элемент с именем \"Nobody\"",
       ""},
      {Op::Play,
       "Ghost.Happy",
       0,
       {},
       kPlay + "Не могу применить вызов к Ghost. Отсутствует spineCharacterStateController",
       ""},
      {Op::Flip, "Papa.true", 0, {"Papa flip"}, "", ""},
      {Op::Flip, "Papa.false", 0, {"Papa unflip"}, "", ""},
      {Op::Flip,
       "Papa.TRUE",
       0,
       {"Papa unflip"},
       kFlip + "Не удалось прочитать значение после разделителя Papa.TRUE. Используется false",
       ""},
      {Op::Flip, "All.true", 1, {"Mama flip"}, "", ""},
      {Op::Flip,
       "All.true",
       2,
       {},
       "Не могу применить вызов [Spine_FlipAnimation] к Ghost. Отсутствует "
       "spineCharacterStateController",
       ""},
      {Op::Flip,
       "Papa.true.x",
       0,
       {},
       kFlip + "Ошибка указания разделителей Papa.true.x. Должно быть 2",
       ""},
      {Op::Flip,
       "Nobody.true",
       0,
       {},
       kFlip + "Вызов c запросом Nobody.true. В Аниматоре Mission в параметре "
               "\"spineStateController\" не найден элемент с именем \"Nobody\"",
       ""},
      {Op::Layer, "Papa.Overlay.3", 0, {"Papa layer Overlay 3"}, "", ""},
      {Op::Layer, "All.FrontLayer.-2", 1, {"Mama layer FrontLayer -2"}, "", ""},
      {Op::Layer,
       "Papa.Overlay.x",
       0,
       {"Papa layer Overlay 0"},
       kLayer + "Не удалось прочитать порядок в слое \"Overlay\". Переданный параметр "
                "characterName_layerName_order = Papa.Overlay.x. Используется 0",
       ""},
      {Op::Layer,
       "Papa.Sky.1",
       0,
       {},
       kLayer + "Указанное имя слоя \"Sky\" не существует в проекте. Переданный параметр "
                "characterName_layerName_order = Papa.Sky.1",
       ""},
      {Op::Layer,
       "Papa.Overlay",
       0,
       {},
       kLayer + "Ошибка указания разделителей Papa.Overlay. Должно быть 3",
       ""},
      {Op::Layer,
       "Ghost.Overlay.1",
       0,
       {},
       kLayer + "Не могу применить вызов к Ghost. Отсутствует spineCharacterStateController",
       ""},
      {Op::Layer,
       "Nobody.Overlay.1",
       0,
       {},
       "",
       kLayer + "Вызов c запросом Nobody.Overlay.1. В Аниматоре Mission в параметре "
                "\"spineStateController\" не найден элемент с именем \"Nobody\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.argument + " at " + std::to_string(c.activeIndex));
    // Three variants match the three list entries, so the warning about a short list cannot mix
    // with the case's own messages.
    Build(3, c.activeIndex);
    // Cleared after Build, so that only what the operation itself logs is compared.
    log_.sink().Clear();
    std::string error;
    try {
      Run(c.op, c.argument);
    } catch (const std::exception& e) {
      // Keeps the text of a thrown error. Cases without one leave it empty, so one comparison
      // serves both kinds and also catches an unexpected exception.
      error = e.what();
    }
    EXPECT_EQ(Requests(), c.requests);
    // An empty expected text means no warning at all, not one empty warning; otherwise there must
    // be exactly one.
    EXPECT_EQ(log_.Warnings(),
              c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(CharacterTextOperations, AListShorterThanTheVariantsWarnsGoesOnStopsOrFails) {
  // The active index 1 is still inside the list. The three operations therefore differ only in how
  // they react to its length.
  Build(4, 1);  // four variants, three entries
  log_.sink().Clear();
  // Playing warns and then still reaches Mama.
  mission_->Spine_PlayCharacterState("All.Wave");
  EXPECT_EQ(Requests(), std::vector<std::string>{"Mama state Wave loop"});
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{kPlay + "Запрос All.Wave." + kShort});

  Requests().clear();
  log_.sink().Clear();
  mission_->Spine_FlipAnimation("All.true");
  // Flipping gives the same warning but stops there, although Mama could have been reached.
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{kFlip + "Запрос All.true." + kShort});

  EXPECT_THROW(
      {
        try {
          mission_->Spine_SetLayer("All.Overlay.1");
        } catch (const std::runtime_error& e) {
          // The inner catch compares the text and throws again, because EXPECT_THROW itself checks
          // only the type.
          EXPECT_EQ(std::string(e.what()), kLayer + "Запрос All.Overlay.1." + kShort);
          throw;
        }
      },
      std::runtime_error);
  // The list was emptied before the flip, so this shows that the failed layer call reached nobody
  // either.
  EXPECT_TRUE(Requests().empty());
}

// Build is not used, so no characters are listed. All three arguments have too few parts and would
// bring a warning with a filled list; with an empty one, the operations return before looking at
// them.
TEST_F(CharacterTextOperations, AnEmptyListDoesNothingSilently) {
  MakeMission();
  mission_->Spine_PlayCharacterState("Papa");
  mission_->Spine_FlipAnimation("x");
  mission_->Spine_SetLayer("x");
  EXPECT_TRUE(log_.Warnings().empty());
}

}  // namespace
}  // namespace mission_test
