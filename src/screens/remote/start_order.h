#pragma once

namespace duovex::screens {

// The components that act on the remote configuration take their first frame after the panels,
// which have order 0, because each relies on those before it.
inline constexpr int kPromoStartOrder = 1;
inline constexpr int kSpecialDayStartOrder = 2;
inline constexpr int kNetConfigStartOrder = 3;

}  // namespace duovex::screens
