#pragma once

#include <memory>
#include <utility>

#include "platform/net/HttpClient.hpp"

namespace Vantorel::Testing {

// Puts a transport under a client (Default() for code that uses it directly) for a scope.
class ScopedHttpTransport {
 public:
  ScopedHttpTransport(Engine::HttpClient& client, std::shared_ptr<Engine::IHttpTransport> transport)
      : client_(client), previous_(client.SetTransport(std::move(transport))) {}
  ~ScopedHttpTransport() { client_.SetTransport(std::move(previous_)); }
  ScopedHttpTransport(const ScopedHttpTransport&) = delete;
  ScopedHttpTransport& operator=(const ScopedHttpTransport&) = delete;

 private:
  Engine::HttpClient& client_;
  std::shared_ptr<Engine::IHttpTransport> previous_;
};

}  // namespace Vantorel::Testing
