#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/async/Task.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/HttpRequest.hpp"

namespace QATools::ClickUp {

// JSON over HTTP for the task tracker: a base URL, headers sent with every request, and one
// request per call whose answer is read as JSON. Keeps nothing between calls. Path and query
// values are percent-encoded, so a value cannot reach another resource or add query keys.
class CustomNetworking {
 public:
  using PathParams = std::map<std::string, std::string>;
  // Sent in this order.
  using QueryParams = std::vector<std::pair<std::string, std::string>>;

  // How much of an error answer goes into the failure's message: the tracker's explanation fits,
  // a whole error page does not.
  static constexpr std::size_t MaxResponseTextInErrors = 500;

  // `root` is scheme and host ("https://tracker.example"), `prefix` the path in front of every
  // request ("/api/v2"). Every text of `secrets` (the token) is masked in failure messages,
  // should a server ever echo it.
  CustomNetworking(Engine::HttpClient& client, std::string root, std::string prefix, Engine::HttpHeaders baseHeaders,
                   std::vector<std::string> secrets);

  // Sends one request and gives its answer's JSON; fails with CustomNetworkingException.
  Engine::Task<nlohmann::json> Request(std::string method, std::string path, std::optional<PathParams> pathParams,
                                       std::optional<QueryParams> queryParams,
                                       std::optional<Engine::HttpHeaders> headers = std::nullopt,
                                       std::optional<std::string> body = std::nullopt);

  template <class T>
  Engine::Task<T> Request(std::string method, std::string path, std::optional<PathParams> pathParams,
                          std::optional<QueryParams> queryParams,
                          std::optional<Engine::HttpHeaders> headers = std::nullopt,
                          std::optional<std::string> body = std::nullopt) {
    nlohmann::json json = co_await Request(std::move(method), std::move(path), std::move(pathParams),
                                           std::move(queryParams), std::move(headers), std::move(body));
    co_return T::FromJson(json);
  }

  // The request as it will be sent; throws CustomNetworkingException for a path parameter
  // missing from the map.
  Engine::HttpRequest CreateRequest(const std::string& method, const std::string& path,
                                    const std::optional<PathParams>& pathParams,
                                    const std::optional<QueryParams>& queryParams,
                                    const std::optional<Engine::HttpHeaders>& headers,
                                    const std::optional<std::string>& body) const;
  // root + prefix + path with its parameters, then "?" and the query when there is a query map.
  std::string BuildURL(const std::string& path, const std::optional<PathParams>& pathParams,
                       const std::optional<QueryParams>& queryParams) const;
  // Every "{name}" (letters, digits, "_", "-") replaced by its encoded value.
  static std::string BuildPath(const std::string& path, const std::optional<PathParams>& pathParams);
  // "key=value" pairs joined by "&", both encoded; empty for an empty map.
  static std::string BuildQueryParameters(const QueryParams& queryParams);

  // The failure text of an exchange that did not succeed: "[CustomNetworking] Error (code
  // <status>) in Request '<url>': <error>\nErrorResponse: <answer, cut short>".
  std::string ErrorText(long status, const std::string& url, const std::string& error,
                        const std::string& responseText) const;

 private:
  std::string Masked(std::string text) const;

  Engine::HttpClient& client_;
  std::string root_;
  std::string prefix_;
  Engine::HttpHeaders baseHeaders_;
  std::vector<std::string> secrets_;
};

}  // namespace QATools::ClickUp
