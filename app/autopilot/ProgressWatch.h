#pragma once
// Tells when a target has seen no progress for too long: on the way, the distance left has not
// shrunk by a step; at the spot, the target's progress mark has not changed.
namespace App {

class ProgressWatch {
 public:
  // Closer by at least this much counts as progress on the way.
  static constexpr float kDistanceStep = 0.25f;

  explicit ProgressWatch(double patienceSeconds = 4.0) : patience(patienceSeconds) {}

  void Start(double now, float distance, double mark);
  // True once `patience` seconds have passed since the last progress.
  bool Stalled(double now, float distance, double mark);
  // Time the player could not use (a window held it) is not counted as time without progress.
  void Extend(double seconds);
  double patience;

 private:
  double lastProgress = 0.0;
  float bestDistance = 0.0f;
  double lastMark = 0.0;
};

}  // namespace App
