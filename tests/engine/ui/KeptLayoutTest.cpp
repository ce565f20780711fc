// A canvas keeps its layout, its list of elements and its labels' text between frames: after
// every kind of change the kept result must be what working everything out again gives.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

// Checks kept results by making a change and comparing with a result worked out from scratch. Each
// of the three tests runs a table of named changes: it builds a small scene, reads the result once
// so that there is something to keep, applies one change, reads again, and holds that against a
// reference. For positions the reference is a second pass after all rectangles are invalidated,
// for the element list a plain recursive walk, and for label glyphs a second label that had the
// change before its first draw. Scenes are destroyed and a frame is run before the next row
// starts.
class KeptLayoutTest : public ui_test::UiTest {
 public:
  // For the changes in the tables below.
  using UiTest::MakeElement;
  using UiTest::MakeImage;
  // Public because the table's lambdas reach it through a KeptLayoutTest reference. They are
  // written inside a class derived from this one, and C++ refuses access to a protected member
  // through a reference to the base.
  void RunFrame() { engine_.RunFrame(); }

 protected:
  // A row of three children placed by a horizontal group, and a free element with a child.
  struct Panel {
    Canvas* canvas;
    RectTransform* row;
    HorizontalLayoutGroup* group;
    // A pointer here may become null when a change destroys its object; Placed skips such entries.
    RectTransform *a, *b, *c, *free, *inner;
  };
  Panel MakePanel() {
    Panel p;
    p.canvas = MakeCanvas("Canvas");
    p.row = MakeElement("Row", *p.canvas, {0, -100}, {300, 100});
    p.group = p.row->gameObject().AddComponent<HorizontalLayoutGroup>();
    LinearSettings s;
    s.spacing = 10;
    s.childAlignment = Alignment::MiddleCenter;
    p.group->SetSettings(s);
    p.a = MakeElement("A", *p.row, {0, 0}, {50, 20});
    p.b = MakeElement("B", *p.row, {0, 0}, {30, 40});
    p.c = MakeElement("C", *p.row, {0, 0}, {40, 10});
    // Anchored to the canvas's bottom left corner, so its centre lies at screen point (200, 150)
    // and a change of screen size moves its local position.
    p.free = MakeElement("Free", *p.canvas, {200, 150}, {120, 60});
    p.free->SetAnchorMin({0, 0});
    p.free->SetAnchorMax({0, 0});
    p.inner = MakeElement("Inner", *p.free, {0, 0}, {20, 20});
    // Anchors spanning the whole parent add the parent's size to the size delta: 120 + 20 by 60 +
    // 20 gives 140 by 80. Inner therefore depends on Free's rectangle as well as its position.
    RectLayout stretch = p.inner->layout();
    stretch.anchorMin = {0, 0};
    stretch.anchorMax = {1, 1};
    p.inner->SetLayout(stretch);
    return p;
  }
  // Where every element is after a layout pass, read from the Transforms the pass wrote: the
  // world rectangle and the local position (finer than the world's rounding).
  static std::vector<Rect> Placed(const Panel& p) {
    // The pass has to come first, since the corners and local positions below are read from what
    // it wrote.
    p.canvas->RefreshLayout();
    std::vector<Rect> out;
    for (RectTransform* rt : {p.row, p.a, p.b, p.c, p.free, p.inner}) {
      // Leaving out missing and inactive elements shortens the result. Six elements give twelve
      // entries; with B switched off there are ten, which already differs from before.
      if (!rt || !rt->gameObject().activeInHierarchy()) continue;
      std::array<Vec2, 4> corners = rt->GetWorldCorners();
      out.push_back({corners[0], corners[2]});
      Vec2 local = rt->transform().localPosition().xy();
      // A point stored as an empty rectangle, so that both kinds of reading fit in one list and
      // one comparison.
      out.push_back({local, local});
    }
    return out;
  }
};

