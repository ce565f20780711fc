/*
 * Fills a choice board with random pictures. OnStart lets Layout run only if CheckLimits finds no
 * fault with the lists. Layout gives each drawn right picture to a required, a choice and a found
 * cell at the same index, fills the other choice cells with wrong pictures, then mixes the grid
 * and copies the found cells to the mirror row. It draws from copies, so the authored arrays stay
 * whole.
 */
#include "game/minigames/effects/RandomElements.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/Probabilities.h"

void RandomElements::Describe(engine::TypeBuilder<RandomElements>& b) {
  using R = RandomElements;
  b.Field("upPanel", &R::upPanel)
      .Field("requiredElements", &R::requiredElements)
      .Field("middlePanel", &R::middlePanel)
      .Field("elementsToChoose", &R::elementsToChoose)
      .Field("holderPanel", &R::holderPanel)
      .Field("chosenElements", &R::chosenElements)
      .Field("outerHolderPanel", &R::outerHolderPanel)
      .Field("correctElementsArray", &R::correctElementsArray)
      .Field("wrongElementsArray", &R::wrongElementsArray)
      .Field("correctElementsCount", &R::correctElementsCount);
}

namespace {
// Takes a random picture out of the pool.
RandomElements::SpriteRef TakeRandom(std::vector<RandomElements::SpriteRef>& pool) {
  // The pool must not be empty. Erasing the entry keeps it from being drawn twice in one layout.
  const int index = GameFoundation::Probabilities::GetRndBetween(0, static_cast<int>(pool.size()));
  auto picture = pool[static_cast<size_t>(index)];
  pool.erase(pool.begin() + index);
  return picture;
}

bool AllSet(const std::vector<RandomElements::Cell>& cells) {
  for (auto& c : cells)
    if (!c) return false;
  return true;
}
}  // namespace

std::string RandomElements::CheckLimits() const {
  // A negative count is taken as 0, which matches Layout, whose loop then does not run.
  const size_t count = correctElementsCount < 0 ? 0 : static_cast<size_t>(correctElementsCount);
  if (correctElementsArray.empty() || wrongElementsArray.empty())
    return "needs at least one right and one wrong picture";
  if (count > correctElementsArray.size()) return "has fewer right pictures than items to find";
  if (!AllSet(requiredElements) || !AllSet(elementsToChoose) || !AllSet(chosenElements))
    return "has an empty cell in one of its lists";
  if (requiredElements.size() < count || chosenElements.size() < count)
    return "has fewer shown or found cells than items to find";
  if (elementsToChoose.size() < count) return "has a grid smaller than the items to find";
  // A grid of 12 with 3 to find needs 9 wrong pictures. The check above keeps this unsigned
  // subtraction from wrapping round.
  if (elementsToChoose.size() - count > wrongElementsArray.size())
    return "has too few wrong pictures to fill its grid";
  if (auto* outer = outerHolderPanel.Get();
      outer && outer->transform().childCount() != static_cast<int>(chosenElements.size()))
    return "has a mirror row whose children do not match the found cells";
  return "";
}

void RandomElements::OnStart() {
  // A board outside its limits would index past its lists: it says why and stays as authored.
  if (auto broken = CheckLimits(); !broken.empty()) {
    engine::Log::Error("[RandomElements] the board " + broken, &gameObject());
    return;
  }
  Layout();
}

void RandomElements::Layout() {
  auto right = correctElementsArray;
  for (int i = 0; i < correctElementsCount; ++i) {
    const auto picture = TakeRandom(right);
    const auto index = static_cast<size_t>(i);
    requiredElements[index]->SetSprite(picture);
    if (auto* trigger = elementsToChoose[index]->SetSprite(picture)) {
      trigger->isWrongElement = false;
      // IDs start at 1, since 0 marks the wrong elements.
      trigger->m_UniqueElementID = i + 1;
    }
    chosenElements[index]->SetSprite(picture);
  }
  auto wrong = wrongElementsArray;
  for (auto& cell : elementsToChoose) {
    // Skips the cells that were given a right picture above.
    if (cell->HasSprite()) continue;
    if (auto* trigger = cell->SetSprite(TakeRandom(wrong))) {
      trigger->isWrongElement = true;
      trigger->m_UniqueElementID = 0;
    }
  }
  // Right pictures went into the first cells, so the panel's children are moved to random places.
  // The order of elementsToChoose itself does not change.
  if (auto* grid = middlePanel.Get()) {
    const int size = grid->transform().childCount();
    for (int k = 0; k < size; ++k)
      grid->transform().GetChild(k)->SetSiblingIndex(
          GameFoundation::Probabilities::GetRndBetween(0, size));
  }
  // Child k mirrors found cell k. CheckLimits has made sure that the two counts match, so the
  // index stays in range.
  if (auto* outer = outerHolderPanel.Get()) {
    for (int k = 0; k < outer->transform().childCount(); ++k)
      if (auto* sprite =
              outer->transform().GetChild(k)->gameObject().GetComponent<engine::SpriteRenderer>())
        sprite->SetSprite(chosenElements[static_cast<size_t>(k)]->GetSprite());
  }
}
