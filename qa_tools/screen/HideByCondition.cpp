/*
 * Decides at Start whether its object stays active, from the build kind and the platform.
 */
#include "qa_tools/screen/HideByCondition.hpp"

#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/loop/Application.hpp"

namespace QATools {

void HideByCondition::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("byPlatform", byPlatform);
  fields.Read("platformToHide", platformToHide);
  fields.Read("byBuild", byBuild);
  // Read as a number because the field is an enum. It starts from the current value, and any
  // number but 1 ends as Production.
  int build = static_cast<int>(buildToHide);
  fields.Read("buildToHide", build);
  buildToHide = build == 1 ? BuildTypes::Debug : BuildTypes::Production;
}

bool HideByCondition::ShouldHide() const {
  const bool development = Engine::Application::isDebugBuild();
  // Each condition counts only with its flag set, and either one is enough to hide.
  const bool hiddenByBuild = byBuild && ((buildToHide == BuildTypes::Debug && development) ||
                                         (buildToHide == BuildTypes::Production && !development));
  const bool hiddenByPlatform = byPlatform && Engine::Application::platform() == platformToHide;
  return hiddenByBuild || hiddenByPlatform;
}

void HideByCondition::Start() { gameObject().SetActive(!ShouldHide()); }

}  // namespace QATools
