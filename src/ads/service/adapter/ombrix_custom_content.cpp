#include <memory>
#include <utility>

#include "ads/engine/content/custom_content.h"
#include "ads/service/adapter/ombrix_link.h"
#include "ads/service/adapter/ombrix_parts.h"
#include "contracts/ads/icustom_content.h"

namespace duovex::ads::service {
namespace {

// One of the ad engine's line items, as the game receives it.
class OmbrixCustomContentInternal : public contracts::ICustomContent {
 public:
  explicit OmbrixCustomContentInternal(std::shared_ptr<engine::CustomContent> item)
      : item_(std::move(item)) {}
  ~OmbrixCustomContentInternal() override {
    if (disposed_) return;
    logger_.Error(
        "Dispose() has not been called. This 'OmbrixCustomContentInternal' object is leaking");
  }

  std::string LineItemId() const override { return item_->LineItemId(); }
  std::string SlotName() const override { return item_->SlotName(); }
  std::string PayloadJsonString() const override { return item_->JSONPayloadString(); }

  void TrackClicked(const std::string& url) override {
    logger_.Debug("TrackClicked(Url={0})", url);
    item_->TrackClicked(url);
  }
  void TrackAndHandleClicked(const std::string& url) override {
    logger_.Debug("TrackAndHandleClicked(Url={0})", url);
    item_->TrackAndHandleClicked(url);
  }
  void TrackDisplayed() override {
    logger_.Debug("TrackDisplayed()");
    item_->TrackDisplayed();
  }
  void TrackFailedToDisplay(const std::string& message) override {
    logger_.Debug("TrackFailedToDisplay()");
    item_->TrackFailedToDisplay(message);
  }

  void Dispose() override {
    logger_.Debug("Disposing CustomContent Internal object...");
    item_->Dispose();
    disposed_ = true;
  }

 private:
  std::shared_ptr<engine::CustomContent> item_;
  framework::Logger& logger_ =
      framework::Logger::Factory::Create(LogCategory("Ombrix.OmbrixCustomContentInternal"));
  bool disposed_ = false;
};

class OmbrixCustomContent : public OmbrixPart<IAdvertisingInternalCustomContent> {
 public:
  explicit OmbrixCustomContent(OmbrixLink& link) : OmbrixPart(link, "CustomContent") {}

  CustomContentEventSet& Events() override { return events_; }

  void Precache(const std::string& ad_slot) override {
    LogCall("Precaching", ad_slot);
    Facade().LoadCustomContentLoader(ad_slot);
  }
  void Destroy(const std::string& ad_slot) override {
    LogCall("Destroying", ad_slot);
    Facade().DestroyCustomContentLoader(ad_slot);
  }
  bool Exists(const std::string& ad_slot) override {
    return Facade().IsCustomContentExists(ad_slot);
  }

 private:
  void Connect() override {
    engine::CustomContentEvents& from = Facade().OnCustomContent();
    connections_ +=
        from.content_loaded.connect([this](auto&, const auto& args) { PassLoaded(args); });
    connections_ += from.content_failed_to_load.connect([this](auto&, const auto& args) {
      link_.logger.Debug("OnCustomContentFailedToLoad(AdSlot={0}, ErrorMessage={1})",
                         args.ad_slot_name, args.error_message);
      events_.failed_to_load.emit({args.ad_slot_name, args.error_message});
    });
    connections_ += from.handled_click.connect([this](auto&, const auto& args) {
      link_.logger.Debug("OnCustomContentHandleClick(AdSlot={0}, LineItemId={1}), UrlString={2}",
                         args.ad_slot_name, args.line_item_id, args.url_string);
      events_.handle_click.emit({args.ad_slot_name, args.line_item_id, args.url_string});
    });
    connections_ += from.failed_handle_click.connect([this](auto&, const auto& args) {
      link_.logger.Debug(
          "OnCustomContentFailedHandleClick(AdSlot={0}, ErrorMessage={1}, LineItemId={2}, "
          "UrlString={3})",
          args.ad_slot_name, args.error_message, args.line_item_id, args.url_string);
      events_.failed_handle_click.emit(
          {{args.ad_slot_name, args.line_item_id, args.url_string}, args.error_message});
    });
  }

  void PassLoaded(const engine::ContentLoadedEventArgs& args) {
    link_.logger.Debug("OnCustomContentLoaded(AdSlot={0}, CustomContentCount={1})",
                       args.ad_slot_name, args.custom_contents.size());
    if (events_.loaded.empty()) return;
    contracts::CustomContentLoadEventArgs loaded{.slot_name = args.ad_slot_name};
    if (!args.custom_contents.empty()) loaded.contents.emplace();
    for (const auto& item : args.custom_contents) {
      loaded.contents->push_back(std::make_shared<OmbrixCustomContentInternal>(item));
    }
    events_.loaded.emit(loaded);
  }

  CustomContentEventSet events_;
};

}  // namespace

std::unique_ptr<IAdvertisingInternalCustomContent> MakeOmbrixCustomContent(OmbrixLink& link) {
  return std::make_unique<OmbrixCustomContent>(link);
}

}  // namespace duovex::ads::service
