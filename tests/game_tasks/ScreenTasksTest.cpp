/*
 * Runs the tutorial steps that wait on a screen event, and asks the income screen's targets where
 * they point. For a wait, a setup lambda adds the step and returns an EventWait: one function that
 * raises the event and one that counts its listeners. CheckStartedWait takes that lambda, so a new
 * wait needs no test of its own. The hiring tests share the fixture's assistant data, whose
 * template lets a spawner make a real assistant. The target test needs no controller, as it
 * changes the provider's fields and compares the transforms that come back.
 */
#include <gtest/gtest.h>

#include <string>

#include "WaitKit.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Characters/Assistants/AssistantBehavior.h"
#include "game/Core/Characters/Assistants/AssistantData.h"
#include "engine/ui/Selectable.h"
#include "game/Core/TaskSystem/Tasks/Screen_Task/BusinessIncomeTargets.h"
#include "game/Core/TaskSystem/Tasks/Screen_Task/WaitAssistantSelectTasks.h"
#include "game/Core/TaskSystem/Tasks/Screen_Task/WaitBusinessNameTasks.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeCollectButton.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUI.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeUIProvider.h"
#include "game/Core/UI/BusinessIncome/BusinessIncomeView.h"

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
    // The template builds its object from these three components whenever a spawner makes an
    // assistant, so no asset is loaded.
    plain.assistantTemplate = Engine::Template("task_assistant", [](Engine::GameObject& root) {
      root.AddComponent<Core::Characters::Actors::ActorMover>();
      root.AddComponent<Core::Characters::Assistants::AssistantBehavior>();
      root.AddComponent<Core::Characters::Assistants::Assistant>();
    });
  }
  // Gives a new hiring spot on each call. Call it again after FreshStart, because the old spawner
  // belonged to the world that was dropped.
  Engine::Ptr<AssistantSpawner> Spawner() {
    auto spawner = Engine::GameObject::Create("Hire")->AddComponent<AssistantSpawner>();
    spawner->uniqueID = "task_hire";
    // The list points at the fixture's own data. Its type is Default, the same type the hire test
    // passes to SpawnAssistant.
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
  // Declared outside the setup lambdas because the returned functions capture it by reference and
  // run after the lambda has ended; a local there would be gone by then.
  Engine::Ptr<AssistantSpawner> spawner;
  CheckStartedWait([&] {
    spawner = Spawner();
    AddTask<WaitAssistantSelectStartTask>("Step", "step")->assistantSpawner = spawner;
    return EventWait{[&] { spawner->OnAssistantSelectStart.Invoke(); }, [&] { return spawner->OnAssistantSelectStart.Count(); }};
  });
  CheckStartedWait([&] {
    spawner = Spawner();
    AddTask<WaitAssistantSelectCompleteTask>("Step", "step")->assistantSpawner = spawner;
    // A null assistant is enough here: the wait has to end on the event itself, not on who was
    // spawned.
    return EventWait{[&] { spawner->OnAssistantSpawned.Invoke(nullptr); }, [&] { return spawner->OnAssistantSpawned.Count(); }};
  });
}

TEST_F(ScreenTasksTest, TheHireWaitEndsWithTheSpawnOrAtOnceWhenTheSpotHasItsAssistant) {
  for (bool hiredBefore : {false, true}) {
    SCOPED_TRACE(hiredBefore ? "hired before" : "hired while waiting");
    FreshStart();
    auto spawner = Spawner();
    // Here the spawn event is raised before the step exists, so the step can end only by looking
    // at the state of the spawner.
    if (hiredBefore) spawner->SpawnAssistant(AssistantType::Default);
    ASSERT_EQ(spawner->IsSpawned(), hiredBefore);
    // FreshStart left the controller null, and AddTask parents each step to it, so it has to be
    // made before the steps.
    NewController();
    AddTask<WaitAssistantSelectCompleteTask>("Step", "step")->assistantSpawner = spawner;
    AddTask("Next", "next");
    Run();
    // Hired before: Run alone passes the wait, Next starts and no listener is added. Otherwise the
    // wait stays current with one listener until the spawn two lines below.
    EXPECT_EQ(NextStarted(), hiredBefore);
    EXPECT_EQ(spawner->OnAssistantSpawned.Count(), hiredBefore ? 0u : 1u);
    if (!hiredBefore) spawner->SpawnAssistant(AssistantType::Default);
    EXPECT_TRUE(NextStarted());
    // Both paths must end without a listener, or a later spawn would reach a step that is already
    // done.
    EXPECT_EQ(spawner->OnAssistantSpawned.Count(), 0u);
  }
}

TEST_F(ScreenTasksTest, TheIncomeScreenTargetsFollowWhatTheProviderHasSpawnedNow) {
  namespace BI = Core::UI::BusinessIncome;
  Core::UI::Providers::BusinessIncomeUIProvider provider;
  provider.ManualAwake();
  // Switched off: the targets only read the objects.
  auto Part = [](const char* name) {
    auto go = Engine::GameObject::Create(name);
    go->SetActive(false);
    return go;
  };
  auto button = Part("OpenButton")->AddComponent<BI::BusinessIncomeButton>();
  auto window = Part("Window")->AddComponent<BI::BusinessIncomeUI>();
  window->closeButton = Part("Close")->AddComponent<Engine::UI::Button>();
  std::vector<Engine::Ptr<BI::BusinessIncomeView>> rows;
  for (const char* name : {"Row1", "Row2"}) {
    auto row = Part(name)->AddComponent<BI::BusinessIncomeView>();
    row->collectButton = Part("Collect")->AddComponent<BI::BusinessIncomeCollectButton>();
    rows.push_back(row);
  }
  auto open = Part("Targets")->AddComponent<BusinessIncomeOpenButtonTarget>();
  auto collect = open->gameObject()->AddComponent<BusinessIncomeCollectButtonTarget>();
  auto close = open->gameObject()->AddComponent<BusinessIncomeCloseButtonTarget>();

  // The last three fields are the transforms expected from the targets; null means there is
  // nothing to point at.
  struct Case {
    const char* name;
    bool button, window;
    size_t rows;
    Engine::Transform *open, *collect, *close;
  };
  const Case cases[] = {
      {"nothing spawned", false, false, 0, nullptr, nullptr, nullptr},
      {"the button only (the window closed)", true, false, 2, button->transform(), nullptr, nullptr},
      {"a window without rows", true, true, 0, button->transform(), nullptr, window->closeButton->transform()},
      {"a window with two rows", false, true, 2, nullptr, rows[0]->collectButton->transform(), window->closeButton->transform()},
  };
  // The same three targets answer in all four cases, so one that kept an earlier answer would
  // fail: the open target has the button in the third case and must give null in the fourth.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    provider.spawnedButton = c.button ? button : nullptr;
    provider.spawnedUI = c.window ? window : nullptr;
    // In the second case both rows are listed while spawnedUI is null, so the collect target must
    // be null for want of a window, not of rows. With two rows in an open window the first row's
    // button is expected.
    window->views.assign(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(c.rows));
    EXPECT_EQ(open->GetTarget(), c.open);
    EXPECT_EQ(collect->GetTarget(), c.collect);
    EXPECT_EQ(close->GetTarget(), c.close);
  }
}

}  // namespace
