/*
 * Makes a native banner through the bridge and hands its handle to the base, which gives it back
 * through Handle() for the later calls. Showing, hiding and placing are passed straight on, and
 * nothing about the banner's state is kept here.
 */
#pragma once

#include <string>

#include "ads/engine/ads/ad_base.h"
#include "ads/engine/ads/banner_rectangle.h"
#include "ads/engine/bridge/native_interface.h"
#include "ads/engine/logger.h"

namespace duovex::ads::engine {

// A banner, which loads when it is shown. Make it with AdBase::Create.
class BannerAd : public AdBase {
 public:
  // No limit.
  static constexpr int kDefaultMaxAdWidth = -1;
  static constexpr int kDefaultMaxAdHeight = -1;

  explicit BannerAd(const std::string& slot_name, int max_ad_width = kDefaultMaxAdWidth,
                    int max_ad_height = kDefaultMaxAdHeight)
      : AdBase(AdKind::BannerAd, slot_name,
               NativeInterface::CreateBannerAd(slot_name, max_ad_width, max_ad_height)) {}

  void Show() { NativeInterface::ShowBannerAd(Handle()); }
  void Hide() { NativeInterface::HideBannerAd(Handle()); }

  // In screen pixels from the top left corner.
  void SetPosition(int x, int y, int width, int height) {
    NativeInterface::SetBannerAdPosition(Handle(), x, y, width, height);
  }
  // Sends on the numbers the frame holds at this moment. They are 0 until CalculateDimensions has
  // run, so calculate first. Null logs a warning and leaves the banner where it is.
  void SetPosition(const BannerRectangle* frame) {
    if (frame) return SetPosition(frame->X(), frame->Y(), frame->Width(), frame->Height());
    Logger::LogWarning("SetPosition() of Banner Ad for " + SlotName() +
                       " given null bannerRectangle.");
  }

 private:
  void DestroyNative() override { NativeInterface::DestroyBannerAd(Handle()); }
};

}  // namespace duovex::ads::engine
