/*
 * Checks when views are set up and drawn, and how text views and view elements change what is on
 * screen. SetupAndUpdate stores the object at once but draws only after
 * GameServices::SetInitialized, so tests that expect a draw call that first. Counting views record
 * set-ups and draws in place of real drawing, while the text and element tests read the state of
 * real components. Asynchronous results are checked through the returned tasks, which can
 * complete, stay pending or hold an exception.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app_core/service_locator/GameServices.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/text/FormatException.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UIContainer.hpp"
#include "presentation/views/common/TextView.hpp"
#include "presentation/views/common/View.hpp"
#include "presentation/views/common/ViewElement.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TaskFailure.hpp"

namespace Vantorel::Testing::ViewsTest {
namespace {

using namespace Vantorel::View::Common;
namespace Common = Vantorel::View::Common;
using ServiceLocator::GameServices;

enum class Faction { Red, Blue };
struct Card {
  std::string name;
};

// A view that draws nothing and counts its calls, so a test can tell a set-up from a draw. T is
// either a plain value or a shared pointer.
template <class T>
class CountingView : public Common::View<T> {
 public:
  int setups = 0;
  int draws = 0;
  // Counts first and then hands the object to the base, which still has to store it for ViewObject
  // and hasBeenSetup to be right.
  void Setup(T viewObject) override {
    ++setups;
    Common::View<T>::Setup(std::move(viewObject));
  }

 protected:
  void UpdateViewInternal() override { ++draws; }
};

using FactionView = CountingView<Faction>;
using CardView = CountingView<std::shared_ptr<Card>>;

class ViewsTest : public ::testing::Test {
 protected:
  template <class V>
  V* Make(const std::string& name = "View") {
    // Every call creates a new game object, so two views made in one test never share one.
    return Engine::GameObject::Create(name)->AddComponent<V>();
  }

  // Declared before the host and therefore destroyed after it, so the services are still
  // registered while the host is torn down.
  ScopedGameServices services;
  EngineHost host;
};

TEST_F(ViewsTest, AViewIsDrawnOnlyOnceTheServicesHaveStartedAndNeverOnceDestroyed) {
  auto* kept = Make<FactionView>("Kept");
  auto* dropped = Make<CardView>("Dropped");
  auto keptTask = kept->SetupAndUpdate(Faction::Blue);
  auto card = std::make_shared<Card>(Card{"Ironhide"});
  auto droppedTask = dropped->SetupAndUpdate(card);
  // The Ref is what gets tested after the destruction; the plain pointer must not be followed once
  // the object is gone.
  Engine::Ref<CardView> droppedRef(dropped);
  EXPECT_EQ(dropped->ViewObject, card);  // stored at once, drawn later
  Engine::Object::Destroy(&dropped->gameObject());
  // Several frames pass without a draw, which shows that the view waits for the services and not
  // just for the next frame.
  host.StepFrames(3);
  EXPECT_EQ(kept->draws, 0);
  EXPECT_FALSE(keptTask.IsCompleted());

  GameServices::SetInitialized();
  host.StepFrame();

  EXPECT_EQ(kept->draws, 1);
  EXPECT_EQ(kept->ViewObject, Faction::Blue);
  EXPECT_TRUE(keptTask.IsCompletedSuccessfully());
  EXPECT_FALSE(droppedRef);
  // The task of a destroyed view still completes without an error, so a caller awaiting it neither
  // hangs nor gets an exception.
  EXPECT_TRUE(droppedTask.IsCompletedSuccessfully());

  // Once the services run, a view draws at once.
  kept->UpdateView();
  EXPECT_EQ(kept->draws, 2);
}

TEST_F(ViewsTest, AValueIsSetUpFromTheStartAReferenceOnlyOnceGivenOne) {
  auto* faction = Make<FactionView>();
  auto* card = Make<CardView>();
  // An enum always holds a usable value, so the view counts as set up before any Setup call. A
  // shared pointer counts only when it is not null, and Setup(nullptr) changes nothing.
  EXPECT_TRUE(faction->hasBeenSetup());
  EXPECT_FALSE(card->hasBeenSetup());
  card->Setup(nullptr);
  EXPECT_FALSE(card->hasBeenSetup());
  card->Setup(std::make_shared<Card>());
  EXPECT_TRUE(card->hasBeenSetup());
}

TEST_F(ViewsTest, TheAutomaticSetUpRunsOnceAtItsMoment) {
  // One row per combination of switch and moment, with the number of set-ups expected after
  // activation and after one frame. For example, {true, BeforeFirstFrame, 0, 1} has none on
  // activation and one after the frame, while WhenCreated already has its one and must not gain a
  // second.
  struct Case {
    bool enabled;
    MonoEvent moment;
    int afterCreation;
    int afterFirstFrame;
  };
  for (const Case& c : std::vector<Case>{{false, MonoEvent::WhenCreated, 0, 0},
                                         {false, MonoEvent::BeforeFirstFrame, 0, 0},
                                         {true, MonoEvent::WhenCreated, 1, 1},
                                         {true, MonoEvent::BeforeFirstFrame, 0, 1}}) {
    auto* object = Engine::GameObject::Create("Auto");
    // Kept inactive until SetAutoSetup has run; otherwise the creation moment could pass before
    // the view knows its settings.
    object->SetActive(false);
    auto* view = object->AddComponent<FactionView>();
    view->SetAutoSetup(c.enabled, c.moment, Faction::Red);
    object->SetActive(true);
    EXPECT_EQ(view->setups, c.afterCreation) << c.enabled << " " << static_cast<int>(c.moment);
    host.StepFrame();
    EXPECT_EQ(view->setups, c.afterFirstFrame) << c.enabled << " " << static_cast<int>(c.moment);
    EXPECT_EQ(view->draws, 0);  // the automatic set-up never draws
  }
}

// Its own drawing is empty, so SetText is the one source of what the text shows.
class PairTextView : public TextView<Faction> {
 protected:
  void UpdateViewInternal() override {}
};

TEST_F(ViewsTest, ATextViewShowsTheFirstParameterOrAllThroughItsCustomFormat) {
  auto* view = Make<PairTextView>();
  auto* text = view->gameObject().AddComponent<Engine::Text>();

  EXPECT_TRUE(view->SetText({"3", "5"}).IsCompletedSuccessfully());
  // Without a custom format the first parameter is shown and the "5" is dropped.
  EXPECT_EQ(text->text(), "3");

  view->Text().useCustomStringFormat = true;
  view->Text().textFormat = "{0}/{1}";
  EXPECT_TRUE(view->SetText({"3", "5"}).IsCompletedSuccessfully());
  EXPECT_EQ(text->text(), "3/5");

  // {2} asks for a third parameter where two are given. The error is held in the task and surfaces
  // from GetResult, not from SetText, and the text keeps its earlier "3/5".
  view->Text().textFormat = "{0}/{2}";
  auto failed = view->SetText({"3", "5"});
  ASSERT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.GetResult(), Engine::FormatException);
  EXPECT_EQ(text->text(), "3/5");
}

TEST_F(ViewsTest, TheBasicTextViewDrawsItsTextAndHidesItsOwnObject) {
  // With the services started beforehand, SetupAndUpdate draws before it returns, so the text can
  // be read without stepping a frame.
  GameServices::SetInitialized();
  auto* view = Make<BasicTextView>();
  auto* text = view->gameObject().AddComponent<Engine::Text>();
  view->SetupAndUpdate("Stage 3");
  EXPECT_EQ(text->text(), "Stage 3");

  view->Hide();
  EXPECT_FALSE(view->gameObject().activeSelf());
  view->SetVisible(true);
  EXPECT_TRUE(view->gameObject().activeSelf());
}

TEST_F(ViewsTest, AnElementShowsAndHidesThroughItsContainerOrItsObject) {
  auto* withContainer = Make<ViewElement>("Animated");
  auto* panel = Engine::GameObject::Create("Panel", &withContainer->gameObject());
  auto* container = panel->AddComponent<Engine::UIContainer>();
  // With a container set, visibility goes to the container and the element's own object stays
  // active. Without one, as for the plain element, the object itself is switched.
  withContainer->SetContainer(container);
  auto* plain = Make<ViewElement>("Plain");

  withContainer->SetVisible(false);
  plain->SetVisible(false);

  // The state is Hiding and not yet hidden, because no frame has run since the call.
  EXPECT_EQ(container->state(), Engine::UIContainer::State::Hiding);
  EXPECT_TRUE(withContainer->gameObject().activeSelf());
  EXPECT_FALSE(plain->gameObject().activeSelf());

  withContainer->SetVisible(true);
  plain->SetVisible(true);
  EXPECT_EQ(container->state(), Engine::UIContainer::State::Showing);
  EXPECT_TRUE(plain->gameObject().activeSelf());
}

class LabelElement : public TextViewElement {};

TEST_F(ViewsTest, ATextElementAlwaysFramesItsTextWithTheFormat) {
  auto* object = Engine::GameObject::Create("Element");
  auto* text = object->AddComponent<Engine::Text>();
  auto* element = object->AddComponent<LabelElement>();
  element->textFormat = "[{0}]";
  // Unlike in a TextView, this flag does not matter here: the format is applied even when it is
  // false, giving "[x]".
  element->useCustomStringFormat = false;
  element->SetText("x");
  EXPECT_EQ(text->text(), "[x]");
}

}  // namespace
}  // namespace Vantorel::Testing::ViewsTest
