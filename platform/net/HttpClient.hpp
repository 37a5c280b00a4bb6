#pragma once

#include <chrono>
#include <memory>

#include "platform/async/Task.hpp"
#include "platform/net/HttpRequest.hpp"
#include "platform/net/HttpResponse.hpp"

namespace Engine {

// HTTP GETs that never hold up the frames: each transfer runs on a worker thread and its
// answer is handed back through the frame loop's main-thread queue, so awaiting code resumes
// on the main thread at the start of a frame.
class HttpClient {
 public:
  HttpClient();
  // Aborts the transfers still running and waits for their threads.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The client the game's services use unless they are handed another.
  static HttpClient& Default();

  // Starts a GET; the task completes in a later frame with the answer, or with a response
  // whose result says why there is none. Call it on the thread of a frame loop. An invalid
  // request throws std::invalid_argument; when the loop quits first, the transfer is aborted
  // and the task is cancelled.
  Task<HttpResponse> GetAsync(HttpRequest request);

  // Runs a GET on the calling thread until the answer or the time-out. Refused on a thread
  // that runs a frame loop (std::logic_error), whose frames it would freeze: there, await
  // GetAsync.
  HttpResponse Get(const HttpRequest& request);

  // Transfers whose worker has not finished yet.
  size_t InFlightCount() const;
  // Blocks until every worker has handed back its answer, or the limit passes; true when idle.
  // Tests use it to wait for the loopback server before stepping the next frame.
  bool WaitUntilIdle(std::chrono::milliseconds limit) const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace Engine