TEST_F(KeptLayoutTest, EveryChangeIsLaidOutAsAFreshPassWould) {
  // Moves demands a result different from the one before, which proves that the change had an
  // effect. Without it a change that did nothing would pass the comparison with the full pass.
  enum class Then { Moves, Stays };
  struct Case {
    const char* change;
    std::function<void(KeptLayoutTest&, Panel&)> apply;
    Then then;
  };
  const Case cases[] = {
      {"a child's size",
       [](auto&, Panel& p) {
         p.a->SetSizeDelta({80, 20});
       },
       Then::Moves},
      {"a child switched off", [](auto&, Panel& p) { p.b->gameObject().SetActive(false); },
       Then::Moves},
      {"siblings reordered", [](auto&, Panel& p) { p.c->transform().SetSiblingIndex(0); },
       Then::Moves},
      {"a group setting",
       [](auto&, Panel& p) {
         LinearSettings s = p.group->settings();
         s.spacing = 30;
         p.group->SetSettings(s);
       },
       Then::Moves},
      {"the group switched off and a child moved",
       [](auto&, Panel& p) {
         // With the group off nothing puts A back in its cell, so the position set next has to
         // survive the pass. The last row sets a position with the group still on and expects the
         // opposite.
         p.group->SetEnabled(false);
         p.a->SetAnchoredPosition({0, 200});
       },
       Then::Moves},
      {"a child created",
       [](KeptLayoutTest& t, Panel& p) {
         // D is not among the elements Placed reads. The change shows through its siblings, which
         // shift to make room in the centred row.
         t.MakeElement("D", *p.row, {0, 0}, {10, 10});
       },
       Then::Moves},
      {"a child destroyed",
       [](KeptLayoutTest& t, Panel& p) {
         GameObject::Destroy(&p.b->gameObject());
         // The destruction is carried out by the frame, after which the pointer to B must not be
         // used; hence the null that follows.
         t.RunFrame();
         p.b = nullptr;
       },
       Then::Moves},
      {"an element moved into the row",
       [](auto&, Panel& p) { p.free->transform().SetParent(&p.row->transform(), false); },
       Then::Moves},
      {"the screen size", [](auto&, Panel&) { Screen::SetSize(1000, 600); }, Then::Moves},
      {"the row's anchors",
       [](auto&, Panel& p) {
         p.row->SetAnchorMin({0, 0});
         p.row->SetAnchorMax({0, 0});
       },
       Then::Moves},
      {"a free element moved from outside",
       [](auto&, Panel& p) {
         p.free->transform().SetPosition({100, 100, 0});
       },
       Then::Moves},
      {"a free element moved from outside, and asked where it is",
       [](auto&, Panel& p) {
         // Near the canvas's centre, far from its anchor in the corner: taking the move over
         // rounds, so the pass that writes it back has something to do.
         p.free->transform().SetLocalPosition({0.1f, 0.3f, 0});
         // Called for its effect on the layout, not for its value. Measured from the corner the
         // place is about (640.1, 360.3), where neighbouring floats lie some 0.00006 apart, far
         // coarser than around 0.1. Converting back can thus alter the local position slightly,
         // which the world rectangle may not show.
         p.free->anchoredPosition();
       },
       Then::Moves},
      // The group puts its children back in their cells.
      {"a child moved from outside",
       [](auto&, Panel& p) {
         p.a->transform().SetPosition({0, 0, 0});
       },
       Then::Stays},
      {"a child moved from outside, and asked where it is",
       [](auto&, Panel& p) {
         p.a->transform().SetPosition({0, 0, 0});
         // Here the outside move has already been taken over as the anchored position when the
         // pass starts, so the group has to overrule that too.
         p.a->anchoredPosition();
       },
       Then::Stays},
      {"a child's position set in code",
       [](auto&, Panel& p) {
         p.a->SetAnchoredPosition({9, 9});
       },
       Then::Stays},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Undoes the row that changes the screen size, so that later rows start from the same place.
    Screen::SetSize(1280, 720);
    Panel panel = MakePanel();
    // Twice, so the second pass starts from a kept layout.
    Placed(panel);
    // Must be read before the change, and from a pass that found nothing altered since the last
    // one.
    std::vector<Rect> before = Placed(panel);
    c.apply(*this, panel);
    std::vector<Rect> after = Placed(panel);
    if (c.then == Then::Moves)
      EXPECT_NE(after, before);
    else
      EXPECT_EQ(after, before);
    // Nothing left for a pass over every rectangle to change.
    RectTransform::InvalidateRects();
    // If the change failed to mark some rectangle as out of date, the pass above left it stale and
    // this full pass moves it, so the two lists differ.
    EXPECT_EQ(Placed(panel), after);
    GameObject::Destroy(&panel.canvas->gameObject());
    engine_.RunFrame();
  }
}

