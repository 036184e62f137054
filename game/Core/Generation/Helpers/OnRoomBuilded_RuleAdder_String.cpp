/*
 * Finds the room to follow and passes both of its build reports to the base's Built, which
 * unsubscribes before adding the open rule.
 */
#include "game/Core/Generation/Helpers/OnRoomBuilded_RuleAdder_String.h"

namespace Core::Interactable {

void OnRoomBuilded_RuleAdder_String::OnValidate() { targetRoom = GetComponentInParent<Core::RoomBuilder>(true); }

void OnRoomBuilded_RuleAdder_String::TargetRoom_OnBuildComplete(Core::IBuildedCallbackOwner* /*owner*/) { Built(); }

void OnRoomBuilded_RuleAdder_String::TargetRoom_OnBuildImmediately(Core::IBuildedCallbackOwner* /*owner*/) { Built(); }

}  // namespace Core::Interactable
