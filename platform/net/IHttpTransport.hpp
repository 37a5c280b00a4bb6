#pragma once

#include <chrono>
#include <memory>

#include "platform/net/HttpExchange.hpp"

namespace Engine {

// What carries the client's requests: the network (CurlHttpTransport) or a test's script
// (ScriptedHttpTransport). The client has already checked each request before it gets here.
class IHttpTransport {
 public:
  virtual ~IHttpTransport() = default;

  // Sends the exchange's request without blocking the caller, which is on the thread of a
  // frame loop, and answers it once through Respond, from any thread. It may answer during
  // this call when it already has the answer: the client hands every answer over in a later
  // frame all the same.
  virtual void Start(std::shared_ptr<HttpExchange> exchange) = 0;

  // Sends one request on the calling thread and returns its answer.
  virtual HttpResponse Perform(const HttpRequest& request) = 0;

  // Blocks until every started exchange that will be answered without further frames has been
  // answered, or the limit passes; true when none is left.
  virtual bool WaitUntilIdle(std::chrono::milliseconds limit) = 0;
};

// The network's transport. Defined by the HTTP driver the build links (platform/drivers/curl), so
// the engine names what it needs and only the driver names the library.
std::shared_ptr<IHttpTransport> MakeNetworkHttpTransport();

}  // namespace Engine
