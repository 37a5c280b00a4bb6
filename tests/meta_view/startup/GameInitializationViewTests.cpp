// The start-up view, made from the game's own template: the progress it shows, where it sends the
// player once start-up has finished, and its error state when a start-up step fails.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/startup/GameInitializationView.hpp"
#include "persistence/database/PersistentData.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "stages/progression/FTUEHelper.hpp"
#include "tests/meta_view/screens_support/ScreenStackFake.hpp"
#include "tests/presentation/audio/AudioTestBed.hpp"

namespace Vantorel::Testing::MetaScreens {
namespace {

using Calls = std::vector<std::string>;
using ServiceLocator::GameServices;
using View::GameInitialization::GameInitializationView;

// The stored answer, and how often the consent popup was asked for.
class ConsentFake final : public IConsentAccess {
 public:
  ConsentAnswer answer = ConsentAnswer::NotAnswered;
  // Makes GetConsent return a failed task instead of throwing from the call, so the error reaches
  // the view when it takes the result.
  bool failRead = false;
  int requests = 0;
  Engine::Task<ConsentAnswer> GetConsent() override {
    if (failRead) return Engine::Tasks::FromException<ConsentAnswer>(std::make_exception_ptr(std::runtime_error("database is locked")));
    return Engine::Tasks::FromResult(answer);
  }
  // Only counts; no popup opens and the answer does not change.
  void RequestConsent() override { ++requests; }
  void ShowTermsOfService() override {}
  void ShowPrivacyPolicy() override {}
};

class StartupView : public ::testing::Test {
 protected:
  StartupView() {
    // A reported failure outlives the view that showed it and would appear in the next view made,
    // so it is cleared before each test and again in the destructor.
    GameInitializationView::ClearStartupFailure();
    // Start-up is left unfinished here. FinishStartUp ends it, which lets a test look at the view
    // while progress is still being reported.
    GameServices::RegisterService<BrannicGames::IPersistentData>(data);
    GameServices::RegisterService<BrannicGames::ILogger>(bed.logger);
    GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(flow);
    GameServices::RegisterService<IHubSubScreensController>(hub);
    GameServices::RegisterService<IConsentAccess>(consent);
    flow->currentScreen = "";
  }
  ~StartupView() override { GameInitializationView::ClearStartupFailure(); }

  // The boot scene's start-up object, as the game's template makes it.
  Engine::GameObject* CreateView() {
    auto startup = std::dynamic_pointer_cast<Engine::ObjectTemplate>(bed.host->Content().LoadByAddress("templates/StartupView"));
    // A missing address or an asset of another kind both end as null after the cast; throwing
    // fails the test with a readable reason.
    if (!startup) throw std::logic_error("no start-up view template");
    Engine::GameObject* object = startup->Instantiate();
    // The helpers below work through this pointer, so the newest view is the one they look at. The
    // object is returned as well for callers that destroy it themselves.
    view = object->GetComponent<GameInitializationView>();
    return object;
  }
  // Looks below the current view and gives null when there is no such child. The text and bar
  // helpers do not check for that, so they need a view made from the full template.
  Engine::GameObject* Child(const std::string& name) {
    Engine::Transform* found = view->gameObject().transform().Find(name);
    return found ? &found->gameObject() : nullptr;
  }
  std::string ProgressText() { return Child("Progress Text")->GetComponent<Engine::Text>()->text(); }
  float BarValue() { return Child("Progress Bar")->GetComponent<Engine::Slider>()->value(); }
  std::vector<std::string> ProgressLines() {
    std::vector<std::string> lines;
    for (const auto& line : bed.log->Messages()) {
      // Finding the prefix at position 0 means the line starts with it. The prefix is 43
      // characters long, so a line ending in "progress: 0.3" yields "0.3"; if the wording changes,
      // the number has to change too.
      if (line.rfind("[GameInitializationView] Loading progress: ", 0) == 0) lines.push_back(line.substr(43));
    }
    return lines;
  }
  void FinishStartUp() {
    GameServices::SetInitialized();
    // The frames give the view time to react to the end of start-up and to the consent answer
    // before a test checks the result.
    bed.host->StepFrames(2);
  }
  // Screen pushes come first and hub panels after them, whatever order they happened in. The tests
  // expect at most one request, so nothing is lost by that.
  std::vector<std::string> Requests() {
    Calls calls = flow->calls;
    calls.insert(calls.end(), hub->calls.begin(), hub->calls.end());
    return calls;
  }

