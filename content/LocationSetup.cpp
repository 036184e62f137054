#include "content/LocationSetup.h"

#include "content/Child.h"
#include "engine/render/ParticleSystem.h"
#include "game/Core/Businesses/ShinyBuyAreaOnHasMoney.h"
#include "game/Core/Businesses/SpendArea.h"
#include "game/Core/Businesses/SpendAreaGemComplete.h"
#include "game/Core/Locations/LocationSetup/BusinessTaskSetup.h"
#include "game/Core/Locations/LocationSetup/CameraLocationSetup.h"
#include "game/Core/Locations/LocationSetup/CompassButtonSetup.h"
#include "game/Core/Locations/LocationSetup/LocationSetupHelper.h"
#include "game/Core/Locations/LocationSetup/PlayerLevelVerificationSetup.h"
#include "game/Core/Locations/LocationSetup/PlayerModifiersSetup.h"
#include "game/Infrastructure/EntryPoint/InitializationQueue.h"

namespace Content {

void AddLocationSetup(Infrastructure::InitializationQueue& queue, const LocationSetupValues& values) {
  namespace L = Core::Locations;
  auto root = Engine::GameObject::Create("LocationSetup");
  auto helper = root->AddComponent<L::LocationSetupHelper>();
  auto inner = Child("LocationSetupQueue", *root)->AddComponent<Infrastructure::InitializationQueue>();
  helper->initializationQueue = inner;

  auto tasks = Child("BusinessTaskSetup", *root)->AddComponent<L::BusinessTaskSetup>();
  tasks->isBusinessTaskEnabled = values.businessTasks;
  auto compass = Child("CompassButtonSetup", *root)->AddComponent<L::CompassButtonSetup>();
  compass->isTaskCompassEnabled = values.taskCompass;
  // The boot camera's size, on phones and elsewhere alike.
  auto camera = Child("CameraLocationSetup", *root)->AddComponent<L::CameraLocationSetup>();
  camera->portraitOrthoSize = 9.0f;
  camera->landscapeOrthoSize = 9.0f;
  auto level = Child("PlayerLevelVerificationSetup", *root)->AddComponent<L::PlayerLevelVerificationSetup>();
  auto modifiers = Child("PlayerModifiersSetup", *root)->AddComponent<L::PlayerModifiersSetup>();
  modifiers->minMaxItemsInHand = values.itemsInHand;
  modifiers->speedMultiplier = values.speedMultiplier;

  for (Engine::Component* c : {static_cast<Engine::Component*>(tasks.get()), static_cast<Engine::Component*>(compass.get()),
                               static_cast<Engine::Component*>(camera.get()), static_cast<Engine::Component*>(level.get()),
                               static_cast<Engine::Component*>(modifiers.get())})
    inner->manualAwakeOwnersEditor.emplace_back(c->gameObject());
  queue.manualAwakeOwnersEditor.emplace_back(root);
}

void AddSpendAreaCompanions(Core::Businesses::SpendArea& area) {
  auto& go = *area.gameObject();
  auto gems = Child("GemComplete", go);
  auto anchor = Child("GemPanelAnchor", *gems, Engine::Vector3(0.0f, 2.0f, 0.0f));
  auto offer = gems->AddComponent<Core::Businesses::SpendAreaGemComplete>();
  offer->uiPosition = anchor->transform();
  offer->spendArea = Engine::Ptr<Core::Businesses::SpendArea>(&area);

  auto shine = Child("Shine", go);
  auto particles = shine->AddComponent<Engine::ParticleSystem>();
  auto cue = shine->AddComponent<Core::Businesses::ShinyBuyAreaOnHasMoney>();
  cue->area = Engine::Ptr<Core::Businesses::SpendArea>(&area);
  cue->particleSystem = particles;
  cue->isShowPath = false;
}

}  // namespace Content
