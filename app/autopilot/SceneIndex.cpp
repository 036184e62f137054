#include "app/autopilot/SceneIndex.h"

#include "engine/core/GameObject.h"
#include "game/Core/Businesses/AllBusinessesData.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/AllScenesData.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/PathRenderer.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "engine/core/World.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/Selectable.h"
#include "game/Core/BuildSystem/BuildingPart.h"
#include "game/Core/BuildSystem/BuildingTimerUI.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Interactable/InteractablePlace.h"
#include "game/Core/Interactable/Recept_ProduceMachine.h"
#include "game/Core/Interactable/TransferableCharacter_ChainInteractablePlace.h"
#include "game/Core/InteractableItems/ItemProvider.h"
#include "game/Core/Interactions/IItemSpawner.h"
#include "game/Core/Interactions/INeedInteraction.h"
#include "game/Core/Interactions/INeedInteraction_Item.h"
#include "game/Core/Locations/BS_BeautySalon/SaunaProcess_InteractionBehavior.h"
#include "game/Core/Locations/CF_ClothingFactory/CF_RegistrySpot.h"
#include "game/Core/Locations/CS_CarService/ServiceStates/CarSpoilerAddState.h"
#include "game/Core/Locations/General/LocationLoadTrigger.h"
#include "game/Core/Locations/General/TrashCan.h"
#include "game/Core/Locations/PO_PostOffice/ColorParcelItemSpawner.h"
#include "game/Core/TrafficSystem/Bus/Bus.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterMountSpot.h"

namespace App {

namespace {

template <class T>
void Keep(Engine::Component* c, SceneIndex::List<T>& list) {
  if (T* t = dynamic_cast<T*>(c)) list.emplace_back(t);
}

}  // namespace

void SceneIndex::Rebuild() {
  *this = SceneIndex{};
  namespace Svc = Infrastructure::Services;
  services.currency = Svc::Service::Find<Infrastructure::Currencies::CurrencyDataStore>();
  services.globalData = Svc::Service::Find<Svc::GlobalData>();
  services.scenes = Svc::Service::Find<Svc::AllScenesData>();
  services.businesses = Svc::Service::Find<Core::Businesses::AllBusinessesData>();
  services.sceneLoader = Svc::Service::Find<Svc::SceneLoader>();
  services.gameFactory = Svc::Service::Find<Svc::GameFactory>();
  services.cameraController = Svc::Service::Find<Svc::CameraController>();
  services.pathRenderer = Svc::Service::Find<Svc::PathRenderer>();
  Engine::World::Current().VisitObjects(
      [this](Engine::GameObject& go) {
        for (auto& owned : go.components()) {
          Engine::Component* c = owned.get();
          if (!c || !c->IsAlive()) continue;
          Keep(c, spendAreas);
          Keep(c, doorways);
          Keep(c, providers);
          Keep(c, spawners);
          Keep(c, itemNeeds);
          Keep(c, workNeeds);
          Keep(c, places);
          Keep(c, registries);
          Keep(c, carriedCustomerPlaces);
          Keep(c, parcelIntakes);
          Keep(c, machines);
          Keep(c, bins);
          Keep(c, saunas);
          Keep(c, spoilerStates);
          Keep(c, buses);
          Keep(c, helicopters);
          Keep(c, helicopterPads);
          Keep(c, joysticks);
          Keep(c, buildTimers);
          Keep(c, buildingParts);
          Keep(c, buttons);
        }
      },
      true);
}

SceneIndex SceneIndex::OfScene() {
  SceneIndex index;
  index.Rebuild();
  return index;
}

}  // namespace App
