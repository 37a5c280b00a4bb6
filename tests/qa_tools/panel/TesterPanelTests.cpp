#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/drivers/DebugOverlay.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Time.hpp"
#include "qa_tools/QAToolsTypes.hpp"
#include "qa_tools/cheats/CardCreditQATool.hpp"
#include "qa_tools/panel/TesterPanel.hpp"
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
