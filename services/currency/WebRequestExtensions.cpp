/*
 * Repeats a GET until it succeeds or the tries run out, doubling the wait after each failure.
 */
#include "services/currency/WebRequestExtensions.hpp"

#include <cmath>

#include "platform/async/Async.hpp"
#include "services/currency/WebRequestException.hpp"

namespace BrannicGames::Currency {

// With an initialDelay of 500, one failure gives 2 × 500 = 1000 and three give 8 × 500 = 4000.
int WebRequestExtensions::BackoffDelayMilliseconds(int failures, int initialDelay) {
  return static_cast<int>(std::pow(2.0f, static_cast<float>(failures)) * static_cast<float>(initialDelay));
}

Engine::Task<Engine::HttpResponse> WebRequestExtensions::SendWithExponentialBackoff(Engine::HttpClient& client,
                                                                                   Engine::HttpRequest request,
                                                                                   int initialDelay, int maxTries) {
  int failures = 0;
  while (true) {
    // The client takes its own copy: every try is a request of its own.
    Engine::HttpResponse response = co_await client.GetAsync(request);
    if (response.IsSuccess()) co_return response;
    ++failures;
    // The check comes before the wait, so the last failure is reported without delay. With
    // maxTries 3 there are two waits, after the first and second failures; with 0 the first
    // failure already throws.
    if (failures >= maxTries) throw WebRequestException(request.url, response);
    co_await Engine::Async::Delay(BackoffDelayMilliseconds(failures, initialDelay));
  }
}

}  // namespace BrannicGames::Currency
