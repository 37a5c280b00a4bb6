/*
 * Exercises subscribing, raising and removing on an event, with handlers that append to a vector
 * or bump a counter so that order and number of calls can be compared. Handlers are removed by
 * object and method, by object alone, or by the handle that adding them returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/Event.hpp"

namespace {

struct Listener {
  std::vector<std::string>* out;
  std::string name;
  void OnValue(int value) { out->push_back(name + ":" + std::to_string(value)); }
  void Other(int value) { out->push_back(name + " other:" + std::to_string(value)); }
};

}  // namespace

TEST(Event, SameHandlerTwiceRunsTwiceAndRemoveTakesTheFirst) {
  std::vector<std::string> out;
  Listener a{&out, "a"};
  Listener b{&out, "b"};
  Engine::Event<int> event;
  event.Add(&a, &Listener::OnValue);
  event.Add(&b, &Listener::OnValue);
  event.Add(&a, &Listener::OnValue);
  event.Add(&a, &Listener::Other);
  event.Invoke(1);
  EXPECT_EQ(out, (std::vector<std::string>{"a:1", "b:1", "a:1", "a other:1"}));

  out.clear();
  EXPECT_TRUE(event.Remove(&a, &Listener::OnValue));  // the first of the two
  event.Invoke(2);
  EXPECT_EQ(out, (std::vector<std::string>{"b:2", "a:2", "a other:2"}));

  // One OnValue and one Other are left for a, hence 2; b's handler is the one that stays.
  EXPECT_EQ(event.RemoveAllOf(&a), 2u);
  EXPECT_FALSE(event.Remove(&a, &Listener::OnValue));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, RaiseRunsOverASnapshot) {
  Engine::Event<> event;
  std::vector<std::string> out;
  // Declared ahead of the first lambda, which captures it by reference and reads it only when
  // raised, after the handle has been assigned below.
  Engine::Subscription second;
  event.Add([&] {
    out.push_back("first");
    event.Remove(second);                              // still runs in this raise
    event.Add([&] { out.push_back("added later"); });  // runs from the next raise
  });
  second = event.Add([&] { out.push_back("second"); });
  event.Invoke();
  EXPECT_EQ(out, (std::vector<std::string>{"first", "second"}));
  out.clear();
  // This raise adds yet another handler, which does not run in it, so 'added later' appears once.
  event.Invoke();
  EXPECT_EQ(out, (std::vector<std::string>{"first", "added later"}));
}

TEST(Event, LambdaSubscriptionsAreRemovedByTheirHandle) {
  Engine::Event<const std::string&> event;
  int calls = 0;
  auto subscription = event.Add([&](const std::string&) { ++calls; });
  event.Invoke("x");
  EXPECT_TRUE(event.Remove(subscription));
  EXPECT_FALSE(event.Remove(subscription));
  event.Invoke("y");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(event.HasSubscribers());
}
