/*
 * Serves "/config" from a handler that counts each request, waits while held, then answers with
 * the status and body set at that moment. One mutex guards the state shared by the test and the
 * server's threads.
 */
#include "tests/services/remote_config/RemoteConfigServer.hpp"

namespace Vantorel::Testing {

RemoteConfigServer::RemoteConfigServer() {
  server_.Server().Get("/config", [this](const httplib::Request&, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    ++requests_;
    // The wait gives up the mutex, so Answer, Requests and Release still work while a request is
    // held.
    released_.wait(lock, [this] { return !held_; });
    response.status = status_;
    response.set_content(body_, "application/json");
  });
  server_.Start();
}

RemoteConfigServer::~RemoteConfigServer() {
  Release();
  server_.Stop();
}

void RemoteConfigServer::Answer(int status, std::string body) {
  std::lock_guard lock(mutex_);
  status_ = status;
  body_ = std::move(body);
}

void RemoteConfigServer::Hold() {
  std::lock_guard lock(mutex_);
  held_ = true;
}

void RemoteConfigServer::Release() {
  {
    std::lock_guard lock(mutex_);
    held_ = false;
  }
  released_.notify_all();
}

int RemoteConfigServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

}  // namespace Vantorel::Testing
