/*
 * Reads a board from JSON and answers which statuses and priorities apply to it, asking its
 * parents for what it does not define itself. FromJson does not set the parent links; until they
 * are set, inherited values come back empty.
 */
#include "qa_tools/clickup/records/Board.hpp"

#include "qa_tools/clickup/records/Folder.hpp"
#include "qa_tools/clickup/records/LenientJson.hpp"
#include "qa_tools/clickup/records/Space.hpp"

namespace QATools::ClickUp {

using namespace LenientJson;

std::vector<std::string> Board::GetStatusesNames() const {
  // The nearest definition wins: board, then folder, then space. An empty list of its own counts
  // as defined and stops the search.
  if (statuses) return StatusNames(*statuses);
  if (ParentFolder) return ParentFolder->GetStatusesNames();
  if (ParentSpace) return ParentSpace->GetStatusesNames();
  return {};
}

std::vector<std::string> Board::GetPriorities() const {
  return ParentSpace ? ParentSpace->GetPriorities() : std::vector<std::string>{};
}

Board Board::FromJson(const nlohmann::json& json) {
  Board board;
  board.id = Id(json, "id", "list");
  board.name = Text(json, "name");
  board.orderindex = Int(json, "orderindex");
  board.task_count = Int(json, "task_count");
  board.folder = ParentFolderInfo::FromJson(Object(json, "folder"));
  board.space = ParentSpaceInfo::FromJson(Object(json, "space"));
  // A missing or non-array "statuses" leaves the field unset, which is what lets GetStatusesNames
  // turn to the parents.
  if (json.contains("statuses") && json.at("statuses").is_array())
    board.statuses = List<StatusDefinition>(json, "statuses", &StatusDefinition::FromJson);
  board.archived = Bool(json, "archived");
  board.permission_level = Text(json, "permission_level");
  return board;
}

Lists Lists::FromJson(const nlohmann::json& json) { return {List<Board>(json, "lists", &Board::FromJson)}; }

}  // namespace QATools::ClickUp
