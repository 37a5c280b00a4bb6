#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/drivers/DebugOverlay.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"
#include "qa_tools/QAToolsTypes.hpp"
#include "qa_tools/cheats/CardCreditQATool.hpp"
#include "qa_tools/panel/TesterPanel.hpp"
#include "qa_tools/panel/TesterPanelHost.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"
#include "tests/support/EngineHost.hpp"

using namespace QATools;

namespace {

int labelCalls = 0;
Engine::Task<std::string> CountingLabel() {
  ++labelCalls;
  return Engine::Tasks::FromResult("call " + std::to_string(labelCalls));
}
double FakeBalance(std::string, double amount) { return 40 + amount; }
void DoNothing() {}

class TesterPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    labelCalls = 0;
    QAToolsRegistry::Clear();
  }
  void TearDown() override {
    QAToolsRegistry::Clear();
    Engine::DebugOverlay::SetVisible(false);
  }
  Engine::ScopedLogCapture log;
};

}  // namespace

TEST_F(TesterPanelTest, ListsEveryCategoryOfTheGameAndItsConsoleAndEveryActionAnswersToItsName) {
  Vantorel::RegisterAllTesterActions();
  TesterPanel panel;
  const auto categories = panel.Categories();
  for (const char* category : {"Debug Console", "BuildInfo", "Time Scale", "Credit", "Card Credit", "Game Speed",
                               "Log Console"})
    EXPECT_NE(std::find(categories.begin(), categories.end(), category), categories.end()) << category;
  // The bug-report entry is its one category-level button beside the list, not a page as well.
  EXPECT_EQ(std::count(categories.begin(), categories.end(), "ClickUp"), 0);
  EXPECT_EQ(std::count_if(QAToolsRegistry::CategoryLevelButtons().begin(), QAToolsRegistry::CategoryLevelButtons().end(),
                          [](const auto& button) { return button.Category == "ClickUp"; }),
            1);
  EXPECT_EQ(QAToolsRegistry::CreditsButtons().size(), 8u);

  // Headless, by name: the card credit tool takes its number, and refuses a word.
  EXPECT_EQ(QAToolsRegistry::Call("CardCreditQATool.SetToolValue", {"5"}).GetResult(), "");
  EXPECT_EQ(CardCreditQATool::CardCreditName(), "UnitCard_005");
  QAToolsRegistry::Call("CardCreditQATool.SetToolValue", {"x"});
  EXPECT_TRUE(log.Sink().Contains("Trying to use Card Credit QATool with invalid 'x' value"));
  EXPECT_EQ(CardCreditQATool::CardCreditName(), "UnitCard_005");
  EXPECT_THROW(QAToolsRegistry::Call("SystemCreditQATool.GiveCredit", {"SoftCurrency", "0"}), std::runtime_error)
      << "without a credits service the stepper fails";
  CardCreditQATool::cardNumericalId = 0;
}

TEST_F(TesterPanelTest, ACategoryOfOnlyACategoryLevelButtonIsNotAlsoAPageButOneWithOtherEntriesIs) {
  QAToolsRegistry::RegisterCategoryLevelButton("Alone", "Tests.Alone", &DoNothing);
  QAToolsRegistry::RegisterCategoryLevelButton("Mixed", "Tests.MixedLevel", &DoNothing);
  QAToolsRegistry::RegisterLabel("Mixed", "Tests.CountingLabel", &CountingLabel, {}, 1.0f);
  const auto categories = TesterPanel().Categories();
  EXPECT_EQ(std::count(categories.begin(), categories.end(), "Alone"), 0);
  EXPECT_EQ(std::count(categories.begin(), categories.end(), "Mixed"), 1);
}

