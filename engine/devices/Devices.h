#pragma once
// The phone's simulated services as one set: installed behind the Java bridge on first use, and
// returned together to a fresh process's state.
namespace Engine::Devices {

// Registers the built-in native simulations (the publisher's plugin, the locale service) once.
void InstallBuiltInSimulations();
// Steering, records, answers still to come and device facts back to their defaults.
void ResetForNewRun();

}  // namespace Engine::Devices
