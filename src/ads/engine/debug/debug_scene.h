#pragma once

#include "ads/engine/debug/menu/menu_documents.h"
#include "ads/engine/debug/menu/ombrix_ui_manager.h"

namespace duovex::ads::engine::debug {

// Fills an empty scene with the ad engine, the demo that starts it in the next frame, the menu
// (closed) and a page that opens it. An SDK must be attached to NativeInterface.
OmbrixUIManager& BuildDebugScene(MenuDocuments documents = MenuDocuments::Shipped());

}  // namespace duovex::ads::engine::debug
