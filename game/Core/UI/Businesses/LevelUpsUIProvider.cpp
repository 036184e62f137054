#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/LevelUp/LevelUpUI.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Providers {

using ::Core::StatsSystem::LevelModifiers::LevelModifierBase;
using ::Core::StatsSystem::LevelModifiers::LevelModifiersController;
using ::Infrastructure::Services::Service;

namespace {
// The rewarded choice of the level's line, which the window shows without letting it be tapped.
const LevelModifierBase* RewardedChoice(int forLevel) {
  if (!Service::Has<LevelModifiersController>()) return nullptr;
  const auto& lines = Service::Get<LevelModifiersController>()->LevelModifiersData();
  if (lines.empty() || forLevel < 1) return nullptr;
  return lines[static_cast<size_t>((forLevel - 1) % static_cast<int>(lines.size()))].rvModifier.get();
}

bool Awake() {
  if (LevelUpsUIProvider::Instance) return true;
  Engine::Log::Warning("LevelUpsUIProvider is not awake; the level-up window is not shown.");
  return false;
}
}  // namespace

LevelUpsUIProvider::~LevelUpsUIProvider() {
  if (Instance == this) Instance = nullptr;
}

void LevelUpsUIProvider::Init(int newLevel, const Choices* offered) {
  if (Awake()) Instance->InternalInit(newLevel, offered);
}

void LevelUpsUIProvider::Show() {
  if (Awake()) Instance->InternalShow();
}

void LevelUpsUIProvider::Hide() {
  if (Instance) Instance->InternalHide();
}

bool LevelUpsUIProvider::IsChoiceWindowShowed() {
  return Instance && Instance->spawnedLevelUpModifierUI && Instance->spawnedLevelUpModifierUI->IsShowed();
}

void LevelUpsUIProvider::InternalInit(int newLevel, const Choices* offered) {
  level = newLevel;
  hasChoices = offered != nullptr;
  choices = offered ? *offered : Choices{};
  if (!hasChoices) {
    InitBanner();
    return;
  }
  if (!spawnedLevelUpModifierUI) {
    auto window = Engine::Instantiate(levelUpModifierUIPrefab);
    spawnedLevelUpModifierUI = window ? window->GetComponent<LevelUpModifierUI>() : Engine::Ptr<LevelUpModifierUI>();
    if (!spawnedLevelUpModifierUI) {
      Engine::Log::Error("LevelUpsUIProvider has no choice window template; the level-up choices are not shown.");
      if (window) Engine::Object::Destroy(window.get());
      return;
    }
    spawnedLevelUpModifierUI->Hide();
    UIRoot::RegisterUI(generalOrder, static_cast<IUIElement*>(spawnedLevelUpModifierUI.get()));
  }
  spawnedLevelUpModifierUI->Init(level, choices, RewardedChoice(level));
}

void LevelUpsUIProvider::InternalShow() {
  ++queuedWindows;
  if (!hasChoices) {
    ShowBanner();
    return;
  }
  if (!spawnedLevelUpModifierUI) return;
  QueueWindow(&levelUpModifierUIPrefab, 0.1f, spawnedLevelUpModifierUI, [this] { OnShow(); });
}

void LevelUpsUIProvider::InternalHide() {
  if (!hasChoices) {
    HideBanner();
    return;
  }
  if (!spawnedLevelUpModifierUI) return;
  queuedWindows = 0;
  spawnedLevelUpModifierUI->Hide();
  // Released before the chain moves on, so the next window's own blocking stands.
  OnHide();
  clearFromChain_.Invoke(&levelUpModifierUIPrefab);
  OnLevelUpModifierUI_Hide.Invoke();
  Despawn();
}

void LevelUpsUIProvider::Despawn() {
  if (!spawnedLevelUpModifierUI) return;
  UIRoot::UnregisterUI(static_cast<IUIElement*>(spawnedLevelUpModifierUI.get()));
  Engine::Object::Destroy(spawnedLevelUpModifierUI->gameObject());
  spawnedLevelUpModifierUI = {};
}

void LevelUpsUIProvider::InitBanner() {
  if (!spawnedLevelUpUI) {
    auto window = Engine::Instantiate(levelUpUIPrefab);
    spawnedLevelUpUI = window ? window->GetComponent<LevelUpUI>() : Engine::Ptr<LevelUpUI>();
    if (!spawnedLevelUpUI) {
      Engine::Log::Error("LevelUpsUIProvider has no level-up banner template; the new level is not shown.");
      if (window) Engine::Object::Destroy(window.get());
      return;
    }
    UIRoot::RegisterUI(generalOrder, static_cast<IUIElement*>(spawnedLevelUpUI.get()));
  }
  spawnedLevelUpUI->Init(level);
}

void LevelUpsUIProvider::ShowBanner() {
  if (!spawnedLevelUpUI) return;
  // Its turn only shows it: the banner blocks nothing.
  QueueWindow(&levelUpUIPrefab, 0.1f, spawnedLevelUpUI);
}

void LevelUpsUIProvider::HideBanner() {
  if (!spawnedLevelUpUI) return;
  queuedWindows = 0;
  clearFromChain_.Invoke(&levelUpUIPrefab);
  spawnedLevelUpUI->Hide([this] {
    OnLevelUpModifierUI_Hide.Invoke();
    DespawnBanner();
  });
}

void LevelUpsUIProvider::DespawnBanner() {
  if (!spawnedLevelUpUI) return;
  UIRoot::UnregisterUI(static_cast<IUIElement*>(spawnedLevelUpUI.get()));
  Engine::Object::Destroy(spawnedLevelUpUI->gameObject());
  spawnedLevelUpUI = {};
}

}  // namespace Core::UI::Providers
