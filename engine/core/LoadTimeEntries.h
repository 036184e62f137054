#pragma once
// Functions that run once when the application loads, as a phone's engine calls the code's
// load-time entry points: one list before the first scene is loaded, one after it has loaded.
// Registration is by name and idempotent, so a module may register from wherever it is set up;
// each launch (a new process, or a test's new run) runs every entry once, in registration order.
#include <functional>
#include <string>

namespace Engine::LoadTimeEntries {

enum class When { BeforeSceneLoad, AfterSceneLoad };

// Adds `entry` under `name`; a second registration of the same name replaces the function and
// keeps its place.
void Register(When when, const std::string& name, std::function<void()> entry);
bool IsRegistered(When when, const std::string& name);

// Runs every entry of `when` in registration order. An entry that throws is logged as an
// exception and the others still run.
void Run(When when);

// Forgets every registration (tests that build their own list).
void ClearForTests();

}  // namespace Engine::LoadTimeEntries
