/*
 * Gathers the QA tools' registrations in two independent lists. One ties type names to screen
 * components in the registry it is handed; the other calls each tool class's own
 * RegisterTesterActions, so the labels, buttons and handlers stay defined beside the code they
 * run.
 */
#include "qa_tools/QAToolsTypes.hpp"

#include "qa_tools/cheats/BoardUnitQATools.hpp"
#include "qa_tools/cheats/CardCreditQATool.hpp"
#include "qa_tools/cheats/CardOwnershipQATool.hpp"
#include "qa_tools/cheats/CardProgressionQATools.hpp"
#include "qa_tools/cheats/ChapterProgressionQATools.hpp"
#include "qa_tools/cheats/GameSpeedQATool.hpp"
#include "qa_tools/cheats/StageQATools.hpp"
#include "qa_tools/clickup/QAToolsClickUp.hpp"
#include "qa_tools/console/BuildInfo.hpp"
#include "qa_tools/console/DebugComponent.hpp"
#include "qa_tools/console/DebugConsoleQATools.hpp"
#include "qa_tools/console/TimeScale.hpp"
#include "qa_tools/debug/CascadeActivationOfObjects.hpp"
#include "qa_tools/screen/HideByCondition.hpp"
#include "qa_tools/screen/SafeAreaHelper.hpp"
#include "qa_tools/screen/StoreScreenQATool.hpp"
#include "qa_tools/screen/SystemCreditQATool.hpp"
#include "qa_tools/screen/TripleTouchDisable.hpp"

namespace Vantorel {

// The string is the name the registry knows the component by. A class can be renamed freely in
// C++, but changing its string would break content that still uses the old name.
void RegisterQAToolsTypes(Engine::TypeRegistry& registry) {
  registry.Register<QATools::DebugComponent>("DebugComponent");
  registry.Register<QATools::TripleTouchDisable>("TripleTouchDisable");
  registry.Register<QATools::HideByCondition>("HideByCondition");
  registry.Register<QATools::SafeAreaHelper>("SafeAreaHelper");
  registry.Register<QATools::CascadeActivationOfObjects>("CascadeActivationOfObjects");
}

// A tool class does not register itself: one left out of this list has no labels or buttons, even
// though its code is built in.
void RegisterAllTesterActions() {
  QATools::ClickUp::QAToolsClickUp::RegisterTesterActions();
  QATools::DebugConsoleQATools::RegisterTesterActions();
  QATools::BuildInfo::RegisterTesterActions();
  QATools::TimeScale::RegisterTesterActions();
  QATools::SystemCreditQATool::RegisterTesterActions();
  QATools::CardCreditQATool::RegisterTesterActions();
  QATools::GameSpeedQATool::RegisterTesterActions();
  QATools::ChapterProgressionQATools::RegisterTesterActions();
  QATools::CardOwnershipQATool::RegisterTesterActions();
  QATools::CardProgressionQATools::RegisterTesterActions();
  QATools::BoardUnitQATools::RegisterTesterActions();
  QATools::StageQATools::RegisterTesterActions();
  QATools::StoreScreenQATool::RegisterTesterActions();
}

}  // namespace Vantorel
