/*
 * Brings an assistant into the world by one of two routes and gives it its work. On a hire,
 * ActivateAssistant saves the activation and opens the selection screen, whose answer runs
 * SpawnAssistant; that plays the show and puts StartWork off by spawnTime. When the loaded save
 * was already activated, Start waits half a second and SpawnAssistantImmediately starts the work
 * at once. Both routes look up the kind, take the body from the pool and set isSpawned_, which the
 * delayed load spawn checks. Awake has to fill the work lists and load the save before either
 * route runs.
 */
#include "game/Core/Characters/Assistants/AssistantSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Characters/Assistants/Assistant.h"
#include "game/Core/Characters/Assistants/AssistantBehavior.h"
#include "game/Core/Characters/Assistants/AssistantData.h"
#include "game/Core/Interactions/IDeletedItemsPlace.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/Locations/ProgressManager.h"
#include "game/Core/UI/UIProvider/AssistantSelectionUIProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core::Spawners {

using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::Interactions::IAssistantInteractable;
using ::Core::Interactions::IDeletedItemsPlace;
using ::Core::Interactions::IItemSpawner;

namespace {

constexpr const char* kInterstitialPlace = "int_assistant_purchased";

// Drops the entries that are gone or lack the wanted contract, then collects the contract of the rest.
template <class T>
void FillWorkList(std::vector<Engine::Ptr<Engine::GameObject>>& editor, std::vector<Engine::Ptr<T>>& work) {
  // Erasing first lets the loop below use each object and its component untested, and leaves both
  // lists with the same length and order.
  std::erase_if(editor, [](const Engine::Ptr<Engine::GameObject>& go) { return !go || !go->GetComponent<T>(); });
  work.clear();
  for (const auto& go : editor) work.push_back(go->GetComponent<T>());
}

// Entries can go after Awake collected them, so the null ones are left out each time work is
// handed over.
template <class T>
std::vector<T*> Live(const std::vector<Engine::Ptr<T>>& list) {
  std::vector<T*> live;
  for (const auto& entry : list)
    if (entry) live.push_back(entry.get());
  return live;
}

}  // namespace

void AssistantSpawner::SaveData::Save(const std::string& key) { SaveLoadSystem::Save(key, *this); }

void AssistantSpawner::Awake() {
  aditionalDataMap.clear();
  for (const auto& component : gameObject()->GetComponents<Engine::Component>()) {
    auto* data = dynamic_cast<IAssistantSpawnerAdditionalData*>(component.get());
    if (!data) continue;
    aditionalDataMap.emplace_back(data);
    // Runs before the work lists are filled and the save is loaded, so an Init that reads either
    // from this spot comes too early.
    data->Init(this);
  }
  FillWorkList(workInteractablePlaces_Editor, workInteractablePlaces);
  FillWorkList(workItemsSpawners_Editor, workItemsSpawners);
  FillWorkList(workDeletedItemsPlaces_Editor, workDeletedItemsPlaces);
  Load();
}

void AssistantSpawner::Start() {
  Engine::Ptr<AssistantSpawner> self(this);
  // Only a spot that was activated when it was loaded comes back this way: one activated since has
  // its own spawn coming, and a second assistant would join it.
  startTween_ = Engine::Tweening::DOVirtual::DelayedCall(0.5f, [self] {
    if (self && self->saveData.isActivated && self->activatedOnLoad_ && !self->isSpawned_) self->SpawnAssistantImmediately();
  });
  startTween_.SetLink(*this);
}

void AssistantSpawner::OnDestroy() {
  // A spot gone within spawnTime of a spawn never starts its assistant's work.
  delayedCallTween.Kill();
  startTween_.Kill();
}

void AssistantSpawner::Load() {
  saveData = SaveLoadSystem::Load<SaveData>(uniqueID);
  // Keeps the state as it was loaded. ActivateAssistant changes saveData.isActivated but not this
  // flag, which is how the delayed call in Start tells an old hire from one made during its half
  // second.
  activatedOnLoad_ = saveData.isActivated;
}

void AssistantSpawner::LogMissingData(const std::string& typeName) const {
  Engine::Log::Info("Not find data " + typeName + " in " + gameObject()->name(), this);
}

