#pragma once

#include <string_view>

/// The types of the events that the renderer's notifiers send. Those with a payload say so.
namespace zanderly::vexlin::events {

// On the device.
inline constexpr std::string_view kContextCreated = "context3d_created";
inline constexpr std::string_view kContextRecreated = "context3d_recreated";
inline constexpr std::string_view kEnterFrame = "enter_frame";
inline constexpr std::string_view kActivate = "activate";
inline constexpr std::string_view kDeactivate = "deactivate";
inline constexpr std::string_view kTexturesRestored = "textures_restored";
inline constexpr std::string_view kNoneNodeTouched = "none_node_touched"; ///< With the touch event.

// On a node; the touch types carry the touch event.
inline constexpr std::string_view kTransformationChanged = "transformation_changed";
inline constexpr std::string_view kTouchBegin = "touchBegin";
inline constexpr std::string_view kTouchMove = "touchMove";
inline constexpr std::string_view kTouchEnd = "touchEnd";
inline constexpr std::string_view kTouchTap = "touchTap";

// On clips, their data, sounds and fonts.
inline constexpr std::string_view kAnimationFixed = "animation_fixed";
inline constexpr std::string_view kLabelReached = "label_reached"; ///< With the label.
inline constexpr std::string_view kLoopFinished = "loop_finished";
inline constexpr std::string_view kAnimationFinished = "animation_finished";
inline constexpr std::string_view kClipDataLoaded = "clip_data_loaded";
/// A clip's file is not in the library, could not be read or is no clip: it stays a placeholder for good.
inline constexpr std::string_view kClipDataFailed = "clip_data_failed";
inline constexpr std::string_view kSoundFinished = "sound_finished";
inline constexpr std::string_view kFontLoaded = "font_loaded";

// On a texture resource.
inline constexpr std::string_view kTextureUploaded = "texture_uploaded";
inline constexpr std::string_view kTextureDisposed = "texture_disposed";

// On a loader, with its name; the last with the child's name.
inline constexpr std::string_view kComplete = "complete";
inline constexpr std::string_view kError = "error";
inline constexpr std::string_view kChildComplete = "child_complete";

} // namespace zanderly::vexlin::events
