/*
 * Draws the tester panel anew each frame, in builds with VANTOREL_DEV_TOOLS; otherwise
 * DrawTesterPanel is an empty function. The window has the categories on the left and, on the
 * right, the selected category's entries followed by the bug-report page. Entries come from the
 * registry, while typed texts, label texts, steppers and counters live in the panel object. As
 * ImGui reports a click from the very call that draws the button, actions run in the middle of
 * drawing, wrapped in Guarded.
 */
#include "qa_tools/panel/TesterPanelHost.hpp"
#include "platform/BuildFeatures.hpp"

#ifdef VANTOREL_DEV_TOOLS
#include <imgui.h>
#include <imgui_stdlib.h>

#include <exception>
#include <string>

#include "app_core/reflection/TesterAction.hpp"
#include "platform/log/Log.hpp"
#include "platform/text/Format.hpp"
#include "qa_tools/clickup/QAToolsClickUp.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools {
namespace {

ImVec4 Colour(const QAToolsColor& colour) { return {colour.r, colour.g, colour.b, colour.a}; }

// A tester action that fails is the tester's business: it goes to the log, the game goes on.
template <class Action>
void Guarded(const std::string& name, Action action) {
  // The exception has to stop here: actions run between ImGui's Begin and End calls, and one that
  // escaped would skip the closing calls.
  try {
    action();
  } catch (const std::exception& error) {
    Engine::Log::Error(name + " failed: " + Engine::Log::DescribeException(error));
  }
}

bool ColouredButton(const std::string& label, const QAToolsColor& colour) {
  // Darkens the three colour channels and keeps alpha: (0.5, 1, 0.5, 1) becomes (0.225, 0.45,
  // 0.225, 1). The pop below must match this push, or the widgets that follow would take the
  // colour too.
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(colour.r * 0.45f, colour.g * 0.45f, colour.b * 0.45f, colour.a));
  const bool pressed = ImGui::Button(label.c_str());
  ImGui::PopStyleColor();
  return pressed;
}

void DrawBugReportPage() {
  auto tool = ClickUp::QAToolsClickUp::Current();
  if (!tool) return;
  ImGui::Separator();
  ImGui::TextUnformatted("Bug report");
  // While loading, the label stands in for the rest of the page, its Refresh and Close buttons
  // included.
  if (tool->LoadingTabShown) {
    ImGui::TextUnformatted(tool->LoadingLabel.c_str());
    return;
  }
  if (tool->InputFieldsShown) {
    // The empty test comes first because selected indexes options. A choice goes through
    // OnSelectedNewParentList, whereas the status and priority lists below merely store the new
    // index.
    auto& boards = tool->ParentList;
    if (!boards.options.empty() &&
        ImGui::BeginCombo("Board", boards.options[static_cast<std::size_t>(boards.selected)].c_str())) {
      for (int i = 0; i < static_cast<int>(boards.options.size()); ++i)
        if (ImGui::Selectable(boards.options[static_cast<std::size_t>(i)].c_str(), i == boards.selected))
          tool->OnSelectedNewParentList(i);
      ImGui::EndCombo();
    }
    ImGui::InputText("Name", &tool->TaskName);
    ImGui::InputTextMultiline("Description", &tool->TaskDescription, ImVec2(0, 80));
    for (auto& tag : tool->TagsGroup) {
      ImGui::Checkbox(tag.label.c_str(), &tag.on);
      // Keeps the tags on one row; the NewLine after the loop ends that row, so the next widget
      // starts below it.
      ImGui::SameLine();
    }
    ImGui::NewLine();
    // Both lists share this code through pointers to the tool's own members, so a choice is
    // written straight into the tool. Comparing the address gives the title.
    for (auto* dropdown : {&tool->StatusSelector, &tool->PrioritySelector}) {
      if (!dropdown->shown) continue;
      const char* title = dropdown == &tool->StatusSelector ? "Status" : "Priority";
      if (ImGui::BeginCombo(title, dropdown->options[static_cast<std::size_t>(dropdown->selected)].c_str())) {
        for (int i = 0; i < static_cast<int>(dropdown->options.size()); ++i)
          if (ImGui::Selectable(dropdown->options[static_cast<std::size_t>(i)].c_str(), i == dropdown->selected))
            dropdown->selected = i;
        ImGui::EndCombo();
      }
    }
    ImGui::Checkbox("Send screenshot", &tool->SendScreenshotToggle);
    ImGui::Checkbox("Include system description", &tool->IncludeSystemDescriptionToggle);
    if (ImGui::Button("Create task")) tool->OnCreateNewTask();
    // Puts Refresh beside Create task. When the fields are hidden, this is skipped and Refresh
    // starts its own line.
    ImGui::SameLine();
  }
  if (ImGui::Button("Refresh")) tool->OnRefreshData();
  ImGui::SameLine();
  if (ImGui::Button("Close")) ClickUp::QAToolsClickUp::Close();
  ImGui::TextColored(Colour(tool->StatusLabelColour), "%s", tool->StatusLabel.c_str());
}

