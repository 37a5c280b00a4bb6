/*
 * Reads the tracker's answer to an upload into a plain record.
 */
#include "qa_tools/clickup/records/AttachmentPostInfo.hpp"

#include "qa_tools/clickup/records/LenientJson.hpp"

namespace QATools::ClickUp {

using namespace LenientJson;

AttachmentPostInfo AttachmentPostInfo::FromJson(const nlohmann::json& json) {
  // Filled by position, so this order must match the fields' declaration; two swapped strings
  // would still compile.
  return {Text(json, "id"),         Text(json, "version"),         Int64(json, "date"),
          Text(json, "title"),      Text(json, "extension"),       Text(json, "thumbnail_small"),
          Text(json, "thumbnail_large"), Text(json, "url")};
}

}  // namespace QATools::ClickUp
