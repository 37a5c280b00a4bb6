/*
 * Drives the bug-report form: it reads the team's boards from the tracker, fills the dropdowns and
 * files a task with an optional screenshot. A refresh stores the boards in spaces_, choosing a
 * board fills the status and priority lists from it, and creation reads the form's current values.
 * Refresh and creation share busy_, so a button press during either is ignored. Both catch their
 * failures, write them to the log and show a short message, then bring the controls back.
 */
#include "qa_tools/clickup/ClickUpTool.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/async/Async.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/Format.hpp"
#include "qa_tools/clickup/TaskDescription.hpp"

namespace QATools::ClickUp {
namespace {

// The first option that is one of `preferred`, in option order; 0 when none is.
int PreselectedIndex(const std::vector<std::string>& options, const std::vector<std::string>& preferred) {
  // The order of the options decides, not that of the preferred names: for "Open", "to do",
  // "Backlog" the result is 1, although "Backlog" stands earlier among the preferred ones. The
  // comparison is exact, which is why the lists below carry several spellings.
  for (std::size_t i = 0; i < options.size(); ++i)
    if (std::find(preferred.begin(), preferred.end(), options[i]) != preferred.end()) return static_cast<int>(i);
  return 0;
}

void Fill(ClickUpTool::Dropdown& dropdown, std::vector<std::string> options, const std::vector<std::string>& preferred) {
  dropdown.options = std::move(options);
  // A dropdown without options is hidden and its selection goes back to 0, so no index from the
  // previous board stays behind.
  dropdown.shown = !dropdown.options.empty();
  dropdown.selected = dropdown.shown ? PreselectedIndex(dropdown.options, preferred) : 0;
}

std::string FailureText(const std::exception_ptr& failure) {
  try {
    // An exception_ptr can't be read directly, so the exception is thrown again to reach its text.
    // The last handler covers thrown values that don't derive from std::exception.
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace

const std::vector<std::string>& ClickUpTool::PreferredStatuses() {
  static const std::vector<std::string> names{"backlog", "Backlog", "BACKLOG", "to do", "To Do",
                                              "TO DO",   "todo",    "Todo",    "TODO",  "ToDo"};
  return names;
}

const std::vector<std::string>& ClickUpTool::PreferredPriorities() {
  static const std::vector<std::string> names{"normal", "Normal", "NORMAL"};
  return names;
}

std::shared_ptr<ClickUpTool> ClickUpTool::Create(ClickUpSettings settings, Engine::HttpClient& client,
                                                 TakeScreenshotFunction takeScreenshot,
                                                 SystemInformationFunction systemInformation) {
  // The object must be owned by a shared_ptr from the start, because the button handlers call
  // shared_from_this, which throws without such an owner.
  return std::shared_ptr<ClickUpTool>(
      new ClickUpTool(std::move(settings), client, std::move(takeScreenshot), std::move(systemInformation)));
}

ClickUpTool::ClickUpTool(ClickUpSettings settings, Engine::HttpClient& client, TakeScreenshotFunction takeScreenshot,
                         SystemInformationFunction systemInformation)
    : settings_(std::move(settings)),
      api_(settings_, client),
      takeScreenshot_(std::move(takeScreenshot)),
      systemInformation_(std::move(systemInformation)) {}

void ClickUpTool::ToggleLoadingMessage(bool loadingActive, std::string message) {
  ControlTabShown = !loadingActive;
  LoadingTabShown = loadingActive;
  LoadingLabel = std::move(message);
}

void ClickUpTool::ToggleInputFields(bool inputActive, std::string message) {
  InputFieldsShown = inputActive;
  StatusLabel = std::move(message);
  StatusLabelColour = inputActive ? Green : Red;
}

void ClickUpTool::OnRefreshData() {
  if (busy_) return;
  // The coroutine receives its own shared_ptr, which keeps the tool alive until the work ends even
  // if the screen drops it in the meantime.
  Engine::Async::Forget(RefreshData(shared_from_this()));
}

void ClickUpTool::OnCreateNewTask() {
  if (busy_) return;
  Engine::Async::Forget(CreateNewTask(shared_from_this()));
}

Engine::Task<Spaces> ClickUpTool::GetData() { return ReadData(shared_from_this()); }

Engine::Task<Spaces> ClickUpTool::ReadData(std::shared_ptr<ClickUpTool> self) {
  Teams teams = co_await self->api_.GetAuthorizedTeams();
  std::string teamId;
  for (const Team& team : teams.teams) {
    // The team name must match exactly, and the first match wins. The search is needed because the
    // settings hold a name while the tracker's requests take an id.
    if (team.name == self->settings_.TeamName) {
      teamId = team.id;
      break;
    }
  }
  if (teamId.empty()) throw std::runtime_error("No team named '" + self->settings_.TeamName + "' is among the tracker's teams");
  Spaces spaces = co_await self->api_.GetSpaces(teamId);
  // The reads for all spaces are collected first and awaited together, not one after another. Both
  // vectors get one entry per space in the same order, and the loop below relies on this to match
  // results to spaces by index.
  std::vector<Engine::Task<Folders>> folderReads;
  std::vector<Engine::Task<Lists>> listReads;
  for (const Space& space : spaces.spaces) {
    folderReads.push_back(self->api_.GetFolders(space.id));
    listReads.push_back(self->api_.GetFolderlessLists(space.id));
  }
  std::vector<Folders> folders = co_await Engine::Async::WhenAll(std::move(folderReads));
  std::vector<Lists> lists = co_await Engine::Async::WhenAll(std::move(listReads));
  for (std::size_t i = 0; i < spaces.spaces.size(); ++i) {
    spaces.spaces[i].Folders = std::move(folders[i].folders);
    spaces.spaces[i].RootLists = std::move(lists[i].lists);
  }
  // Must come after the loop, as the folders and root lists are attached to their spaces only
  // there.
  spaces.PrepareData();
  co_return spaces;
}

Engine::Task<void> ClickUpTool::RefreshData(std::shared_ptr<ClickUpTool> self) {
  self->busy_ = true;
  // The old boards are dropped before the read, so BoardAt gives null while it runs and after it
  // fails, and no task can go to an outdated board.
  self->spaces_.reset();
  self->ToggleLoadingMessage(true, "Refreshing\nClickUp Data");
  std::exception_ptr failure;
  try {
    auto spaces = std::make_unique<Spaces>(co_await self->GetData());
    // A read that finds no board leaves nothing to file a task in.
    if (spaces->GetAllBoardPathIds().empty()) throw std::runtime_error("No board was found for the team '" + self->settings_.TeamName + "'");
    self->spaces_ = std::move(spaces);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Engine::Log::Error(FailureText(failure));
    self->ToggleInputFields(false, "An error occurred while refreshing data. Check the log!");
  } else {
    self->ParentList.options = self->spaces_->GetAllBoardPathIds();
    auto found = std::find(self->ParentList.options.begin(), self->ParentList.options.end(),
                           self->settings_.DefaultBoardPath);
    // A default path that is empty or no longer exists falls back to the first board.
    self->ParentList.selected =
        found == self->ParentList.options.end() ? 0 : static_cast<int>(found - self->ParentList.options.begin());
    // Setting the index alone doesn't fill the status and priority lists, so the selection handler
    // is called by hand.
    self->OnSelectedNewParentList(self->ParentList.selected);
    self->ToggleInputFields(true, "Initialized!");
  }
  self->ToggleLoadingMessage(false, "Loading...");
  // Cleared last, and on both outcomes since the failure was caught above; if it stayed set, both
  // buttons would be dead.
  self->busy_ = false;
}

// Gives null before a successful refresh and for an index outside the list, so callers must check
// the result. Boards are found by their path text, the same text the dropdown shows.
const Board* ClickUpTool::BoardAt(int index) const {
  if (!spaces_ || index < 0 || index >= static_cast<int>(ParentList.options.size())) return nullptr;
  return spaces_->GetBoardByPathId(ParentList.options[static_cast<std::size_t>(index)]);
}

void ClickUpTool::OnSelectedNewParentList(int index) {
  const Board* board = BoardAt(index);
  // An unknown index leaves the selected board as it was, but both dropdowns below are emptied and
  // hidden.
  if (board) ParentList.selected = index;
  Fill(StatusSelector, board ? board->GetStatusesNames() : std::vector<std::string>{}, PreferredStatuses());
  Fill(PrioritySelector, board ? board->GetPriorities() : std::vector<std::string>{}, PreferredPriorities());
}

Engine::Task<void> ClickUpTool::CreateNewTask(std::shared_ptr<ClickUpTool> self) {
  self->busy_ = true;
  const bool statusShown = self->StatusSelector.shown;
  const bool priorityShown = self->PrioritySelector.shown;
  self->ToggleLoadingMessage(true, "Creating\nTask");
  std::exception_ptr failure;
  try {
    const Board* board = self->BoardAt(self->ParentList.selected);
    if (!board) throw std::runtime_error("No board is selected to create the task in");
    // Id and name are copied so that nothing after the awaits depends on the board pointer.
    const std::string boardId = board->id;
    const std::string boardName = board->name;

    std::vector<std::string> toggled;
    for (const TagToggle& tag : self->TagsGroup)
      if (tag.on) toggled.push_back(tag.label);
    TaskParams params;
    params.name = self->TaskName;
    params.tags = TaskDescription::Tags(toggled);
    const bool withSystem = self->IncludeSystemDescriptionToggle;
    params.markdown_description =
        TaskDescription::Markdown(self->TaskDescription, TaskDescription::IsBug(params.tags), withSystem,
                                  withSystem && self->systemInformation_ ? self->systemInformation_() : std::string());
    if (statusShown && self->StatusSelector.selected >= 0 &&
        self->StatusSelector.selected < static_cast<int>(self->StatusSelector.options.size()))
      params.status = self->StatusSelector.options[static_cast<std::size_t>(self->StatusSelector.selected)];
    // The priority is sent as a number from 1 and not as a name: the third option has index 2 and
    // is sent as 3. When the dropdown is hidden, 1 is sent.
    params.priority = priorityShown ? self->PrioritySelector.selected + 1 : 1;

    // Creation has to come first, because the upload below needs the id that the tracker gives the
    // new task.
    ClickUpTask task = co_await self->api_.CreateTask(boardId, std::move(params));
    if (self->SendScreenshotToggle) {
      self->ToggleLoadingMessage(true, "Attaching\nScreenshot");
      if (!self->takeScreenshot_) throw std::runtime_error("This build cannot take screenshots");
      std::string png = co_await self->takeScreenshot_();
      co_await self->api_.AttachFileToTask(task.id, "screenshot.png", std::move(png));
    }
    self->StatusLabel = Engine::Format("Created Task ID '{0}' at board '{1}'", task.id, boardName);
    self->StatusLabelColour = Green;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Engine::Log::Error(FailureText(failure));
    // Only the label changes here. Unlike a failed refresh, this leaves the input fields shown, so
    // the tester can try again with the same text.
    self->StatusLabel = "An error happened while creating task. Check the log!";
    self->StatusLabelColour = Red;
  }
  self->ToggleLoadingMessage(false, "Loading...");
  self->busy_ = false;
}

}  // namespace QATools::ClickUp
