#include "game/Core/Monowheel/MonowheelService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/ICharacter.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/TrafficSystem/Cart/CartController.h"
#include "game/Core/TrafficSystem/Helicopter/HelicopterSpotsController.h"
#include "game/Core/TrafficSystem/Unicycle/MonowheelController.h"
#include "game/Infrastructure/CoroutineRunner.h"
#include "game/Infrastructure/GameStates/UIEventsProvider.h"
#include "game/Infrastructure/Saves/SaveLoadSystem.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/SceneLoader.h"
#include "game/Infrastructure/Services/Service.h"
#include "game/Infrastructure/Services/UserTimeTracker.h"

namespace Core::Monowheel {

using ::Core::Characters::CharacterType;
using ::Core::Characters::ICharacter;
using ::Core::Characters::Player::Hero;
using ::Core::Infrastructure::Saves::SaveLoadSystem;
using ::Core::TrafficSystem::CartController;
using ::Core::TrafficSystem::HelicopterMountSpot;
using ::Core::TrafficSystem::HelicopterSpotsController;
using ::Core::TrafficSystem::MonowheelController;
using ::Infrastructure::GameStates::Monowheel_TimerHideData;
using ::Infrastructure::GameStates::Monowheel_TimerShowData;
using ::Infrastructure::GameStates::UIEventsProvider;
using ::Infrastructure::Services::GameFactory;
using ::Infrastructure::Services::SceneLoader;
using ::Infrastructure::Services::Service;
using ::Infrastructure::Services::UserTimeTracker;

MonowheelService::~MonowheelService() {
  Unsubscribe();
  if (Instance == this) Instance = nullptr;
}

void MonowheelService::OnServiceCreated() { Init(); }

void MonowheelService::Init() {
  Instance = this;
  userTimeTracker_ = Service::Find<UserTimeTracker>();
  sceneLoader_ = Engine::Ptr<SceneLoader>(Service::Find<SceneLoader>());
  gameFactory_ = Engine::Ptr<GameFactory>(Service::Find<GameFactory>());
  timer = std::make_unique<::Core::Helpers::Timer>(&::Core::Infrastructure::CoroutineRunner::Instance());
  timer->OnComplete.Add(this, &MonowheelService::Timer_OnComplete);
  timer->OnUpdate.Add(this, &MonowheelService::Timer_OnUpdate);
  if (sceneLoader_) {
    sceneLoader_->OnLocationLoadStart.Add(this, &MonowheelService::SceneLoader_OnLocationLoadStart);
    sceneLoader_->OnLocationLoadEnd.Add(this, &MonowheelService::SceneLoader_OnLocationLoadEnd);
  }
  Load();
  if (gameFactory_) gameFactory_->OnPlayerCreated.Add(this, &MonowheelService::GameFactory_OnPlayerCreated);
}

void MonowheelService::Unsubscribe() {
  if (sceneLoader_) {
    sceneLoader_->OnLocationLoadStart.Remove(this, &MonowheelService::SceneLoader_OnLocationLoadStart);
    sceneLoader_->OnLocationLoadEnd.Remove(this, &MonowheelService::SceneLoader_OnLocationLoadEnd);
  }
  if (gameFactory_) gameFactory_->OnPlayerCreated.Remove(this, &MonowheelService::GameFactory_OnPlayerCreated);
  if (placedPlayer_) placedPlayer_->OnPositionChanged.Remove(this, &MonowheelService::Player_OnPositionChanged);
  SceneLoader_OnLocationLoadStart(LocationKey{});
}

int64_t MonowheelService::NowTicks() const {
  if (userTimeTracker_) return userTimeTracker_->CurrentDateTime().Ticks();
  Engine::World* w = Engine::World::CurrentOrNull();
  return w ? w->clock().UtcNowTicks() : 0;
}

double MonowheelService::RemainingExactSeconds() const {
  return static_cast<double>(saveData.endTime - NowTicks()) / static_cast<double>(Engine::kTicksPerSecond);
}

int MonowheelService::RemainingSeconds() const {
  if (saveData.endTime == 0) return 0;
  return static_cast<int>(std::max<int64_t>(0, (saveData.endTime - NowTicks()) / Engine::kTicksPerSecond));
}

Hero* MonowheelService::Player() const { return gameFactory_ ? gameFactory_->Player().get() : nullptr; }

void MonowheelService::AddTime(int seconds) {
  MonowheelService* self = Instance;
  if (!self) {
    Engine::Log::Error("<color=red>Something went wrong.. MonowheelService is not registered; no ride time is added.</color>");
    return;
  }
  // An end already past counts as no ride: the countdown may not have cleared it yet, and adding
  // to it would lose part or all of the grant.
  const int64_t now = self->NowTicks();
  if (self->saveData.endTime == 0 || self->saveData.endTime < now) self->saveData.endTime = now;
  self->saveData.endTime += static_cast<int64_t>(seconds) * Engine::kTicksPerSecond;
  self->Save(self->uniqueID);
  self->UpdateTimer();
  self->TryMount();
  OnTimeAdded_static.Invoke(seconds);
}

void MonowheelService::ShowUI() {
  MonowheelService* self = Instance;
  if (!self || !UIEventsProvider::Monowheel_TimerShow) return;
  UIEventsProvider::Monowheel_TimerShow(Monowheel_TimerShowData{self->timer.get()});
}

void MonowheelService::UpdateTimer() {
  if (!timer) return;
  timer->Stop();
  const int64_t left = (saveData.endTime - NowTicks()) / Engine::kTicksPerSecond;
  timer->Start(static_cast<int>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX)));
}

