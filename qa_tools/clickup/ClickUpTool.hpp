#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.hpp"
#include "platform/net/HttpClient.hpp"
#include "qa_tools/clickup/ClickUpAPI.hpp"
#include "qa_tools/clickup/ClickUpSettings.hpp"
#include "qa_tools/clickup/records/Spaces.hpp"
#include "qa_tools/tagging/QAToolsColor.hpp"

namespace QATools::ClickUp {

// The bug-report screen's state and behaviour: it reads the boards of one tracker team, holds
// the form the tester fills in, and files the task with its template, system information and
// screenshot. The tester panel draws it and forwards the tester's input to the handlers; it
// draws nothing itself. Requests keep the tool alive until they end, so closing the page while
// one runs is safe.
class ClickUpTool : public std::enable_shared_from_this<ClickUpTool> {
 public:
  using Colour = QAToolsColor;
  struct Dropdown {
    std::vector<std::string> options;
    int selected = 0;
    bool shown = true;
  };
  struct TagToggle {
    std::string label;
    bool on = false;
  };
  // The PNG bytes of the game's frame, without the tester panel or debug objects.
  using TakeScreenshotFunction = std::function<Engine::Task<std::string>()>;
  using SystemInformationFunction = std::function<std::string()>;

  static constexpr Colour Green{0, 1, 0, 1};
  static constexpr Colour Red{1, 0, 0, 1};

  // Made with its client; call Open() to read the boards.
  static std::shared_ptr<ClickUpTool> Create(ClickUpSettings settings, Engine::HttpClient& client,
                                             TakeScreenshotFunction takeScreenshot,
                                             SystemInformationFunction systemInformation);

  // Reads the boards, as when the screen appears.
  void Open() { OnRefreshData(); }

  // The three handlers of the form. The first and the last run without being awaited; while a
  // read or a creation runs (the loading cover is up) further presses are ignored.
  void OnRefreshData();
  void OnSelectedNewParentList(int index);
  void OnCreateNewTask();

  // The team's spaces with every folder and list read, indexed.
  Engine::Task<Spaces> GetData();

  // A second way to capture the screen, which the page does not use: at the end of the frame
  // the game's frame is read back as pixels, the result is taken at the end of the next one and
  // given as PNG bytes. A failed read-back logs "GPU readback error detected." and gives none.
  static Engine::Task<std::optional<std::string>> TakeScreenshotAsync();

  void ToggleLoadingMessage(bool loadingActive, std::string message);
  void ToggleInputFields(bool inputActive, std::string message);

  bool IsBusy() const { return busy_; }
  const Spaces* Data() const { return spaces_.get(); }
  const ClickUpSettings& Settings() const { return settings_; }

  // What the page shows; the tester's input writes into the form fields.
  bool ControlTabShown = true;
  bool LoadingTabShown = false;
  std::string LoadingLabel = "Loading...";
  bool InputFieldsShown = false;
  Dropdown ParentList;
  std::string TaskName;
  std::string TaskDescription;
  std::vector<TagToggle> TagsGroup{{"Bug"}, {"Crash"}, {"UI"}, {"Balance"}, {"Improvement"}};
  Dropdown StatusSelector;
  Dropdown PrioritySelector;
  bool SendScreenshotToggle = true;
  bool IncludeSystemDescriptionToggle = true;
  std::string StatusLabel;
  Colour StatusLabelColour = Green;

  // Status names preselected in this order of preference, and priority names.
  static const std::vector<std::string>& PreferredStatuses();
  static const std::vector<std::string>& PreferredPriorities();

 private:
  ClickUpTool(ClickUpSettings settings, Engine::HttpClient& client, TakeScreenshotFunction takeScreenshot,
              SystemInformationFunction systemInformation);

  static Engine::Task<void> RefreshData(std::shared_ptr<ClickUpTool> self);
  static Engine::Task<void> CreateNewTask(std::shared_ptr<ClickUpTool> self);
  static Engine::Task<Spaces> ReadData(std::shared_ptr<ClickUpTool> self);
  // The board of that entry of the board list, or null (no data, or no such entry).
  const Board* BoardAt(int index) const;

  ClickUpSettings settings_;
  ClickUpAPI api_;
  TakeScreenshotFunction takeScreenshot_;
  SystemInformationFunction systemInformation_;
  std::unique_ptr<Spaces> spaces_;
  bool busy_ = false;
};

}  // namespace QATools::ClickUp
