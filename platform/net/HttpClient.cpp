#include "platform/net/HttpClient.hpp"

#include <list>
#include <mutex>
#include <stdexcept>

#include "platform/async/TaskCompletionSource.hpp"
#include "platform/events/Event.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/net/HttpRequestCheck.hpp"

namespace Engine {
namespace {

// The main thread's side of one request. It is created, completed and destroyed on the main
// thread only, because tasks are not thread-safe.
struct MainSide {
  TaskCompletionSource<HttpResponse> source;
  FrameLoop* loop = nullptr;
  HandlerKey quitKey;
};

// What the transport's answer goes through: where to post it, and the exchange to abort.
struct Mailbox {
  std::mutex mutex;
  FrameLoop* loop = nullptr;  // null once the loop has quit: nothing may be posted to it then
  std::weak_ptr<HttpExchange> exchange;
  std::shared_ptr<MainSide> main;  // touched on the main thread only

  // Main thread, while the loop quits: the answer can no longer be delivered.
  void OnLoopQuitting() {
    {
      std::lock_guard lock(mutex);
      loop = nullptr;
    }
    if (auto running = exchange.lock()) running->Abort();
    if (auto side = std::move(main)) {
      if (!side->source.IsCompleted()) side->source.SetCanceled();
    }
  }

  // Main thread, from the queue.
  void Complete(HttpResponse response) {
    auto side = std::move(main);
    if (!side) return;
    side->loop->OnQuitting().Remove(side->quitKey);
    side->source.SetResult(std::move(response));
  }

  // Any thread: the transport's answer.
  void Deliver(std::shared_ptr<Mailbox> self, HttpResponse response) {
    std::lock_guard lock(mutex);
    if (!loop) return;
    loop->GetMainThreadQueue().Post(
        [self = std::move(self), response = std::move(response)]() mutable { self->Complete(std::move(response)); });
  }
};

}  // namespace

struct HttpClient::Shared {
  mutable std::mutex mutex;
  std::shared_ptr<IHttpTransport> transport;
  // To abort on destruction; answered ones are dropped as new requests start.
  std::list<std::weak_ptr<HttpExchange>> exchanges;
  size_t inFlight = 0;

  std::shared_ptr<IHttpTransport> Transport() const {
    std::lock_guard lock(mutex);
    return transport;
  }

  void Answered() {
    std::lock_guard lock(mutex);
    --inFlight;
  }
};

HttpClient::HttpClient() : HttpClient(MakeNetworkHttpTransport()) {}

HttpClient::HttpClient(std::shared_ptr<IHttpTransport> transport) : shared_(std::make_shared<Shared>()) {
  if (!transport) throw std::invalid_argument("HttpClient needs a transport");
  shared_->transport = std::move(transport);
}

HttpClient::~HttpClient() {
  std::list<std::weak_ptr<HttpExchange>> exchanges;
  {
    std::lock_guard lock(shared_->mutex);
    exchanges.swap(shared_->exchanges);
  }
  for (auto& weak : exchanges)
    if (auto exchange = weak.lock()) exchange->Abort();
  // A transport held only here goes now; the network's waits for its aborted workers.
  std::shared_ptr<IHttpTransport> transport;
  {
    std::lock_guard lock(shared_->mutex);
    transport.swap(shared_->transport);
  }
}

HttpClient& HttpClient::Default() {
  static HttpClient client;
  return client;
}

std::shared_ptr<IHttpTransport> HttpClient::SetTransport(std::shared_ptr<IHttpTransport> transport) {
  if (!transport) throw std::invalid_argument("HttpClient needs a transport");
  std::lock_guard lock(shared_->mutex);
  shared_->transport.swap(transport);
  return transport;
}

Task<HttpResponse> HttpClient::GetAsync(HttpRequest request) {
  request.method = "GET";
  return SendAsync(std::move(request));
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request) {
  FrameLoop* loop = FrameLoop::Current();
  if (!loop) throw std::logic_error("HttpClient::SendAsync needs the frame loop of the calling thread");
  Detail::ValidateHttpRequest(request);
  if (loop->HasQuit()) return Tasks::FromCanceled<HttpResponse>();

  auto side = std::make_shared<MainSide>();
  side->loop = loop;
  auto mailbox = std::make_shared<Mailbox>();
  mailbox->loop = loop;
  mailbox->main = side;
  side->quitKey = HandlerKey::FromOwner(mailbox.get());
  std::weak_ptr<Mailbox> weakMailbox = mailbox;
  loop->OnQuitting().Add(side->quitKey, [weakMailbox] {
    if (auto box = weakMailbox.lock()) box->OnLoopQuitting();
  });
  Task<HttpResponse> task = side->source.GetTask();

  std::weak_ptr<Shared> weakShared = shared_;
  auto exchange = std::make_shared<HttpExchange>(std::move(request), [mailbox, weakShared](HttpResponse response) {
    mailbox->Deliver(mailbox, std::move(response));
    if (auto shared = weakShared.lock()) shared->Answered();
  });
  mailbox->exchange = exchange;
  std::shared_ptr<IHttpTransport> transport;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->exchanges.remove_if([](const std::weak_ptr<HttpExchange>& weak) {
      auto running = weak.lock();
      return !running || running->IsAnswered();
    });
    shared_->exchanges.push_back(exchange);
    ++shared_->inFlight;
    transport = shared_->transport;
  }
  try {
    transport->Start(exchange);
  } catch (...) {
    // Nobody gets the task: settle the count and let the answer, if one comes, go nowhere.
    loop->OnQuitting().Remove(side->quitKey);
    mailbox->main.reset();
    exchange->Abort();
    exchange->Respond(HttpResponse::ConnectionFailure("The request could not be started"));
    throw;
  }
  return task;
}

HttpResponse HttpClient::Get(const HttpRequest& request) {
  HttpRequest get = request;
  get.method = "GET";
  return Send(get);
}

HttpResponse HttpClient::Send(const HttpRequest& request) {
  if (FrameLoop::Current())
    throw std::logic_error("HttpClient::Send would block the frames of this thread; await SendAsync instead");
  Detail::ValidateHttpRequest(request);
  return shared_->Transport()->Perform(request);
}

size_t HttpClient::InFlightCount() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->inFlight;
}

bool HttpClient::WaitUntilIdle(std::chrono::milliseconds limit) const {
  return shared_->Transport()->WaitUntilIdle(limit);
}

}  // namespace Engine
