#include "app/runner/FrameTimes.h"

#include <cstdio>
#include <utility>

namespace App {

std::string FrameWork::Describe() const {
  std::string out;
  for (auto [on, name] : {std::pair{boot, "boot"}, std::pair{load, "load"}, std::pair{meshBuild, "mesh build"}}) {
    if (!on) continue;
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out.empty() ? "play" : out;
}

void FrameTimes::Record(double ms, double gameTime, const std::string& location, FrameWork work) {
  const auto keep = [&](Frame& frame) {
    if (ms <= frame.ms) return;
    frame.ms = ms;
    frame.at = gameTime;
    frame.location = location;
    frame.work = work;
  };
  keep(longest_);
  if (!work.boot && !work.load) keep(outsideLoads_);
}

std::string FrameTimes::Line(const char* label, const Frame& frame) {
  if (frame.ms < 0.0) return std::string(label) + ": none";
  char text[160];
  std::snprintf(text, sizeof text, "%s: %.2f ms at %.2f s in ", label, frame.ms, frame.at);
  return text + frame.location + " (" + frame.work.Describe() + ")";
}

}  // namespace App
