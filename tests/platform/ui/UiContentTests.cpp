/*
 * Writes small scene files into a temporary content folder, loads them through the real scene
 * manager and checks what the components made of their JSON fields. Each test follows the same
 * path: folder, host on that folder, asynchronous load, one stepped frame, then the load result
 * before any object is looked up. The folder is declared before the host so that it outlives it.
 * Layout is checked through draw commands and anchors, wiring through a raycast and a click.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/SceneManager.hpp"
#include "platform/input/PointerEventData.hpp"
#include "platform/ui/Button.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/GraphicRaycaster.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TaskFailure.hpp"

using Engine::Scene;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::FailureOf;
using Vantorel::Testing::TempFolder;

namespace {

// The colour goes into the JSON as raw text, so the caller passes a complete JSON value with its
// quotes. The button's call names object 3, which comes later in the file, so the reference can be
// resolved only once that object has been built.
std::string MenuScene(const std::string& imageColor) {
  return R"({"$type": "Scene", "name": "Menu", "address": "Scenes/Menu", "objects": [
    {"name": "Canvas", "id": 1, "components": [
      {"$type": "RectTransform"},
      {"$type": "Canvas", "sortingOrder": 5},
      {"$type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 1},
      {"$type": "GraphicRaycaster"}],
     "children": [
      {"name": "Play", "id": 2, "components": [
        {"$type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "anchoredPosition": [0, 100], "sizeDelta": [400, 120]},
        {"$type": "Image", "color": )" + imageColor + R"(, "sprite": {"address": "Ui/Play", "image": "Art/play.svg"}},
        {"$type": "Button", "onClick": [{"target": 3, "component": "Toggle", "operation": "SetIsOn", "argument": true}]}],
       "children": [
        {"name": "Label", "components": [
          {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"$type": "Text", "text": "<b>Play</b>", "fontSize": 48, "alignment": "MiddleCenter", "raycastTarget": false}]}]},
      {"name": "Sound", "id": 3, "components": [{"$type": "RectTransform"}, {"$type": "Toggle", "isOn": false}]}]}]})";
}

// The reference screen for one test, and the default window again after it.
struct ReferenceScreen {
  // The screen size is global state. At the scaler's own reference resolution the canvas scale is
  // 1, so the corner and click positions in the test can be read straight off the scene's numbers.
  ReferenceScreen() { Engine::Screen::SetResolution(1080, 1920); }
  ~ReferenceScreen() { Engine::Screen::Reset(); }
};

// A content root holding only the menu scene.
class MenuFolder {
 public:
  // The file has to lie at the scene's address plus .json under the root, and the Scenes folder
  // must exist first, because an ofstream does not create folders. The temporary stream is closed
  // at the end of the statement, so the text is on disk before a host reads it.
  explicit MenuFolder(const std::string& imageColor) {
    std::filesystem::create_directories(folder_.Path() / "Scenes");
    std::ofstream(folder_.Path() / "Scenes/Menu.json", std::ios::binary) << MenuScene(imageColor);
  }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  TempFolder folder_;
};

}  // namespace

TEST(UiContent, AMenuSceneLoadsWithItsDesignerFieldsAndWiredButton) {
  MenuFolder folder(R"("#ff000080")");
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  ReferenceScreen screen;
  auto load = host.Scenes().LoadSceneAsync("Menu", Engine::LoadSceneMode::Single);
  host.StepFrame();
  // FailureOf puts the load error into the message; the ASSERT stops here because everything below
  // needs the loaded objects.
  ASSERT_TRUE(load.IsCompletedSuccessfully()) << FailureOf(load);

  auto* canvas = host.Scenes().FindObjectsOfType<Engine::Canvas>(true).at(0);
  EXPECT_EQ(canvas->SortingOrder(), 5);
  Engine::DrawList list;
  canvas->Draw(list);
  // The two commands are the image of Play and the text of Label, parent before child. Sound has a
  // toggle but no graphic, so it draws nothing.
  ASSERT_EQ(list.size(), 2u);
  const auto& quad = list.Commands()[0];
  EXPECT_EQ(quad.image, "Art/play.svg");
  // The last two hex digits of the colour are alpha: 0x80 is 128, so 128 / 255 is about 0.502.
  EXPECT_NEAR(quad.color.a, 128 / 255.0f, 1e-4f);
  // The anchor at half of 1080 gives x 540; the pivot at half of the 400 width moves the left edge
  // to 540 - 200 = 340. Vertically anchor and pivot are both 0, so the bottom edge is at the
  // anchored 100.
  EXPECT_FLOAT_EQ(quad.corners[0].x, 340);
  EXPECT_FLOAT_EQ(quad.corners[0].y, 100);
  const auto& label = list.Commands()[1];
  EXPECT_EQ(label.alignment, Engine::TextAnchor::MiddleCenter);
  ASSERT_EQ(label.runs.size(), 1u);
  EXPECT_TRUE(label.runs[0].bold);
  EXPECT_EQ(label.runs[0].size, 48);

  // A click on the label goes to the button under it, whose wired call turns the toggle on.
  Engine::PointerEventData click;
  // This is the middle of the button, which spans 340 to 740 and 100 to 220. The label covers the
  // same area but has raycastTarget off, so the single hit must be the button's object.
  click.position = {540, 160};
  std::vector<Engine::RaycastResult> hits;
  canvas->GetComponent<Engine::GraphicRaycaster>()->Raycast(click, hits);
  ASSERT_EQ(hits.size(), 1u);
  // The handler is called directly, so this checks the raycast and the wired call without an event
  // system between them.
  hits[0].gameObject->GetComponent<Engine::Button>()->OnPointerClick(click);
  EXPECT_TRUE(host.Scenes().FindObjectsOfType<Engine::Toggle>(true).at(0)->isOn());
}

TEST(UiContent, ABadColourNamesTheField) {
  MenuFolder folder(R"("reddish")");
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  auto load = host.Scenes().LoadSceneAsync("Menu", Engine::LoadSceneMode::Single);
  host.StepFrame();
  // The message goes from the outside in: scene, file, each object on the way down, component,
  // field, then the rejected value. The whole text is compared, so a change of wording in any of
  // those layers shows up here.
  EXPECT_EQ(FailureOf(load),
            "Unable to load scene 'Menu': Scenes/Menu.json: object 'Canvas': object 'Play': component 'Image': "
            "field 'color': expected a colour, got \"reddish\"");
}

// A progress bar as scenes author it: the fill stretched over the whole bar, the value at 0. The
// fill shows the value from the first frame, and setting the value it already has (a view's
// first report of 0) still draws it; later values move it.
TEST(UiContent, ASlidersFillShowsItsValueFromTheStart) {
  TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "Scenes");
  std::ofstream(folder.Path() / "Scenes/Bars.json", std::ios::binary) << R"({"$type": "Scene", "name": "Bars", "objects": [
    {"name": "Canvas", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"}], "children": [
      {"name": "Empty", "components": [{"$type": "RectTransform", "sizeDelta": [800, 50]},
        {"$type": "Slider", "value": 0, "fillRect": {"$id": 1}}],
       "children": [{"name": "Fill", "id": 1, "components": [
         {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"$type": "Image"}]}]},
      {"name": "Wide", "components": [{"$type": "RectTransform", "sizeDelta": [800, 50]},
        {"$type": "Slider", "minValue": 0, "maxValue": 5, "value": 2, "fillRect": {"$id": 2}}],
       "children": [{"name": "Fill", "id": 2, "components": [
         {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"$type": "Image"}]}]}]}]})";
  // Both sliders refer to a fill by id, and that fill is a child listed after the slider
  // component. The fills are authored stretched to anchorMax 1, so a slider that never applied its
  // value would look full.
  EngineHost host(folder.Path(), EngineHost::Types::EngineOnly);
  auto load = host.Scenes().LoadSceneAsync("Bars", Engine::LoadSceneMode::Single);
  host.StepFrame();
  ASSERT_TRUE(load.IsCompletedSuccessfully()) << FailureOf(load);

  std::vector<Engine::Slider*> sliders = host.Scenes().FindObjectsOfType<Engine::Slider>(true);
  ASSERT_EQ(sliders.size(), 2u);
  // Picks the sliders by object name, so the test does not depend on the order in which the search
  // returns them.
  Engine::Slider* empty = sliders[0]->gameObject().name() == "Empty" ? sliders[0] : sliders[1];
  Engine::Slider* wide = empty == sliders[0] ? sliders[1] : sliders[0];
  // Fill is the only child of each bar, so index 0 is enough.
  auto fillOf = [](Engine::Slider* slider) {
    return slider->gameObject().transform().GetChild(0)->gameObject().GetComponent<Engine::RectTransform>();
  };
  EXPECT_FLOAT_EQ(fillOf(empty)->anchorMax().x, 0.0f) << "a bar at 0 is drawn empty, not full";
  // The fill follows the value's share of the range, not the raw value: (2 - 0) / (5 - 0) = 0.4.
  EXPECT_FLOAT_EQ(fillOf(wide)->anchorMax().x, 0.4f);

  // Something stretches the fill again (a layout, an animation): the same value redraws it.
  fillOf(empty)->SetAnchorMax({1, 1});
  // The value is already 0, so a setter that returned early on an equal value would leave the fill
  // stretched at 1.
  empty->SetValue(0);
  EXPECT_FLOAT_EQ(fillOf(empty)->anchorMax().x, 0.0f);
  empty->SetValue(0.3f);
  // This bar sets no range of its own; the expected 0.3 for a value of 0.3 relies on the default
  // range running from 0 to 1.
  EXPECT_FLOAT_EQ(fillOf(empty)->anchorMax().x, 0.3f);
}
