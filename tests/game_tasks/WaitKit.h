#pragma once
// The common life of a wait that listens to one event from its start: deaf before it is current,
// completed by the event once current and holding no subscription after, and letting go of the
// event when its list is destroyed while it waits.
#include <cstddef>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "TaskKit.h"

namespace TaskKit {

// How a test reaches a step's event: raise it and count who listens to it.
struct EventWait {
  std::function<void()> raise;
  std::function<size_t()> listeners;
};

class WaitTest : public TaskTest {
 protected:
  // `make` lists the step under test (AddTask) and hands back its event; the list is
  // [First, the step, Next].
  void CheckStartedWait(const std::function<EventWait()>& make) {
    FreshStart();
    NewController();
    auto first = AddTask("First", "first");
    EventWait wait = make();
    AddTask("Next", "next");
    Run();
    wait.raise();
    first->Finish();
    EXPECT_FALSE(NextStarted()) << "an event before the start does not count";
    EXPECT_EQ(wait.listeners(), 1u);
    wait.raise();
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(wait.listeners(), 0u);

    FreshStart();
    NewController();
    wait = make();
    Run();
    EXPECT_EQ(wait.listeners(), 1u);
    Engine::Object::Destroy(controller->gameObject());
    Step();
    EXPECT_EQ(wait.listeners(), 0u) << "the destroyed list lets go";
  }
  bool NextStarted() const { return !journal.empty() && journal.back() == "Next start"; }
};

}  // namespace TaskKit
