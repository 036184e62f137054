#pragma once

namespace Engine::Bt {

// The numbers are part of the contract with authored trees and game tasks.
enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

const char* ToString(TaskStatus status);

}  // namespace Engine::Bt
