/*
 * Checks how events deliver a raise while their subscriptions change. A raise runs over the list
 * as it stood when it began, so handlers may add, remove, raise again or even destroy the event
 * without disturbing it. Subscriptions are removed by id, by object and method, or by owner, and
 * those tied to a destroyed object are skipped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "test_support/WorldFixture.h"

using namespace Engine;

namespace {

// Other stores the negated value, so the sign in got tells which of the two methods ran.
struct Listener : Behaviour {
  std::vector<int> got;
  void Handler(int v) { got.push_back(v); }
  void Other(int v) { got.push_back(-v); }
};

class EventTest : public TestSupport::WorldTest {};

TEST_F(EventTest, RaisingWithoutSubscribersIsANoOp) {
  Event<int> e;
  e.Invoke(1);
  EXPECT_EQ(e.Count(), 0u);
}

TEST_F(EventTest, MemberSubscriptionHasIdentityAndIsRemovedAsAdded) {
  Event<int> e;
  auto a = GameObject::Create("a")->AddComponent<Listener>();
  e.Add(a.get(), &Listener::Handler);
  e.Add(a.get(), &Listener::Other);
  // Object and method together identify the subscription: Other on the same object stays, and a
  // second removal finds nothing and returns false.
  EXPECT_TRUE(e.Remove(a.get(), &Listener::Handler));
  EXPECT_FALSE(e.Remove(a.get(), &Listener::Handler));
  e.Invoke(3);
  EXPECT_EQ(a->got, (std::vector<int>{-3}));
}

TEST_F(EventTest, HandlersChangingSubscriptionsDuringRaiseSeeTheSnapshot) {
  Event<int> e;
  std::vector<std::string> calls;
  // Captured by reference because the first handler needs the id that the later Add returns.
  SubscriptionId second = 0;
  e.Add([&](int) {
    calls.push_back("first");
    e.Remove(second);
    e.Add([&](int) { calls.push_back("added"); });
  });
  second = e.Add([&](int) { calls.push_back("second"); });
  e.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "the raise runs over the list as it was";
  calls.clear();
  // The first handler adds another "added" here too, but that one again waits for the next raise,
  // so the word appears once.
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventTest, NestedRaiseSeesTheListAsItStandsWhenItBegins) {
  Event<int> e;
  std::vector<std::string> calls;
  SubscriptionId b = 0;
  auto listener = GameObject::Create("l")->AddComponent<Listener>();
  e.Add([&](int v) {
    calls.push_back("a" + std::to_string(v));
    if (v != 1) return;
    e.Remove(b);
    e.Add([&](int w) { calls.push_back("c" + std::to_string(w)); });
    e.Add(listener.get(), &Listener::Handler);
    // b is gone while c and the listener have joined, leaving three. The nested raise therefore
    // gives a2, c2 and a 2 in the listener, and then the outer raise still reaches b with 1.
    EXPECT_EQ(e.Count(), 3u);
    e.Invoke(2);
    EXPECT_TRUE(e.Remove(listener.get(), &Listener::Handler)) << "one added during the raise is removed as added";
  });
  b = e.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
  e.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "c2", "b1"}));
  EXPECT_EQ(listener->got, (std::vector<int>{2}));
  calls.clear();
  e.Invoke(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"a3", "c3"}));
  EXPECT_EQ(e.Count(), 2u);
}

TEST_F(EventTest, EventDestroyedByItsOwnHandlerFinishesTheRaise) {
  auto e = std::make_unique<Event<>>();
  int later = 0;
  // This destroys the event while its Invoke is still running, so the raise must not depend on the
  // event object afterwards.
  e->Add([&] { e.reset(); });
  e->Add([&] { ++later; });
  e->Invoke();
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(later, 1) << "the raise runs over the list it began with";
}

TEST_F(EventTest, DestroyedSubscriberIsNeverCalled) {
  Event<int> e;
  auto a = GameObject::Create("a")->AddComponent<Listener>();
  e.Add(a.get(), &Listener::Handler);
  int ownedCalls = 0;
  // A lambda has no object of its own, so the second argument names the owner whose destruction
  // silences it.
  e.Add([&](int) { ++ownedCalls; }, a.get());
  Object::DestroyImmediate(a->gameObject());
  e.Invoke(5);
  EXPECT_EQ(ownedCalls, 0);
}

TEST_F(EventTest, RemoveAllByOwner) {
  Event<> e;
  auto a = GameObject::Create("a")->AddComponent<Listener>();
  int n = 0;
  e.Add([&] { ++n; }, a.get());
  e.Add([&] { ++n; }, a.get());
  // Has no owner and adds 10, so a result of 10 means both owned handlers went and this one
  // stayed.
  e.Add([&] { n += 10; });
  e.RemoveAll(a.get());
  e.Invoke();
  EXPECT_EQ(n, 10);
}

}  // namespace
