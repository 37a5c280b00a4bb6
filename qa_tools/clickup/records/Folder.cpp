#include "qa_tools/clickup/records/Folder.hpp"

#include "qa_tools/clickup/records/LenientJson.hpp"
#include "qa_tools/clickup/records/Space.hpp"

namespace QATools::ClickUp {

using namespace LenientJson;

std::vector<std::string> Folder::GetStatusesNames() const {
  if (!statuses.empty() && override_statuses) return StatusNames(statuses);
  return ParentSpace ? ParentSpace->GetStatusesNames() : std::vector<std::string>{};
}

Folder Folder::FromJson(const nlohmann::json& json) {
  Folder folder;
  folder.id = Id(json, "id", "folder");
  folder.name = Text(json, "name");
  folder.orderindex = Int(json, "orderindex");
  folder.override_statuses = Bool(json, "override_statuses");
  folder.hidden = Bool(json, "hidden");
  folder.space = ParentSpaceInfo::FromJson(Object(json, "space"));
  folder.task_count = Int(json, "task_count");
  folder.lists = List<Board>(json, "lists", &Board::FromJson);
  folder.statuses = List<StatusDefinition>(json, "statuses", &StatusDefinition::FromJson);
  return folder;
}

Folders Folders::FromJson(const nlohmann::json& json) {
  return {List<Folder>(json, "folders", &Folder::FromJson)};
}

}  // namespace QATools::ClickUp
