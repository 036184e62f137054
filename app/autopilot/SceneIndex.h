#pragma once
// What the autopilot knows of the scene: the parts of the loaded location and the HUD it looks at,
// gathered in one pass over the objects (inactive ones too) when a location loads and again when the
// game says the scene grew (an area paid, a room or a building part built), never every frame.
// Each use still asks a part whether it is live now.
#include <vector>

#include "engine/core/Core.h"

namespace Engine {
class VirtualJoystick;
}
namespace Engine::UI {
class Button;
}
namespace Core::Businesses {
class SpendArea;
}
namespace Core::BuildSystem {
class BuildingPart;
class BuildingTimerUI;
}  // namespace Core::BuildSystem
namespace Core::InteractableItems {
class ItemProvider;
}
namespace Core::Interactions {
class IItemSpawner;
class INeedInteraction;
class INeedInteraction_Item;
}  // namespace Core::Interactions
namespace Core::Interactable {
class InteractablePlace;
class Recept_ProduceMachine;
class TrashCan;
class TransferableCharacter_ChainInteractablePlace;
namespace InteractionBehavior {
class SaunaProcess_InteractionBehavior;
}
}  // namespace Core::Interactable
namespace Core::Locations {
class LocationLoadTrigger;
namespace CF_ClothingFactory {
class CF_RegistrySpot;
}
namespace PO_PostOffice {
class ColorParcelItemSpawner;
}
}  // namespace Core::Locations
namespace Core::TrafficSystem {
class Bus;
class HelicopterController;
class HelicopterMountSpot;
}  // namespace Core::TrafficSystem
namespace Core::CarService {
class CarSpoilerAddState;
}

namespace Infrastructure::Currencies {
class CurrencyDataStore;
}
namespace Infrastructure::Services {
class AllScenesData;
class CameraController;
class GameFactory;
class GlobalData;
class PathRenderer;
class SceneLoader;
}  // namespace Infrastructure::Services
namespace Core::Businesses {
class AllBusinessesData;
}

namespace App {

struct SceneIndex {
  // The game's services the autopilot reads every frame, looked up with the scene.
  struct Services {
    Infrastructure::Currencies::CurrencyDataStore* currency = nullptr;
    Infrastructure::Services::GlobalData* globalData = nullptr;
    Infrastructure::Services::AllScenesData* scenes = nullptr;
    Core::Businesses::AllBusinessesData* businesses = nullptr;
    Infrastructure::Services::SceneLoader* sceneLoader = nullptr;
    Infrastructure::Services::GameFactory* gameFactory = nullptr;
    Infrastructure::Services::CameraController* cameraController = nullptr;
    Infrastructure::Services::PathRenderer* pathRenderer = nullptr;
  };
  Services services;

  template <class T>
  using List = std::vector<Engine::Ptr<T>>;

  List<Core::Businesses::SpendArea> spendAreas;
  List<Core::Locations::LocationLoadTrigger> doorways;
  List<Core::InteractableItems::ItemProvider> providers;
  List<Core::Interactions::IItemSpawner> spawners;
  List<Core::Interactions::INeedInteraction_Item> itemNeeds;
  List<Core::Interactions::INeedInteraction> workNeeds;
  List<Core::Interactable::InteractablePlace> places;
  List<Core::Locations::CF_ClothingFactory::CF_RegistrySpot> registries;
  List<Core::Interactable::TransferableCharacter_ChainInteractablePlace> carriedCustomerPlaces;
  List<Core::Locations::PO_PostOffice::ColorParcelItemSpawner> parcelIntakes;
  List<Core::Interactable::Recept_ProduceMachine> machines;
  List<Core::Interactable::TrashCan> bins;
  List<Core::Interactable::InteractionBehavior::SaunaProcess_InteractionBehavior> saunas;
  List<Core::CarService::CarSpoilerAddState> spoilerStates;
  List<Core::TrafficSystem::Bus> buses;
  List<Core::TrafficSystem::HelicopterController> helicopters;
  List<Core::TrafficSystem::HelicopterMountSpot> helicopterPads;
  List<Engine::VirtualJoystick> joysticks;
  List<Core::BuildSystem::BuildingTimerUI> buildTimers;
  List<Core::BuildSystem::BuildingPart> buildingParts;
  List<Engine::UI::Button> buttons;

  // One pass over every object of the loaded scenes.
  void Rebuild();
  // The index of the scene as it is now, for a look that has no kept index.
  static SceneIndex OfScene();
};

}  // namespace App