// The checkboxes write the panel's filters before ConsoleLines reads them, so a change shows in
// the same frame.
void DrawConsole(TesterPanel& panel) {
  ImGui::Checkbox("Log", &panel.showLogs);
  ImGui::SameLine();
  ImGui::Checkbox("Warning", &panel.showWarnings);
  ImGui::SameLine();
  ImGui::Checkbox("Error", &panel.showErrors);
  ImGui::BeginChild("lines");
  for (const auto& line : panel.ConsoleLines()) {
    // Warnings are yellow and plain logs light grey; whatever other kind there is falls through to
    // red.
    const ImVec4 colour = line.kind == DebugLogKind::Warning ? ImVec4(1, 0.85f, 0.3f, 1)
                          : line.kind == DebugLogKind::Log   ? ImVec4(0.9f, 0.9f, 0.9f, 1)
                                                             : ImVec4(1, 0.4f, 0.4f, 1);
    ImGui::PushStyleColor(ImGuiCol_Text, colour);
    // The message is passed as an argument, not as the format, so a percent sign in it is printed
    // as it is.
    ImGui::TextWrapped("%s", line.message.c_str());
    ImGui::PopStyleColor();
  }
  // Follows new lines only while the view is already at the bottom; a tester who has scrolled up
  // to read keeps the place.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
}

