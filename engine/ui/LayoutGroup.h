#pragma once
// Components that place the active children of their object: a grid of equal cells, or a row
// or column of children keeping their own sizes. The canvas runs them in its layout pass (before
// drawing and hit tests), so a child that is shown or hidden moves the others at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutMath.h"
#include "engine/ui/UiEnumNames.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
 public:
  // Places the children in the container's rectangle (its own RectTransform's); the canvas's
  // layout pass runs it while the group is active and enabled.
  virtual void Arrange(const Rect& container) = 0;
  // Places the children now, outside a layout pass.
  void Arrange();

 protected:
  // Active children with a RectTransform, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;
  // After a change of the settings: the children move at the next layout pass.
  static void SettingsChanged();
};

class GridLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<GridLayoutGroup>& b);
  using LayoutGroup::Arrange;
  void Arrange(const Rect& container) override;

  const GridSettings& settings() const { return settings_; }
  void SetSettings(const GridSettings& s) {
    settings_ = s;
    SettingsChanged();
  }
  Padding padding() const { return settings_.padding; }
  void SetPadding(Padding p) {
    settings_.padding = p;
    SettingsChanged();
  }
  Vec2 cellSize() const { return settings_.cellSize; }
  void SetCellSize(Vec2 v) {
    settings_.cellSize = v;
    SettingsChanged();
  }
  Vec2 spacing() const { return settings_.spacing; }
  void SetSpacing(Vec2 v) {
    settings_.spacing = v;
    SettingsChanged();
  }
  GridCorner startCorner() const { return settings_.startCorner; }
  void SetStartCorner(GridCorner c) {
    settings_.startCorner = c;
    SettingsChanged();
  }
  GridAxis startAxis() const { return settings_.startAxis; }
  void SetStartAxis(GridAxis a) {
    settings_.startAxis = a;
    SettingsChanged();
  }
  Alignment childAlignment() const { return settings_.childAlignment; }
  void SetChildAlignment(Alignment a) {
    settings_.childAlignment = a;
    SettingsChanged();
  }
  GridConstraint constraint() const { return settings_.constraint; }
  void SetConstraint(GridConstraint c) {
    settings_.constraint = c;
    SettingsChanged();
  }
  int constraintCount() const { return settings_.constraintCount; }
  void SetConstraintCount(int n) {
    settings_.constraintCount = n;
    SettingsChanged();
  }

 private:
  GridSettings settings_;
};

// Children in a row (horizontal) or a column (vertical), each at its own size.
class LinearLayoutGroup : public LayoutGroup {
 public:
  using LayoutGroup::Arrange;
  void Arrange(const Rect& container) override;
  const LinearSettings& settings() const { return settings_; }
  void SetSettings(const LinearSettings& s) {
    settings_ = s;
    SettingsChanged();
  }

 protected:
  explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

 private:
  LinearSettings settings_;
  bool horizontal_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
  static void Describe(TypeBuilder<HorizontalLayoutGroup>& b);
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(false) {}
  static void Describe(TypeBuilder<VerticalLayoutGroup>& b);
};

}  // namespace engine
