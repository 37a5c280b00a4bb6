#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/Task.hpp"
#include "qa_tools/tagging/QAToolsInfos.hpp"
#include "qa_tools/tagging/TesterArgument.hpp"

namespace QATools {

// The tester actions of the tag kinds the panel shows: each module registers its free functions
// with their tags from its RegisterTesterActions(), and the panel lists them by category. Every
// action can also be called by its function name with texts for its parameters, which is how
// tests and scripts run them without a panel. Main thread only.
class QAToolsRegistry {
 public:
  static std::vector<QAToolsButtonInfo>& Buttons();
  static std::vector<QAToolsCategoryLevelButtonInfo>& CategoryLevelButtons();
  static std::vector<QAToolsInputTextInfo>& InputTexts();
  static std::vector<QAToolsLabelInfo>& Labels();
  static std::vector<QAToolsKeyboardShortcutInfo>& KeyboardShortcuts();
  static std::vector<QAToolsCreditsButtonInfo>& CreditsButtons();
  static std::vector<QAToolsCounterListInfo>& CounterLists();
  // Every category in first-registration order, over all kinds.
  static std::vector<std::string> Categories();

  // Runs the function registered under that name with the texts converted by its parameter
  // kinds, and gives its result as text: empty for an action without one, the label's text, the
  // credit's balance. Fails with std::out_of_range for an unknown name and std::invalid_argument
  // when the texts do not convert.
  static Engine::Task<std::string> Call(const std::string& functionName, const std::vector<std::string>& texts = {});
  // Presses the button of that category and label; false when there is none.
  static bool PressButton(const std::string& category, const std::string& buttonName);

  // Forgets every registration (tests).
  static void Clear();

  template <class... P>
  static void RegisterButton(std::string category, std::string buttonName, std::string functionName,
                             void (*function)(P...), TesterArguments arguments = {}, QAToolsColor color = {}) {
    QAToolsButtonInfo info;
    info.Category = std::move(category);
    info.FunctionName = functionName;
    info.Arguments = std::move(arguments);
    info.ButtonName = std::move(buttonName);
    info.Color = color;
    info.Function = Adapt(functionName, function);
    RememberCallable(functionName, KindsOf<P...>(), WithEmptyResult(info.Function));
    Buttons().push_back(std::move(info));
  }

  template <class... P>
  static void RegisterCategoryLevelButton(std::string category, std::string functionName, void (*function)(P...),
                                          TesterArguments arguments = {}) {
    QAToolsCategoryLevelButtonInfo info;
    info.Category = std::move(category);
    info.FunctionName = functionName;
    info.Arguments = std::move(arguments);
    info.Function = Adapt(functionName, function);
    RememberCallable(functionName, KindsOf<P...>(), WithEmptyResult(info.Function));
    CategoryLevelButtons().push_back(std::move(info));
  }

  template <class... P>
  static void RegisterInputText(std::string category, std::string name, std::string functionName,
                                void (*function)(P...), QAToolsColor color = {}) {
    QAToolsInputTextInfo info;
    info.Category = std::move(category);
    info.FunctionName = functionName;
    info.Name = std::move(name);
    info.Color = color;
    info.ArgTypes = KindsOf<P...>();
    info.Function = Adapt(functionName, function);
    RememberCallable(functionName, info.ArgTypes, WithEmptyResult(info.Function));
    InputTexts().push_back(std::move(info));
  }

  template <class... P>
  static void RegisterLabel(std::string category, std::string functionName, Engine::Task<std::string> (*function)(P...),
                            TesterArguments arguments = {}, float updateFrequency = 1,
                            QAToolsColor color = {0, 0.24f, 0.5f, 0.9f}) {
    QAToolsLabelInfo info;
    info.Category = std::move(category);
    info.FunctionName = functionName;
    info.Arguments = std::move(arguments);
    info.Color = color;
    info.UpdateFrequency = updateFrequency;
    info.Function = Adapt(functionName, function);
    RememberCallable(functionName, KindsOf<P...>(), info.Function);
    Labels().push_back(std::move(info));
  }

  static void RegisterKeyboardShortcut(Engine::KeyCode key, std::string description, std::string functionName,
                                       void (*function)());

  static void RegisterCreditsButton(std::string category, std::string creditId, std::string functionName,
                                    double (*function)(std::string, double), float updateFrequency = 0.5f);

  static void RegisterCounterList(std::string category, std::string functionName,
                                  std::vector<QAToolsCounterData> (*function)(const QAToolsCounterData*, int32_t));

 private:
  using Callable = std::function<Engine::Task<std::string>(const TesterArguments&)>;
  static void RememberCallable(const std::string& functionName, std::vector<ArgTypes> kinds, Callable callable);

  template <class... P>
  static std::vector<ArgTypes> KindsOf() {
    return {ArgTypeOf<std::remove_cvref_t<P>>()...};
  }

  template <class R, class... P>
  static std::function<R(const TesterArguments&)> Adapt(std::string functionName, R (*function)(P...)) {
    return [functionName = std::move(functionName), function](const TesterArguments& arguments) -> R {
      if (arguments.size() != sizeof...(P))
        throw std::invalid_argument("The fixed arguments do not fit the parameters of " + functionName);
      return CallWith(function, arguments, functionName, std::index_sequence_for<P...>{});
    };
  }

  template <class R, class... P, std::size_t... I>
  static R CallWith(R (*function)(P...), const TesterArguments& arguments, const std::string& functionName,
                    std::index_sequence<I...>) {
    return function(ArgumentAs<std::remove_cvref_t<P>>(arguments[I], functionName)...);
  }

  static Callable WithEmptyResult(std::function<void(const TesterArguments&)> function);
};

}  // namespace QATools
