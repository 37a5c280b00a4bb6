#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace QATools::ClickUp {

// The answer of an attachment upload.
struct AttachmentPostInfo {
  std::string id, version;
  int64_t date = 0;
  std::string title, extension, thumbnail_small, thumbnail_large, url;
  static AttachmentPostInfo FromJson(const nlohmann::json& json);
};

}  // namespace QATools::ClickUp
