#pragma once
// The navigation areas a query may use, as authored; -1 means every area.

namespace Core::Helpers {

struct NavigationAreaMask {
  int Mask = -1;

  operator int() const { return Mask; }  // NOLINT(google-explicit-constructor): used as the mask itself
};

}  // namespace Core::Helpers
