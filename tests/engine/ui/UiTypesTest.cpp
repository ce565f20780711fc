// The registry knows every interface type, its fields and the float properties that clips and
// content drive by name.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class UiTypesTest : public ui_test::UiTest {};

// Writes each property through the registry's setter and reads it back through the getter, then
// checks two of them through the components' own accessors, so a setter and getter that agree only
// with each other do not pass.
TEST_F(UiTypesTest, AnimatableFloatsByName) {
  Canvas* canvas = MakeCanvas("Canvas");
  UiImage* image = MakeImage("Image", *canvas, {0, 0}, {10, 10});
  auto* slider = image->gameObject().AddComponent<Slider>();
  auto* group = image->gameObject().AddComponent<CanvasGroup>();
  auto* label = image->gameObject().AddComponent<Label>();
  TypeRegistry& r = TypeRegistry::Global();
  struct Case {
    Component* target;
    const char* property;
    // The two differ where the component limits its input: fillAmount 2 reads back as 1,
    // normalizedValue 1.5 as 1 and alpha -1 as 0.
    float write, read;
  };
  const Case cases[] = {
      {image, "color.a", 0.25f, 0.25f},
      {image, "color.r", 0.5f, 0.5f},
      {image, "fillAmount", 2, 1},
      {label, "color.g", 0.75f, 0.75f},
      {slider, "value", 0.4f, 0.4f},
      {slider, "normalizedValue", 1.5f, 1},
      {group, "alpha", -1, 0},
      {image->rectTransform(), "anchoredPosition.x", 12, 12},
      {image->rectTransform(), "sizeDelta.y", 30, 30},
  };
  for (const Case& c : cases) {
    // The type comes from the object behind the Component reference, which lets one table mix
    // several component types. Both lookups are asserted because the next steps dereference them.
    const TypeInfo* type = r.TypeOf(*c.target);
    ASSERT_NE(type, nullptr);
    const FloatPropertyInfo* property = type->FindFloatProperty(c.property);
    ASSERT_NE(property, nullptr) << type->name() << "." << c.property;
    property->set(*c.target, c.write);
    EXPECT_FLOAT_EQ(property->get(*c.target), c.read) << type->name() << "." << c.property;
  }
  EXPECT_FLOAT_EQ(image->color().a, 0.25f);
  // The width is still the 10 given to MakeImage; the height is the 30 written by the last case.
  EXPECT_TRUE(ui_test::Near(image->rectTransform()->size(), {10, 30}));
}

// Checks both the result of Call and the component's state, since a true result alone would not
// show that the argument arrived.
TEST_F(UiTypesTest, OperationsByName) {
  Canvas* canvas = MakeCanvas("Canvas");
  UiImage* image = MakeImage("Image", *canvas, {0, 0}, {10, 10});
  auto* label = MakeElement("Label", *canvas, {0, 0}, {10, 10})->gameObject().AddComponent<Label>();
  TypeRegistry& r = TypeRegistry::Global();
  EXPECT_TRUE(r.Call(*image, "SetFillAmount", Value::Float(0.5f)));
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  // Non-ASCII text has to come through the Value unchanged.
  EXPECT_TRUE(r.Call(*label, "SetText", Value::Text("Привет")));
  EXPECT_EQ(label->text(), "Привет");
  EXPECT_TRUE(r.Call(*image, "SetRaycastTarget", Value::Bool(false)));
  EXPECT_FALSE(image->raycastTarget());
}

// Takes one document through the whole path: JSON to objects and components, enum names and
// references to typed fields, and finally anchors to a laid out rectangle.
TEST_F(UiTypesTest, SceneDocumentsBuildInterfaces) {
  Scene* scene = engine_.scenes()
                     .LoadSceneFromJson(Json::parse(R"({"objects": [
    {"id": "canvas", "name": "Canvas", "components": [
      {"type": "Canvas", "sortingLayerName": "Overlay", "sortingOrder": 4},
      {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}],
     "children": [
      {"id": "bar", "name": "Bar", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "sizeDelta": [0, 40]},
        {"type": "Image", "color": "#FF8800", "imageType": "Filled", "fillMethod": "Horizontal",
         "fillAmount": 0.5},
        {"type": "Slider", "minValue": 0, "maxValue": 4, "value": 9, "wholeNumbers": true,
         "fillRect": {"ref": "fill"}}],
       "children": [{"id": "fill", "name": "Fill", "components": [{"type": "RectTransform"}]}]},
      {"id": "text", "name": "Text", "components": [
        {"type": "RectTransform", "sizeDelta": [300, 50]},
        {"type": "Label", "text": "Hi", "fontSize": 24, "alignment": "LowerRight"}]}]}]})"),
                                        "doc")
                     .Get();
  ASSERT_NE(scene, nullptr);
  // The streamed part is evaluated only when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
  auto* canvas = scene->FindById("canvas")->GetComponent<Canvas>();
  // Overlay is the fourth of the layers BackLayer, MiddleLayer, FrontLayer and Overlay, hence
  // index 3 counting from zero.
  EXPECT_EQ(canvas->sortingLayerIndex(), 3);
  EXPECT_EQ(canvas->sortingOrder(), 4);
  auto* image = scene->FindById("bar")->GetComponent<UiImage>();
  EXPECT_EQ(image->type(), ImageType::Filled);
  EXPECT_EQ(image->fillMethod(), FillMethod::Horizontal);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
  auto* slider = scene->FindById("bar")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider->value(), 4);  // brought into range when created
  // The reference names an object id but the field holds that object's RectTransform. The object
  // is a child of the slider's own, listed after the component that refers to it.
  EXPECT_EQ(slider->fillRect(), scene->FindById("fill")->GetComponent<RectTransform>());
  auto* label = scene->FindById("text")->GetComponent<Label>();
  EXPECT_EQ(label->alignment(), Alignment::LowerRight);
  EXPECT_EQ(label->fontSize(), 24);
  // No frame has run since loading, so the layout is brought up to date by hand before the bounds
  // are read.
  canvas->RefreshLayout();
  RectTransform* bar = scene->FindById("bar")->GetComponent<RectTransform>();
  // The anchors span the full width, so a sizeDelta x of 0 gives 1280. The pivot is on the top
  // edge, so the bar hangs 40 down from 720 and its lower edge is at 680.
  EXPECT_TRUE(ui_test::Near(bar->screenBounds(), MakeRect(0, 680, 1280, 40)));
}

// A bad value does not end loading: both canvas errors are followed by the one from the image. The
// comparison is sensitive to order, and renderMode is expected before sortingLayerName although
// the document lists them the other way round.
TEST_F(UiTypesTest, BadValuesAreReportedWithFileAndPath) {
  engine_.scenes().LoadSceneFromJson(Json::parse(R"({"objects": [{"name": "C", "components": [
      {"type": "Canvas", "sortingLayerName": "Top", "renderMode": "World"},
      {"type": "Image", "fillMethod": "Spiral"}]}]})"),
                                     "doc");
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{
                "doc at /objects/0/components/0/renderMode: unknown value 'World'",
                "doc at /objects/0/components/0/sortingLayerName: unknown sorting layer 'Top' "
                "(BackLayer, MiddleLayer, FrontLayer or Overlay)",
                "doc at /objects/0/components/1/fillMethod: expected \"Horizontal\", "
                "\"Vertical\" or \"Radial360\", found 'Spiral'"}));
}

}  // namespace
}  // namespace engine
