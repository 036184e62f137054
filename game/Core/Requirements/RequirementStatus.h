#pragma once

namespace Core::Requirements {

enum class RequirementStatus : int {
  Success = 1,
  Failed = 2,
};

}  // namespace Core::Requirements
