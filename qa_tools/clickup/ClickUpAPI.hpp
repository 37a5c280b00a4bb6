#pragma once

#include <memory>
#include <string>

#include "platform/async/Task.hpp"
#include "platform/net/HttpClient.hpp"
#include "qa_tools/clickup/ClickUpSettings.hpp"
#include "qa_tools/clickup/CustomNetworking.hpp"
#include "qa_tools/clickup/records/AttachmentPostInfo.hpp"
#include "qa_tools/clickup/records/ClickUpTask.hpp"
#include "qa_tools/clickup/records/Folder.hpp"
#include "qa_tools/clickup/records/Spaces.hpp"
#include "qa_tools/clickup/records/TaskParams.hpp"
#include "qa_tools/clickup/records/Teams.hpp"

namespace QATools::ClickUp {

// The task tracker's REST interface, version 2: one request per operation, each failing with
// CustomNetworkingException. The token goes only into the "Authorization" header.
class ClickUpAPI {
 public:
  static constexpr const char* PathPrefix = "/api/v2";
  // Every multipart upload uses this boundary.
  static constexpr const char* MultipartBoundary = "bfuhfhbaufhbbaufyy23ygyb4fo877";

  // With a host that HostProblem() refuses, every operation fails with that reason.
  ClickUpAPI(const ClickUpSettings& settings, Engine::HttpClient& client);

  Engine::Task<Teams> GetAuthorizedTeams();
  Engine::Task<Spaces> GetSpaces(std::string teamId);
  Engine::Task<Folders> GetFolders(std::string spaceId);
  Engine::Task<Lists> GetFolderlessLists(std::string spaceId);
  Engine::Task<Lists> GetLists(std::string folderId);
  Engine::Task<ClickUpTask> CreateTask(std::string listId, TaskParams taskParams);
  Engine::Task<AttachmentPostInfo> AttachFileToTask(std::string taskId, std::string fileName,
                                                    std::string attachmentData);

  // The "archived" = "false" query of the space, folder and list reads and of task creation.
  static CustomNetworking::QueryParams DefaultQuery();
  // "image/png" for a name ending in ".png" (exactly that case), else "application/octet-stream".
  static std::string AttachmentContentType(const std::string& fileName);

 private:
  template <class T>
  Engine::Task<T> Get(std::string path, std::string name, std::string value);

  std::string hostProblem_;
  CustomNetworking networking_;
};

}  // namespace QATools::ClickUp