TEST_F(TesterPanelTest, LabelsAndSteppersOfTheShownCategoryRefreshAtTheirPeriodsOfGameTime) {
  Vantorel::Testing::EngineHost host;
  QAToolsRegistry::RegisterLabel("Shown", "Tests.CountingLabel", &CountingLabel, {}, 1.0f);
  QAToolsRegistry::RegisterCreditsButton("Shown", "Gold", "Tests.FakeBalance", &FakeBalance, 0.5f);
  QAToolsRegistry::RegisterLabel("Hidden", "Tests.HiddenLabel", &CountingLabel, {}, 1.0f);
  TesterPanel panel;
  panel.selectedCategory = "Shown";
  panel.Update(0.1f);
  EXPECT_EQ(labelCalls, 0) << "a closed panel refreshes nothing";

  panel.SetOpen(true);
  panel.Update(0.1f);  // starts the label
  panel.Update(0.1f);  // takes its text
  EXPECT_EQ(panel.LabelText(0), "call 1");
  EXPECT_EQ(panel.CreditBalance(0), 40.0) << "the balance shows without a press";
  for (int i = 0; i < 9; ++i) panel.Update(0.1f);
  EXPECT_EQ(labelCalls, 1);
  panel.Update(0.1f);
  panel.Update(0.1f);
  EXPECT_EQ(labelCalls, 2);
  EXPECT_EQ(panel.LabelText(2), "") << "the hidden category's label was never asked";

  // A time scale of 0 gives the panel no game time: nothing refreshes.
  for (int i = 0; i < 50; ++i) panel.Update(0.0f);
  EXPECT_EQ(labelCalls, 2);
}

TEST_F(TesterPanelTest, ThreeCornerTapsOpenThePanelAndThreeMoreCloseIt) {
  TesterPanel panel;
  panel.OnPointerDown(5, 5, 540, 960, 1.0f);
  panel.OnPointerDown(270, 480, 540, 960, 1.1f);  // the middle does not count
  panel.OnPointerDown(535, 955, 540, 960, 1.2f);
  EXPECT_FALSE(panel.IsOpen());
  panel.OnPointerDown(5, 955, 540, 960, 1.3f);
  EXPECT_TRUE(panel.IsOpen());
  for (float t : {3.0f, 3.1f, 3.2f}) panel.OnPointerDown(535, 5, 540, 960, t);
  EXPECT_FALSE(panel.IsOpen());
}

TEST_F(TesterPanelTest, TheConsoleShowsTheKindsItsFiltersLetThrough) {
  auto console = DebugConsole::Start();
  Engine::Log::Info("info line");
  Engine::Log::Warning("warning line");
  Engine::Log::Error("error line");
  TesterPanel panel;
  panel.showWarnings = false;
  std::vector<std::string> shown;
  for (const auto& line : panel.ConsoleLines()) shown.push_back(line.message);
  EXPECT_EQ(shown, (std::vector<std::string>{"info line", "error line"}));
  console->Stop();
}

namespace {

int shortcutRuns = 0;
void CountShortcut() { ++shortcutRuns; }
void FailingShortcut() { throw std::runtime_error("nothing to reload"); }

std::vector<double> amountsAsked;
double RecordingBalance(std::string, double amount) {
  amountsAsked.push_back(amount);
  return 40 + amount;
}

std::vector<QAToolsCounterData> counters;
std::vector<std::pair<std::string, int32_t>> advances;
std::vector<QAToolsCounterData> CounterSource(const QAToolsCounterData* counter, int32_t amount) {
  if (counter) {
    advances.emplace_back(counter->ID, amount);
    for (auto& each : counters)
      if (each.ID == counter->ID) each.Value += amount;
  }
  return counters;
}

}  // namespace

