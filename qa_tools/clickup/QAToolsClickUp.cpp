/*
 * Keeps the one open bug-report page and the functions it captures with in a single static state,
 * which outlives each page. Showing the panel builds a new tool from freshly loaded settings and
 * starts its first read.
 */
#include "qa_tools/clickup/QAToolsClickUp.hpp"

#include "platform/net/HttpClient.hpp"
#include "qa_tools/clickup/SystemInformation.hpp"
#include "qa_tools/tagging/QAToolsRegistry.hpp"

namespace QATools::ClickUp {
namespace {

struct Page {
  std::shared_ptr<ClickUpTool> tool;
  ClickUpTool::TakeScreenshotFunction takeScreenshot;
  ClickUpTool::SystemInformationFunction systemInformation = [] {
    return SystemInformation::Format(SystemInformation::Collect("none"));
  };
};

Page& State() {
  static Page page;
  return page;
}

}  // namespace

void QAToolsClickUp::RegisterTesterActions() {
  QAToolsRegistry::RegisterCategoryLevelButton(Category, "QAToolsClickUp.ShowClickUpPanel", &ShowClickUpPanel);
}

void QAToolsClickUp::ShowClickUpPanel() {
  Page& page = State();
  // The capture functions are copied into the tool, so a later SetCaptureFunctions reaches only
  // the next page. Assigning here also lets go of a page that was still open.
  page.tool = ClickUpTool::Create(ClickUpSettings::Load(), Engine::HttpClient::Default(), page.takeScreenshot,
                                  page.systemInformation);
  page.tool->Open();
}

std::shared_ptr<ClickUpTool> QAToolsClickUp::Current() { return State().tool; }

void QAToolsClickUp::Close() { State().tool.reset(); }

void QAToolsClickUp::SetCaptureFunctions(ClickUpTool::TakeScreenshotFunction takeScreenshot,
                                         ClickUpTool::SystemInformationFunction systemInformation) {
  State().takeScreenshot = std::move(takeScreenshot);
  // An empty function keeps the current one, at first the default that reports the renderer as
  // "none"; an empty screenshot function does replace the earlier one.
  if (systemInformation) State().systemInformation = std::move(systemInformation);
}

}  // namespace QATools::ClickUp
