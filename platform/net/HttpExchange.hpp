#pragma once

#include <atomic>
#include <functional>
#include <mutex>

#include "platform/net/HttpRequest.hpp"
#include "platform/net/HttpResponse.hpp"

namespace Engine {

// One request on its way, shared by the client that asked and the transport that carries it:
// the request, whether the client has given up on it, and where its answer goes. Safe to use
// from any thread.
class HttpExchange {
 public:
  HttpExchange(HttpRequest request, std::function<void(HttpResponse)> onAnswer);
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;

  const HttpRequest& Request() const { return request_; }

  // Hands the answer back. Only the first call counts; the ones after it are ignored. Every
  // exchange a transport starts is answered once, an aborted one too (its answer is dropped).
  void Respond(HttpResponse response);
  bool IsAnswered() const;

  // The client no longer wants the answer (its loop quits, or it goes away): the transport
  // should end the exchange as soon as it can.
  void Abort();
  bool IsAborted() const { return aborted_.load(); }
  // The flag itself, for transports that poll it while they block.
  const std::atomic<bool>& AbortFlag() const { return aborted_; }
  // Runs `handler` once on abort, on the aborting thread; at once when already aborted.
  void OnAbort(std::function<void()> handler);

 private:
  const HttpRequest request_;
  std::atomic<bool> aborted_{false};
  mutable std::mutex mutex_;
  std::function<void(HttpResponse)> onAnswer_;
  std::function<void()> onAbort_;
  bool answered_ = false;
};

}  // namespace Engine
