#pragma once
// One fillable place of a location: how often it stands in the fill draw and how it takes a
// character.
#include "engine/core/Component.h"

namespace Core::LocationFillSystem {

template <class T_Place, class T_Character>
class PlaceFillHelper : public Engine::Behaviour {
 public:
  // Extra entries of this place in the draw.
  int weight = 1;
  // The place on the same object, taken by Init.
  Engine::Ptr<T_Place> workPlace;

  T_Place* Place() const { return workPlace.get(); }
  int Weight() const { return weight; }

  virtual bool IsCanFill() const = 0;
  virtual void Init() { workPlace = GetComponent<T_Place>(); }
  virtual void Fill(T_Character* character) = 0;
};

}  // namespace Core::LocationFillSystem
