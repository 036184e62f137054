/*
 * Ties a thread object to each slot the equipment's changer reports. Awake subscribes to the
 * changer's events; an added slot gets a new entry in inputs, and a moved slot has its thread
 * placed at the reported pose. Lookups go through GetInput, which compares slots by identity.
 */
#include "game/Core/Locations/CF_ClothingFactory/CottonLoomResources.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Businesses/UpgradableStuff_ItemsHolderChanger.h"
#include "game/Core/InteractableItems/ItemSlot.h"

namespace Core::Locations::CF_ClothingFactory {

using Core::InteractableItems::ItemSlot;

void CottonLoomResources::Awake() {
  // Kept apart from upgradableStuff so that OnDestroy detaches from the same changer even if that
  // field is reassigned.
  subscribed_ = upgradableStuff;
  if (!subscribed_) return;
  subscribed_->OnSlotAdded.Add(this, &CottonLoomResources::ItemsHolderChanger_OnSlotAdded);
  subscribed_->OnSlotMoved.Add(this, &CottonLoomResources::ItemsHolderChanger_OnSlotMoved);
}

void CottonLoomResources::OnDestroy() {
  if (subscribed_) {
    subscribed_->OnSlotAdded.Remove(this, &CottonLoomResources::ItemsHolderChanger_OnSlotAdded);
    subscribed_->OnSlotMoved.Remove(this, &CottonLoomResources::ItemsHolderChanger_OnSlotMoved);
  }
  subscribed_ = nullptr;
}

CottonLoomResources::InputResource* CottonLoomResources::GetInput(const ItemSlot* slot) {
  if (!slot) return nullptr;
  for (auto& input : inputs) {
    if (input.InputSlot.get() == slot) return &input;
  }
  return nullptr;
}

// Returns a reference into inputs, valid only until the next entry is added, since growing the
// vector may move its elements.
CottonLoomResources::InputResource& CottonLoomResources::AddResource(ItemSlot* slot) {
  Engine::Ptr<CottonThread> thread = Engine::Instantiate<CottonThread>(threadPrefab, transform());
  if (!thread) Engine::Log::Error("The thread template of " + gameObject()->name() + " carries no cotton thread", this);
  // Scaled to zero, so a new thread is invisible until something else gives it a size.
  if (thread && thread->thread) thread->thread->SetLocalScale(Engine::Vector3(0.0f));
  // The entry is stored even when no thread could be made, so users of ThreadLine must check it
  // for null.
  inputs.push_back({slot, thread});
  return inputs.back();
}

void CottonLoomResources::ItemsHolderChanger_OnSlotAdded(ItemSlot* slot) { AddResource(slot); }

void CottonLoomResources::ItemsHolderChanger_OnSlotMoved(ItemSlot* slot, Engine::Vector3 position,
                                                         Engine::Quaternion rotation) {
  InputResource* input = GetInput(slot);
  // A move can arrive for a slot with no entry yet, in which case one is made on the spot.
  if (!input) input = &AddResource(slot);
  if (!input->ThreadLine) return;
  input->ThreadLine->transform()->SetPosition(position);
  input->ThreadLine->transform()->SetRotation(rotation);
}

}  // namespace Core::Locations::CF_ClothingFactory
