#pragma once

// The measures that the grid and the pieces share, in world units.
namespace duovex::game {

inline constexpr float kCubeSize = 1;
inline constexpr float kSpacing = 0.06f;

// The length of a run of blocks, with the gaps between them.
constexpr float SpanOf(int blocks) {
  return static_cast<float>(blocks) * (kCubeSize + kSpacing) - kSpacing;
}

// From back to front.
struct SortingLayer {
  static constexpr int kGameGrid = 1;
  static constexpr int kGameBlock = 2;
  static constexpr int kGameEffect = 3;
};

}  // namespace duovex::game
