#pragma once
// One fillable place of a location: how often it stands in the fill draw and how it takes a
// character.
#include "engine/core/Component.h"

namespace Core::LocationFillSystem {

template <class TPlace, class TCharacter>
class PlaceFillHelper : public Engine::Behaviour {
 public:
  // Extra entries of this place in the draw.
  int weight = 1;
  // The place on the same object, taken by Init.
  Engine::Ptr<TPlace> workPlace;

  TPlace* Place() const { return workPlace.get(); }
  int Weight() const { return weight; }

  virtual bool IsCanFill() const = 0;
  virtual void Init() { workPlace = GetComponent<TPlace>(); }
  virtual void Fill(TCharacter* character) = 0;
};

}  // namespace Core::LocationFillSystem
