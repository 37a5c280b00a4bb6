#include "qa_tools/clickup/records/ClickUpTask.hpp"

#include "qa_tools/clickup/records/LenientJson.hpp"

namespace QATools::ClickUp {

using namespace LenientJson;

namespace {

std::vector<nlohmann::json> AnyList(const nlohmann::json& json, const char* key) {
  std::vector<nlohmann::json> values;
  nlohmann::json list = Any(json, key);
  if (list.is_array())
    for (const auto& entry : list) values.push_back(entry);
  return values;
}

}  // namespace

TaskUser TaskUser::FromJson(const nlohmann::json& json) {
  return {Text(json, "id"), Text(json, "username"), Text(json, "color"), Text(json, "profilePicture")};
}

ClickUpTask ClickUpTask::FromJson(const nlohmann::json& json) {
  ClickUpTask task;
  task.id = Id(json, "id", "task");
  task.name = Text(json, "name");
  task.status = StatusDefinition::FromJson(Object(json, "status"));
  task.orderindex = Text(json, "orderindex");
  task.date_created = Text(json, "date_created");
  task.date_updated = Text(json, "date_updated");
  task.date_closed = Any(json, "date_closed");
  task.creator = TaskUser::FromJson(Object(json, "creator"));
  task.assignees = AnyList(json, "assignees");
  task.checklists = AnyList(json, "checklists");
  task.tags = AnyList(json, "tags");
  task.parent = Any(json, "parent");
  task.priority = Any(json, "priority");
  task.due_date = Any(json, "due_date");
  task.start_date = Any(json, "start_date");
  task.time_estimate = Any(json, "time_estimate");
  task.time_spent = Any(json, "time_spent");
  task.list = SimpleParentInfo::FromJson(Object(json, "list"));
  task.folder = SimpleParentInfo::FromJson(Object(json, "folder"));
  task.space = SimpleParentInfo::FromJson(Object(json, "space"));
  task.url = Text(json, "url");
  return task;
}

}  // namespace QATools::ClickUp
