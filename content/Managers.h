#pragma once
// Managers: the offer window with its HUD countdown as templates of their provider, the widget a
// manager carries, and the services that list each location's manager and switch spots on.
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class ManagersRemoteData;
namespace Infrastructure::Services {
class AllManagersData;
}

namespace Content {

// The provider of the manager offer and countdown, made on first use.
Engine::Ptr<Engine::DataAsset> ManagerUIProviderAsset();
// Every location's manager.
void FillAllManagersData(Infrastructure::Services::AllManagersData& managers);
// Builds the card, timer and alert icon over a manager under `root`.
void AddManagerWorldUI(Engine::GameObject& root);

}  // namespace Content
