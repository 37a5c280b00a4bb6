/*
 * Holds the tester actions in static lists, one for each tag kind, next to a map from function
 * name to a callable with its parameter kinds. Registering appends an entry to a list and, for
 * actions run by name, stores the callable in the map. Button presses search the list and use the
 * entry's fixed arguments, while Call goes through the map and converts the texts it is given. The
 * lists and the map are shared by the whole program and have no lock.
 */
#include "qa_tools/tagging/QAToolsRegistry.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/text/Format.hpp"

namespace QATools {
namespace {

// The kinds stand in parameter order, and the callable reads its arguments by index, so the two
// must agree in count and type.
struct NamedCallable {
  std::vector<ArgTypes> kinds;
  std::function<Engine::Task<std::string>(const TesterArguments&)> call;
};

// Built on first use, so a registration made during another file's static initialisation still
// finds a constructed map.
std::map<std::string, NamedCallable>& Callables() {
  static std::map<std::string, NamedCallable> callables;
  return callables;
}

// The linear search keeps first-seen order, which a sorted set would lose: "B", "A", "B" gives
// "B", "A".
template <class Info>
void AddCategories(const std::vector<Info>& infos, std::vector<std::string>& categories) {
  for (const Info& info : infos)
    if (std::find(categories.begin(), categories.end(), info.Category) == categories.end())
      categories.push_back(info.Category);
}

}  // namespace

// Gives the live list, as the other list getters do. A later registration may reallocate it, so
// don't keep a pointer or reference to an entry across one.
std::vector<QAToolsButtonInfo>& QAToolsRegistry::Buttons() {
  static std::vector<QAToolsButtonInfo> infos;
  return infos;
}
std::vector<QAToolsCategoryLevelButtonInfo>& QAToolsRegistry::CategoryLevelButtons() {
  static std::vector<QAToolsCategoryLevelButtonInfo> infos;
  return infos;
}
std::vector<QAToolsInputTextInfo>& QAToolsRegistry::InputTexts() {
  static std::vector<QAToolsInputTextInfo> infos;
  return infos;
}
std::vector<QAToolsLabelInfo>& QAToolsRegistry::Labels() {
  static std::vector<QAToolsLabelInfo> infos;
  return infos;
}
std::vector<QAToolsKeyboardShortcutInfo>& QAToolsRegistry::KeyboardShortcuts() {
  static std::vector<QAToolsKeyboardShortcutInfo> infos;
  return infos;
}
std::vector<QAToolsCreditsButtonInfo>& QAToolsRegistry::CreditsButtons() {
  static std::vector<QAToolsCreditsButtonInfo> infos;
  return infos;
}
std::vector<QAToolsCounterListInfo>& QAToolsRegistry::CounterLists() {
  static std::vector<QAToolsCounterListInfo> infos;
  return infos;
}

// Goes kind by kind, then by registration within a kind: a category used only by a label comes
// after the buttons' categories, even if the label was registered first.
std::vector<std::string> QAToolsRegistry::Categories() {
  std::vector<std::string> categories;
  AddCategories(CategoryLevelButtons(), categories);
  AddCategories(Buttons(), categories);
  AddCategories(InputTexts(), categories);
  AddCategories(Labels(), categories);
  AddCategories(CreditsButtons(), categories);
  AddCategories(KeyboardShortcuts(), categories);
  AddCategories(CounterLists(), categories);
  return categories;
}

// The names must go with the lists: a name left in the map would keep its old function when
// registered again.
void QAToolsRegistry::Clear() {
  Buttons().clear();
  CategoryLevelButtons().clear();
  InputTexts().clear();
  Labels().clear();
  KeyboardShortcuts().clear();
  CreditsButtons().clear();
  CounterLists().clear();
  Callables().clear();
}

// For a name already in the map the new callable is dropped, although the caller still adds its
// list entry.
void QAToolsRegistry::RememberCallable(const std::string& functionName, std::vector<ArgTypes> kinds, Callable callable) {
  // One function may carry several tags; the first registration names it.
  Callables().try_emplace(functionName, NamedCallable{std::move(kinds), std::move(callable)});
}

// The function runs to its end before the finished task is made, so what it throws leaves the call
// directly.
QAToolsRegistry::Callable QAToolsRegistry::WithEmptyResult(std::function<void(const TesterArguments&)> function) {
  return [function = std::move(function)](const TesterArguments& arguments) {
    function(arguments);
    return Engine::Tasks::FromResult(std::string());
  };
}

Engine::Task<std::string> QAToolsRegistry::Call(const std::string& functionName, const std::vector<std::string>& texts) {
  auto found = Callables().find(functionName);
  if (found == Callables().end()) throw std::out_of_range("No tester action is called " + functionName);
  // A tag's fixed arguments play no part here: a button registered with 100 for its int parameter
  // still needs one text, such as "100".
  auto values = TryToConvertArgs(functionName, found->second.kinds, texts);
  if (!values) throw std::invalid_argument("The texts do not convert to the parameters of " + functionName);
  return found->second.call(*values);
}

// The first match in registration order wins; a later button with the same category and label is
// not reached.
bool QAToolsRegistry::PressButton(const std::string& category, const std::string& buttonName) {
  for (const QAToolsButtonInfo& button : Buttons()) {
    if (button.Category == category && button.ButtonName == buttonName) {
      button.Invoke();
      return true;
    }
  }
  return false;
}

void QAToolsRegistry::RegisterKeyboardShortcut(Engine::KeyCode key, std::string description,
                                               std::string functionName, void (*function)()) {
  QAToolsKeyboardShortcutInfo info;
  info.Category = KeyboardShortcutsCategory;
  info.FunctionName = functionName;
  info.Key = key;
  info.Description = std::move(description);
  info.Function = function;
  // With no parameter kinds, Call accepts this name only with an empty list of texts.
  RememberCallable(functionName, {}, WithEmptyResult([function](const TesterArguments&) { function(); }));
  KeyboardShortcuts().push_back(std::move(info));
}

void QAToolsRegistry::RegisterCreditsButton(std::string category, std::string creditId, std::string functionName,
                                            double (*function)(std::string, double), float updateFrequency) {
  QAToolsCreditsButtonInfo info;
  info.Category = std::move(category);
  info.FunctionName = functionName;
  info.CreditId = std::move(creditId);
  info.UpdateFrequency = updateFrequency;
  info.Function = [function](const std::string& id, double amount) { return function(id, amount); };
  // Unlike the panel entry, which holds its credit id, a call by name supplies both values: "gems"
  // and "5" become a string and a double. The conversion by these kinds is what lets the lambda
  // index without a size check.
  RememberCallable(functionName, {ArgTypes::String, ArgTypes::Double}, [function](const TesterArguments& arguments) {
    double balance = function(std::get<std::string>(arguments[0]), std::get<double>(arguments[1]));
    return Engine::Tasks::FromResult(Engine::Format("{0}", balance));
  });
  CreditsButtons().push_back(std::move(info));
}

void QAToolsRegistry::RegisterCounterList(std::string category, std::string functionName,
                                          std::vector<QAToolsCounterData> (*function)(const QAToolsCounterData*,
                                                                                      int32_t)) {
  QAToolsCounterListInfo info;
  info.Category = std::move(category);
  info.FunctionName = functionName;
  // Registering doesn't run the function; CounterList stays empty until it is fetched.
  info.Function = function;
  CounterLists().push_back(std::move(info));
}

}  // namespace QATools