  // Members are built in this order and before the constructor body: the data needs the bed's
  // provider, and the services have to exist by the time they are registered.
  Vantorel::Testing::Audio::AudioTestBed bed;
  std::shared_ptr<BrannicGames::PersistentData> data = bed.Await(BrannicGames::PersistentData::Create(*bed.provider));
  std::shared_ptr<ScreenStackFake> flow = std::make_shared<ScreenStackFake>();
  std::shared_ptr<HubPanelsFake> hub = std::make_shared<HubPanelsFake>();
  std::shared_ptr<ConsentFake> consent = std::make_shared<ConsentFake>();
  // Not owned: the object belongs to the engine. After it is destroyed, this must not be used
  // until CreateView sets it again.
  GameInitializationView* view = nullptr;
};

TEST_F(StartupView, ShowsEachReportedProgressAsWholePercentThenOneHundredAgain) {
  CreateView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(ProgressText(), "0%");
  struct Step {
    float progress;
    std::string text;
  };
  // The text and bar are checked straight after each report with no frame between, so the view has
  // to update within the call: 0.3 gives "30%" and a bar value of 0.3.
  for (const Step& step : std::vector<Step>{{0.3f, "30%"}, {0.6f, "60%"}, {0.8f, "80%"}, {0.9f, "90%"}, {1.0f, "100%"}}) {
    GameServices::UpdateProgress(step.progress);
    EXPECT_EQ(ProgressText(), step.text);
    EXPECT_FLOAT_EQ(BarValue(), step.progress);
  }
  // Set before start-up finishes, because that is when the view reads the answer.
  consent->answer = ConsentAnswer::Agreed;
  FinishStartUp();
  EXPECT_EQ(ProgressText(), "100%");
  // Seven lines: "0" from before the first report, one for each of the five steps, and a second
  // "1" when start-up finishes.
  EXPECT_EQ(ProgressLines(), (Calls{"0", "0.3", "0.6", "0.8", "0.9", "1", "1"}));
  // Done with start-up: later reports (of a sequence run again) are not its business.
  GameServices::UpdateProgress(0.3f);
  EXPECT_EQ(ProgressText(), "100%");
  EXPECT_FALSE(Child("Error Panel")->activeSelf());
}

TEST_F(StartupView, AnAnswerLeadsToTheHubOrTheFirstBattleAndNoAnswerToTheConsentPopup) {
  struct Case {
    ConsentAnswer answer;
    bool ftueComplete;
    Calls requests;
    int consentRequests;
    std::string logged;
  };
  // The answer decides whether the player gets in at all, and the first-time flow decides where
  // to. With no answer nothing is opened, even with the flow complete; the consent popup is asked
  // for once instead.
  const std::vector<Case> cases = {
      {ConsentAnswer::Agreed, true, {"panel HubScreen"}, 0, "[ServicesInitializer]GDPR Consent:Agreed"},
      {ConsentAnswer::Agreed, false, {"push GameplayScreen"}, 0, "[ServicesInitializer]GDPR Consent:Agreed"},
      // Refusing is an answer too.
      {ConsentAnswer::Refused, true, {"panel HubScreen"}, 0, "[ServicesInitializer]GDPR Consent:Refused"},
      {ConsentAnswer::Refused, false, {"push GameplayScreen"}, 0, "[ServicesInitializer]GDPR Consent:Refused"},
      {ConsentAnswer::NotAnswered, true, {}, 1, "[ServicesInitializer]GDPR Consent:NotAnswered"},
  };
  for (const Case& c : cases) {
    // Each round has its own set of services, started and finished anew, so everything the view
    // uses is registered again. The fakes and the log are shared between rounds, which is why
    // their records are emptied below.
    Vantorel::Testing::ScopedGameServices fresh;
    GameServices::RegisterService<BrannicGames::IPersistentData>(data);
    GameServices::RegisterService<BrannicGames::ILogger>(bed.logger);
    GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(flow);
    GameServices::RegisterService<IHubSubScreensController>(hub);
    GameServices::RegisterService<IConsentAccess>(consent);
    flow->calls.clear();
    hub->calls.clear();
    consent->requests = 0;
    bed.log->Clear();
    consent->answer = c.answer;
    // Set in both directions, because the stored progress carries over: the first round completes
    // the flow and the second needs it incomplete again.
    if (c.ftueComplete) FTUEHelper::SetFTUECompleted(); else FTUEHelper::SetFTUEFirstPlay();

    Engine::GameObject* object = CreateView();
    FinishStartUp();
    const std::string label = Engine::EnumToString(c.answer) + (c.ftueComplete ? " after the first-time flow" : " in it");
    EXPECT_EQ(Requests(), c.requests) << label;
    EXPECT_EQ(consent->requests, c.consentRequests) << label;
    EXPECT_TRUE(bed.log->Contains(c.logged)) << label;
    // Destroyed within its round, with a frame for that to take effect, so the old view is not
    // there to react when the next round finishes start-up.
    Engine::Object::Destroy(object);
    bed.host->StepFrame();
  }
}

TEST_F(StartupView, AFailedStepShowsTheErrorWithAQuitButtonInsteadOfAFrozenBar) {
  CreateView();
  GameServices::UpdateProgress(0.3f);
  // A static call made while a view is open; the checks follow without a frame between them.
  GameInitializationView::ReportStartupFailure("The save file could not be opened");

  EXPECT_TRUE(view->IsShowingError());
  EXPECT_TRUE(Child("Error Panel")->activeInHierarchy());
  EXPECT_EQ(Child("Error Panel")->transform().Find("Error Text")->gameObject().GetComponent<Engine::Text>()->text(),
            "The save file could not be opened");
  EXPECT_TRUE(bed.log->Contains("[GameInitializationView] Start-up failed: The save file could not be opened"));
  EXPECT_EQ(ProgressText(), "30%") << "the last progress stays in view";

  // A view made after the failure (the scene loaded again) shows it at once.
  Engine::Object::Destroy(&view->gameObject());
  bed.host->StepFrame();
  CreateView();
  EXPECT_TRUE(view->IsShowingError());
  // Only the failure is carried over to a new view: the 0.3 reported earlier is not, and its bar
  // starts from nothing.
  EXPECT_EQ(ProgressText(), "0%");

  auto* quit = Child("Error Panel")->transform().Find("Quit")->gameObject().GetComponent<Engine::Button>();
  ASSERT_TRUE(quit->IsInteractable());
  // Checked before the click, so that the request seen afterwards can only come from the button.
  EXPECT_FALSE(bed.host->Loop().IsQuitRequested());
  quit->onClick().Invoke();
  EXPECT_TRUE(bed.host->Loop().IsQuitRequested());
  EXPECT_TRUE(Requests().empty());
}

TEST_F(StartupView, AConsentAnswerThatCannotBeReadShowsTheErrorAndOpensNothing) {
  consent->failRead = true;
  CreateView();
  FinishStartUp();
  EXPECT_TRUE(view->IsShowingError());
  EXPECT_TRUE(bed.log->Contains("[GameInitializationView] Reading the consent answer failed: database is locked"));
  // A failed read is not taken for "not answered": no screen opens and the consent popup is not
  // requested either.
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(consent->requests, 0);
}

}  // namespace
}  // namespace Vantorel::Testing::MetaScreens
