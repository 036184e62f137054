/*
 * Supplies a behaviour that appends "id.call" strings such as "r.Awake" to one journal, so tests
 * can compare call order across several objects. The per-frame hooks stay silent unless their
 * flags are set, which keeps expected lists short.
 */
#pragma once
// A component that writes every lifecycle call it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace CoreTests {

// One vector for the whole test binary, shared by its source files. Nothing here empties it, so
// entries last until a caller clears it.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public Engine::Behaviour {
 public:
  std::string id = "r";
  int order = 0;
  int ExecutionOrder() const override { return order; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (recordUpdates) Note("Update");
  }
  void LateUpdate() override {
    if (recordUpdates) Note("LateUpdate");
  }
  void FixedUpdate() override {
    if (recordFixed) Note("FixedUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
  bool recordUpdates = false;
  bool recordFixed = false;

 private:
  void Note(const std::string& what) { Journal().push_back(id + "." + what); }
};

}  // namespace CoreTests
