#pragma once

#include <functional>
#include <memory>

#include "qa_tools/clickup/ClickUpTool.hpp"

namespace QATools::ClickUp {

// The tester action that opens the bug-report page, and the page while it is open.
class QAToolsClickUp {
 public:
  static constexpr const char* Category = "ClickUp";

  static void RegisterTesterActions();
  // Creates the page (reading the settings) and starts reading the boards.
  static void ShowClickUpPanel();
  // The open page, or null; closing it drops it (a request still running keeps it until it ends).
  static std::shared_ptr<ClickUpTool> Current();
  static void Close();

  // How the page takes its screenshot and its system information; the panel sets them where it
  // draws over a window. Without a screenshot function the upload fails with a clear error.
  static void SetCaptureFunctions(ClickUpTool::TakeScreenshotFunction takeScreenshot,
                                  ClickUpTool::SystemInformationFunction systemInformation);
};

}  // namespace QATools::ClickUp
