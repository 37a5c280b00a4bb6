#include "platform/drivers/curl/HttpTransfer.hpp"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text/UrlForLog.hpp"

namespace Engine::Detail {
namespace {

void EnsureCurlInitialised() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

struct Received {
  HttpHeaders headers;
  std::string statusLine;
  std::string body;
  std::size_t maxBodyBytes = 0;
  bool bodyTooLarge = false;
};

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& received = *static_cast<Received*>(user);
  size_t length = size * count;
  std::string_view line = Trim(std::string_view(data, length));
  if (line.rfind("HTTP/", 0) == 0) {
    // A new answer starts (after a redirect or an interim 1xx): only the last one counts.
    received.headers.clear();
    received.statusLine = std::string(line);
  } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
    received.headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
  }
  return length;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& received = *static_cast<Received*>(user);
  size_t length = size * count;
  if (received.maxBodyBytes == 0) return length;
  if (received.body.size() + length > received.maxBodyBytes) {
    // Returning less than was given makes curl stop the transfer.
    received.bodyTooLarge = true;
    return 0;
  }
  received.body.append(data, length);
  return length;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& abort = *static_cast<const std::atomic<bool>*>(user);
  return abort.load() ? 1 : 0;
}

struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct SlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

HttpResponse PerformHttpRequest(const HttpRequest& request, const std::atomic<bool>& abort) {
  ValidateHttpRequest(request);
  EnsureCurlInitialised();

  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) return HttpResponse::ConnectionFailure("Could not create an HTTP transfer");
  std::unique_ptr<curl_slist, SlistDeleter> headerList;
  for (const auto& [name, value] : request.headers) {
    std::string line = value.empty() ? name + ";" : (name + ": ").append(value);
    curl_slist* appended = curl_slist_append(headerList.get(), line.c_str());
    if (!appended) return HttpResponse::ConnectionFailure("Could not build the request headers");
    // curl appended to the list it was given and returns its head: the old pointer is part of
    // `appended` now, so it is let go, not freed, as the list changes hands.
    static_cast<void>(headerList.release());
    headerList.reset(appended);
  }

  if (!request.body.empty()) {
    // curl would otherwise hold a larger body back for a "100 Continue" many servers never send.
    curl_slist* appended = curl_slist_append(headerList.get(), "Expect:");
    if (!appended) return HttpResponse::ConnectionFailure("Could not build the request headers");
    static_cast<void>(headerList.release());  // part of `appended`, as above
    headerList.reset(appended);
  }

  Received received;
  received.maxBodyBytes = request.maxBodyBytes;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  long timeoutMs = static_cast<long>(request.EffectiveTimeout().count());
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  if (request.method == "GET" && request.body.empty()) {
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  } else if (request.method == "HEAD") {
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
  } else {
    // The body is sent from the request, which outlives the transfer; curl copies nothing.
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    if (request.method != "POST") curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headerList.get());
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Worker threads must not get signals from name resolution.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Peers are always checked: the server's time decides when timers end.
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &received);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&abort));
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);

  CURLcode code = curl_easy_perform(handle);
  if (received.bodyTooLarge)
    return HttpResponse::ConnectionFailure("The answer is larger than " + std::to_string(request.maxBodyBytes) +
                                           " bytes");
  if (code != CURLE_OK)
    return HttpResponse::ConnectionFailure(errorBuffer[0] != '\0' ? std::string(errorBuffer)
                                                                   : std::string(curl_easy_strerror(code)));
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  HttpResponse response = HttpResponse::FromStatus(status, std::move(received.headers), received.statusLine);
  response.body = std::move(received.body);
  return response;
}

}  // namespace Engine::Detail
