#pragma once
// What the VIP spawners share: the money a VIP drops and the camera's short presentation of it.
#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "game/Core/RvPlacements/IReservable.h"

namespace Core::Characters::Actors {
class Actor;
}
namespace Core::Locations {
class ProgressManager;
}
namespace Infrastructure::Services {
class CameraController;
}

namespace Core::RvPlacements::VIPOffer {

inline constexpr float kPresentOrthoSizeDelta = -1.5f;
inline constexpr float kPresentWaveSeconds = 1.7f;

// The area-cost value times `multiplier` (0 without a manager).
float AreaCostMoney(const ::Core::Locations::ProgressManager* progressManager, float multiplier);

// The static total unless the remote switch asks for the area cost or the total is 0.
float TotalMoney(uint64_t staticTotalIncomeValue, const ::Core::Locations::ProgressManager* progressManager, float multiplier);

// Focuses the camera on `position`, waves with `actor`, waits, and brings the camera back;
// `switchInput` also turns the player's input off for the while. `isPresentProceed` is true
// throughout; it lives on the routine's host, so it outlives the routine.
Engine::Routine Present(::Infrastructure::Services::CameraController* camera, Engine::Vector3 position,
                        Engine::Ptr<::Core::Characters::Actors::Actor> actor, bool switchInput, bool& isPresentProceed);

// Developer tool: every interactable place of the open scene that can be reserved, inactive ones
// included; `choosableOnly` leaves out those kept from VIP choice.
std::vector<Engine::Ptr<::IReservable>> SceneReservablePlaces(bool choosableOnly);

}  // namespace Core::RvPlacements::VIPOffer
