#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "platform/share/ishare_sheet.h"

namespace duovex::screens {

// The resource paths of the screens' templates.
inline constexpr std::string_view kCanvasPrefab = "UI/Prefabs/Canvas";
inline constexpr std::string_view kStarCanvasPrefab = "UI/Prefabs/CanvasStarSystem";
inline constexpr std::string_view kBackgroundPrefab = "UI/Prefabs/BackgroundCanvas";
inline constexpr std::string_view kStarAnimationPrefab = "UI/Prefabs/StarAnimation";
inline constexpr std::string_view kFriendItemPrefab = "UI/Prefabs/FriendItem";
inline constexpr std::string_view kScreenshotCanvasPrefab = "UI/Prefabs/ScreenshotCanvas";

void RegisterCanvases(platform::IShareSheet& share_sheet);

// The page that shows while the services start. It needs no theme.
void BuildSplash(engine::Object& root);
// A line on the splash under its tagline, in place of any before; none for an empty one.
void SetSplashNote(engine::Object& splash, std::string text);

}  // namespace duovex::screens
