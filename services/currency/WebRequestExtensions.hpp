#pragma once

#include "platform/async/Task.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/HttpRequest.hpp"
#include "platform/net/HttpResponse.hpp"

namespace BrannicGames::Currency {

class WebRequestExtensions {
 public:
  WebRequestExtensions() = delete;

  // Sends the GET and, while it fails (no answer or an error status), sends a fresh copy of it
  // after 2^failures × initialDelay milliseconds of scaled game time, so a paused game holds
  // the retries. The first try is always made; after maxTries failures the last one's
  // WebRequestException reaches the caller. Completes with the successful answer.
  static Engine::Task<Engine::HttpResponse> SendWithExponentialBackoff(Engine::HttpClient& client,
                                                                      Engine::HttpRequest request, int initialDelay,
                                                                      int maxTries);

  // The wait after the given number of failures, in milliseconds (single precision, cut).
  static int BackoffDelayMilliseconds(int failures, int initialDelay);
};

}  // namespace BrannicGames::Currency
