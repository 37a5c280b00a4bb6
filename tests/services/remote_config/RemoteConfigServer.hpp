#pragma once

#include <condition_variable>
#include <mutex>
#include <string>

#include "tests/platform/net/support/LoopbackHttpServer.hpp"

namespace Vantorel::Testing {

// The remote-configuration server on loopback: answers every GET of "/config" with the body
// set last. Held, it keeps each request waiting until Release, so a test decides when the
// fetch's worker gets its answer.
class RemoteConfigServer {
 public:
  RemoteConfigServer();
  // Lets held requests go first, so no worker waits on a stopped server.
  ~RemoteConfigServer();

  std::string Url() const { return server_.Url("/config"); }
  void Answer(int status, std::string body);
  void Hold();
  void Release();
  int Requests() const;

 private:
  LoopbackHttpServer server_;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool held_ = false;
  int status_ = 200;
  std::string body_ = "{}";
  int requests_ = 0;
};

}  // namespace Vantorel::Testing
