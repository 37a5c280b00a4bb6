#pragma once

#include <map>
#include <mutex>
#include <string>

#include "tests/platform/net/support/LoopbackHttpServer.hpp"

namespace Vantorel::Testing {

// The static file host on a loopback port: each path answers the body and status the test
// sets (404 until then) and counts the requests it got.
class StaticFileHost {
 public:
  StaticFileHost() {
    server_.Server().Get(R"(/Public/.*)", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      ++hits_[request.path];
      auto found = files_.find(request.path);
      if (found == files_.end()) {
        response.status = 404;
        return;
      }
      response.status = found->second.status;
      response.set_content(found->second.body, "application/json");
    });
    server_.Start();
  }

  void Serve(const std::string& path, std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    files_[path] = File{std::move(body), status};
  }
  int Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto found = hits_.find(path);
    return found == hits_.end() ? 0 : found->second;
  }
  std::string BaseUrl() const { return server_.Url(); }

 private:
  struct File {
    std::string body;
    int status;
  };
  LoopbackHttpServer server_;
  mutable std::mutex mutex_;
  std::map<std::string, File> files_;
  std::map<std::string, int> hits_;
};

}  // namespace Vantorel::Testing
