#include "content/VipVisitors.h"

#include <memory>
#include <string>

#include "content/Child.h"
#include "content/ContentAssets.h"
#include "content/Customers.h"
#include "content/HotDogTruck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Core/Characters/Actors/VIP/VIPActorData.h"
#include "game/Core/Characters/Actors/VIP/VIPActorMoneySpawner.h"
#include "game/Core/Characters/Actors/VIP/VIPActorOfferTrigger.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/Interactable/ActorSlot.h"
#include "game/Core/Interactable/DespawnPlace.h"
#include "game/Core/Locations/C1_CoffeeHouse/C1_SitPlace.h"
#include "game/Core/Locations/CS_CarService/CarServicePlace.h"
#include "game/Core/Locations/CS_CarService/CarSpawner.h"
#include "game/Core/Locations/GS_GasStation/GasStation.h"
#include "game/Core/Locations/GS_GasStation/GasStationCarsSpawner.h"
#include "game/Core/RvPlacements/ReservableSign.h"
#include "game/Core/RvPlacements/RvPlacementsController.h"
#include "game/Core/RvPlacements/VIPActorSpawner.h"
#include "game/Core/RvPlacements/VIPCarsSpawner_CarService.h"
#include "game/Core/RvPlacements/VIPCarsSpawner_GasStation.h"
#include "game/Core/TrafficSystem/Cars/CarFactory.h"
#include "game/Core/UI/MessageBar/MessageBar.h"

namespace Content {

using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
namespace Actors = Core::Characters::Actors;
namespace Rv = Core::RvPlacements;

namespace {

// A customer with the VIP's parts: the offer trigger the hero walks into, the money it drops
// (the truck's bills), the VIP bar over its head and the message it shows while its seat is busy.
void BuildVip(GameObject& root) {
  BuildCustomerParts(root);
  root.AddComponent<Actors::VIPActorMoneySpawner>()->moneyItemPrefab = Engine::Template::Find(kBillTemplate);
  auto triggerGo = Child("VIP OfferTrigger", root);
  auto box = triggerGo->AddComponent<Engine::BoxCollider>();
  box->SetSize(Vector3(1.2f, 2.0f, 1.2f));
  box->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
  box->SetIsTrigger(true);
  triggerGo->AddComponent<Actors::VIPActorOfferTrigger>();
  auto wrapper = root.AddComponent<Actors::VIPActorWrapper>();
  wrapper->vipBar = Child("VIP Bar", root, Vector3(0.0f, 2.4f, 0.0f));
  wrapper->vipBar->SetActive(false);
  auto messageGo = Child("VIP Message", root, Vector3(0.0f, 2.8f, 0.0f));
  auto message = messageGo->AddComponent<::MessageBar>();
  auto bubble = Child("VIP Message Bubble", *messageGo);
  message->content = bubble->AddComponent<Engine::UI::CanvasGroup>();
  message->messageText = Child("VIP Message Text", *bubble)->AddComponent<Engine::UI::Text>();
  message->messageText->SetText("Waiting for my seat");
  wrapper->messageBar = message;
}

Actors::VIPActorData& VipData() {
  return ContentAssets::Current().Get<Actors::VIPActorData>("VIPActorData_Businessman", [](Actors::VIPActorData& data) {
    data.vipActorPrefab = Engine::Template::Find(kVipTemplate);
    data.sprite = Engine::Rendering::Sprite::Create("Icon_VIP_Businessman", Engine::Rect());
  });
}

// A placements controller of its own that starts the location's VIP spawner.
template <class Spawner>
Ptr<Spawner> VipController(const std::string& name) {
  auto go = GameObject::Create(name);
  go->SetActive(false);
  auto controller = go->AddComponent<Rv::RvPlacementsController>();
  auto spawner = go->AddComponent<Spawner>();
  controller->rvPlacementSpawners = {Ptr<Rv::RvPlacementSpawnerBase>(spawner.get())};
  return spawner;
}

template <class Spawner>
void FillVipCars(Spawner& vip, Ptr<Core::TrafficSystem::CarFactory> factory, float startAfter) {
  vip.carFactory = factory;
  if (factory && !factory->carTemplates.empty()) vip.carTemplate = factory->carTemplates.front();
  vip.actorsData = {Ptr<Actors::VIPActorData>(&VipData())};
  vip.startAfterTime = startAfter;
  vip.spawnCooldown = kVipCarCooldown;
}

}  // namespace

void RegisterVipVisitors() { Engine::Template::Register(kVipTemplate, BuildVip); }

void BuildCoffeeHouseVip(const std::vector<Ptr<Core::Locations::C1_CoffeeHouse::C1_SitPlace>>& seats,
                         Core::Interactable::DespawnPlace& exit, Vector3 spawnAt, Vector3 waitAt) {
  auto vip = VipController<Rv::VIPActorSpawner>("C1_VIP");
  vip->actorsData = {Ptr<Actors::VIPActorData>(&VipData())};
  vip->startAfterTime = kVipStartAfter;
  vip->spawnCooldown = kVipCooldown;
  for (const auto& seat : seats) {
    if (!seat) continue;
    vip->reservablePlaces.emplace_back(seat.get());
    // The "reserved" sign over the seat: one part that scales in.
    auto signGo = Child("Reserved Sign", *seat->gameObject(), Vector3(0.0f, 2.2f, 0.0f));
    auto part = Child("Reserved Sign Plate", *signGo);
    signGo->SetActive(false);
    seat->reservedSign = signGo->AddComponent<Rv::ReservableSign>();
    seat->reservedSign->reserveParts = {Ptr<Engine::Transform>(part->transform())};
    signGo->SetActive(true);
  }
  auto spawnGo = Child("C1_VIP SpawnPoint", *vip->gameObject(), spawnAt);
  vip->actorSpawnPoint = Ptr<Engine::Transform>(spawnGo->transform());
  auto waitGo = Child("C1_VIP WaitSlot", *vip->gameObject(), waitAt);
  vip->actorWaitSlot = waitGo->AddComponent<Core::Interactions::ActorSlot>();
  vip->despawnPlace = Ptr<Core::Interactable::DespawnPlace>(&exit);
  vip->gameObject()->SetActive(true);
}

void BuildGasStationVipCars(const std::vector<Ptr<Core::Interactable::GasStation>>& pumps,
                            Ptr<Core::Interactable::GasStationCarsSpawner> spawner, Ptr<Core::TrafficSystem::CarFactory> factory) {
  auto vip = VipController<Rv::VIPCarsSpawner_GasStation>("GS_VIPCars");
  for (const auto& pump : pumps)
    if (pump) vip->reservablePlaces.emplace_back(pump.get());
  // The station has two pumps: with the usual three a VIP car would never come.
  vip->minActivePlaceCount = static_cast<int>(pumps.size());
  vip->carSpawners = {spawner};
  FillVipCars(*vip, factory, kVipCarStartAfter);
  vip->gameObject()->SetActive(true);
}

void BuildCarServiceVipCars(const std::vector<Ptr<Core::CarService::CarServicePlace>>& bays,
                            Ptr<Core::CarService::CarSpawner> spawner, Ptr<Core::TrafficSystem::CarFactory> factory) {
  auto vip = VipController<VIPCarsSpawner_CarService>("CS_VIPCars");
  for (const auto& bay : bays)
    if (bay) vip->reservablePlaces.emplace_back(bay.get());
  vip->carSpawners = {spawner};
  FillVipCars(*vip, factory, kCarServiceVipCarStartAfter);
  vip->gameObject()->SetActive(true);
}

}  // namespace Content
