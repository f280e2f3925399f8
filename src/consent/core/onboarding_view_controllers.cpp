/*
 * Supplies the analytics reporting shared by onboarding screens, and a mock that answers by
 * itself. The base subscribes to its own completion signal, so a derived screen only has to emit
 * its answer through OnComplete for the matching event to be sent. The mock implements the
 * interface directly and therefore sends no analytics.
 */
#include "consent/core/onboarding_view_controllers.h"

#include <functional>
#include <utility>

#include "consent/core/zelvo_core_compliance_analytics_helper.h"
#include "framework/logging/logger.h"
#include "framework/scene/scene_attachment.h"

namespace duovex::consent {
namespace {

using Analytics = ZelvoCoreComplianceAnalyticsHelper;
using Base = ZelvoAbstractAppleTrackingOnboardingViewController;
using Mock = ZelvoMockAppleTrackingOnboardingViewController;
using contracts::ZelvoAppleTrackingOnboardingStatus;

constexpr double kMockDelaySeconds = 5;

framework::Logger& MockLog() {
  return framework::Logger::Factory::Create(
      "KelvraGames.Framework.Core.Compliance.ZelvoMockAppleTrackingOnboardingViewController");
}

// The action is taken by value so that it lives in the coroutine's frame. A reference would dangle
// after the first suspension, when the caller's temporary is gone.
engine::Routine AfterMockDelay(std::function<void()> action) {
  co_await engine::RealSeconds(kMockDelaySeconds);
  action();
}

}  // namespace

Base::ZelvoAbstractAppleTrackingOnboardingViewController(
    std::unique_ptr<LaunchReason> launch_reason)
    : launch_reason_(std::move(launch_reason)) {
  // The virtual Send methods run when an answer is emitted, not during construction, so overrides
  // in derived screens take effect. An answer other than Ok or Cancel sends nothing.
  on_complete_.connect([this](const auto& answer) {
    if (answer.status == ZelvoAppleTrackingOnboardingStatus::Ok) SendAllowEvent();
    if (answer.status == ZelvoAppleTrackingOnboardingStatus::Cancel) SendCloseEvent();
  });
}

void Base::Show(contracts::IZelvoCoreComplianceService& service) {
  // Reported before the screen opens, so a ShowScreen that throws has still been counted as shown.
  // The launch reason is dereferenced for every event and must not be null.
  SendShowEvent();
  ShowScreen(service);
}

void Base::SendShowEvent() {
  Analytics::TrackATTOnboardingPopupShowEvent(*launch_reason_, GetCustomEventDataMap());
}

void Base::SendAllowEvent() {
  Analytics::TrackATTOnboardingPopupAllowEvent(*launch_reason_, GetCustomEventDataMap());
}

void Base::SendCloseEvent() {
  Analytics::TrackATTOnboardingPopupCloseEvent(*launch_reason_, GetCustomEventDataMap());
}

void Mock::Show(contracts::IZelvoCoreComplianceService&) {
  MockLog().Debug("Show() called Completing in 5 seconds with status: {0}", response_);
  // Returns at once and answers later from the coroutine. Each call starts its own delay, so
  // showing the mock twice emits two answers.
  framework::SceneAttachment::AttachCoroutine(AfterMockDelay(lifetime_.Guard([this] {
    MockLog().Debug("OnComplete event invoked.");
    on_complete_.emit({response_});
  })));
}

void Mock::Dispose(bool popup_requested, contracts::AppTrackingAuthorizationStatus status) {
  MockLog().Debug("Popup Requested: {0}, Final Status: {1}", popup_requested, status);
}

}  // namespace duovex::consent