void AssistantSpawner::ActivateAssistant() {
  // Saved before a kind is chosen. If the game closes while the screen is open on a first hire,
  // the next load finds the spot activated with the kind still at Default and spawns that kind,
  // provided assistantsData has it.
  saveData.isActivated = true;
  saveData.Save(uniqueID);
  OnAssistantSelectStart.Invoke();
  std::vector<::AssistantData*> offered;
  for (const auto& data : assistantsData)
    if (data) offered.push_back(data.get());
  Engine::Ptr<AssistantSpawner> self(this);
  ::Core::UI::Providers::AssistantSelectionUIProvider::Init(offered, [self](AssistantType kind) {
    if (!self) return;
    self->SpawnAssistant(kind);
    // Spawning comes first, so after a successful spawn the listeners of both events can already
    // read SpawnedAssistant.
    self->OnAssistantSelectComplete.Invoke();
    OnAssistantSelected_static.Invoke(kind);
  });
  ::Core::UI::Providers::AssistantSelectionUIProvider::Show();
}

// The first entry of the wanted kind wins and a later duplicate is not reached. Null means the
// spot does not offer the kind, and both spawn methods then stop without spawning.
const ::AssistantData* AssistantSpawner::DataOf(AssistantType type) const {
  for (const auto& data : assistantsData)
    if (data && data->assistantType == type) return data.get();
  return nullptr;
}

Engine::Ptr<AssistantSpawner::Assistant> AssistantSpawner::TakeFromPool(const ::AssistantData& data) {
  Engine::Ptr<Assistant> spawned = Engine::Pool::Spawn<Assistant>(data.assistantTemplate, transform()->position(),
                                                                  transform()->rotation(), transform());
  if (!spawned) Engine::Log::Error("The assistant template of " + gameObject()->name() + " holds no assistant.", this);
  return spawned;
}

void AssistantSpawner::StartWork(Assistant& assistant, const ::AssistantData& data) {
  assistant.PreInit(this, data);
  assistant.Init(Live(workInteractablePlaces), Live(workItemsSpawners), Live(workDeletedItemsPlaces), this, data);
}

void AssistantSpawner::SpawnAssistant(AssistantType assistantType) {
  saveData.assistantType = assistantType;
  saveData.Save(uniqueID);
  const ::AssistantData* data = DataOf(assistantType);
  if (!data) return;
  Engine::Ptr<Assistant> spawned = TakeFromPool(*data);
  if (!spawned) return;
  assistant_ = spawned;
  spawned->Spawn();

  Engine::Transform* body = spawned->transform();
  // The body starts squashed, at 0.6 of its width and a fifth of its height, and springs to full
  // size in half a second; OutBack overshoots 1 a little before settling.
  body->SetLocalScale(Engine::Vector3(0.6f, 0.2f, 0.6f));
  Engine::Tweening::DOScale(*body, Engine::Vector3(1.0f), 0.5f).SetEase(Engine::Tweening::Ease::OutBack).SetLink(*spawned);
  if (spawnVfx) Engine::Pool::Spawn(spawnVfx, body->position(), Engine::Quat::identity, nullptr);
  if (!spawnSounds.empty()) {
    // The pick indexes the list directly, so it relies on Range leaving out its upper bound: three
    // sounds must give 0, 1 or 2.
    const int pick = Engine::Random::Range(0, static_cast<int>(spawnSounds.size()));
    ::Infrastructure::Services::AudioService::PlaySound(spawnSounds[static_cast<size_t>(pick)], transform());
  }
  if (::Infrastructure::Services::AdsProvider::IsInterstitialAvailable(kInterstitialPlace, 0))
    ::Infrastructure::Services::AdsProvider::ShowInterstitial(kInterstitialPlace);

  Engine::Ptr<AssistantSpawner> self(this);
  // A bare pointer to an entry of assistantsData, used untested when the delay ends, so that entry
  // has to outlive the delay.
  const ::AssistantData* chosen = data;
  delayedCallTween = Engine::Tweening::DOVirtual::DelayedCall(spawnTime, [self, spawned, chosen] {
    if (!self || !spawned) return;
    self->StartWork(*spawned, *chosen);
    if (auto* progress = ::Core::Locations::ProgressManager::Current()) progress->ShowNextAreas();
  });
  delayedCallTween.SetLink(*this);

  // Listeners run before isSpawned_ is set and while StartWork is still pending: SpawnedAssistant
  // already returns the newcomer, but it has no work yet.
  OnAssistantSpawned.Invoke(spawned.get());
  isSpawned_ = true;
}

void AssistantSpawner::SpawnAssistantImmediately() {
  const ::AssistantData* data = DataOf(saveData.assistantType);
  if (!data) return;
  Engine::Ptr<Assistant> spawned = TakeFromPool(*data);
  if (!spawned) return;
  assistant_ = spawned;
  // Work starts before the event here, so listeners receive an assistant that is already
  // initialised, the reverse of the hire route.
  StartWork(*spawned, *data);
  OnAssistantSpawned.Invoke(spawned.get());
  isSpawned_ = true;
}

}  // namespace Core::Spawners
