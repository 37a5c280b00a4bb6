/*
 * Sends the task tracker's read, create and attach requests through one networking object that
 * holds the host, the path prefix and the default headers. Each operation first checks the host
 * problem found at construction, and those that take an id then check that it is not empty. A
 * request refused here comes back as a failed task and not as a direct throw, so callers meet such
 * failures where they await. Reads that need an id share Get, while creation and upload build
 * their own bodies.
 */
#include "qa_tools/clickup/ClickUpAPI.hpp"

#include <exception>

#include "platform/net/MultipartFormData.hpp"
#include "qa_tools/clickup/CustomNetworkingException.hpp"

namespace QATools::ClickUp {
namespace {

// Wraps the reason in a task that has already failed, so nothing is sent and the caller's co_await
// throws it.
template <class T>
Engine::Task<T> Refused(const std::string& reason) {
  return Engine::Tasks::FromException<T>(std::make_exception_ptr(CustomNetworkingException(reason)));
}

// An empty id would address another resource ("/team//space") with the token.
std::string EmptyIdProblem(const std::string& name, const std::string& value, const std::string& path) {
  return value.empty() ? "[CustomNetworking] The request '" + path + "' was not sent: its " + name + " is empty" : "";
}

}  // namespace

// The host is judged once, here, so a later change to the settings object has no effect on this
// client. An unusable host does not make the constructor throw; the reason is kept and given by
// each operation.
ClickUpAPI::ClickUpAPI(const ClickUpSettings& settings, Engine::HttpClient& client)
    : hostProblem_(settings.HostProblem()),
      networking_(client, settings.Host, PathPrefix,
                  {{"Authorization", settings.Token}, {"Content-Type", "application/json"}}, {settings.Token}) {}

CustomNetworking::QueryParams ClickUpAPI::DefaultQuery() { return {{"archived", "false"}}; }

std::string ClickUpAPI::AttachmentContentType(const std::string& fileName) {
  const std::string png = ".png";
  // The length test must come first: for a name shorter than four characters the unsigned
  // subtraction would wrap around and compare would throw. For "a.png" the comparison starts at
  // position 1.
  const bool isPng = fileName.size() >= png.size() && fileName.compare(fileName.size() - png.size(), png.size(), png) == 0;
  return isPng ? "image/png" : "application/octet-stream";
}

template <class T>
Engine::Task<T> ClickUpAPI::Get(std::string path, std::string name, std::string value) {
  if (!hostProblem_.empty()) return Refused<T>(hostProblem_);
  if (std::string problem = EmptyIdProblem(name, value, path); !problem.empty()) return Refused<T>(problem);
  return networking_.Request<T>("GET", std::move(path), CustomNetworking::PathParams{{std::move(name), std::move(value)}},
                                DefaultQuery());
}

Engine::Task<Teams> ClickUpAPI::GetAuthorizedTeams() {
  if (!hostProblem_.empty()) return Refused<Teams>(hostProblem_);
  return networking_.Request<Teams>("GET", "/team", std::nullopt, std::nullopt);
}

Engine::Task<Spaces> ClickUpAPI::GetSpaces(std::string teamId) {
  return Get<Spaces>("/team/{teamId}/space", "teamId", std::move(teamId));
}

Engine::Task<Folders> ClickUpAPI::GetFolders(std::string spaceId) {
  return Get<Folders>("/space/{spaceId}/folder", "spaceId", std::move(spaceId));
}

// Reads the lists that hang directly on a space, while GetLists reads those inside a folder; a
// full picture of a space needs both.
Engine::Task<Lists> ClickUpAPI::GetFolderlessLists(std::string spaceId) {
  return Get<Lists>("/space/{spaceId}/list", "spaceId", std::move(spaceId));
}

Engine::Task<Lists> ClickUpAPI::GetLists(std::string folderId) {
  return Get<Lists>("/folder/{folderId}/list", "folderId", std::move(folderId));
}

Engine::Task<ClickUpTask> ClickUpAPI::CreateTask(std::string listId, TaskParams taskParams) {
  if (!hostProblem_.empty()) return Refused<ClickUpTask>(hostProblem_);
  if (std::string problem = EmptyIdProblem("listId", listId, "/list/{listId}/task"); !problem.empty())
    return Refused<ClickUpTask>(problem);
  // No headers are given for this request, as the JSON content type set in the constructor fits
  // this body.
  return networking_.Request<ClickUpTask>("POST", "/list/{listId}/task",
                                          CustomNetworking::PathParams{{"listId", std::move(listId)}}, DefaultQuery(),
                                          std::nullopt, taskParams.ToJsonText());
}

Engine::Task<AttachmentPostInfo> ClickUpAPI::AttachFileToTask(std::string taskId, std::string fileName,
                                                              std::string attachmentData) {
  if (!hostProblem_.empty()) return Refused<AttachmentPostInfo>(hostProblem_);
  if (std::string problem = EmptyIdProblem("taskId", taskId, "/task/{taskId}/attachment"); !problem.empty())
    return Refused<AttachmentPostInfo>(problem);
  Engine::MultipartFormData form(MultipartBoundary);
  // The form refuses some input by throwing std::invalid_argument. It is caught here and turned
  // into a failed task, so that a bad part is reported in the same way as an empty id.
  try {
    form.AddPart({"filename", std::nullopt, "multipart/form-data", fileName});
    form.AddPart({"attachment", fileName, AttachmentContentType(fileName), std::move(attachmentData)});
  } catch (const std::invalid_argument& refused) {
    return Refused<AttachmentPostInfo>(std::string("[CustomNetworking] ") + refused.what());
  }
  // This request names its own content type because the default is JSON, and the receiver needs
  // the boundary from that header to split the body. Header and body come from the same form, so
  // their boundaries agree.
  return networking_.Request<AttachmentPostInfo>("POST", "/task/{taskId}/attachment",
                                                 CustomNetworking::PathParams{{"taskId", std::move(taskId)}},
                                                 std::nullopt, Engine::HttpHeaders{{"Content-Type", form.ContentType()}},
                                                 form.Render());
}

}  // namespace QATools::ClickUp
