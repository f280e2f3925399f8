#include "ads/engine/bridge/native_message_receiver.h"

#include "ads/engine/ads/ad_base.h"
#include "ads/engine/ads/ad_messages.h"
#include "ads/engine/ads_runner.h"
#include "ads/engine/content/custom_content_loader.h"
#include "ads/engine/credit/credit.h"
#include "ads/engine/logger.h"
#include "support/format.h"

namespace duovex::ads::engine {
namespace {

struct MessageRoute {
  std::string_view method;
  void (*deliver)(const std::string& text);
};

template <class Owner, typename Owner::NativeMessageType kType>
void To(const std::string& text) {
  Owner::RaiseEventForNativeMessage(text, kType);
}

using Loader = CustomContentLoader;
using enum Loader::NativeMessageType;
using enum AdsRunner::NativeMessageType;
using enum Credit::NativeMessageType;

constexpr MessageRoute kRoutes[] = {
    {"OnCustomContentLoaded", To<Loader, ContentLoaded>},
    {"OnCustomContentFailedToLoad", To<Loader, ContentFailedToLoad>},
    {"OnHandledClick", To<Loader, HandledClick>},
    {"OnFailedHandleClick", To<Loader, FailedHandleClick>},
    {"OnSessionStartSuccess", To<AdsRunner, SessionStartSuccess>},
    {"OnSessionStartFailure", To<AdsRunner, SessionStartFailure>},
    {"OnMediatorSdkInitializationFinished", To<AdsRunner, MediatorSdkInitializationFinished>},
    {"OnRequestIDFATrackingAuthorizationCompletion",
     To<AdsRunner, RequestIDFATrackingAuthorizationCompletion>},
    {"OnDidTrackImpression", To<AdsRunner, DidTrackImpression>},
    {"OnMakeTrackCall", To<AdsRunner, MakeTrackCall>},
    {"OnCreditAvailable", To<Credit, CreditAvailable>},
    {"OnValidationSuccess",
     [](const std::string& text) {
       Credit::RaiseEventWithParameterForNativeMessage(text, ValidationSuccess);
     }},
    {"OnValidationFailure",
     [](const std::string& text) {
       Credit::RaiseEventWithParameterForNativeMessage(text, ValidationFailure);
     }},
};

}  // namespace

void NativeMessageReceiver::Route(std::string_view method, const std::string& text) {
  if (const AdMessageLayout* layout = FindAdMessage(method)) {
    return AdBase::RaiseEventForNativeMessage(text, *layout);
  }
  for (const MessageRoute& route : kRoutes) {
    if (route.method == method) return route.deliver(text);
  }
  Logger::LogWarning(support::Format("Dropped the unknown native message '{0}'.", method));
}

}  // namespace duovex::ads::engine
