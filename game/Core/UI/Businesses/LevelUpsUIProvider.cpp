#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/Core/StatsSystem/LevelModifiers/LevelModifiersController.h"
#include "game/Core/UI/LevelUp/LevelUpModifierUI.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Providers {

using ::Core::StatsSystem::LevelModifiers::LevelModifierBase;
using ::Core::StatsSystem::LevelModifiers::LevelModifiersController;
using ::Infrastructure::Services::Service;

void LevelUpsUIProvider::Init(int newLevel, const Choices* offered) {
  level = newLevel;
  hasChoices = offered != nullptr;
  choices = offered ? *offered : Choices{};
}

namespace {
// The rewarded choice of the level's line, which the window shows without letting it be tapped.
const LevelModifierBase* RewardedChoice(int forLevel) {
  if (!Service::Has<LevelModifiersController>()) return nullptr;
  const auto& lines = Service::Get<LevelModifiersController>()->LevelModifiersData();
  if (lines.empty() || forLevel < 1) return nullptr;
  return lines[static_cast<size_t>((forLevel - 1) % static_cast<int>(lines.size()))].rvModifier.get();
}
}  // namespace

void LevelUpsUIProvider::Show() {
  ++queuedWindows;
  if (!hasChoices) return;
  if (!spawnedWindow) {
    if (!Engine::Template::IsRegistered(kChoiceWindowTemplate)) {
      Engine::Log::Warning("LevelUpsUIProvider finds no \"" + std::string(kChoiceWindowTemplate) +
                           "\" template; the level-up choices are not shown.");
      return;
    }
    spawnedWindow = Engine::Instantiate<LevelUpModifierUI>(Engine::Template::Find(kChoiceWindowTemplate));
    if (!spawnedWindow) {
      Engine::Log::Warning("The level-up choice template has no LevelUpModifierUI; the choices are not shown.");
      return;
    }
    UIRoot::RegisterUI(generalOrder, static_cast<IUIElement*>(spawnedWindow.get()));
  }
  spawnedWindow->Init(level, choices, RewardedChoice(level));
  spawnedWindow->Show();
}

void LevelUpsUIProvider::Hide() {
  if (queuedWindows <= 0) return;
  --queuedWindows;
  if (spawnedWindow) spawnedWindow->Hide();
  OnLevelUpModifierUI_Hide.Invoke();
}

bool LevelUpsUIProvider::IsChoiceWindowShowed() { return spawnedWindow && spawnedWindow->IsShowed(); }

void LevelUpsUIProvider::ResetForNewRun() {
  level = 0;
  hasChoices = false;
  choices.clear();
  queuedWindows = 0;
  spawnedWindow.reset();
}

}  // namespace Core::UI::Providers
