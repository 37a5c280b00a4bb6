#include "qa_tools/clickup/records/ParentInfo.hpp"

#include "qa_tools/clickup/records/LenientJson.hpp"

namespace QATools::ClickUp {

using namespace LenientJson;

ParentSpaceInfo ParentSpaceInfo::FromJson(const nlohmann::json& json) {
  return {Text(json, "id"), Text(json, "name"), Bool(json, "access")};
}

ParentFolderInfo ParentFolderInfo::FromJson(const nlohmann::json& json) {
  return {Text(json, "id"), Text(json, "name"), Bool(json, "access"), Bool(json, "hidden")};
}

SimpleParentInfo SimpleParentInfo::FromJson(const nlohmann::json& json) { return {Text(json, "id")}; }

}  // namespace QATools::ClickUp
