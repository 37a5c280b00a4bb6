/*
 * Calls the pointer handlers and setters of buttons, toggles and sliders directly and checks their
 * state and the notifications they send. UiControls supplies AddControl, which puts a control on a
 * box of fixed size, and Click, which delivers a click straight to the handler. Listeners append
 * to a local list or counter, so both the number and the order of notifications can be compared.
 * Most tests change one control step by step, and each step relies on the state the previous one
 * left.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/TypeRegistry.hpp"
#include "platform/input/PointerEventData.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "tests/platform/ui/UiFixture.hpp"

using Engine::Button;
using Engine::CanvasGroup;
using Engine::GameObject;
using Engine::PointerEventData;
using Engine::Slider;
using Engine::Toggle;
using Engine::ToggleGroup;
using Vantorel::Testing::UiFixture;

namespace {

// No pointer position or hit test is involved in Click, so whether a click counts is decided by
// the control alone.
class UiControls : public UiFixture {
 protected:
  template <class T>
  static T* AddControl(GameObject* parent, const std::string& name) {
    return MakeBox(parent, name, {200, 80})->gameObject().AddComponent<T>();
  }
  static void Click(Engine::IPointerClickHandler& handler) {
    PointerEventData data;
    handler.OnPointerClick(data);
  }
};

}  // namespace

TEST_F(UiControls, ButtonClicksRunTheListenersAddedUntilRemoved) {
  GameObject* root = &MakeCanvas("Canvas")->gameObject();
  Button* button = AddControl<Button>(root, "Play");
  std::vector<std::string> calls;
  // The returned handle is the key for RemoveListener, which reports true the first time and false
  // once the listener is gone.
  auto first = button->onClick().AddListener([&] { calls.push_back("first"); });
  button->onClick().AddListener([&] { calls.push_back("second"); });
  Click(*button);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

  calls.clear();
  EXPECT_TRUE(button->onClick().RemoveListener(first));
  EXPECT_FALSE(button->onClick().RemoveListener(first));
  Click(*button);
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));

  // A designer's wired call survives RemoveAllListeners and runs before code's listeners.
  Toggle* wiredTarget = AddControl<Toggle>(root, "Target");
  wiredTarget->SetIsOnWithoutNotify(false);
  Engine::WiredBinding binding;
  binding.target = wiredTarget;
  // The operation is looked up by name among the registered ones of Toggle; the constant true set
  // below is the argument it gets, so a click means SetIsOn(true).
  binding.operation = Engine::TypeRegistry::Instance().Find<Toggle>()->FindOperation("SetIsOn");
  ASSERT_NE(binding.operation, nullptr);
  binding.constant = true;
  button->onClick().wired().SetBindings({binding});
  button->onClick().AddListener([&] { calls.push_back(wiredTarget->isOn() ? "after wired" : "before wired"); });
  button->onClick().RemoveAllListeners();
  // Counts only listeners added from code: the wired binding is still there and turns the toggle
  // on below.
  EXPECT_EQ(button->onClick().ListenerCount(), 0u);
  calls.clear();
  Click(*button);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(wiredTarget->isOn());
  // Off again, because the listener can see it on only if the wired call has run before it.
  wiredTarget->SetIsOnWithoutNotify(false);
  button->onClick().AddListener([&] { calls.push_back(wiredTarget->isOn() ? "after wired" : "before wired"); });
  Click(*button);
  EXPECT_EQ(calls, (std::vector<std::string>{"after wired"}));
}

TEST_F(UiControls, AButtonIgnoresClicksUnlessItAndTheGroupsAboveAreInteractable) {
  GameObject* root = &MakeCanvas("Canvas")->gameObject();
  GameObject* panel = &MakeBox(root, "Panel", {500, 500})->gameObject();
  Button* button = AddControl<Button>(panel, "Buy");
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  auto* panelGroup = panel->AddComponent<CanvasGroup>();
  // The button's own group comes into play only through ignoreParentGroups, which cuts it off from
  // the panel's group.
  auto* ownGroup = button->gameObject().AddComponent<CanvasGroup>();

  struct Case {
    const char* name;
    bool buttonInteractable, panelInteractable, ignoreParentGroups, buttonEnabled;
    int expectedClicks;
  };
  const Case cases[] = {
      {"all interactable", true, true, false, true, 1},
      {"button not interactable", false, true, false, true, 0},
      {"group above not interactable", true, false, false, true, 0},
      {"own group ignores the one above", true, false, true, true, 1},
      {"button disabled", true, true, false, false, 0},
  };
  // The same button serves all cases, so each one sets all four flags and nothing carries over.
  for (const Case& c : cases) {
    clicks = 0;
    button->SetInteractable(c.buttonInteractable);
    panelGroup->SetInteractable(c.panelInteractable);
    ownGroup->SetIgnoreParentGroups(c.ignoreParentGroups);
    button->SetEnabled(c.buttonEnabled);
    Click(*button);
    EXPECT_EQ(clicks, c.expectedClicks) << c.name;
    // IsInteractable must agree with the click in every case, also for the disabled button.
    EXPECT_EQ(button->IsInteractable(), c.expectedClicks == 1) << c.name;
  }
}

TEST_F(UiControls, AToggleGroupKeepsOneOnAndNotifiesEachChange) {
  GameObject* root = &MakeCanvas("Canvas")->gameObject();
  auto* group = root->AddComponent<ToggleGroup>();
  std::vector<std::string> changes;
  std::vector<Toggle*> toggles;
  for (const char* name : {"Low", "Mid", "High"}) {
    Toggle* toggle = AddControl<Toggle>(root, name);
    // Switched off before joining, so the group starts with none on and the first click is a real
    // change.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(group);
    // The name is captured by value because the loop variable changes; the shared list is captured
    // by reference.
    toggle->onValueChanged().AddListener(
        [&changes, name](bool on) { changes.push_back(std::string(name) + (on ? " on" : " off")); });
    toggles.push_back(toggle);
  }
  Click(*toggles[0]);
  Click(*toggles[2]);
  // The toggle giving way reports before the one taking over.
  EXPECT_EQ(changes, (std::vector<std::string>{"Low on", "Low off", "High on"}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));

  changes.clear();
  // Three ways to turn off the only one on: a click, its setter and the group. All are refused,
  // and none notifies.
  Click(*toggles[2]);
  toggles[2]->SetIsOn(false);
  group->SetAllTogglesOff();
  EXPECT_TRUE(toggles[2]->isOn()) << "without allowSwitchOff the last one on stays on";
  EXPECT_TRUE(changes.empty());

  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(changes.empty()) << "without notify, also for the one turned off";
  EXPECT_FALSE(toggles[2]->isOn());

  group->SetAllowSwitchOff(true);
  Click(*toggles[1]);
  // Mid was the last one on, so this is the case refused above, now allowed.
  EXPECT_EQ(changes, (std::vector<std::string>{"Mid off"}));
  EXPECT_FALSE(group->AnyTogglesOn());

  // A check-mark graphic shows the state.
  auto* check = MakeBox(&toggles[0]->gameObject(), "Check", {20, 20})->gameObject().AddComponent<Engine::Image>();
  // Assigning the graphic applies the current state at once: Low is off, so the check mark is
  // hidden before any change.
  toggles[0]->SetGraphic(check);
  EXPECT_FALSE(check->enabled());
  toggles[0]->SetIsOn(true);
  EXPECT_TRUE(check->enabled());
}

TEST_F(UiControls, ASliderKeepsItsValueInRangeAndNotifiesChanges) {
  GameObject* root = &MakeCanvas("Canvas")->gameObject();
  Slider* slider = AddControl<Slider>(root, "Volume");
  std::vector<float> changes;
  slider->onValueChanged().AddListener([&](float value) { changes.push_back(value); });
  struct Case {
    float min, max;
    bool whole;
    float set;
    float expected;
  };
  // Whole numbers round to the nearest, 3.4 to 3 and 3.6 to 4, and still respect the range: 11
  // becomes 10. NaN fits no range and becomes the minimum.
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f},  {0, 1, false, 1.5f, 1.0f},   {0, 1, false, -2.0f, 0.0f},
      {0, 10, true, 3.4f, 3.0f},    {0, 10, true, 3.6f, 4.0f},   {0, 10, true, 11.0f, 10.0f},
      {5, 8, false, 0.0f, 5.0f},    {0, 1, false, std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  for (const Case& c : cases) {
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValue(c.set);
    EXPECT_EQ(slider->value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
  }

  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  slider->SetWholeNumbers(false);
  slider->SetValueWithoutNotify(0.5f);
  // Drops what the table above has sent, so the checks below see only their own notifications.
  changes.clear();
  slider->SetValueWithoutNotify(0.75f);
  // The value is already 0.75, so even the notifying setter has nothing to report.
  slider->SetValue(0.75f);
  EXPECT_TRUE(changes.empty()) << "no notification without a change or when asked";
  slider->SetMaxValue(0.5f);
  EXPECT_EQ(changes, (std::vector<float>{0.5f})) << "a smaller range pulls the value in, with notification";

  // Pressing along its 200-pixel width (x 440..640) sets the fraction; the fill follows.
  slider->SetMaxValue(1);
  // Anchored across the whole slider with no size of its own, so moving its right anchor alone
  // sets how much is filled.
  auto* fill = MakeElement(&slider->gameObject(), "Fill", {0, 0}, {1, 1}, {0, 0});
  slider->SetFillRect(fill);
  PointerEventData press;
  press.position = {490, 960};
  slider->OnPointerDown(press);
  // (490 - 440) / 200 = 0.25.
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
  press.position = {900, 960};
  slider->OnDrag(press);
  // 900 lies beyond the right end at 640; a drag may leave the slider, and the value stops at the
  // maximum.
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}