void MonowheelService::TryMount() {
  if (RemainingExactSeconds() <= kMinMountSeconds) return;
  if (currentUnicycle || !IsCanMount) return;
  ShowUI();
  Mount();
}

void MonowheelService::Mount() {
  Hero* hero = Player();
  if (!hero) {
    Engine::Log::Error("MonowheelService: there is no player to seat on the monowheel.");
    return;
  }
  auto unicycle = Engine::Instantiate<MonowheelController>(unicyclePrefab, hero->transform()->position(),
                                                           hero->transform()->rotation());
  if (!unicycle) {
    Engine::Log::Error("MonowheelService: the monowheel template has no MonowheelController.");
    return;
  }
  currentUnicycle = unicycle;
  Engine::Ptr<Hero> rider(hero);
  // Dropped with the monowheel or the hero: a seat on a destroyed monowheel would strand the hero.
  seatTween_.Kill();
  seatTween_ = Engine::Tweening::DOVirtual::DelayedCall(kSeatDelay, [unicycle, rider] {
    if (unicycle && rider) unicycle->SetPlayer(rider.get());
  })
      .AddGuard(*unicycle)
      .AddGuard(*hero);
}

void MonowheelService::Dismount() {
  if (!currentUnicycle) return;
  MonowheelController* unicycle = currentUnicycle.get();
  currentUnicycle.reset();
  // Not seated yet: the seating is dropped and the monowheel goes anyway. Seated later, the hero
  // would be on a monowheel nobody tracks, or destroyed with it.
  if (!unicycle->player || !unicycle->player->IsOnVehicle()) {
    seatTween_.Kill();
    Engine::Object::Destroy(unicycle->gameObject());
    return;
  }
  unicycle->RemovePlayer();
}

void MonowheelService::Timer_OnComplete(::Core::Helpers::Timer*, Engine::TimeSpan) {
  if (UIEventsProvider::Monowheel_TimerHide) UIEventsProvider::Monowheel_TimerHide(Monowheel_TimerHideData{});
  saveData.endTime = 0;
  Save(uniqueID);
  Dismount();
}

void MonowheelService::Timer_OnUpdate(::Core::Helpers::Timer*, Engine::TimeSpan) {}

void MonowheelService::GameFactory_OnPlayerCreated(Engine::Ptr<Hero> hero) {
  if (placedPlayer_) placedPlayer_->OnPositionChanged.Remove(this, &MonowheelService::Player_OnPositionChanged);
  placedPlayer_ = hero;
  if (hero) hero->OnPositionChanged.Add(this, &MonowheelService::Player_OnPositionChanged);
}

void MonowheelService::Player_OnPositionChanged(Engine::Vector3) {
  if (placedPlayer_) placedPlayer_->OnPositionChanged.Remove(this, &MonowheelService::Player_OnPositionChanged);
  placedPlayer_.reset();
  Engine::Tweening::DOVirtual::DelayedCall(kRestoreDelay, [this] {
    if (NowTicks() < saveData.endTime) {
      UpdateTimer();
      TryMount();
    } else {
      saveData.endTime = 0;
      Save(uniqueID);
    }
  }).AddGuard(*this);
}

void MonowheelService::SceneLoader_OnLocationLoadStart(LocationKey) {
  if (helicopterSpotsController_) {
    helicopterSpotsController_->OnMountStart.Remove(this, &MonowheelService::Helicopter_OnMountStart);
    helicopterSpotsController_->OnDismountEnd.Remove(this, &MonowheelService::Helicopter_OnDismountEnd);
  }
  helicopterSpotsController_.reset();
  if (cartSubscribed_) {
    CartController::OnMounted_static.Remove(this, &MonowheelService::Cart_OnMounted);
    CartController::OnDismounted_static.Remove(this, &MonowheelService::Cart_OnDismounted);
    cartSubscribed_ = false;
  }
}

void MonowheelService::SceneLoader_OnLocationLoadEnd(LocationKey key) {
  SceneLoader_OnLocationLoadStart(key);
  if (key == LocationKey::CT_City) {
    if (auto* pads = Service::Find<HelicopterSpotsController>()) {
      helicopterSpotsController_ = Engine::Ptr<HelicopterSpotsController>(pads);
      pads->OnMountStart.Add(this, &MonowheelService::Helicopter_OnMountStart);
      pads->OnDismountEnd.Add(this, &MonowheelService::Helicopter_OnDismountEnd);
    }
  }
  CartController::OnMounted_static.Add(this, &MonowheelService::Cart_OnMounted);
  CartController::OnDismounted_static.Add(this, &MonowheelService::Cart_OnDismounted);
  cartSubscribed_ = true;
}

void MonowheelService::Helicopter_OnMountStart(HelicopterMountSpot*) { Dismount(); }
void MonowheelService::Helicopter_OnDismountEnd(HelicopterMountSpot*) { TryMount(); }

void MonowheelService::Cart_OnMounted(ICharacter* character) {
  if (character && character->Type() == CharacterType::Player) Dismount();
}
void MonowheelService::Cart_OnDismounted(ICharacter* character) {
  if (character && character->Type() == CharacterType::Player) TryMount();
}

void MonowheelService::Save(const std::string& key) { SaveLoadSystem::Save(key, saveData); }
void MonowheelService::Load() { saveData = SaveLoadSystem::Load<SaveData>(uniqueID); }
void MonowheelService::Clear() { SaveLoadSystem::Clear(uniqueID); }

}  // namespace Core::Monowheel
