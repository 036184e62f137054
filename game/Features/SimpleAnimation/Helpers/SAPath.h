#pragma once
// The names of the add-component menu entries and inspector groups of the simple animations.

namespace Features::SimpleAnimation::Helpers::SAPath {

inline constexpr const char* SimpleAnimation = "SimpleAnimation/";
inline constexpr const char* OnEnableFolder = "SimpleAnimation/OnEnable/";
inline constexpr const char* OnDisableFolder = "SimpleAnimation/OnDisable/";
inline constexpr const char* LoopFolder = "SimpleAnimation/Loop/";
inline constexpr const char* OnEnable_ = "SimpleAnimation/OnEnable/OnEnable_";
inline constexpr const char* OnDisable_ = "SimpleAnimation/OnDisable/OnDisable_";
inline constexpr const char* Loop_ = "SimpleAnimation/Loop/Loop_";
inline constexpr const char* Scale = "Scale";
inline constexpr const char* Rotation = "Rotation";
inline constexpr const char* Position = "Position";
inline constexpr const char* Buttons = "Buttons";
inline constexpr const char* Settings = "Settings";
inline constexpr const char* TimeSettings = "TimeSettings";
inline constexpr const char* CurveSettings = "CurveSettings";

}  // namespace Features::SimpleAnimation::Helpers::SAPath
