#pragma once

#include <string>
#include <string_view>

#include "ads/engine/debug/screens/single_slot_screen.h"
#include "ads/engine/debug/widgets/branded_hud.h"

// The test screens of the ads that cover the screen.
namespace duovex::ads::engine::debug {

// The steps and button states that the three have in common.
class FullScreenAdScreen : public SingleSlotScreen {
 public:
  void Create() override;
  void Precache() override;
  void Show() override;
  void Dispose() override;
  void DismissBrandedHUD() { hud_->Dismiss(); }

 protected:
  using SingleSlotScreen::SingleSlotScreen;

  void BuildPage(std::string heading);
  // Null while surface names are switched off.
  Text SurfaceName() const;
  void ReportLoaded(const std::string& message, const Text& offer_image_url);

 private:
  virtual bool AdExists() const = 0;
  virtual void CreateAd() = 0;
  virtual void PrecacheAd() = 0;
  virtual void ShowAd() = 0;
  virtual void DestroyAd() = 0;

  BrandedHud* hud_ = nullptr;
};

class OmbrixUIInterstitialManager : public FullScreenAdScreen {
 public:
  OmbrixUIInterstitialManager() : FullScreenAdScreen("OmbrixUIInterstitialManager") {}

 private:
  void OnAttached() override { BuildPage("Interstitial"); }
  void Subscribe() override;
  bool AdExists() const override;
  void CreateAd() override;
  void PrecacheAd() override;
  void ShowAd() override;
  void DestroyAd() override;
};

class OmbrixUIPrestitialManager : public FullScreenAdScreen {
 public:
  OmbrixUIPrestitialManager() : FullScreenAdScreen("OmbrixUIPrestitialManager") {}

 private:
  void OnAttached() override { BuildPage("Prestitial"); }
  void Subscribe() override;
  bool AdExists() const override;
  void CreateAd() override;
  void PrecacheAd() override;
  void ShowAd() override;
  void DestroyAd() override;
};

class OmbrixUIRewardedManager : public FullScreenAdScreen {
 public:
  OmbrixUIRewardedManager() : FullScreenAdScreen("OmbrixUIRewardedManager") {}

  void Dispose() override;

 private:
  void OnAttached() override;
  void Subscribe() override;
  bool AdExists() const override;
  void CreateAd() override;
  void PrecacheAd() override;
  void ShowAd() override;
  void DestroyAd() override;

  void HandleAdLoaded();
  void HandleCreditValidationSuccess(const CreditSuccessEventArgs& args);
  void HandleCreditValidationFailure(const CreditFailureEventArgs& args);

  ui::Text* reward_label_ = nullptr;
};

}  // namespace duovex::ads::engine::debug
