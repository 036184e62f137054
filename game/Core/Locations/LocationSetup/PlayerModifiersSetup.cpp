/*
 * Builds two modifiers once in the constructor and lends them to the hero's stats for the life of
 * the location. ManualAwake finds the stats and schedules Apply, Apply works out the values and
 * adds the modifiers, and OnDestroy undoes whichever of these steps was reached. isApplied ties
 * the last two together, so modifiers are added once and removed only if they were added.
 */
#include "game/Core/Locations/LocationSetup/PlayerModifiersSetup.h"

#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Stats/ICarryingSlotCountStatValue.h"
#include "game/Core/Characters/Stats/IMoveSpeedStatValue.h"
#include "game/Core/StatsSystem/Stats/Modifiers/FloatModifier.h"
#include "game/Core/StatsSystem/Stats/StatBase.h"
#include "game/Infrastructure/Services/GameFactory.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Locations {

namespace Stats = ::Core::StatsSystem::Stats;
using ::Infrastructure::Services::Service;

namespace {
std::unique_ptr<Stats::FloatModifier> LocationModifier(const char* id) {
  auto modifier = std::make_unique<Stats::FloatModifier>();
  // Named so that removing it never takes away another unsaved modifier of the same value.
  modifier->uniqueID = id;
  modifier->isSaveable = false;
  modifier->isVisbleModifier = false;
  return modifier;
}
}  // namespace

PlayerModifiersSetup::PlayerModifiersSetup()
    : speedModifier(LocationModifier("location_move_speed")), itemsModifier(LocationModifier("location_items_in_hand")) {
  speedModifier->modifyValueType = Stats::ModifierValueType::PercentFromDefault;
  itemsModifier->modifyValueType = Stats::ModifierValueType::Value;
}

PlayerModifiersSetup::~PlayerModifiersSetup() = default;

void PlayerModifiersSetup::ManualAwake() {
  // A holder set beforehand wins; the created player is asked only when the field is empty.
  if (!statsHolder && Service::Has<::Infrastructure::Services::GameFactory>())
    if (auto hero = Service::Get<::Infrastructure::Services::GameFactory>()->Player())
      statsHolder = Engine::Ptr<Engine::Object>(hero->StatHolder());
  if (!statsHolder) {
    Engine::Log::Warning("PlayerModifiersSetup: no player stats to set the location's speed and items in hand on", this);
    return;
  }
  // A holder that lacks one of the two interfaces leaves that stat null, and Apply then skips it.
  if (auto* speed = dynamic_cast<::Core::Characters::IMoveSpeedStatValue*>(statsHolder.get())) moveSpeedStat = speed->MoveSpeedStat();
  carryingSlots = dynamic_cast<::Core::Characters::ICarryingSlotCountStatValue*>(statsHolder.get());
  if (carryingSlots) carryingSlotCountStat = carryingSlots->CarryingSlotCountStat();
  // On real time; the call is killed with the component, so a location left within the second
  // leaves nothing on the hero.
  applyCall.Kill(false);
  Engine::Ptr<PlayerModifiersSetup> self(this);
  applyCall = Engine::Tweening::DOVirtual::DelayedCall(kApplyDelay, [self] {
    if (self) self->Apply();
  }, true);
}

void PlayerModifiersSetup::Apply() {
  if (isApplied || !statsHolder) return;
  isApplied = true;
  // Turns the multiplier into a percent change: 1.2 gives 20, 1 gives 0 and 0.5 gives -50.
  speedModifier->modifyValue = speedMultiplier * 100.0f - 100.0f;
  if (moveSpeedStat) moveSpeedStat->AddModifier(speedModifier.get(), false);
  if (carryingSlotCountStat && carryingSlots) {
    // The count is read before the items modifier is added, and the modifier is the distance to
    // the nearer limit. With limits 2 and 4, a count of 1 gives +1, 6 gives -2 and 3 gives 0. It
    // is worked out once, so a later change of the count is not limited again.
    const float c = carryingSlots->CarryingSlotCount();
    const auto low = static_cast<float>(minMaxItemsInHand.x);
    const auto high = static_cast<float>(minMaxItemsInHand.y);
    itemsModifier->modifyValue = c < low ? low - c : (c > high ? high - c : 0.0f);
    carryingSlotCountStat->AddModifier(itemsModifier.get(), false);
  }
}

void PlayerModifiersSetup::OnDestroy() {
  // Comes before the isApplied check, because a call still pending means that Apply has not run
  // yet.
  applyCall.Kill(false);
  if (!isApplied) return;
  isApplied = false;
  // The stats were handed raw pointers to modifiers owned here, so they are taken back before the
  // destructor frees them.
  if (moveSpeedStat) moveSpeedStat->RemoveModifier(speedModifier.get());
  if (carryingSlotCountStat) carryingSlotCountStat->RemoveModifier(itemsModifier.get());
}

}  // namespace Core::Locations
