#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TaskKit.h"
#include "game/Core/Characters/Actors/ActorLocationFillHelper.h"
#include "game/Core/Characters/Actors/AutoActorSpawn.h"
#include "game/Core/Generation/String_WeightedGenerator.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/DisableAutoActorSpawnTask.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/DisableLocationFillTask.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/EnableAutoActorSpawnTask.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/EnableLocationFillTask.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/SpawnActorTask.h"
#include "game/Core/TaskSystem/Tasks/Actor_Task/StringRuleAdderTask.h"

namespace {

using namespace Core::TaskSystem::Tasks;
using Core::Generation::GenerationRuleCalculateType;
using Core::Spawners::ActorLocationFillHelper;
using Core::Spawners::AutoActorSpawn;
using Strings = std::vector<std::string>;

class ActorTasksTest : public TaskKit::TaskTest {
 protected:
  Engine::Ptr<AutoActorSpawn> Spawner() {
    auto spawner = Engine::GameObject::Create("Spawner")->AddComponent<AutoActorSpawn>();
    spawner->triggerType = AutoActorSpawn::TriggerType::None;
    return spawner;
  }
  static bool Spawning(const AutoActorSpawn& spawner) {
    return !spawner.runningTokens.empty() && !spawner.runningTokens.back()->IsCancelled;
  }
  // A list resumed past the given number of its steps.
  void ResumePast(const Strings& ids) {
    if (!ids.empty()) Core::Infrastructure::Saves::SaveLoadSystem::Save("test_tasks", Core::TaskSystem::TaskController::SaveData{ids});
  }
};

TEST_F(ActorTasksTest, AResumedListLeavesTheSpawnerAsTheTutorialPutIt) {
  struct Case {
    const char* name;
    Strings saved;
    bool working;
  };
  const Case cases[] = {
      {"past the stop", {"stop"}, false},
      {"past the later resume", {"resume"}, true},
      {"past the spawn", {"spawn"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    ResumePast(c.saved);
    auto spawner = Spawner();
    NewController();
    AddTask<DisableAutoActorSpawnTask>("Stop", "stop")->autoActorSpawn = spawner;
    AddTask<EnableAutoActorSpawnTask>("Resume", "resume")->autoActorSpawn = spawner;
    auto spawn = AddTask<SpawnActorTask>("Spawn", "spawn");
    spawn->autoActorSpawn = spawner;
    spawn->spawnCount = 3;
    AddTask("Wait", "wait");
    controller->ManualAwake();
    EXPECT_EQ(spawner->isWork, c.working);
    EXPECT_EQ(Spawning(*spawner), c.working) << "a replayed spawn sends nobody";
  }
}

TEST_F(ActorTasksTest, ASpawnStepAsksForItsCustomersAndCompletesWithoutWaiting) {
  auto spawner = Spawner();
  NewController();
  AddTask<DisableAutoActorSpawnTask>("Stop", "stop")->autoActorSpawn = spawner;
  auto spawn = AddTask<SpawnActorTask>("Spawn", "spawn");
  spawn->autoActorSpawn = spawner;
  spawn->spawnCount = 3;
  AddTask("Wait", "wait");
  Run();
  EXPECT_EQ(journal.back(), "Wait start");
  EXPECT_FALSE(spawner->isWork);
  EXPECT_TRUE(Spawning(*spawner));
  EXPECT_EQ(Saved(), R"({"completeTasksID":["stop","spawn"]})");
}

TEST_F(ActorTasksTest, TheFillerIsSwitchedOffAndOnAndAReplayNeverStartsAFill) {
  struct Case {
    const char* name;
    Strings saved;
    bool fillImmediately;
    bool working, filling;
  };
  const Case cases[] = {
      {"run, fill at once", {}, true, true, true},
      {"run, no fill", {}, false, true, false},
      {"replayed past both", {"on"}, true, true, false},
      {"replayed past the off", {"off"}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    ResumePast(c.saved);
    auto filler = Engine::GameObject::Create("Filler")->AddComponent<ActorLocationFillHelper>();
    NewController();
    AddTask<DisableLocationFillTask>("Off", "off")->targetLocationFillHelper = filler;
    auto on = AddTask<EnableLocationFillTask>("On", "on");
    on->targetLocationFillHelper = filler;
    on->fillImmediately = c.fillImmediately;
    AddTask("Wait", "wait");
    Run();
    EXPECT_EQ(journal.back(), "Wait start");
    EXPECT_EQ(filler->isWork, c.working);
    EXPECT_EQ(static_cast<bool>(filler->fillWithDelayRoutine), c.filling);
  }
}

TEST_F(ActorTasksTest, ARuleAdderKeepsItsRuleInStepWithTheListAcrossReloads) {
  Core::Generation::String_WeightedGenerator generator;
  generator.default_DataToGeneration->push_back({"plain", 1.0f});
  generator.default_DataToGeneration->push_back({"spicy", 1.0f});
  auto rule = std::make_shared<Core::Generation::WeightedGeneratorRuleBase<std::string>>(
      Core::Generation::WeightedGeneratorRuleBase<std::string>::PartList{{"spicy", 4.0f, GenerationRuleCalculateType::Constant}});
  auto spicy = [&generator] { return generator.GetGeneratedValues()[1].second; };

  for (bool afterLoad : {true, false}) {
    SCOPED_TRACE(afterLoad);
    FreshStart();
    auto load = [&] {
      NewController();
      auto adder = AddTask<StringRuleAdderTask>("Adder", "adder");
      adder->targetGenerator = Engine::Ptr<StringRuleAdderTask::Generator>(&generator);
      adder->addRule = rule;
      adder->isAddAfterLoad = afterLoad;
      AddTask("Wait", "wait");
      Run();
    };
    load();
    EXPECT_FLOAT_EQ(spicy(), 5.0f) << "added once the step is recorded";
    for (int reload = 0; reload < 2; ++reload) {
      Engine::Object::Destroy(controller->gameObject());
      Step();
      EXPECT_FLOAT_EQ(spicy(), 1.0f) << "removed with its list";
      load();
      EXPECT_FLOAT_EQ(spicy(), afterLoad ? 5.0f : 1.0f);
    }
    Engine::Object::Destroy(controller->gameObject());
    Step();
    EXPECT_FLOAT_EQ(spicy(), 1.0f) << "removing a rule that is not there re-applies the rest";
  }
}

}  // namespace
