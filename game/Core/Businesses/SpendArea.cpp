#include "game/Core/Businesses/SpendArea.h"

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/PreferenceStore.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioPlayer.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/UI/Warnings/NotEnoughMoneyWarningUIProvider.h"
#include "game/Extensions/SimpleTypeExtentions.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/Service.h"
#include "sdk/Orvanta.h"

namespace Core::Businesses {

using ::Core::Characters::CharacterType;
using ::Core::Infrastructure::CoroutineRunner;
using ::Core::Infrastructure::Saves::SaveLoadSystem;

namespace {
const std::string kNoId;
}

const std::string& SpendArea::ID() const { return areaData ? areaData->uniqueID : kNoId; }

void SpendArea::Awake() {
  if (!interactableArea) interactableArea = GetComponentInChildren<::Core::Interactions::InteractableArea>(true);
}

void SpendArea::Start() {
  if (!currencySpender && ::Infrastructure::Services::Service::Has<::Infrastructure::Currencies::CurrencySpender>())
    ::Infrastructure::Services::Service::SetTo(currencySpender);
  if (interactableArea) {
    interactableArea->OnEnterArea.Add(this, &SpendArea::InteractableArea_OnEnterArea);
    interactableArea->OnExitArea.Add(this, &SpendArea::InteractableArea_OnExitArea);
  }
}

void SpendArea::OnDisable() {
  StopRoutine();
  RemoveVfx();
}

void SpendArea::OnDestroy() {
  if (interactableArea) {
    interactableArea->OnEnterArea.RemoveAll(this);
    interactableArea->OnExitArea.RemoveAll(this);
  }
  showTween.Kill(false);
  spawnSoundCall.Kill(false);
  vfxRemoval.Kill(false);
}

void SpendArea::Init() {
  if (Engine::PlayerPrefs::HasKey(ID())) saveData = SaveLoadSystem::Load<SaveData>(ID());
  const uint64_t openCost = areaData ? areaData->openCost : 0;
  cost.value = saveData.spentValue >= openCost ? minCostValue : openCost;
  if (saveData.isEnabled) {
    ShowImmediately();
  } else {
    isShowed = false;
    gameObject()->SetActive(false);
  }
  if (IsComplete()) onCompleteImmediately.Invoke();
  UpdateText();
}

void SpendArea::Spawn() {
  saveData.isEnabled = true;
  Save();
}

void SpendArea::Show() {
  UpdateText();
  gameObject()->SetActive(true);
  if (!isShowed) {
    transform()->SetLocalScale(Engine::Vector3(0.0f));
    showTween.Kill(false);
    showTween = Engine::Tweening::DOScale(*transform(), 1.0f, 0.5f).SetEase(Engine::Tweening::Ease::OutBack);
    spawnSoundCall.Kill(false);
    Engine::Ptr<SpendArea> self(this);
    spawnSoundCall = Engine::Tweening::DOVirtual::DelayedCall(0.4f, [self] {
      if (self) ::Infrastructure::Services::AudioService::PlaySound(self->spawnSfx, self->transform());
    });
  }
  isShowed = true;
}

void SpendArea::ShowImmediately() {
  UpdateText();
  gameObject()->SetActive(true);
  isShowed = true;
}

void SpendArea::Hide() {
  isShowed = false;
  gameObject()->SetActive(false);
}

void SpendArea::HideImmediately() { Hide(); }

void SpendArea::StopSpend() {
  StopRoutine();
  ScheduleVfxRemoval();
}

void SpendArea::CompleteImmediately() {
  saveData.spentValue = cost.value;
  Complete();
}

void SpendArea::InteractableArea_OnEnterArea(::Core::Characters::IInteractableObject* who) {
  if (!who || who->Type() != CharacterType::Player) return;
  OnEnterToArea.Invoke();
  character = Engine::Ptr<Engine::GameObject>(who->SceneObject());
  StartVfx();
  StopRoutine();
  // An end the spender reports inside its start call (nothing to pay) is told after the start.
  auto endInsideStart = std::make_shared<std::optional<SpendEndStates>>();
  auto starting = std::make_shared<bool>(true);
  if (currencySpender) {
    ::Infrastructure::Currencies::CurrencySpender::SpendItems request;
    request.Add(cost.type, RemainValue());
    Engine::Ptr<SpendArea> self(this);
    spendRoutine = currencySpender->Spend(
        request,
        [self](::Infrastructure::Currencies::CurrencyType type, uint64_t amount) {
          if (self) self->OnTick(type, amount);
        },
        [self, starting, endInsideStart](SpendEndStates state) {
          if (*starting) {
            *endInsideStart = state;
          } else if (self) {
            self->OnSpendEnd(state);
          }
        },
        moneySpendMultiplier);
  } else {
    Engine::Log::Error("SpendArea \"" + ID() + "\" has no CurrencySpender; nothing is paid.", this);
  }
  *starting = false;
  Engine::Ptr<SpendArea> self(this);
  OnValueSpendStart.Invoke();
  OnValueSpendStart_static.Invoke();
  if (*endInsideStart && self) OnSpendEnd(**endInsideStart);
}

void SpendArea::InteractableArea_OnExitArea(::Core::Characters::IInteractableObject* who) {
  if (!who || who->Type() != CharacterType::Player) return;
  OnExitFromArea.Invoke();
  StopSpend();
}

void SpendArea::OnTick(::Infrastructure::Currencies::CurrencyType /*type*/, uint64_t amount) {
  saveData.spentValue += amount;
  Save();
  const float now = Engine::Time::time();
  // The bill thrown within the cooldown is still in flight; its landing reads the total then.
  if (hasThrownBill && now - lastCurrencySpawnTime < currencySpawnCooldown) return;
  hasThrownBill = true;
  lastCurrencySpawnTime = now;
  const Engine::Vector3 from =
      (character ? character->transform()->position() : transform()->position()) + Engine::Vector3(0.0f, 1.0f, 0.0f);
  Engine::Ptr<SpendArea> self(this);
  auto landed = [self] {
    // An area unloaded with its scene while the bill flew is left alone.
    if (self) self->OnBillLanded();
  };
  auto bill = currencyPrefab ? Engine::Pool::Spawn<::Core::Income::ResourceItem>(currencyPrefab, from, Engine::Quat::identity)
                             : Engine::Ptr<::Core::Income::ResourceItem>();
  if (bill) {
    bill->Spend(transform(), transform(), landed);
  } else {
    // Without a bill to fly the payment lands at once.
    landed();
  }
  if (spendVfx) {
    spendVfx->Emit(emitCountPerTick);
    if (!spendSounds.empty()) {
      const int pick = Engine::Random::presentation().Range(0, static_cast<int>(spendSounds.size()));
      const auto key = spendSounds[static_cast<size_t>(pick)];
      if (auto player = ::Infrastructure::Services::AudioService::PlaySound(key, nullptr))
        player->transform()->SetPosition(transform()->position());
    }
  }
}

void SpendArea::OnSpendEnd(SpendEndStates state) {
  OnValueSpendEnd.Invoke(state);
  if (state == SpendEndStates::NoValueToSpend)
    ::Core::UI::Providers::NotEnoughMoneyWarningUIProvider::Show(character ? character->transform() : nullptr);
}

void SpendArea::OnBillLanded() {
  UpdateText();
  if (saveData.spentValue >= cost.value) Complete();
}

bool SpendArea::CompleteIfPaid() {
  // Paid in full means the price: loading a paid area raised a price under the minimum cost to it.
  const uint64_t price = areaData ? areaData->openCost : cost.value;
  if (!saveData.isEnabled || saveData.spentValue == 0 || saveData.spentValue < price) return false;
  Complete();
  return true;
}

void SpendArea::Complete() {
  if (!saveData.isEnabled) return;
  saveData.isEnabled = false;
  Save();
  StopSpend();
  isShowed = false;
  gameObject()->SetActive(false);
  OnComplete.Invoke(this);
  OnComplete_static.Invoke(this);
  onComplete.Invoke();
  ::Orvanta::SendEvent("Purchase Completed", ID());
}

void SpendArea::Save() { SaveLoadSystem::Save(ID(), saveData); }

void SpendArea::UpdateText() {
  if (valueText) valueText->SetText(::SimpleTypeExtentions::FormatToBigNumber(RemainValue()));
}

void SpendArea::StartVfx() {
  vfxRemoval.Kill(false);
  vfxRemoval = {};
  if (!spendVfx && spendVfxPrefab)
    spendVfx = Engine::Pool::Spawn<Engine::ParticleSystem>(spendVfxPrefab, transform()->position(), Engine::Quat::identity);
}

void SpendArea::ScheduleVfxRemoval() {
  if (!spendVfx) return;
  vfxRemoval.Kill(false);
  Engine::Ptr<SpendArea> self(this);
  vfxRemoval = Engine::Tweening::DOVirtual::DelayedCall(spendVfxDestroyDelay, [self] {
    if (self) self->RemoveVfx();
  });
}

void SpendArea::RemoveVfx() {
  // A pending removal runs now.
  vfxRemoval.Kill(false);
  vfxRemoval = {};
  if (!spendVfx) return;
  spendVfx->Clear();
  Engine::Pool::Despawn(spendVfx->gameObject());
  spendVfx = {};
}

void SpendArea::StopRoutine() {
  if (spendRoutine.valid()) CoroutineRunner::StopRoutine(spendRoutine);
  spendRoutine = {};
}

}  // namespace Core::Businesses
