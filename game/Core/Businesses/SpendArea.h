#pragma once
// The pay-to-open patch of floor through which the player builds a location. While the player
// stands in it, it takes money in ticks, throws a bill per tick into itself and saves the paid total
// after every tick; once the price is paid it closes and raises its completion events, to which the
// scene binds what gets built.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Businesses/SpendAreaData.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Interactions/InteractableArea.h"
#include "game/Infrastructure/Currency/Currency.h"
#include "game/Infrastructure/Currency/CurrencySpender.h"

namespace Core::Businesses {

class SpendArea : public Engine::Behaviour {
 public:
  using SpendEndStates = ::Infrastructure::Currencies::CurrencySpender::SpendEndStates;

  struct SaveData {
    bool isEnabled = false;
    uint64_t spentValue = 0;
    ENGINE_JSON_FIELDS(SaveData, isEnabled, spentValue)
  };

  static constexpr float currencySpawnCooldown = 0.02f;
  static constexpr uint64_t minCostValue = 100;
  static inline const char* const kSpendPlace = "currency_outcome_spend_area";

  static inline Engine::Event<> OnValueSpendStart_static;
  static inline Engine::Event<SpendArea*> OnComplete_static;
  Engine::Event<SpendArea*> OnComplete;
  Engine::Event<> OnEnterToArea;
  Engine::Event<> OnExitFromArea;
  Engine::Event<> OnValueSpendStart;
  Engine::Event<SpendEndStates> OnValueSpendEnd;

  Engine::Ptr<SpendAreaData> areaData;
  // Authored: the state before anything was saved.
  SaveData saveData;
  Engine::Ptr<::Core::Interactions::InteractableArea> interactableArea;
  Engine::Template currencyPrefab;
  float moneySpendMultiplier = 1.0f;
  Engine::Ptr<Engine::UI::Text> valueText;
  Engine::Template spendVfxPrefab;
  float spendVfxDestroyDelay = 3.0f;
  int emitCountPerTick = 3;
  std::vector<::Audio::AudioKey> spendSounds;
  ::Audio::AudioKey spawnSfx = ::Audio::AudioKey::Spend_Area_Spawn;
  ::Infrastructure::Currencies::Currency cost;
  // Scene events.
  Engine::Event<> onComplete;
  Engine::Event<> onCompleteImmediately;
  // The spender service; the registered one unless set.
  Engine::Ptr<::Infrastructure::Currencies::CurrencySpender> currencySpender;

  uint64_t RemainValue() const { return saveData.spentValue >= cost.value ? 0 : cost.value - saveData.spentValue; }
  bool IsShowed() const { return isShowed; }
  bool IsEnabled() const { return saveData.isEnabled; }
  // An area whose last payment was saved but whose bill had not landed when the game closed:
  // paid in full, never completed. Completes it now, as the landing would have; true when it did.
  bool CompleteIfPaid();
  bool IsComplete() const {
    return (!saveData.isEnabled && saveData.spentValue > 0) || saveData.spentValue >= cost.value;
  }
  const std::string& ID() const;
  bool IsForceDisabled() const { return isForceDisabled; }
  void SetIsForceDisabled(bool value) { isForceDisabled = value; }
  const ::Infrastructure::Currencies::Currency& Cost() const { return cost; }
  SpendAreaData* Data() const { return areaData.get(); }

  void Init();
  void Spawn();
  void Show();
  void ShowImmediately();
  void Hide();
  void HideImmediately();
  void StopSpend();
  void CompleteImmediately();

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void InteractableArea_OnEnterArea(::Core::Characters::IInteractableObject* character);
  void InteractableArea_OnExitArea(::Core::Characters::IInteractableObject* character);
  void OnTick(::Infrastructure::Currencies::CurrencyType type, uint64_t amount);
  void OnSpendEnd(SpendEndStates state);
  void OnBillLanded();
  void Complete();
  void Save();
  void UpdateText();
  void StartVfx();
  void ScheduleVfxRemoval();
  void RemoveVfx();
  void StopRoutine();

  Engine::Ptr<Engine::GameObject> character;
  Engine::Ptr<Engine::ParticleSystem> spendVfx;
  float lastCurrencySpawnTime = -1.0f;
  bool hasThrownBill = false;
  bool isShowed = false;
  bool isForceDisabled = false;
  Engine::RoutineHandle spendRoutine;
  Engine::Tweening::Tween vfxRemoval;
  Engine::Tweening::Tween showTween;
  Engine::Tweening::Tween spawnSoundCall;
};

}  // namespace Core::Businesses
