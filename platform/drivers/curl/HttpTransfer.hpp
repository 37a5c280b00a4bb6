#pragma once

#include <atomic>

#include "platform/net/HttpRequest.hpp"
#include "platform/net/HttpRequestCheck.hpp"
#include "platform/net/HttpResponse.hpp"

namespace Engine::Detail {

// Runs one request on the calling thread and blocks until the answer, the time-out, or `abort`
// becoming true (checked while the transfer runs). Certificates are always verified. The
// answer's body is kept up to the request's maxBodyBytes (dropped when that is zero); a longer
// body ends the transfer as a connection failure that says so.
HttpResponse PerformHttpRequest(const HttpRequest& request, const std::atomic<bool>& abort);

}  // namespace Engine::Detail
