#pragma once
// An offer's entries by price grade. Authored lists need not cover every grade the grades service
// can hand out (a remote start grade, purchases beyond the lists), so a grade without an entry is
// served by the nearest lower grade that has one, else by the first entry; a grade listed twice
// keeps its first entry. Entries are anything with a `grades` list of `IAPGrade`.
#include <map>
#include <string>
#include <vector>

#include "game/Core/IAP/Offers/IAPGrade.h"

namespace Core::IAP {

namespace GradeEntriesLog {
void ListedTwice(const std::string& owner, IAPGrade grade);
void Missing(const std::string& owner, IAPGrade grade, const IAPGrade* servedBy);
}  // namespace GradeEntriesLog

template <class Entry>
class IAPGradeEntries {
 public:
  // Points into `entries`, which must outlive this map unchanged. `owner` names the offer in logs.
  void Build(const std::vector<Entry>& entries, const std::string& owner) {
    owner_ = owner;
    byGrade_.clear();
    first_ = entries.empty() ? nullptr : &entries.front();
    for (const Entry& entry : entries)
      for (IAPGrade grade : entry.grades)
        if (!byGrade_.emplace(grade, &entry).second) GradeEntriesLog::ListedTwice(owner_, grade);
  }

  // The entry serving `grade`; nullptr only when the list is empty.
  const Entry* Get(IAPGrade grade) const {
    auto it = byGrade_.upper_bound(grade);
    if (it != byGrade_.begin()) {
      --it;
      if (it->first == grade) return it->second;
      GradeEntriesLog::Missing(owner_, grade, &it->first);
      return it->second;
    }
    GradeEntriesLog::Missing(owner_, grade, nullptr);
    return first_;
  }

  bool Has(IAPGrade grade) const { return byGrade_.count(grade) > 0; }
  bool Empty() const { return first_ == nullptr; }

 private:
  std::map<IAPGrade, const Entry*> byGrade_;
  const Entry* first_ = nullptr;
  std::string owner_;
};

}  // namespace Core::IAP