TEST_F(TesterPanelTest, KeyboardShortcutsRunOnceWhenTheirKeyGoesDownWhetherThePanelIsOpenOrNot) {
  Vantorel::Testing::EngineHost host;
  TesterPanelHost panelHost(host.Loop());
  shortcutRuns = 0;
  QAToolsRegistry::RegisterKeyboardShortcut(Engine::KeyCode::F5, "Count once", "Tests.CountShortcut", &CountShortcut);
  QAToolsRegistry::RegisterKeyboardShortcut(Engine::KeyCode::R, "", "Tests.FailingShortcut", &FailingShortcut);
  ASSERT_FALSE(panelHost.Panel().IsOpen());

  host.Events().KeyDown(Engine::KeyCode::F5);
  host.StepFrame();
  EXPECT_EQ(shortcutRuns, 1);
  host.StepFrames(3);
  EXPECT_EQ(shortcutRuns, 1) << "a held key runs it once";
  host.Events().KeyUp(Engine::KeyCode::F5);
  host.Events().KeyDown(Engine::KeyCode::Space);
  host.StepFrame();
  EXPECT_EQ(shortcutRuns, 1) << "another key runs nothing";

  host.Events().KeyDown(Engine::KeyCode::R);
  host.StepFrame();
  EXPECT_TRUE(log.Sink().Contains("Tests.FailingShortcut failed: runtime_error: nothing to reload"))
      << "logged, the game goes on";

  // Listed under their own category: the key, and the description or else the function's name.
  const auto categories = panelHost.Panel().Categories();
  EXPECT_NE(std::find(categories.begin(), categories.end(), "Keyboard Shortcuts"), categories.end());
  const auto lines = panelHost.Panel().ShortcutLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].KeyText(), "F5");
  EXPECT_EQ(lines[0].FunctionNameText(), "Count once");
  EXPECT_EQ(lines[1].KeyText(), "R");
  EXPECT_EQ(lines[1].FunctionNameText(), "Tests.FailingShortcut");
}

TEST_F(TesterPanelTest, ACreditStepperShowsItsBalanceUnpressedAndPassesEveryAmountToItsFunction) {
  Vantorel::Testing::EngineHost host;
  amountsAsked.clear();
  QAToolsRegistry::RegisterCreditsButton("Credit", "Gold", "Tests.RecordingBalance", &RecordingBalance);
  TesterPanel panel;
  panel.selectedCategory = "Credit";
  CreditsButton& stepper = panel.CreditStepper(0);
  EXPECT_EQ(stepper.CreditNameText(), "Gold");
  EXPECT_EQ(stepper.ValueText(), "-") << "nothing asked yet";

  panel.SetOpen(true);
  panel.Update(0.1f);
  EXPECT_EQ(stepper.ValueText(), "40") << "the refresh asks with 0: the balance alone, whole without decimals";
  EXPECT_EQ(amountsAsked, (std::vector<double>{0}));

  // Four down and four up; -1000 goes to the function whatever the balance.
  EXPECT_EQ(CreditsButton::MinusAmounts, (std::array<double, 4>{-1, -10, -100, -1000}));
  EXPECT_EQ(CreditsButton::PlusAmounts, (std::array<double, 4>{1, 10, 100, 1000}));
  stepper.OnButtonClick(-1000);
  EXPECT_EQ(amountsAsked.back(), -1000);
  EXPECT_EQ(stepper.ValueText(), "-960");
  stepper.UpdateTextValue(12.5);
  EXPECT_EQ(stepper.ValueText(), "12.5");
}

TEST_F(TesterPanelTest, ACounterListIsFetchedWhenItsCategoryIsShownAndAgainAfterEachAdvance) {
  counters = {QAToolsCounterData("pity-a", "Standard pity", 3), QAToolsCounterData("pity-b", "Event pity", 0)};
  advances.clear();
  QAToolsRegistry::RegisterCounterList("Counters", "Tests.CounterSource", &CounterSource);
  TesterPanel panel;
  panel.SetOpen(true);
  panel.selectedCategory = "Other";
  panel.Update(0.1f);
  EXPECT_TRUE(panel.Counters(0).empty()) << "not fetched while its category is not shown";

  panel.selectedCategory = "Counters";
  panel.Update(0.1f);
  ASSERT_EQ(panel.Counters(0).size(), 2u);
  EXPECT_EQ(panel.Counters(0)[0].ToString(), "Standard pity: 3");

  panel.AdvanceCounter(0, 1, 10);
  EXPECT_EQ(advances, (std::vector<std::pair<std::string, int32_t>>{{"pity-b", 10}}));
  EXPECT_EQ(panel.Counters(0)[1].ToString(), "Event pity: 10") << "the list is fetched again";
}
