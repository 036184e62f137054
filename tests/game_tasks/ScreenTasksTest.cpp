#include <gtest/gtest.h>

#include <string>

#include "WaitKit.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Characters/Assistants/AssistantBehavior.h"
#include "game/Core/Characters/Assistants/AssistantData.h"
#include "game/Core/TaskSystem/Tasks/Screen_Task/WaitAssistantSelectTasks.h"
#include "game/Core/TaskSystem/Tasks/Screen_Task/WaitBusinessNameTasks.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Core::Spawners::AssistantSpawner;
using Core::Spawners::AssistantType;
using Core::UI::Providers::BusinessNameUIProvider;
using TaskKit::EventWait;

class ScreenTasksTest : public TaskKit::WaitTest {
 protected:
  void SetUp() override {
    WaitTest::SetUp();
    plain.assistantType = AssistantType::Default;
    plain.assistantTemplate = Engine::Template("task_assistant", [](Engine::GameObject& root) {
      root.AddComponent<Core::Characters::Actors::ActorMover>();
      root.AddComponent<Core::Characters::Assistants::AssistantBehavior>();
      root.AddComponent<Core::Characters::Assistants::Assistant>();
    });
  }
  Engine::Ptr<AssistantSpawner> Spawner() {
    auto spawner = Engine::GameObject::Create("Hire")->AddComponent<AssistantSpawner>();
    spawner->uniqueID = "task_hire";
    spawner->assistantsData = {Engine::Ptr<AssistantData>(&plain)};
    return spawner;
  }

  AssistantData plain;
};

TEST_F(ScreenTasksTest, TheNamingAndHiringWaitsHearTheirNextEventOnceCurrent) {
  CheckStartedWait([&] {
    AddTask<WaitBusinessNameShowTask>("Step", "step");
    return EventWait{[] { BusinessNameUIProvider::OnBusinessNameShow.Invoke(); },
                     [] { return BusinessNameUIProvider::OnBusinessNameShow.Count(); }};
  });
  CheckStartedWait([&] {
    AddTask<WaitBusinessNameInputTask>("Step", "step");
    return EventWait{[] { BusinessNameUIProvider::BusinessNameInput(); }, [] { return BusinessNameUIProvider::OnBusinessNameInput.Count(); }};
  });
  // Any confirmed name, an empty one too.
  CheckStartedWait([&] {
    AddTask<WaitBusinessNameHideTask>("Step", "step");
    return EventWait{[] { BusinessNameUIProvider::BusinessNameHide(""); }, [] { return BusinessNameUIProvider::OnBusinessNameHide.Count(); }};
  });
  Engine::Ptr<AssistantSpawner> spawner;
  CheckStartedWait([&] {
    spawner = Spawner();
    AddTask<WaitAssistantSelectStartTask>("Step", "step")->assistantSpawner = spawner;
    return EventWait{[&] { spawner->OnAssistantSelectStart.Invoke(); }, [&] { return spawner->OnAssistantSelectStart.Count(); }};
  });
  CheckStartedWait([&] {
    spawner = Spawner();
    AddTask<WaitAssistantSelectCompleteTask>("Step", "step")->assistantSpawner = spawner;
    return EventWait{[&] { spawner->OnAssistantSpawned.Invoke(nullptr); }, [&] { return spawner->OnAssistantSpawned.Count(); }};
  });
}

TEST_F(ScreenTasksTest, TheHireWaitEndsWithTheSpawnOrAtOnceWhenTheSpotHasItsAssistant) {
  for (bool hiredBefore : {false, true}) {
    SCOPED_TRACE(hiredBefore ? "hired before" : "hired while waiting");
    FreshStart();
    auto spawner = Spawner();
    if (hiredBefore) spawner->SpawnAssistant(AssistantType::Default);
    ASSERT_EQ(spawner->IsSpawned(), hiredBefore);
    NewController();
    AddTask<WaitAssistantSelectCompleteTask>("Step", "step")->assistantSpawner = spawner;
    AddTask("Next", "next");
    Run();
    EXPECT_EQ(NextStarted(), hiredBefore);
    EXPECT_EQ(spawner->OnAssistantSpawned.Count(), hiredBefore ? 0u : 1u);
    if (!hiredBefore) spawner->SpawnAssistant(AssistantType::Default);
    EXPECT_TRUE(NextStarted());
    EXPECT_EQ(spawner->OnAssistantSpawned.Count(), 0u);
  }
}

}  // namespace
