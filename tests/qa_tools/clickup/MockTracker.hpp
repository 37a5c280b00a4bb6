#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tests/platform/net/support/LoopbackHttpServer.hpp"

namespace Vantorel::Testing {

// A task tracker on the loopback: answers under "/api/v2" from a table the test fills in
// (method and target, query included, to status and body) and keeps every request it got.
class MockTracker {
 public:
  struct Seen {
    std::string method, target, authorization, contentType, body;
    httplib::MultipartFormDataMap files;
  };
  struct Reply {
    int status = 200;
    std::string body;
  };

  static constexpr const char* Token = "pk_1234567_ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

  MockTracker() {
    auto handle = [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      seen_.push_back({request.method, request.target, request.get_header_value("Authorization"),
                       request.get_header_value("Content-Type"), request.body, request.files});
      auto found = answers_.find(request.method + " " + request.target);
      if (found == answers_.end()) {
        response.status = 404;
        response.set_content("{\"err\":\"no route " + request.target + "\"}", "application/json");
        return;
      }
      response.status = found->second.status;
      response.set_content(found->second.body, "application/json");
    };
    server_.Server().Get(".*", handle);
    server_.Server().Post(".*", handle);
    server_.Start();
  }

  // `target` is the path after "/api/v2", with its query.
  void Answer(const std::string& method, const std::string& target, int status, std::string body) {
    std::lock_guard lock(mutex_);
    answers_[method + " /api/v2" + target] = {status, std::move(body)};
  }

  std::vector<Seen> Requests() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  std::vector<Seen> RequestsTo(const std::string& methodAndTarget) const {
    std::vector<Seen> matching;
    for (const Seen& seen : Requests())
      if (seen.method + " " + seen.target == methodAndTarget) matching.push_back(seen);
    return matching;
  }

  std::string Host() const { return server_.Url(); }

  // A team with two spaces: "Game" with a folder "Sprint" (lists "Bugs" and "Features") and a
  // root list "Inbox", statuses and four priorities; "Art" with a root list and neither.
  void ServeStandardBoards() {
    Answer("GET", "/team", 200,
           R"({"teams":[{"id":"t0","name":"Other"},{"id":"t1","name":"Brannic Games","members":[]}]})");
    Answer("GET", "/team/t1/space?archived=false", 200, R"({"spaces":[
      {"id":"s1","name":"Game","statuses":[{"status":"open"},{"status":"closed"}],
       "features":{"priorities":{"enabled":true,"priorities":[
         {"priority":"urgent","id":"1"},{"priority":"high","id":"2"},{"priority":"normal","id":"3"},{"priority":"low","id":"4"}]}}},
      {"id":"s2","name":"Art","statuses":[]}]})");
    Answer("GET", "/space/s1/folder?archived=false", 200, R"({"folders":[{"id":"f1","name":"Sprint","lists":[
      {"id":"l1","name":"Bugs","statuses":[{"status":"triage"},{"status":"to do"},{"status":"done"}]},
      {"id":"l2","name":"Features"}]}]})");
    Answer("GET", "/space/s1/list?archived=false", 200, R"({"lists":[{"id":"l3","name":"Inbox"}]})");
    Answer("GET", "/space/s2/folder?archived=false", 200, R"({"folders":[]})");
    Answer("GET", "/space/s2/list?archived=false", 200, R"({"lists":[{"id":"l4","name":"Concepts"}]})");
  }

 private:
  LoopbackHttpServer server_;
  mutable std::mutex mutex_;
  std::map<std::string, Reply> answers_;
  std::vector<Seen> seen_;
};

}  // namespace Vantorel::Testing
