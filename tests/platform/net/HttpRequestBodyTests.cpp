#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/net/HttpClient.hpp"
#include "platform/net/MultipartFormData.hpp"
#include "platform/net/PercentEncoding.hpp"
#include "tests/platform/net/support/HttpFrames.hpp"
#include "tests/platform/net/support/LoopbackHttpServer.hpp"
#include "tests/support/EngineHost.hpp"

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::MultipartFormData;
using Engine::Task;
using Vantorel::Testing::EngineHost;
using Vantorel::Testing::LoopbackHttpServer;
using Vantorel::Testing::StepFramesWithHttp;
using namespace std::chrono_literals;

namespace {

struct Seen {
  std::mutex mutex;
  std::string method;
  std::string contentType;
  std::string body;
  std::string expect;
};

HttpRequest RequestWithBody(std::string url, std::string method, std::string body) {
  HttpRequest request;
  request.url = std::move(url);
  request.method = std::move(method);
  request.body = std::move(body);
  request.headers = {{"Content-Type", "application/json"}};
  request.maxBodyBytes = 1024;
  request.timeout = 5s;
  return request;
}

}  // namespace

TEST(HttpRequestBody, SendsTheMethodTheHeadersAndTheBytesOfTheBodyAndKeepsTheAnswer) {
  LoopbackHttpServer server;
  Seen seen;
  auto record = [&](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(seen.mutex);
    seen.method = request.method;
    seen.contentType = request.get_header_value("Content-Type");
    seen.body = request.body;
    seen.expect = request.get_header_value("Expect");
    response.set_content("{\"ok\":true}", "application/json");
  };
  server.Server().Post("/echo", record);
  server.Server().Put("/echo", record);
  server.Server().Delete("/echo", record);
  server.Start();
  EngineHost host;
  HttpClient client;

  // A body with a NUL byte and one large enough that curl would otherwise wait for "100 Continue".
  const std::string binary = std::string("a\0b", 3) + std::string(2048, 'x');
  struct Case {
    const char* method;
    std::string body;
  } cases[] = {{"POST", "{\"name\":\"n\"}"}, {"PUT", binary}, {"DELETE", ""}};
  for (const Case& c : cases) {
    Task<HttpResponse> request = client.SendAsync(RequestWithBody(server.Url("/echo"), c.method, c.body));
    ASSERT_GE(StepFramesWithHttp(host, client, [&] { return request.IsCompleted(); }, 10), 0) << c.method;
    EXPECT_TRUE(request.GetResult().IsSuccess()) << c.method << ": " << request.GetResult().error;
    EXPECT_EQ(request.GetResult().body, "{\"ok\":true}");
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.method, c.method);
    EXPECT_EQ(seen.body, c.body) << c.method;
    EXPECT_EQ(seen.contentType, "application/json") << c.method;
    EXPECT_EQ(seen.expect, "") << c.method;
  }
}

TEST(HttpRequestBody, GetAsyncStaysAGetAndAMethodMustBeAPlainWord) {
  EngineHost host;
  HttpClient client;
  for (const char* method : {"", "get", "PO ST", "POST\r\nX-Injected: 1", "GET/"}) {
    HttpRequest request = RequestWithBody("http://127.0.0.1:1/", method, "");
    EXPECT_THROW(client.SendAsync(request), std::invalid_argument) << method;
  }
  LoopbackHttpServer server;
  std::string method;
  std::mutex mutex;
  server.Server().Get("/", [&](const httplib::Request& request, httplib::Response&) {
    std::lock_guard lock(mutex);
    method = request.method;
  });
  server.Start();
  Task<HttpResponse> request = client.GetAsync(RequestWithBody(server.Url("/"), "POST", ""));
  ASSERT_GE(StepFramesWithHttp(host, client, [&] { return request.IsCompleted(); }, 10), 0);
  std::lock_guard lock(mutex);
  EXPECT_EQ(method, "GET");
}

TEST(MultipartFormData, RendersEachPartWithItsDispositionAndTypeThenTheClosingBoundary) {
  MultipartFormData form("b0und");
  form.AddPart({"filename", std::nullopt, "multipart/form-data", "shot.png"});
  form.AddPart({"attachment", "shot.png", "image/png", std::string("\x89PNG\0", 5)});
  EXPECT_EQ(form.ContentType(), "multipart/form-data; boundary=b0und");
  EXPECT_EQ(form.Render(),
            "--b0und\r\n"
            "Content-Disposition: form-data; name=\"filename\"\r\n"
            "Content-Type: multipart/form-data\r\n\r\n"
            "shot.png\r\n"
            "--b0und\r\n"
            "Content-Disposition: form-data; name=\"attachment\"; filename=\"shot.png\"\r\n"
            "Content-Type: image/png\r\n\r\n" +
                std::string("\x89PNG\0", 5) +
                "\r\n"
                "--b0und--\r\n");
}

TEST(MultipartFormData, RefusesTextThatWouldAddHeadersOrBreakTheBoundary) {
  EXPECT_THROW(MultipartFormData(""), std::invalid_argument);
  EXPECT_THROW(MultipartFormData("a b"), std::invalid_argument);
  EXPECT_THROW(MultipartFormData(std::string(71, 'a')), std::invalid_argument);
  MultipartFormData form("ok");
  EXPECT_THROW(form.AddPart({"", std::nullopt, "", ""}), std::invalid_argument);
  EXPECT_THROW(form.AddPart({"a\"b", std::nullopt, "", ""}), std::invalid_argument);
  EXPECT_THROW(form.AddPart({"a", "x\r\nContent-Type: text/html", "", ""}), std::invalid_argument);
  EXPECT_THROW(form.AddPart({"a", "x", "image/png\r\nX: 1", ""}), std::invalid_argument);
  EXPECT_TRUE(form.Parts().empty());
}

TEST(PercentEncoding, KeepsOnlyUnreservedCharactersAndEncodesEveryOtherByte) {
  struct Case {
    std::string text;
    std::string encoded;
  } cases[] = {
      {"90", "90"},
      {"aZ09-._~", "aZ09-._~"},
      {"", ""},
      {"../team?x=1&y#z", "..%2Fteam%3Fx%3D1%26y%23z"},
      {"a b+c", "a%20b%2Bc"},
      {"\xC3\xA7", "%C3%A7"},
      {std::string("\0\n", 2), "%00%0A"},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::PercentEncode(c.text), c.encoded) << c.text;
}