// What a plain walk of the tree finds below a canvas: each object with its graphics and its
// canvas groups' alpha, nested canvases that sort on their own left out.
std::vector<std::string> Walked(const Canvas& canvas, GameObject& object) {
  // One line per object, such as "Holder/Canvas/A 1 0.250000" for one graphic at alpha 0.25. An
  // object comes before its children and siblings go by index, which is the order the canvas's
  // list must have.
  std::vector<std::string> out{object.FullPath() + " " +
                               std::to_string(object.GetComponents<Graphic>().size()) + " " +
                               std::to_string(CanvasGroup::EffectOn(object).alpha)};
  for (int i = 0; i < object.transform().childCount(); ++i) {
    GameObject& child = object.transform().GetChild(i)->gameObject();
    if (!child.activeSelf() || child.IsDestroying()) continue;
    // Skips the nested canvas together with everything below it. One that does not sort on its own
    // is walked like any other object.
    if (auto* nested = child.GetComponent<Canvas>(); nested && nested->sortsOnItsOwn()) continue;
    for (std::string& line : Walked(canvas, child)) out.push_back(std::move(line));
  }
  return out;
}
// Writes the kept list in the same text form as Walked, so the two compare line by line. Alpha is
// compared to six decimals.
std::vector<std::string> Listed(const Canvas& canvas) {
  std::vector<std::string> out;
  for (const Canvas::Element& e : canvas.ElementsInDrawOrder())
    out.push_back(e.object->FullPath() + " " + std::to_string(e.graphics.size()) + " " +
                  std::to_string(e.alpha));
  return out;
}

