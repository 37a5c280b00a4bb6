/*
 * Drives a container's show and hide animation frame by frame and compares the order of its four
 * signals, its alpha and its scale with worked values. The fixture builds one popup under a
 * canvas, and the listeners append to a vector owned by the test, so that vector is the record of
 * what happened and in which order. Time moves only when a test steps the host, so each expected
 * value follows from the frames stepped so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/UIContainer.hpp"
#include "tests/platform/ui/UiFixture.hpp"

using Engine::UIContainer;
using Vantorel::Testing::UiFixture;

namespace {

class AnimatedContainers : public UiFixture {
 protected:
  // The listeners hold the vector by reference, so a test declares it before the container and
  // keeps it until its last step. No CanvasGroup is added here although tests read one from the
  // result, so they count on the container bringing its own.
  UIContainer* MakeContainer(std::vector<std::string>& signals) {
    auto* container = MakeBox(&MakeCanvas("Canvas")->gameObject(), "Popup", {300, 300})
                          ->gameObject()
                          .AddComponent<UIContainer>();
    container->onShowStarted().AddListener([&signals] { signals.push_back("show started"); });
    container->onShowFinished().AddListener([&signals] { signals.push_back("show finished"); });
    container->onHideStarted().AddListener([&signals] { signals.push_back("hide started"); });
    container->onHideFinished().AddListener([&signals] { signals.push_back("hide finished"); });
    return container;
  }
};

}  // namespace

TEST_F(AnimatedContainers, InstantVariantsSignalStartThenFinishAtOnce) {
  std::vector<std::string> signals;
  UIContainer* container = MakeContainer(signals);
  container->InstantHide();
  EXPECT_FALSE(container->gameObject().activeSelf());
  // Hiding what is already hidden must add nothing: the list below has one hide pair for two
  // calls.
  container->InstantHide();
  container->InstantShow();
  EXPECT_TRUE(container->gameObject().activeSelf());
  EXPECT_EQ(signals, (std::vector<std::string>{"hide started", "hide finished", "show started", "show finished"}));
  EXPECT_FLOAT_EQ(container->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
}

TEST_F(AnimatedContainers, ShowAndHideRunOverTheirDurationInUnscaledFrames) {
  std::vector<std::string> signals;
  UIContainer* container = MakeContainer(signals);
  container->SetDuration(0.1f);
  container->SetStartScale(0.5f);
  container->InstantHide();
  // Drops the pair that InstantHide signalled, so the checks below see the animated show alone.
  signals.clear();

  container->Show();
  EXPECT_EQ(signals, (std::vector<std::string>{"show started"}));
  auto* group = container->GetComponent<Engine::CanvasGroup>();
  // Show applies the start values at once, before a frame has run; otherwise the popup would flash
  // at full size for one frame.
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(container->transform().localScale().x, 0.5f);
  // Three frames make 0.06 s of 0.1 s, so progress is 0.6: alpha 0.6, and scale 0.5 + 0.6 * 0.5 =
  // 0.8.
  host_.StepFrames(3, 0.02);
  EXPECT_NEAR(group->alpha(), 0.6f, 1e-4f);
  EXPECT_NEAR(container->transform().localScale().x, 0.8f, 1e-4f);
  EXPECT_EQ(signals.size(), 1u);
  // Two more frames reach the full 0.1 s, and the finish signal comes in that same step.
  host_.StepFrames(2, 0.02);
  EXPECT_EQ(signals, (std::vector<std::string>{"show started", "show finished"}));
  EXPECT_EQ(container->state(), UIContainer::State::Visible);
  EXPECT_FLOAT_EQ(container->transform().localScale().x, 1.0f);

  // A hide interrupted by a show turns back from where it stood, without finishing the hide.
  signals.clear();
  container->Hide();
  host_.StepFrames(2, 0.02);
  EXPECT_FALSE(group->blocksRaycasts()) << "no taps while it goes";
  container->Show();
  // Two frames of hiding leave alpha near 0.6, so the remaining 0.4 takes 0.04 s, again two
  // frames. A show that began from zero would need five and would not have finished here.
  host_.StepFrames(2, 0.02);
  EXPECT_EQ(signals, (std::vector<std::string>{"hide started", "show started", "show finished"}));
  EXPECT_TRUE(group->blocksRaycasts());

  signals.clear();
  container->Hide();
  host_.StepFrames(5, 0.02);
  EXPECT_EQ(signals, (std::vector<std::string>{"hide started", "hide finished"}));
  EXPECT_FALSE(container->gameObject().activeSelf());
}

TEST_F(AnimatedContainers, OneSetToStartHiddenWaitsHiddenForItsFirstShow) {
  Engine::GameObject* popup = &MakeBox(&MakeCanvas("Canvas")->gameObject(), "Popup", {300, 300})->gameObject();
  popup->SetActive(false);  // as a scene builds it: fields first, then Awake
  auto* container = popup->AddComponent<UIContainer>();
  container->Deserialize(Engine::FieldReader(nlohmann::json{{"startHidden", true}, {"duration", 0}}, nullptr, "test"));
  // Activation comes after the fields are read, so startHidden is already known when the container
  // wakes, and it switches its own object straight off again.
  popup->SetActive(true);
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(container->state(), UIContainer::State::Hidden);
  // One frame later it must still be hidden, so no delayed start step brings it back.
  host_.StepFrame();
  EXPECT_FALSE(popup->activeSelf());

  container->Show();
  EXPECT_TRUE(popup->activeSelf()) << "a zero duration shows at once";
  EXPECT_EQ(container->state(), UIContainer::State::Visible);
  host_.StepFrame();
  EXPECT_TRUE(popup->activeSelf());
}
