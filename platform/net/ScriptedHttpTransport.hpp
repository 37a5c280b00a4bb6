#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/IHttpTransport.hpp"

namespace Engine {

// A transport for tests: no network, answers come from the test. Answers queued for a URL are
// used, once each and in order, by the next requests to exactly that URL; a request with none
// waits until the test answers it by hand or until its time-out passes on the clock of the
// frame loop it was started on, so a silent server costs stepped frames, not real time. As with
// the network, every answer reaches the caller through the main-thread queue, at the start of a
// later frame; a time-out is noticed at the start of the first frame whose clock has reached it
// and handed over at the start of the next. Use it from the main thread.
class ScriptedHttpTransport : public IHttpTransport {
 public:
  ScriptedHttpTransport();
  // Requests still waiting end as aborted.
  ~ScriptedHttpTransport() override;
  ScriptedHttpTransport(const ScriptedHttpTransport&) = delete;
  ScriptedHttpTransport& operator=(const ScriptedHttpTransport&) = delete;

  // The next request to `url` that finds nothing queued before this gets `response`.
  void QueueResponse(const std::string& url, HttpResponse response);
  // The same for a connection that fails with `error` (no status, no headers).
  void QueueFailure(const std::string& url, std::string error);

  // Answers the oldest waiting request to `url`; false when none waits.
  bool Answer(const std::string& url, HttpResponse response);
  // The requests waiting for an answer, oldest first.
  std::vector<HttpRequest> Pending() const;
  size_t PendingCount() const;
  // Every request this transport was given, in order.
  std::vector<HttpRequest> Sent() const;

  void Start(std::shared_ptr<HttpExchange> exchange) override;
  // Answers from the queue at once; with nothing queued it ends as its time-out would, at once,
  // since off the frame loop there is no clock to wait on.
  HttpResponse Perform(const HttpRequest& request) override;
  // Nothing here arrives without frames or the test's own calls.
  bool WaitUntilIdle(std::chrono::milliseconds) override { return true; }

  static std::string TimeOutText(const HttpRequest& request);

 private:
  struct Script;
  std::shared_ptr<Script> script_;
};

}  // namespace Engine
