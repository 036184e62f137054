#pragma once
// The longest frames of a run: every frame's wall time with what it was doing, kept for the
// runner's end lines, which read
//   longest frame: 41.27 ms at 3.52 s in CT_City (load, mesh build)
//   longest frame outside loads: 1.84 ms at 431.20 s in CT_City (play)
// (the milliseconds of wall time, the game time at the frame's end, the location, and what ran in
// the frame: "boot" before the first location is in, "load" while a location loads, "mesh build"
// when a whole navigation mesh was voxelised; "play" when none of them did).
#include <string>

namespace App {

struct FrameWork {
  bool boot = false;
  bool load = false;
  bool meshBuild = false;

  // "boot", "load", "mesh build" joined by ", ", or "play".
  std::string Describe() const;
};

class FrameTimes {
 public:
  struct Frame {
    double ms = -1.0;
    double at = 0.0;
    std::string location;
    FrameWork work;
  };

  void Record(double ms, double gameTime, const std::string& location, FrameWork work);
  const Frame& longest() const { return longest_; }
  // Frames of neither the boot nor a load.
  const Frame& longestOutsideLoads() const { return outsideLoads_; }
  // "<label>: X ms at T s in LOCATION (WORK)", or "<label>: none" without such a frame.
  static std::string Line(const char* label, const Frame& frame);

 private:
  Frame longest_, outsideLoads_;
};

}  // namespace App
