#pragma once

#include <memory>

#include "platform/net/IHttpTransport.hpp"

namespace Engine {

// The network: each started exchange runs on a worker thread of its own (libcurl, with
// certificates always verified); the blocking form runs on the caller's thread.
class CurlHttpTransport : public IHttpTransport {
 public:
  CurlHttpTransport();
  // Aborts the transfers still running and waits for their threads.
  ~CurlHttpTransport() override;
  CurlHttpTransport(const CurlHttpTransport&) = delete;
  CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

  void Start(std::shared_ptr<HttpExchange> exchange) override;
  HttpResponse Perform(const HttpRequest& request) override;
  // Waits for the workers, which answer in real time.
  bool WaitUntilIdle(std::chrono::milliseconds limit) override;

 private:
  struct Workers;
  std::shared_ptr<Workers> workers_;
};

}  // namespace Engine
