#pragma once
// The grade lookup for entries authored with one `grade` each (the one-time and generic offers):
// the same rules as IAPGradeEntries, whose entries list their grades.
#include <string>
#include <vector>

#include "game/Core/IAP/Grades/IAPGradeEntries.h"

namespace Core::Offers {

template <class Data>
class SingleGradeEntries {
 public:
  // Points into `entries`, which must outlive this map unchanged.
  void Build(const std::vector<Data>& entries, const std::string& owner) {
    keyed_.clear();
    keyed_.reserve(entries.size());
    for (const Data& entry : entries) keyed_.push_back({{entry.grade}, &entry});
    lookup_.Build(keyed_, owner);
  }
  // The entry serving `grade`; nullptr only when there are no entries.
  const Data* Get(::Core::IAP::IAPGrade grade) const {
    const Keyed* found = lookup_.Get(grade);
    return found ? found->data : nullptr;
  }

 private:
  struct Keyed {
    std::vector<::Core::IAP::IAPGrade> grades;
    const Data* data = nullptr;
  };
  std::vector<Keyed> keyed_;
  ::Core::IAP::IAPGradeEntries<Keyed> lookup_;
};

}  // namespace Core::Offers
