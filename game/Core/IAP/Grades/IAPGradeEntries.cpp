#include "game/Core/IAP/Grades/IAPGradeEntries.h"

#include "engine/core/Log.h"

namespace Core::IAP::GradeEntriesLog {

namespace {
std::string Name(IAPGrade grade) { return "Grade_" + std::to_string(static_cast<int>(grade)); }
}  // namespace

void ListedTwice(const std::string& owner, IAPGrade grade) {
  Engine::Log::Error("<color=red>Something went wrong.. Offer <" + owner + "> lists " + Name(grade) +
                     " twice; its first entry is used.</color>");
}

void Missing(const std::string& owner, IAPGrade grade, const IAPGrade* servedBy) {
  Engine::Log::Error("<color=red>Something went wrong.. Offer <" + owner + "> has no entry for " + Name(grade) + "; " +
                     (servedBy ? "the entry of " + Name(*servedBy) : std::string("its first entry")) +
                     " is used.</color>");
}

}  // namespace Core::IAP::GradeEntriesLog
