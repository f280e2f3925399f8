/*
 * Holds compile-time colours and corner radii, which the widget builders use for their defaults
 * and fixed parts.
 */
#pragma once

#include "engine/core/color.h"

// The colours of surfaces that no theme reaches.
namespace duovex::engine::palette {

inline constexpr Color kBackdrop = Color::Rgb(0x171B26, 0.72f);
inline constexpr Color kPage = Color::Rgb(0xF3F1EC);
inline constexpr Color kCard = Color::Rgb(0xFFFFFF);
inline constexpr Color kField = Color::Rgb(0xE8EAF0);
inline constexpr Color kInk = Color::Rgb(0x2B3040);
inline constexpr Color kMutedInk = Color::Rgb(0x666D80);
// By default a text button sets its label on this in kOnAccent, as a toggle does its check, so the
// pair must contrast.
inline constexpr Color kAccent = Color::Rgb(0x2F6FDE);
inline constexpr Color kOnAccent = Color::Rgb(0xFFFFFF);
inline constexpr Color kPositive = Color::Rgb(0x1E8A5A);
inline constexpr Color kDanger = Color::Rgb(0xCC3D4A);

inline constexpr float kCardRadius = 48;
inline constexpr float kControlRadius = 32;

}  // namespace duovex::engine::palette
