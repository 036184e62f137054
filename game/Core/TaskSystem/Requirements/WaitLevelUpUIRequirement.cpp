#include "game/Core/TaskSystem/Requirements/WaitLevelUpUIRequirement.h"

#include "game/Core/Stars/PlayerLevelController.h"
#include "game/Core/UI/Businesses/LevelUpsUIProvider.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::TaskSystem::Requirements {

using ::Core::UI::Providers::LevelUpsUIProvider;

namespace {
bool IsLevelUpInProgress() {
  using ::Infrastructure::Services::GameFactory;
  if (!::Infrastructure::Services::Service::Has<GameFactory>()) return false;
  auto player = ::Infrastructure::Services::Service::Get<GameFactory>()->Player();
  if (!player || !player->LevelController()) return false;
  return player->LevelController()->IsLevelUpProceed();
}
}  // namespace

bool WaitLevelUpUIRequirement::IsWindowUp() const { return IsLevelUpInProgress(); }

void WaitLevelUpUIRequirement::ListenForWindowGone() {
  LevelUpsUIProvider::OnLevelUpModifierUI_Hide.Add(this, &WaitLevelUpUIRequirement::LevelUpsUIProvider_OnLevelUpModifierUI_Hide);
}

void WaitLevelUpUIRequirement::StopListening() {
  LevelUpsUIProvider::OnLevelUpModifierUI_Hide.Remove(this, &WaitLevelUpUIRequirement::LevelUpsUIProvider_OnLevelUpModifierUI_Hide);
}

}  // namespace Core::TaskSystem::Requirements