TEST_F(KeptLayoutTest, TheListOfElementsFollowsEveryChange) {
  struct Case {
    const char* change;
    std::function<void(KeptLayoutTest&, Canvas&, UiImage&, UiImage&)> apply;
  };
  const Case cases[] = {
      {"a graphic added",
       [](auto&, Canvas&, UiImage& a, UiImage&) { a.gameObject().AddComponent<Label>(); }},
      {"a graphic destroyed",
       [](KeptLayoutTest& t, Canvas&, UiImage& a, UiImage&) {
         // Destroys the component, not its object: A keeps its line and its count drops from 1 to
         // 0.
         GameObject::Destroy(&a);
         t.RunFrame();
       }},
      {"an object switched off",
       [](auto&, Canvas&, UiImage& a, UiImage&) { a.gameObject().SetActive(false); }},
      {"an object moved below another",
       [](auto&, Canvas&, UiImage& a, UiImage& b) {
         // The order stays Canvas, A, B, BChild; what changes is the paths of B and BChild, which
         // now run through A.
         b.transform().SetParent(&a.transform(), false);
       }},
      {"siblings reordered",
       [](auto&, Canvas&, UiImage&, UiImage& b) { b.transform().SetAsFirstSibling(); }},
      {"an object created",
       [](KeptLayoutTest& t, Canvas&, UiImage& a, UiImage&) {
         t.MakeImage("New", a, {0, 0}, {5, 5});
       }},
      {"a group faded out",
       [](auto&, Canvas&, UiImage& a, UiImage&) {
         a.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.25f);
       }},
      {"a group above the canvas faded",
       [](auto&, Canvas& canvas, UiImage&, UiImage&) {
         // The changed group sits on Holder, outside the canvas's own tree, yet the alpha of the
         // elements below must follow it.
         canvas.transform().parent()->gameObject().GetComponent<CanvasGroup>()->SetAlpha(0.5f);
       }},
      {"a nested canvas sorting on its own",
       [](auto&, Canvas&, UiImage&, UiImage& b) {
         // B and BChild both leave the list, taking it from four lines to two.
         b.gameObject().GetComponent<Canvas>()->SetOverrideSorting(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    GameObject* holder = GameObject::Create("Holder");
    holder->AddComponent<CanvasGroup>();
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->transform().SetParent(&holder->transform(), false);
    UiImage* a = MakeImage("A", *canvas, {0, 0}, {10, 10});
    UiImage* b = MakeImage("B", *canvas, {0, 0}, {10, 10});
    MakeImage("BChild", *b, {0, 0}, {5, 5});
    b->gameObject().AddComponent<Canvas>();
    std::vector<std::string> before = Listed(*canvas);
    // Asserts that the list was right to begin with, so a later mismatch can be put down to the
    // change.
    ASSERT_EQ(before, Walked(*canvas, canvas->gameObject()));
    c.apply(*this, *canvas, *a, *b);
    std::vector<std::string> after = Listed(*canvas);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, Walked(*canvas, canvas->gameObject()));
    GameObject::Destroy(holder);
    engine_.RunFrame();
  }
}

// The glyphs of a label's text draw command.
std::vector<std::tuple<uint32_t, float, float, Color>> DrawnGlyphs(Canvas& canvas) {
  // Glyphs are compared by codepoint, pen and colour. Font and pixel size are not part of the
  // result, so changes to them have to show through the pen positions.
  DrawList list;
  DrawContext context{list, Screen::width(), Screen::height()};
  canvas.Draw(context);
  std::vector<std::tuple<uint32_t, float, float, Color>> out;
  for (const DrawCommand& command : list.commands())
    if (const auto* text = std::get_if<TextDraw>(&command.payload))
      for (const TextGlyph& g : text->glyphs)
        out.emplace_back(g.codepoint, g.pen.x, g.pen.y, g.color);
  return out;
}

TEST_F(KeptLayoutTest, ALabelIsLaidOutAgainAfterEveryChangeThatMovesItsText) {
  struct Case {
    const char* change;
    std::function<void(Label&)> apply;
  };
  const Case cases[] = {
      {"text", [](Label& l) { l.SetText("Tap the ball twice"); }},
      {"font size", [](Label& l) { l.SetFontSize(40); }},
      {"alignment", [](Label& l) { l.SetAlignment(Alignment::LowerRight); }},
      {"wrapping", [](Label& l) { l.SetWrap(false); }},
      {"line spacing", [](Label& l) { l.SetLineSpacing(2); }},
      {"colour",
       [](Label& l) {
         // Moves no pen; it is noticed because colours are compared. The run inside the colour tag
         // keeps its green.
         l.SetColor({1, 0, 0, 1});
       }},
      {"rich text", [](Label& l) { l.SetRichText(false); }},
      {"rectangle",
       [](Label& l) {
         l.rectTransform()->SetSizeDelta({90, 200});
       }},
      {"font",
       [](Label& l) {
         std::string error;
         l.SetFont(Font::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", error));
       }},
  };
  auto make = [this](Canvas& canvas) {
    auto* label =
        MakeElement("Text", canvas, {0, 0}, {160, 120})->gameObject().AddComponent<Label>();
    // Too long for one line of 160 at size 24, so wrapping, line spacing and the rectangle's width
    // all matter. The tag gives the rich-text and colour rows something to act on.
    label->SetText("Tap <color=#00FF00>the green ball</color> to roll it");
    label->SetFontSize(24);
    return label;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Canvas* kept = MakeCanvas("Kept");
    Label* label = make(*kept);
    // Drawing before the change gives the label a layout to keep; otherwise the next draw would be
    // its first and prove nothing.
    auto before = DrawnGlyphs(*kept);
    c.apply(*label);
    auto after = DrawnGlyphs(*kept);
    EXPECT_NE(after, before);
    // A label made with the change from the start.
    Canvas* fresh = MakeCanvas("Fresh");
    // Applied before this label is ever drawn, so no earlier layout can influence its glyphs.
    c.apply(*make(*fresh));
    EXPECT_EQ(after, DrawnGlyphs(*fresh));
    GameObject::Destroy(&kept->gameObject());
    GameObject::Destroy(&fresh->gameObject());
    engine_.RunFrame();
  }
}

}  // namespace
}  // namespace engine
