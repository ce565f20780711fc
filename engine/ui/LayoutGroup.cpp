/*
 * Positions child rectangles from a container rectangle and a settings record. Both Arrange
 * overrides follow the same path: collect the children, have the layout math return cells, then
 * place child i in cell i. Setting changes move nothing themselves; they invalidate the rectangles
 * and leave the placing to a later pass. The Describe functions load each setting through the same
 * SetSettings that code uses.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Padding::Describe(StructBuilder<Padding>& b) {
  b.Field("left", &Padding::left)
      .Field("right", &Padding::right)
      .Field("top", &Padding::top)
      .Field("bottom", &Padding::bottom);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  const Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    // The same test as in CanvasBranch::Walk, so a child left out of the flat list takes up no
    // cell either.
    if (!child.activeSelf() || child.IsDestroying()) continue;
    if (auto* rt = child.GetComponent<RectTransform>()) out.push_back(rt);
  }
  return out;
}

// The call names no particular group or object, which is why this can be static.
void LayoutGroup::SettingsChanged() { RectTransform::InvalidateRects(); }

void LayoutGroup::Arrange() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  // A group whose object has no RectTransform arranges its children in a default Rect.
  Arrange(rt ? rt->rect() : Rect{});
}

namespace {

// A content field that reads one member of a group's settings record.
template <class Group, class Settings, class M>
void SettingField(TypeBuilder<Group>& b, const std::string& name, M Settings::*member) {
  // Starts from the current record, so loading one field keeps those loaded before it. SetSettings
  // runs even when the read fails, and the failure is still returned to the caller.
  b.CustomField(name, [member](Group& g, const Json& j, LoadContext& ctx, const std::string& p) {
    Settings s = g.settings();
    bool ok = FieldCodec<M>::Read(j, s.*member, ctx, p);
    g.SetSettings(s);
    return ok;
  });
}

// A template because a member pointer of LinearSettings has to be paired with the concrete group
// type being described.
template <class Group>
void DescribeLinear(TypeBuilder<Group>& b) {
  b.template Base<LayoutGroup>();
  SettingField(b, "padding", &LinearSettings::padding);
  SettingField(b, "spacing", &LinearSettings::spacing);
  SettingField(b, "childAlignment", &LinearSettings::childAlignment);
}

}  // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& b) {
  b.Base<LayoutGroup>();
  SettingField(b, "padding", &GridSettings::padding);
  SettingField(b, "cellSize", &GridSettings::cellSize);
  SettingField(b, "spacing", &GridSettings::spacing);
  SettingField(b, "startCorner", &GridSettings::startCorner);
  SettingField(b, "startAxis", &GridSettings::startAxis);
  SettingField(b, "childAlignment", &GridSettings::childAlignment);
  SettingField(b, "constraint", &GridSettings::constraint);
  SettingField(b, "constraintCount", &GridSettings::constraintCount);
}

void GridLayoutGroup::Arrange(const Rect& container) {
  std::vector<RectTransform*> children = LayoutChildren();
  // Cells are matched to children by index alone, so GridCells has to return one for each child,
  // in sibling order.
  std::vector<Rect> cells = GridCells(container, settings_, static_cast<int>(children.size()));
  for (size_t i = 0; i < children.size(); ++i) children[i]->PlaceOnParentRect(cells[i], container);
}

void LinearLayoutGroup::Arrange(const Rect& container) {
  std::vector<RectTransform*> children = LayoutChildren();
  std::vector<Vec2> sizes;
  sizes.reserve(children.size());
  for (RectTransform* child : children)
    sizes.push_back(PlaceInParent(container, child->layout()).localRect.size());
  std::vector<Rect> cells = LinearCells(container, settings_, horizontal_, sizes);
  for (size_t i = 0; i < children.size(); ++i) children[i]->PlaceOnParentRect(cells[i], container);
}

// The two types load the same fields. The direction is not among them: it is fixed by the
// constructor, true for a row and false for a column.
void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& b) { DescribeLinear(b); }
void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& b) { DescribeLinear(b); }

}  // namespace engine
