#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

using namespace QATools;

namespace {

std::vector<std::string> calls;

void TwoInts(int32_t a, int32_t b) { calls.push_back(std::to_string(a) + "+" + std::to_string(b)); }
void Mixed(bool flag, std::string text, float f, double d) {
  calls.push_back((flag ? "true|" : "false|") + text + "|" + std::to_string(f) + "|" + std::to_string(d));
}
void OneText(const std::string& text) { calls.push_back("text:" + text); }
Engine::Task<std::string> Echo(int32_t n) { return Engine::Tasks::FromResult("n=" + std::to_string(n)); }
double Balance(std::string id, double amount) { return id == "Gold" ? 100 + amount : 0; }

class TaggingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    QAToolsRegistry::Clear();
  }
  void TearDown() override { QAToolsRegistry::Clear(); }
  Engine::ScopedLogCapture log;
};

}  // namespace

TEST_F(TaggingTest, TextInputsConvertEachTextByItsParameterOrLogWhyNothingRuns) {
  QAToolsRegistry::RegisterInputText("Test", "Add", "Tests.TwoInts", &TwoInts);
  QAToolsRegistry::RegisterInputText("Test", "Mixed", "Tests.Mixed", &Mixed);
  QAToolsRegistry::RegisterInputText("Test", "Text", "Tests.OneText", &OneText);
  const auto& inputs = QAToolsRegistry::InputTexts();
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(inputs[1].ArgTypes, (std::vector<ArgTypes>{ArgTypes::Bool, ArgTypes::String, ArgTypes::Float, ArgTypes::Double}));

  struct Case {
    std::size_t input;
    std::vector<std::string> texts;
    std::string call;     // empty: nothing runs
    std::string logLine;  // the line logged instead
  } cases[] = {
      {0, {" 2", "+3 "}, "2+3", ""},
      {0, {"1", "2", "3"}, "", "Invalid amount of args to execute the funcion Tests.TwoInts"},
      {0, {"1.5", "2"}, "", "Could not convert 1.5 to int"},
      {0, {"2", "2147483648"}, "", "Could not convert 2147483648 to int"},
      {0, {"", "1"}, "", "Could not convert  to int"},
      {1, {"  TRUE ", "", "1,000.5", "-2e3"}, "true||1000.500000|-2000.000000", ""},
      {1, {"yes", "a", "1", "1"}, "", "Could not convert yes to bool"},
      {1, {"false", "a", "x", "1"}, "", "Could not convert x to float"},
      {1, {"false", "a", "1", "1..2"}, "", "Could not convert 1..2 to double"},
      {2, {""}, "text:", ""},
  };
  for (const Case& c : cases) {
    calls.clear();
    log.Sink().Clear();
    inputs[c.input].Invoke(c.texts);
    EXPECT_EQ(calls, c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call}) << c.texts[0];
    if (!c.logLine.empty()) {
      EXPECT_EQ(log.Sink().Messages(), std::vector<std::string>{c.logLine});
    }
  }
}

TEST_F(TaggingTest, ButtonsRunWithTheirFixedArgumentsAndEveryActionIsCallableByName) {
  QAToolsRegistry::RegisterButton("Test", "1+2", "Tests.TwoInts", &TwoInts, {int32_t{1}, int32_t{2}}, {1, 0.3f, 0.3f, 1});
  QAToolsRegistry::RegisterButton("Test", "Broken", "Tests.TwoInts", &TwoInts, {std::string("x"), int32_t{2}});
  QAToolsRegistry::RegisterLabel("Labels", "Tests.Echo", &Echo, {int32_t{7}}, 2);
  QAToolsRegistry::RegisterCreditsButton("Credit", "Gold", "Tests.Balance", &Balance);

  EXPECT_EQ(QAToolsRegistry::Categories(), (std::vector<std::string>{"Test", "Labels", "Credit"}));
  EXPECT_TRUE(QAToolsRegistry::PressButton("Test", "1+2"));
  EXPECT_FALSE(QAToolsRegistry::PressButton("Test", "missing"));
  EXPECT_THROW(QAToolsRegistry::PressButton("Test", "Broken"), std::invalid_argument);
  EXPECT_EQ(calls, std::vector<std::string>{"1+2"});

  EXPECT_EQ(QAToolsRegistry::Call("Tests.TwoInts", {"4", "5"}).GetResult(), "");
  EXPECT_EQ(calls.back(), "4+5");
  EXPECT_EQ(QAToolsRegistry::Call("Tests.Echo", {"3"}).GetResult(), "n=3");
  EXPECT_EQ(QAToolsRegistry::Labels()[0].GetValue().GetResult(), "n=7");
  EXPECT_EQ(QAToolsRegistry::Call("Tests.Balance", {"Gold", "-1000"}).GetResult(), "-900");
  EXPECT_EQ(QAToolsRegistry::CreditsButtons()[0].GetValue(), 100);
  EXPECT_THROW(QAToolsRegistry::Call("Tests.Missing"), std::out_of_range);
  EXPECT_THROW(QAToolsRegistry::Call("Tests.TwoInts", {"x", "1"}), std::invalid_argument);
}

TEST_F(TaggingTest, ACounterTakesAnUpdateOnlyFromItself) {
  QAToolsCounterData counter("a", "Alpha", 1);
  int raised = 0;
  counter.OnUpdate->Add([&](const QAToolsCounterData&) { ++raised; });
  counter.UpdateValue(QAToolsCounterData("b", "Beta", 9));
  EXPECT_EQ(counter.Value, 1);
  EXPECT_EQ(raised, 0);
  counter.UpdateValue(QAToolsCounterData("a", "Other", 5));
  EXPECT_EQ(counter.Value, 5);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(counter.ToString(), "Alpha: 5");
}
