/*
 * Checks that a seating place offers the first slot of its holder while idle, and offers none once
 * it has been reserved.
 */
#include <gtest/gtest.h>

#include "SeatFixture.h"
#include "game/Core/Interactable/SitPlace.h"

using namespace Engine;
using namespace SeatTests;
using Core::Interactable::SitPlace;

namespace {

class SitPlaceTest : public SeatTest {};

TEST_F(SitPlaceTest, IsAChainedPlaceThatOffersItsFrontSlotWhileIdle) {
  auto root = GameObject::Create("Sofa");
  // Inactive until actorsHolder is set, so the place wakes with its slots already known.
  root->SetActive(false);
  auto holder = Slots(root->transform(), "Sofa", 2);
  auto place = root->AddComponent<SitPlace>();
  place->actorsHolder = holder;
  root->SetActive(true);
  Ptr<ActorSlot> slot;
  EXPECT_TRUE(place->TryGetAvailableSlot(slot));
  EXPECT_EQ(slot.get(), holder->Slots()[0].get());
  place->SetReserved();
  EXPECT_FALSE(place->TryGetAvailableSlot(slot));
}

}  // namespace
