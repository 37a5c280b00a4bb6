#pragma once

#include <chrono>
#include <memory>

#include "platform/async/Task.hpp"
#include "platform/net/HttpRequest.hpp"
#include "platform/net/HttpResponse.hpp"
#include "platform/net/IHttpTransport.hpp"

namespace Engine {

// HTTP requests that never hold up the frames: the transport carries each request (by default the
// network, on worker threads) and its answer is handed back through the frame loop's
// main-thread queue, so awaiting code resumes on the main thread at the start of a frame.
class HttpClient {
 public:
  // On the network (CurlHttpTransport).
  HttpClient();
  explicit HttpClient(std::shared_ptr<IHttpTransport> transport);
  // Aborts the requests still running; a transport only this client holds goes with it (the
  // network one waits for its threads).
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The client the game's services use unless they are handed another.
  static HttpClient& Default();

  // Puts another transport in place for the requests started from now on and returns the one
  // it replaces; requests already running stay on theirs. Tests use it on Default().
  std::shared_ptr<IHttpTransport> SetTransport(std::shared_ptr<IHttpTransport> transport);

  // Starts a GET; the task completes in a later frame with the answer, or with a response
  // whose result says why there is none. Call it on the thread of a frame loop. An invalid
  // request throws std::invalid_argument; when the loop quits first, the transfer is aborted
  // and the task is cancelled.
  Task<HttpResponse> GetAsync(HttpRequest request);
  // The same for the request's own method and body (SendAsync of a GET is GetAsync).
  Task<HttpResponse> SendAsync(HttpRequest request);

  // Runs a GET on the calling thread until the answer or the time-out. Refused on a thread
  // that runs a frame loop (std::logic_error), whose frames it would freeze: there, await
  // GetAsync.
  HttpResponse Get(const HttpRequest& request);
  // The same for the request's own method and body.
  HttpResponse Send(const HttpRequest& request);

  // Requests whose transport has not answered yet.
  size_t InFlightCount() const;
  // Blocks until the transport has answered every request that it answers without further
  // frames (the network's workers), or the limit passes; true when that is done. Tests use it
  // to wait for the loopback server before stepping the next frame.
  bool WaitUntilIdle(std::chrono::milliseconds limit) const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace Engine
