/*
 * Moves the rider onto the cart's handles and off again as coroutines, with hand IK and the
 * vehicle state switched in a fixed order. Mount ends at once without a player or a mount point,
 * and EnterVehicle is then not reached.
 */
#include "game/Core/TrafficSystem/Cart/CartSitSpot.h"

#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/CharacterIKController.h"
#include "game/Core/Characters/Player/Hero.h"

namespace Core::TrafficSystem {

namespace Tw = Engine::Tweening;

Engine::Routine CartSitSpot::EnableHandIK(Engine::Ptr<::Core::Characters::ICharacter> character) {
  if (character)
    if (auto* ik = character->IkController()) ik->EnableCartHandIK(leftHandIKTarget.get(), rightHandIKTarget.get());
  co_await Engine::WaitForEndOfFrame{};
}

Engine::Routine CartSitSpot::DisableHandIK(Engine::Ptr<::Core::Characters::ICharacter> character) {
  if (character)
    if (auto* ik = character->IkController()) ik->DisableCartHandIK();
  co_await Engine::WaitForEndOfFrame{};
}

Engine::Routine CartSitSpot::Mount(Engine::Ptr<::Core::Characters::Player::Hero> player) {
  if (!player || !mountPoint) co_return;
  Engine::Transform& body = *player->transform();
  // Both tweens last as long as the wait below, so the player has arrived when EnterVehicle runs.
  // The link ends them if the player's object is destroyed.
  Tw::DOMove(body, mountPoint->position(), moveToMountPointTime).SetLink(*player->gameObject());
  Tw::DORotateQuaternion(body, mountPoint->rotation(), moveToMountPointTime).SetLink(*player->gameObject());
  if (auto* ik = player->IkController()) ik->EnableCartHandIK(leftHandIKTarget.get(), rightHandIKTarget.get());
  co_await Engine::WaitForSeconds{moveToMountPointTime};
  // The player may have gone during the wait, so it is checked again.
  if (player) player->EnterVehicle(mountPoint.get());
}

Engine::Routine CartSitSpot::Dismount(Engine::Ptr<::Core::Characters::Player::Hero> player) {
  co_await DisableHandIK(player.get());
  co_await Engine::NextFrame{};
  if (player) player->LeaveVehicle();
}

}  // namespace Core::TrafficSystem
