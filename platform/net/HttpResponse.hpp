#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpRequest.hpp"

namespace Engine {

// How an exchange ended: an answer, no answer (no connection, time-out, aborted), or an
// answer whose status is an error (400 and above).
enum class HttpResult { Success, ConnectionError, ProtocolError };

struct HttpResponse {
  HttpResult result = HttpResult::ConnectionError;
  // 0 when no answer arrived.
  long statusCode = 0;
  // The final answer's headers in the order received (earlier redirects' or interim
  // answers' headers are dropped).
  HttpHeaders headers;
  // The body, when the request asked to keep it (HttpRequest::maxBodyBytes); else empty.
  std::string body;
  // Empty on success; the transport's text, or the status line of an error answer.
  std::string error;

  bool IsSuccess() const { return result == HttpResult::Success; }

  // An answer with this status: a protocol error from 400 up, whose error is the status line
  // (or "HTTP error <status>" without one), else a success.
  static HttpResponse FromStatus(long status, HttpHeaders headers = {}, const std::string& statusLine = "");
  // No answer at all (no connection, a time-out, an abort), with the reason.
  static HttpResponse ConnectionFailure(std::string error);

  // The first header of that name, compared without regard to case.
  std::optional<std::string> GetHeader(std::string_view name) const;
};

}  // namespace Engine
