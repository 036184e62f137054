/*
 * Builds a small world for each VIP test and turns what happens in it into plain containers. SetUp
 * readies the registry, the level, the templates and the provider; Vip() then assembles a visitor
 * and points `spawner` at its money drop. The provider's add and clear events fill `queued` and
 * `cleared`, while Dropped and Values read the registry directly. A derived fixture has to call
 * this SetUp before its own work and this TearDown after it.
 */
#pragma once
// A VIP visitor in small: a walkable 40 x 40 floor (top at y = 0), the location's money registry,
// a pooled money template, and a VIP (a customer with the wrapper, the money drop, an offer
// trigger child, a VIP bar and a message bar). The offer provider's chain entries are recorded.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Characters/Actors/Actor.h"
#include "game/Core/Characters/Actors/ActorMover.h"
#include "game/Core/Characters/Actors/ActorTaskManager.h"
#include "game/Core/Characters/Actors/VIP/VIPActorMoneySpawner.h"
#include "game/Core/Characters/Actors/VIP/VIPActorOfferTrigger.h"
#include "game/Core/Characters/Actors/VIP/VIPActorWrapper.h"
#include "game/Core/Characters/IInteractableObject.h"
#include "game/Core/Income/LocationResourceHelper.h"
#include "game/Core/Income/ResourceItem.h"
#include "game/Core/UI/MessageBar/MessageBar.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"
#include "game/Core/UI/VIPActor/VIPActorUI.h"
#include "test_support/WorldFixture.h"

namespace VIPTest {

using Core::Characters::CharacterType;
using Core::Characters::Actors::VIPActorMoneySpawner;
using Core::Characters::Actors::VIPActorOfferTrigger;
using Core::Characters::Actors::VIPActorWrapper;
using Core::Income::ResourceItem;
using Core::UI::Providers::IUIChainProvider;
using Core::UI::Providers::VIPActorOfferUIProvider;
using Engine::Ptr;
using Engine::Vector3;

// Distance on the ground plane; y is ignored, so items stacked on one spot are 0 apart. From (0,
// 0, 0) to (3, 9, 4) it is 5.
inline float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Whoever touches the trigger: only its kind matters.
class Toucher : public Core::Characters::IInteractableObject {
 public:
  explicit Toucher(CharacterType type) : type_(type) {}
  CharacterType Type() const override { return type_; }
  Engine::GameObject* SceneObject() const override { return nullptr; }

