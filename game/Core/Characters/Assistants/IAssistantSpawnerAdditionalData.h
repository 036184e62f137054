#pragma once
// Extra data a hire spot carries for special assistant kinds, on components of the spot's object.
namespace Core::Spawners {

class AssistantSpawner;

class IAssistantSpawnerAdditionalData {
 public:
  virtual ~IAssistantSpawnerAdditionalData() = default;
  virtual void Init(AssistantSpawner* spawner) = 0;
};

}  // namespace Core::Spawners
