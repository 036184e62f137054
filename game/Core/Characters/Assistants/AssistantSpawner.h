#pragma once
// An assistant hire spot. The first unlock saves the spot as activated and lets the player choose a
// kind on the selection screen; the chosen assistant appears with a show and starts working a
// moment later. Every later load of the location brings the saved kind back without show.
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/data/Json.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Characters/Assistants/AssistantType.h"
#include "game/Core/Characters/Assistants/IAssistantSpawnerAdditionalData.h"
#include "game/Infrastructure/Saves/SaveInterfaces.h"

class AssistantData;
namespace Core::Characters::Assistants {
class Assistant;
}
namespace Core::Interactions {
class IAssistantInteractable;
class IItemSpawner;
class IDeletedItemsPlace;
}

namespace Core::Spawners {

class AssistantSpawner : public Engine::Behaviour, public ::Core::Infrastructure::Saves::ILoadData {
 public:
  using Assistant = ::Core::Characters::Assistants::Assistant;

  struct SaveData : public ::Core::Infrastructure::Saves::ISaveData {
    bool isActivated = false;
    AssistantType assistantType = AssistantType::Default;
    void Save(const std::string& uniqueID) override;
    ENGINE_JSON_FIELDS(SaveData, isActivated, assistantType)
  };

  Engine::Event<> OnAssistantSelectStart;
  Engine::Event<> OnAssistantSelectComplete;
  Engine::Event<Assistant*> OnAssistantSpawned;
  static inline Engine::Event<AssistantType> OnAssistantSelected_static;

  std::string uniqueID;
  std::vector<Engine::Ptr<Engine::GameObject>> workInteractablePlaces_Editor;
  std::vector<Engine::Ptr<Engine::GameObject>> workItemsSpawners_Editor;
  std::vector<Engine::Ptr<Engine::GameObject>> workDeletedItemsPlaces_Editor;
  float spawnTime = 1.5f;
  std::vector<Engine::Ptr<::AssistantData>> assistantsData;
  Engine::Template spawnVfx;
  std::vector<::Audio::AudioKey> spawnSounds;
  std::vector<Engine::Ptr<IAssistantSpawnerAdditionalData>> aditionalDataMap;
  std::vector<Engine::Ptr<::Core::Interactions::IAssistantInteractable>> workInteractablePlaces;
  std::vector<Engine::Ptr<::Core::Interactions::IItemSpawner>> workItemsSpawners;
  std::vector<Engine::Ptr<::Core::Interactions::IDeletedItemsPlace>> workDeletedItemsPlaces;
  SaveData saveData;
  Engine::Tweening::Tween delayedCallTween;

  bool IsSpawned() const { return isSpawned_; }
  // The assistant this spot spawned; none before.
  Assistant* SpawnedAssistant() const { return assistant_.get(); }

  // The hire flow's entry point, bound to what unlocks the spot.
  void ActivateAssistant();
  // A fresh choice: the assistant comes with its show and works spawnTime later.
  void SpawnAssistant(AssistantType assistantType);
  // The saved kind, at once and without show.
  void SpawnAssistantImmediately();
  void Load() override;

  template <class T>
  bool TryGetAdditionalData(T*& data) const {
    for (const auto& entry : aditionalDataMap)
      if (auto* match = dynamic_cast<T*>(entry.get())) {
        data = match;
        return true;
      }
    data = nullptr;
    LogMissingData(TypeNameOf<T>());
    return false;
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  template <class T>
  static std::string TypeNameOf();
  void LogMissingData(const std::string& typeName) const;
  const ::AssistantData* DataOf(AssistantType type) const;
  Engine::Ptr<Assistant> TakeFromPool(const ::AssistantData& data);
  void StartWork(Assistant& assistant, const ::AssistantData& data);

  Engine::Ptr<Assistant> assistant_;
  Engine::Tweening::Tween startTween_;
  bool isSpawned_ = false;
  bool activatedOnLoad_ = false;
};

template <class T>
std::string AssistantSpawner::TypeNameOf() {
  std::string name = Engine::DemangledTypeName(typeid(T).name());
  if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace Core::Spawners