 private:
  CharacterType type_;
};

class VIPFixture : public TestSupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The registry is a plain member here, so its service hook is called by hand, before any money
    // can fall.
    registry.OnServiceCreated();
    level = Engine::GameObject::Create("Level");
    level->AddComponent<Engine::NavMeshSurface>();
    // A centre at -0.5 with a height of 1 puts the top at 0, and a width of 40 ends the floor at x
    // = 20, which the landing tests count on.
    Box("Floor", Vector3(0, -0.5f, 0), Vector3(40, 1, 40));
    moneyTemplate = Engine::Template("T/VIPMoney", [](Engine::GameObject& root) { root.AddComponent<ResourceItem>(); });
    popupTemplate = Engine::UI::UITemplate("T/VIPActorUI", [](Engine::GameObject& root) {
      auto window = root.AddComponent<Core::UI::VIPActorUI>();
      window->content = Engine::UI::CreateUIObject("Content", root.transform());
      auto close = Engine::UI::CreateUIObject("Close", window->content->transform());
      window->closeButton = close->AddComponent<Engine::UI::Button>();
    });
    provider.vipActorUIPrefab = popupTemplate;
    // The provider is a member and not a component of the world, so it is woken by hand. The
    // static Show and Hide reach it through Instance.
    provider.ManualAwake();
    // Entries are copied and not run, so a test decides when to call their mainAction or
    // interruptAction.
    chainSubscription = provider.AddToChain().Add([this](const IUIChainProvider::AddToChainData& entry) {
      queued.push_back(entry);
    });
    clearSubscription = provider.ClearFromChain().Add([this](IUIChainProvider::ChainUI ui) { cleared.push_back(ui); });
  }

  void TearDown() override {
    // Both handlers capture this fixture, so they are taken off while it still exists.
    provider.AddToChain().Remove(chainSubscription);
    provider.ClearFromChain().Remove(clearSubscription);
    // Destroys the scene while the registry, the provider and the templates are still alive.
    // Members of a derived class die before those of its base, so a world left to the base
    // destructor would outlive them.
    world.reset();
    WorldTest::TearDown();
  }

  void Box(const std::string& name, Vector3 at, Vector3 size) {
    auto go = Engine::GameObject::Create(name);
    go->transform()->SetParent(level->transform());
    go->transform()->SetPosition(at);
    go->AddComponent<Engine::BoxCollider>()->SetSize(size);
  }

  // A VIP standing at `at`, built inactive as a template is, then woken.
  Ptr<VIPActorWrapper> Vip(Vector3 at = Vector3(0.0f)) {
    auto go = Engine::GameObject::Create("VIP");
    // Wiring happens while the object is inactive, so its components find the money drop, the bars
    // and the trigger child in place when they wake.
    go->SetActive(false);
    go->transform()->SetPosition(at);
    auto wrapper = BuildVip(*go, moneyTemplate);
    // Follows the VIP built last; a test with several must keep each wrapper's own moneySpawner.
    spawner = wrapper->moneySpawner;
    go->SetActive(true);
    return wrapper;
  }

  // The parts of a VIP on `go`: a customer with the wrapper, the money drop, an offer trigger
  // child, a VIP bar and a message bar.
  static Ptr<VIPActorWrapper> BuildVip(Engine::GameObject& root, const Engine::Template& money) {
    // Uses no fixture state beyond its arguments, so it can fill a template's root as well as a
    // live object. Whether `root` is active is left to the caller.
    Engine::GameObject* go = &root;
    go->AddComponent<Engine::NavMeshAgent>()->radius = 0.3f;
    go->AddComponent<Core::Characters::Actors::ActorMover>();
    go->AddComponent<Core::Characters::Actors::ActorTaskManager>();
    go->AddComponent<Core::Characters::Actors::Actor>();
    auto drop = go->AddComponent<VIPActorMoneySpawner>();
    drop->moneyItemPrefab = money;
    auto wrapper = go->AddComponent<VIPActorWrapper>();
    wrapper->moneySpawner = drop;
    auto trigger = Engine::GameObject::Create("OfferTrigger");
    trigger->transform()->SetParent(go->transform(), false);
    // Not handed to the wrapper, unlike the bars and the money drop; the wrapper holds its
    // actorTrigger by itself once awake.
    trigger->AddComponent<VIPActorOfferTrigger>();
    wrapper->vipBar = Engine::GameObject::Create("VipBar");
    wrapper->vipBar->transform()->SetParent(go->transform(), false);
    auto bar = Engine::GameObject::Create("MessageBar");
    bar->transform()->SetParent(go->transform(), false);
    auto content = Engine::GameObject::Create("Content");
    content->transform()->SetParent(bar->transform(), false);
    // Just the content starts hidden. The bar stays active, so its component can run and show the
    // content later.
    content->SetActive(false);
    wrapper->messageBar = bar->AddComponent<::MessageBar>();
    wrapper->messageBar->content = content->AddComponent<Engine::UI::CanvasGroup>();
    return wrapper;
  }

  // The money items dropped so far, in the order they were laid.
  std::vector<Ptr<ResourceItem>> Dropped() const { return registry.resources; }
  // The worth of each item in the same order as Dropped(); empty when nothing has fallen.
  std::vector<uint64_t> Values() const {
    std::vector<uint64_t> values;
    for (const auto& item : registry.resources) values.push_back(item->value);
    return values;
  }

  Core::Income::LocationResourceHelper registry;
  VIPActorOfferUIProvider provider;
  Engine::Template moneyTemplate;
  Engine::Template popupTemplate;
  Ptr<Engine::GameObject> level;
  // Null until Vip() has been called. Tests tune the drop through it between Vip() and Activate.
  Ptr<VIPActorMoneySpawner> spawner;
  // Oldest first, and kept after a clear: closing the popup adds to `cleared` and removes nothing
  // here.
  std::vector<IUIChainProvider::AddToChainData> queued;
  std::vector<IUIChainProvider::ChainUI> cleared;
  Engine::SubscriptionId chainSubscription{};
  Engine::SubscriptionId clearSubscription{};
};

}  // namespace VIPTest
