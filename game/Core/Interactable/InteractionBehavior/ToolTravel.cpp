/*
 * Moves a borrowed tool item round a list of points while a step works. Begin saves the item and
 * its parent in the step's own fields, reached through the references in State, and starts Travel
 * on the host. Travel detaches the item, pops it in and tweens it from point to point, and End
 * stops the routine and restores the parent.
 */
#include "game/Core/Interactable/InteractionBehavior/ToolTravel.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/IVisualOwner.h"
#include "game/Core/InteractableItems/ITakeableBehavior.h"

namespace Core::Interactable::InteractionBehavior::ToolTravel {

namespace {

void ResetLocal(Engine::Transform& t) {
  t.SetLocalPosition(Engine::Vector3(0.0f));
  t.SetLocalRotation(Engine::Quat::identity);
  t.SetLocalScale(Engine::Vector3(1.0f));
}

// Everything is taken by value because the coroutine lives on after Begin returns; a point list
// changed later does not alter a running loop.
Engine::Routine Travel(Setup setup, std::vector<Engine::Ptr<Engine::Transform>> points, Engine::Ptr<Item> item,
                       Engine::Ptr<Engine::ParticleSystem> particle) {
  if (!item) co_return;
  Engine::Transform& moved = *item->transform();
  if (setup.revertTake) {
    Engine::Ptr<Core::InteractableItems::ITakeableBehavior> takeable;
    if (item->TryGetInteractableItemsBehavior(takeable)) takeable->RevertTake();
  }
  if (setup.attachParticle && particle) {
    particle->transform()->SetParent(&moved, false);
    ResetLocal(*particle->transform());
  }
  if (setup.parentToHost) {
    moved.SetParent(setup.host->transform(), false);
    ResetLocal(moved);
  } else {
    moved.SetParent(nullptr, true);
  }
  moved.SetLocalScale(Engine::Vector3(0.0f));
  if (!points.empty() && points.front()) {
    moved.SetPosition(points.front()->position());
    moved.SetRotation(points.front()->rotation());
  }
  Engine::Tweening::Tween popIn = Engine::Tweening::DOScale(moved, 1.0f, 0.3f);
  popIn.SetEase(Engine::Tweening::Ease::OutBack);
  co_await popIn;
  if (particle) particle->Play();
  if (points.empty()) co_return;
  // The lap time is split evenly, whatever the distances: 2 s over 4 points gives 0.5 s a leg. The
  // first leg leads to the point where the item already stands, so it rests there for one share.
  const float perPoint = setup.perCircleTime / static_cast<float>(points.size());
  while (item) {
    for (const auto& point : points) {
      // Checked again after each wait, since moved is a bare reference into the item and must not
      // be used once the pointer is empty.
      if (!item) co_return;
      if (point) {
        Engine::Tweening::DOMove(moved, point->position(), perPoint).SetEase(Engine::Tweening::Ease::Linear);
        Engine::Tweening::DORotateQuaternion(moved, point->rotation(), perPoint).SetEase(Engine::Tweening::Ease::Linear);
      }
      // An unset point still uses up its share of the lap; the item just stays where it is.
      co_await Engine::WaitForSeconds{perPoint};
    }
  }
}

}  // namespace

void Begin(const Setup& setup, State state, Item* item) {
  if (!setup.host || !item) return;
  // A restart while the same item travels keeps the parent it came from.
  if (state.item.get() != item) state.itemParent = item->transform()->parent();
  state.item = item;
  setup.host->StopCoroutine(state.routine);
  static const std::vector<Engine::Ptr<Engine::Transform>> kNone;
  state.routine = setup.host->StartCoroutine(
      Travel(setup, setup.points ? *setup.points : kNone, state.item, Engine::Ptr<Engine::ParticleSystem>(setup.particle)));
}

void End(const Setup& setup, State state) {
  if (setup.host) setup.host->StopCoroutine(state.routine);
  if (setup.particle) {
    setup.particle->Stop(true);
    if (setup.attachParticle && setup.host) setup.particle->transform()->SetParent(setup.host->transform(), false);
  }
  if (Item* item = state.item.get()) {
    // Stopping the routine does not stop a tween it has started. The tween must be killed before
    // the pose is reset, or it would go on pulling the item towards its last point.
    Engine::Tweening::DOKill(*item->transform());
    item->transform()->SetParent(state.itemParent.get(), false);
    ResetLocal(*item->transform());
  }
  // This clears the step's own field, so the next Begin saves a fresh parent even for the same
  // item.
  state.item = nullptr;
}

bool HasVisual(Core::Characters::IInteractableObject* character) {
  auto* owner = dynamic_cast<Core::Characters::IVisualOwner*>(character);
  return owner && owner->Visual();
}

void HandBack(Item* item, Core::Characters::IInteractableObject* leaving) {
  auto* owner = dynamic_cast<Core::Characters::IVisualOwner*>(leaving);
  if (!item || !owner || !owner->Visual()) return;
  Engine::Ptr<Core::InteractableItems::ITakeableBehavior> takeable;
  if (item->TryGetInteractableItemsBehavior(takeable)) takeable->Take(owner->Visual()->RightHand());
}

}  // namespace Core::Interactable::InteractionBehavior::ToolTravel