void DrawCategory(TesterPanel& panel, const std::string& category) {
  // ImGui hides what follows "##" but counts it in the widget's id, so two buttons with the same
  // visible name and different function names stay distinct.
  for (const auto& button : QAToolsRegistry::Buttons())
    if (button.Category == category && ColouredButton(button.ButtonName + "##" + button.FunctionName, button.Color))
      Guarded(button.FunctionName, [&] { button.Invoke(); });
  for (const auto& [action, method] : Vantorel::FindAllTesterActions()) {
    if (action.Category() != category) continue;
    const auto colour = action.Colour();
    if (ColouredButton(action.Label() + "##" + method.Name, {colour.r, colour.g, colour.b, colour.a}))
      Guarded(method.Name, method.Invoke);
  }
  for (const auto& input : QAToolsRegistry::InputTexts()) {
    if (input.Category != category) continue;
    // A reference into the panel's store: InputText edits these strings in place, and they last
    // from frame to frame until Run passes them on.
    auto& texts = panel.InputTexts(input.FunctionName, input.ArgTypes.size());
    ImGui::TextColored(Colour(input.Color), "%s", input.Name.c_str());
    for (std::size_t i = 0; i < texts.size(); ++i)
      ImGui::InputText(("##" + input.FunctionName + std::to_string(i)).c_str(), &texts[i]);
    if (ImGui::Button(("Run##" + input.FunctionName).c_str())) Guarded(input.FunctionName, [&] { input.Invoke(texts); });
  }
  const auto& labels = QAToolsRegistry::Labels();
  // The index runs over the labels of every category, because the panel keeps its state by
  // registry index. Counting only the matching ones would fetch another label's text.
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (labels[i].Category == category) ImGui::TextColored(Colour(labels[i].Color), "%s", panel.LabelText(i).c_str());
  const auto& credits = QAToolsRegistry::CreditsButtons();
  for (std::size_t i = 0; i < credits.size(); ++i) {
    if (credits[i].Category != category) continue;
    CreditsButton& stepper = panel.CreditStepper(i);
    ImGui::Text("%s: %s", stepper.CreditNameText().c_str(), stepper.ValueText().c_str());
    // The index keeps ids apart even when two entries name the same credit.
    const std::string id = "##" + credits[i].CreditId + std::to_string(i);
    // Down on one row, up on the next: the eight do not fit the entries' column side by side.
    for (const auto* amounts : {&CreditsButton::MinusAmounts, &CreditsButton::PlusAmounts}) {
      for (double amount : *amounts) {
        // Each amount but the first of its row joins the line before it, which gives one row per
        // sign.
        if (amount != amounts->front()) ImGui::SameLine();
        // Only the plus sign is added here; a negative number brings its own minus.
        const std::string label = (amount > 0 ? "+" : "") + Engine::Format("{0}", amount) + id;
        if (ImGui::SmallButton(label.c_str())) Guarded(credits[i].FunctionName, [&] { stepper.OnButtonClick(amount); });
      }
    }
  }
  const auto& counterLists = QAToolsRegistry::CounterLists();
  for (std::size_t list = 0; list < counterLists.size(); ++list) {
    if (counterLists[list].Category != category) continue;
    const std::string id = "##" + counterLists[list].FunctionName + std::to_string(list);
    const auto& counters = panel.Counters(list);
    if (counters.empty()) ImGui::TextUnformatted("No counters");
    for (std::size_t c = 0; c < counters.size(); ++c) {
      ImGui::TextUnformatted(counters[c].ToString().c_str());
      for (int amount : {-1, 1, 10}) {
        ImGui::SameLine();
        // For amount 10, function F, list 0 and counter 2 this gives "+10##F02", shown as "+10".
        const std::string label = (amount > 0 ? "+" : "") + std::to_string(amount) + id + std::to_string(c);
        if (ImGui::SmallButton(label.c_str())) {
          panel.AdvanceCounter(list, c, amount);
          break;  // the list was fetched again
        }
      }
    }
    if (ImGui::SmallButton(("Refresh" + id).c_str())) panel.RefreshCounters(list);
  }
  // This category and the console are known by name. Their content comes after any registered
  // entries of the same category.
  if (category == KeyboardShortcutsCategory) {
    for (const auto& line : panel.ShortcutLines())
      ImGui::Text("%s: %s", line.KeyText().c_str(), line.FunctionNameText().c_str());
  }
  if (category == TesterPanel::ConsoleCategory) DrawConsole(panel);
}

}  // namespace

void DrawTesterPanel(TesterPanel& panel) {
  ImGui::SetNextWindowSize(ImVec2(480, 560), ImGuiCond_FirstUseEver);
  // ImGui sets this to false when the window's close button is clicked, and both ways out below
  // pass that on to the panel.
  bool open = true;
  if (!ImGui::Begin("Tester panel", &open)) {
    // Begin returns false when the window is collapsed or wholly clipped, yet End must still be
    // called to match it.
    ImGui::End();
    if (!open) panel.SetOpen(false);
    return;
  }
  ImGui::BeginChild("categories", ImVec2(150, 0), true);
  // A click here takes effect at once, since DrawCategory below reads the selection in the same
  // frame.
  for (const auto& category : panel.Categories())
    if (ImGui::Selectable(category.c_str(), category == panel.selectedCategory)) panel.selectedCategory = category;
  // These run their action straight from the category column, with the category's name as label,
  // and leave the selection alone.
  for (const auto& button : QAToolsRegistry::CategoryLevelButtons())
    if (ImGui::Button(button.Category.c_str())) Guarded(button.FunctionName, [&] { button.Invoke(); });
  ImGui::EndChild();
  ImGui::SameLine();
  ImGui::BeginChild("entries");
  DrawCategory(panel, panel.selectedCategory);
  // Drawn under whichever category is selected, as long as a bug-report tool exists.
  DrawBugReportPage();
  ImGui::EndChild();
  ImGui::End();
  if (!open) panel.SetOpen(false);
}

}  // namespace QATools

#else

namespace QATools {

void DrawTesterPanel(TesterPanel&) {}

}  // namespace QATools

#endif
