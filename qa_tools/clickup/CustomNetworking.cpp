/*
 * Turns a method, a path template and parameter maps into one HTTP request, awaits the answer and
 * hands back its parsed JSON. Request drives the rest: CreateRequest builds the URL and merges the
 * headers, the client sends, and a refused request, an error status or an answer that is not JSON
 * leaves as a CustomNetworkingException with masked text. The helpers share only the members set
 * by the constructor. Request still uses those members after its await, so the object must outlive
 * the task.
 */
#include "qa_tools/clickup/CustomNetworking.hpp"

#include <chrono>
#include <exception>

#include "platform/content/ContentException.hpp"
#include "platform/content/JsonReader.hpp"
#include "platform/net/PercentEncoding.hpp"
#include "platform/text/EqualsIgnoreCase.hpp"
#include "qa_tools/clickup/CustomNetworkingException.hpp"

namespace QATools::ClickUp {
namespace {

constexpr std::size_t kMaxAnswerBytes = 4 * 1024 * 1024;
constexpr std::chrono::seconds kTimeout{30};

bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// The first `limit` bytes, without cutting a UTF-8 sequence in two.
std::string Cut(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // Bytes of the form 10xxxxxx continue a UTF-8 character. With a limit of 500 and a two-byte
  // character at 499 and 500, end steps back to 499, and the character is left out whole and
  // counted among the "more bytes". The early return above keeps text[end] a valid index.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "... (" + std::to_string(text.size() - end) + " more bytes)";
}

// Names are compared without regard to case. A header already there keeps its spelling and
// position and gets the new value, so no name set through here is sent twice.
void SetHeader(Engine::HttpHeaders& headers, const std::string& name, const std::string& value) {
  for (auto& [existing, existingValue] : headers) {
    if (Engine::EqualsIgnoreCase(existing, name)) {
      existingValue = value;
      return;
    }
  }
  headers.emplace_back(name, value);
}

}  // namespace

CustomNetworking::CustomNetworking(Engine::HttpClient& client, std::string root, std::string prefix,
                                   Engine::HttpHeaders baseHeaders, std::vector<std::string> secrets)
    : client_(client),
      root_(std::move(root)),
      prefix_(std::move(prefix)),
      baseHeaders_(std::move(baseHeaders)),
      secrets_(std::move(secrets)) {
  // An empty secret matches at every position, and Masked would insert asterisks without end, the
  // text growing as fast as the search advances.
  std::erase_if(secrets_, [](const std::string& secret) { return secret.empty(); });
}

// Copies from left to right, with `at` on the first character not yet copied:
// "/list/{list_id}/task" with list_id 42 gives "/list/42/task". Without a map the path keeps its
// braces; with an empty map the first placeholder throws.
std::string CustomNetworking::BuildPath(const std::string& path, const std::optional<PathParams>& pathParams) {
  if (!pathParams) return path;
  std::string built;
  std::size_t at = 0;
  while (at < path.size()) {
    std::size_t open = path.find('{', at);
    if (open == std::string::npos) break;
    std::size_t close = open + 1;
    while (close < path.size() && IsNameCharacter(path[close])) ++close;
    // Not a placeholder, such as "{}" or "{a b}": the brace is kept as text and the scan resumes
    // right after it, so "{{id}" still finds the inner "{id}".
    if (close == open + 1 || close >= path.size() || path[close] != '}') {
      built += path.substr(at, open + 1 - at);
      at = open + 1;
      continue;
    }
    std::string name = path.substr(open + 1, close - open - 1);
    auto value = pathParams->find(name);
    if (value == pathParams->end())
      throw CustomNetworkingException("[CustomNetworking] Path parameter '" + name + "' of '" + path + "' has no value");
    // The value goes straight into the result and is not scanned again, so braces inside a value
    // are never expanded.
    built += path.substr(at, open - at) + Engine::PercentEncode(value->second);
    at = close + 1;
  }
  return built + path.substr(at);
}

std::string CustomNetworking::BuildQueryParameters(const QueryParams& queryParams) {
  std::string query;
  for (const auto& [key, value] : queryParams) {
    // Repeated keys are kept: page 0 and page 1 give "page=0&page=1".
    if (!query.empty()) query += '&';
    query += Engine::PercentEncode(key) + "=" + Engine::PercentEncode(value);
  }
  return query;
}

std::string CustomNetworking::BuildURL(const std::string& path, const std::optional<PathParams>& pathParams,
                                       const std::optional<QueryParams>& queryParams) const {
  // The parts are joined as they are, with no slash added or removed: "/api/v2" and "/team" give
  // "/api/v2/team". An empty query map still adds the "?".
  std::string url = root_ + prefix_ + BuildPath(path, pathParams);
  if (queryParams) url += "?" + BuildQueryParameters(*queryParams);
  return url;
}

Engine::HttpRequest CustomNetworking::CreateRequest(const std::string& method, const std::string& path,
                                                    const std::optional<PathParams>& pathParams,
                                                    const std::optional<QueryParams>& queryParams,
                                                    const std::optional<Engine::HttpHeaders>& headers,
                                                    const std::optional<std::string>& body) const {
  Engine::HttpRequest request;
  request.url = BuildURL(path, pathParams, queryParams);
  request.method = method;
  request.timeout = kTimeout;
  request.maxBodyBytes = kMaxAnswerBytes;
  // Base headers go first, so that a header of this call replaces the base one of the same name,
  // for this request alone.
  for (const auto& [name, value] : baseHeaders_) SetHeader(request.headers, name, value);
  if (headers)
    for (const auto& [name, value] : *headers) SetHeader(request.headers, name, value);
  if (body) request.body = *body;
  return request;
}

std::string CustomNetworking::Masked(std::string text) const {
  for (const std::string& secret : secrets_) {
    // The search resumes behind the three asterisks just written; a secret that is itself an
    // asterisk would otherwise be found in its own mask forever.
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
      text.replace(at, secret.size(), "***");
  }
  return text;
}

std::string CustomNetworking::ErrorText(long status, const std::string& url, const std::string& error,
                                        const std::string& responseText) const {
  // Masked before the cut, so that no piece of a secret survives at the cut's edge.
  return Masked("[CustomNetworking] Error (code " + std::to_string(status) + ") in Request '" + url + "': " + error) +
         "\nErrorResponse: " + Cut(Masked(responseText), MaxResponseTextInErrors);
}

Engine::Task<nlohmann::json> CustomNetworking::Request(std::string method, std::string path,
                                                        std::optional<PathParams> pathParams,
                                                        std::optional<QueryParams> queryParams,
                                                        std::optional<Engine::HttpHeaders> headers,
                                                        std::optional<std::string> body) {
  Engine::HttpRequest request = CreateRequest(method, path, pathParams, queryParams, headers, body);
  // Copied before the request is moved into the client, because the failure texts below still need
  // it.
  const std::string url = request.url;
  Engine::HttpResponse response;
  try {
    response = co_await client_.SendAsync(std::move(request));
  } catch (const std::invalid_argument& refused) {
    // Code 0 marks a request the client refused to send, so there is no answer to quote.
    throw CustomNetworkingException(ErrorText(0, url, refused.what(), ""));
  }
  if (!response.IsSuccess()) throw CustomNetworkingException(ErrorText(response.statusCode, url, response.error, response.body));
  try {
    co_return Engine::JsonReader::Parse(response.body);
  } catch (const Engine::ContentException& notJson) {
    throw CustomNetworkingException(
        Masked("[CustomNetworking] The answer of Request '" + url + "' is not JSON: " + notJson.what()));
  }
}

}  // namespace QATools::ClickUp
