/*
 * Takes the user through the A/B flow at boot and announces its outcome through events. Awake()
 * must run first, as it opens the storage, and the listeners must be connected before Start().
 * Start() then asks for the status of a stored test or registers for a new one, unless it is
 * disabled or throttled. The server's replies lead through a check or a notice to one of the
 * Finish methods, which mark the flow as ended and emit boot_flow_completed_. The stored test is
 * the state that all the steps share, and the analytics keys follow it.
 */
#include "online/ab_test/ab_test_service.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/io/http.h"
#include "framework/errors/kg_exception_helper.h"
#include "framework/infra/application_info.h"
#include "framework/net/rest/rest_consts.h"
#include "online/ab_test/ab_test_consts.h"
#include "online/ab_test/ab_test_context.h"
#include "support/text.h"

namespace duovex::online {

using namespace ABTestServiceConsts;
using framework::RestErrorResponse;

ABTestService::ABTestService(std::unique_ptr<IABTestApiAdapter> api)
    : AbstractService("KelvraGames.Framework.Services.ABTest.ABTestService",
                      std::make_unique<ABTestServiceContextDef>()),
      api_(std::move(api)) {}

void ABTestService::Awake() {
  const ABTestList implementations = ABTestConfig::Implementations();
  // Keyed by slug, so of two implementations with the same slug the later one in the list stays.
  for (const auto& test : implementations) implementations_[test->TestSlug()] = test;
  logger_.Info("Read KEY__TEST_IMPLEMENTATIONS from context with {0} implementations.",
               implementations.size());

  flow_ = Flow::Idle;
  // An adapter given to the constructor is kept. Destroy() drops it, however, so a later Awake()
  // makes the real one.
  if (!api_) api_ = std::make_unique<KelvraABTestApiAdapter>();
  storage_.emplace(*store_, logger_);
}

void ABTestService::Start() {
  // All four are required, whichever way the flow will go, since an outcome emitted without a
  // listener would be lost.
  if (register_success_.empty() || register_fail_.empty() || exit_test_.empty() ||
      boot_flow_completed_.empty()) {
    constexpr std::string_view kMessage =
        "Events were not assigned, they must be assigned beforeloading the service through the "
        "ServiceLocator";
    logger_.Error(kMessage);
    throw framework::KGExceptionHelper::CreateException(
        framework::KGCoreErrors::kServiceInternalError, kMessage);
  }

  flow_ = Flow::Running;
  if (ABTestConfig::ForceDisable()) {
    logger_.Info("AB test service forced to disable by the application...");
    return FinishSilently();
  }
  if (const auto& current = storage_->Current()) {
    logger_.Info(
        "User is already in an AB test, skipping 'register' API call. [testKey: {0}, variantKey: "
        "{1}]",
        current->test_key, current->variant_key);
    // An accepted test marks the analytics at once, without waiting for the status reply; one that
    // is merely assigned does not.
    if (CurrentStatusIs(TestInstanceStatus::kAccepted)) SetABTestDataToAnalyticsPayload();
    return CallGetTestStatus();
  }
  const std::int64_t limit_began = engine::Time::UnixSeconds() - ABTestConfig::RegisterTimeLimit();
  // With a limit of 43200 and the time at 100000, the limit began at 56800. A last call at 60000
  // is throttled for another 3200 seconds; one at exactly 56800 is not.
  if (const auto last_call = storage_->LastRegisterCall(); last_call && *last_call > limit_began) {
    logger_.Info("AB test register call is throttled (for another {0} seconds)...",
                 *last_call - limit_began);
    return FinishSilently();
  }
  logger_.Info(
      "User is not in an AB test, calling AB Test service 'register' API call! [SDK Test "
      "Implementation policy: {0}]",
      ABTestConfig::Policy());
  CallRegister();
}

void ABTestService::Destroy() {
  ClearABTestDataFromAnalyticsPayload();
  api_.reset();
  flow_ = Flow::Idle;
}

std::optional<contracts::ABTestInstanceData> ABTestService::GetRegisteredTest() const {
  // There is no storage before Awake(), which counts as having no test.
  return storage_ ? storage_->Current() : std::nullopt;
}

bool ABTestService::IsInABTest() const { return !CurrentTestKey().empty(); }

// Returns true on each path, also when there was nothing to leave. The test is left locally at
// once; telling the server is a separate matter that may fail.
bool ABTestService::ForceToExitCurrentTest() {
  logger_.Info("Trying to force client to exit current test...");
  if (!api_ || !GetRegisteredTest()) return true;
  const std::string test_key = CurrentTestKey();
  logger_.Info("User found on test '{0}'", test_key);
  if (storage_->FindForcedExit(test_key)) return true;

  // Listed before the call, because the success handler takes the key off again. If the call fails
  // the key stays, and OnRegisterReply() refuses the test should the server assign it once more.
  storage_->AddForcedExit(test_key);
  api_->NotifyStatus(
      {user_->GetUserId(), test_key, TestInstanceStatus::kRejected,
       TestRejectReason::kClientForcedToReject},
      [this, test_key](const NotifyStatusResponse&) {
        logger_.Info(
            "Server call for force exit current test test  '{0}' completed with success...",
            test_key);
        storage_->RemoveForcedExit(test_key);
      },
      [this, test_key](const RestErrorResponse& error) {
        logger_.Info(
            "Server call for force exit current test test  '{0}' completed with error... [{1}]",
            test_key, error.raw_response);
        WarnIfRefused("NotifyStatus", error);
      });
  analytics_->TrackEvent("abtest_forced_exit",
                         {{"kestrum_id", user_->GetUserId()}, {"test_key", test_key}});
  // Not held back for the reply, so the handlers above may run when there is no current test any
  // more.
  ClearABTestDataFromAnalyticsPayload();
  storage_->MoveCurrentTestToHistory();
  return true;
}

void ABTestService::CallRegister() {
  api_->Register(
      {user_->GetUserId(), user_->IsFirstInstall() ? UserType::kNewUser : UserType::kExistingUser},
      [this](const RegisterResponse& reply) {
        logger_.Info("Register API call returned SUCCESS. [{0}]",
                     support::Excerpt(reply.raw_response));
        OnRegisterReply(reply.GetData());
      },
      [this](const RestErrorResponse& error) {
        logger_.Info("Register API call returned ERROR. [{0}]",
                     support::Excerpt(error.raw_response));
        WarnIfRefused("Register", error);
        // The listeners get the code and message of the response, not one of the ClientErrorCodes.
        FinishWithError(error.error_code, error.error_message);
      });
  // Counted from the call, so a server that fails is not asked again any sooner.
  storage_->SetLastRegisterCall(engine::Time::UnixSeconds());
}

// The order of the checks matters. A forced exit comes first, so that a test the user has left is
// refused for that reason even while another is stored. Only a reply that passes them all is
// stored.
void ABTestService::OnRegisterReply(const Instance& assignment) {
  const std::string test_key = assignment.test_key.value_or("");
  if (!test_key.empty() && storage_->FindForcedExit(test_key)) {
    logger_.Info("Client forced to exit registered test before, so sending REJECTED status");
    Refuse(test_key, ClientErrorCodes::kNoClientTestInstanceImpl,
           TestRejectReason::kClientForcedToReject);
  } else if (storage_->Current()) {
    CallNotifyStatus(test_key, TestInstanceStatus::kRejected, TestRejectReason::kAlreadyInTest);
    // A stored test that is only assigned leaves the flow open here, and the answer to the notice
    // above ends it. An accepted one needs no answer, so the flow ends now.
    if (!CurrentStatusIs(TestInstanceStatus::kAccepted)) return;
    SetABTestDataToAnalyticsPayload();
    FinishSilently();
  } else if (test_key.empty()) {
    FinishWithError(ClientErrorCodes::kInvalidJson, TestRejectReason::kInvalidJson);
  } else if (ABTestConfig::Policy() != TestImplPolicy::Weak && !ImplementationOf(assignment)) {
    // Reached under any policy but Weak, which also takes tests that the app does not implement.
    Refuse(test_key, ClientErrorCodes::kNoClientTestInstanceImpl,
           TestRejectReason::kNoClientTestInstanceImpl);
  } else if (!assignment.variant_data.is_object()) {
    // Null, an array or a plain string is refused as well; the variant has to be a JSON object.
    Refuse(test_key, ClientErrorCodes::kInvalidVariant, TestRejectReason::kInvalidVariant);
  } else {
    TakeAssignment(assignment);
  }
}

void ABTestService::TakeAssignment(Instance assignment) {
  const bool accepted = assignment.test_instance_status == TestInstanceStatus::kAccepted;
  // Any other status from the server, or none, becomes ASSIGNED, which marks the test as waiting
  // for acceptance to be confirmed.
  if (!accepted) assignment.test_instance_status = TestInstanceStatus::kAssigned;
  assignment.register_timestamp = std::to_string(engine::Time::UnixSeconds());
  assignment.register_app_version = framework::ApplicationInfo::Version();
  assignment.register_build_number = std::to_string(framework::ApplicationInfo::BuildNumber());
  // Must come before both branches: FinishWithSuccess() and CurrentTestKey() read the test from
  // the storage, and so does the handler of the notice's reply.
  storage_->SetCurrent(std::move(assignment));
  if (accepted) {
    FinishWithSuccess();
  } else {
    CallNotifyStatus(CurrentTestKey(), TestInstanceStatus::kAccepted);
  }
}

void ABTestService::Refuse(const std::string& test_key, int error_code, const std::string& reason) {
  CallNotifyStatus(test_key, TestInstanceStatus::kRejected, reason);
  // Does not wait for the server's answer, so the reply to the notice can arrive after the flow
  // has ended.
  FinishWithError(error_code, reason);
}

void ABTestService::CallNotifyStatus(const std::string& test_key, const std::string& status,
                                     std::optional<std::string> reason) {
  api_->NotifyStatus(
      {user_->GetUserId(), test_key, status, std::move(reason)},
      [this](const NotifyStatusResponse& reply) { OnNotifyReply(reply); },
      [this](const RestErrorResponse& error) {
        logger_.Info("NotifyStatus API call returned ERROR. [{0}]",
                     support::Excerpt(error.raw_response));
        WarnIfRefused("NotifyStatus", error);
        // A notice from Refuse() can fail after the flow has ended, and completion should not be
        // announced again then.
        if (IsABTestLoading()) FinishSilently();
      });
}

// A test that this leaves merely assigned is offered for acceptance again at the next start.
void ABTestService::OnNotifyReply(const NotifyStatusResponse& reply) {
  logger_.Info("NotifyStatus API call returned SUCCESS. [{0}]",
               support::Excerpt(reply.raw_response));
  std::optional<Instance> current = storage_->Current();
  // Only a successful reply that accepts the very test in storage completes the registration. A
  // reply to the refusal of another test, while this one is stored, falls through to the checks
  // below.
  if (current && reply.status == framework::RestConsts::kPayloadKeyResponseStatusSuccess &&
      reply.test_key == current->test_key &&
      reply.test_instance_status == TestInstanceStatus::kAccepted) {
    current->test_instance_status = TestInstanceStatus::kAccepted;
    // Stored before the test's handler runs, so the handler finds the test accepted, and leaving
    // the test from inside it is not overwritten.
    storage_->SetCurrent(current);
    if (IABTest* test = ImplementationOf(*current)) test->RegisterSuccessHandler(*current);
    return FinishWithSuccess();
  }

  const auto position = storage_->FindForcedExit(reply.test_key);
  if (position && reply.test_instance_status == TestInstanceStatus::kRejected) {
    logger_.Info(
        "Force to exit successfully notified successfully, removing from "
        "ForcedExitButNotNotifiedTestKeyList.({0})",
        *position);
    // The server knows of the exit now, so the key has done its work; a later assignment of this
    // test is no longer refused because of it.
    storage_->RemoveForcedExit(reply.test_key);
  }
  if (IsABTestLoading()) FinishSilently();
}

void ABTestService::CallGetTestStatus() {
  api_->GetTestStatus(
      {user_->GetUserId(), CurrentTestKey()},
      [this](const GetTestStatusResponse& reply) {
        logger_.Info("GetTestStatus API call returned SUCCESS. [{0}]",
                     support::Excerpt(reply.raw_response));
        OnStatusReply(reply.test_status);
      },
      [this](const RestErrorResponse& error) {
        logger_.Info("GetTestStatus API call returned ERROR. [{0}]",
                     support::Excerpt(error.raw_response));
        WarnIfRefused("GetTestStatus", error);
        // Without a status the stored test is kept, and the next start asks again.
        FinishSilently();
      });
}

void ABTestService::OnStatusReply(const std::string& test_status) {
  // A copy, because the release below moves the test out of the storage while the exit handler and
  // event still need its key and slug.
  const std::optional<Instance> current = storage_->Current();
  if (!current) return FinishSilently();  // The client left the test meanwhile.

  // Only these two statuses take the user out of the test. Any other that is not PUBLISHED, such
  // as COMPLETED or a word unknown here, keeps the user in it with the analytics keys set.
  if (test_status == TestStatus::kAborted || test_status == TestStatus::kUsersReleased) {
    logger_.Info(
        "Test this user currently in changed status to {0}. So releasing user '{1}' from test "
        "'{2}'",
        test_status, user_->GetUserId(), current->test_key);
    ClearABTestDataFromAnalyticsPayload();
    storage_->MoveCurrentTestToHistory();
    FinishWithExitTest(*current);
  } else if (test_status != TestStatus::kPublished) {
    SetABTestDataToAnalyticsPayload();
    FinishSilently();
  } else if (CurrentStatusIs(TestInstanceStatus::kAssigned)) {
    // The flow stays open until this notice is answered, and ends in OnNotifyReply() or in the
    // error handler.
    CallNotifyStatus(CurrentTestKey(), TestInstanceStatus::kAccepted);
  } else {
    // The test was accepted earlier, and Start() has set its analytics keys already.
    FinishSilently();
  }
}

// The failures above are logged at Info, which is not written; a reply refused for its size is
// the server's fault, not the network's, and worth a line that is.
void ABTestService::WarnIfRefused(std::string_view call, const RestErrorResponse& error) const {
  if (error.error_message == engine::HttpResponse::kTooLarge ||
      error.error_message == engine::HttpResponse::kHeadersTooLarge) {
    logger_.Warn("{0} API call refused the server's reply: {1}", call, error.error_message);
  }
}

void ABTestService::EndFlow(const char* outcome) {
  logger_.Info("Finishing AB Test flow with {0}", outcome);
  // Set before the callers emit anything, so a listener that looks at the flow finds it ended.
  flow_ = Flow::Ended;
}

void ABTestService::FinishSilently() {
  // No success or failure is announced, only the completion that the boot waits for.
  EndFlow("silently");
  boot_flow_completed_.emit();
}

void ABTestService::FinishWithSuccess() {
  // The test's own handler may have left the test again.
  const std::optional<Instance> current = storage_->Current();
  if (!current) return FinishSilently();
  // Set before the events, so that the keys are in place when the listeners run.
  SetABTestDataToAnalyticsPayload();
  EndFlow("success");
  register_success_.emit({*current});
  boot_flow_completed_.emit();
}

void ABTestService::FinishWithError(int error_code, const std::string& message) {
  EndFlow("error");
  register_fail_.emit({error_code, message});
  boot_flow_completed_.emit();
}

void ABTestService::FinishWithExitTest(const Instance& instance) {
  EndFlow("exit test");
  // The slug can be read without a check in this branch, since ImplementationOf() finds nothing
  // for a null or empty one.
  if (IABTest* test = ImplementationOf(instance))
    test->ExitTestHandler(instance.test_key.value_or(""), *instance.test_slug);
  exit_test_.emit({instance});
  boot_flow_completed_.emit();
}

void ABTestService::SetABTestDataToAnalyticsPayload() {
  // Without a current test the flag is left alone, so a later call can still add the keys. With
  // one, the first call turns it from false to true and goes on, and further calls stop here.
  if (!storage_->Current() || std::exchange(analytics_payload_set_, true)) return;
  // The start-up context shares the map of these functions, and outlives this service.
  const auto reader = [this](std::optional<std::string> Instance::*field) {
    // The lifetime is tested first, as this pointer must not be used once the service is gone. The
    // field is read at each call, so the value follows the stored test and becomes empty when
    // there is none.
    return [this, field, alive = lifetime_.Watch()] {
      return !alive.expired() && storage_->Current() ? *storage_->Current().*field : std::nullopt;
    };
  };
  analytics_->AddConfigFromContext("test_key", reader(&Instance::test_key));
  analytics_->AddConfigFromContext("variant_key", reader(&Instance::variant_key));
}

void ABTestService::ClearABTestDataFromAnalyticsPayload() {
  // Resetting the flag makes a second call harmless, as when Destroy() follows a forced exit, and
  // lets the keys be added again for the next test.
  if (!std::exchange(analytics_payload_set_, false)) return;
  analytics_->RemoveConfigFromContext("test_key");
  analytics_->RemoveConfigFromContext("variant_key");
}

bool ABTestService::CurrentStatusIs(const char* status) const {
  return storage_->Current() && storage_->Current()->test_instance_status == status;
}

std::string ABTestService::CurrentTestKey() const {
  // Empty both without a test and for a test without a key, so IsInABTest() says no in either
  // case.
  return GetRegisteredTest().value_or(Instance()).test_key.value_or("");
}

// The result still belongs to implementations_; callers must check it for null, as under the Weak
// policy a test may have no implementation.
IABTest* ABTestService::ImplementationOf(const Instance& instance) const {
  if (support::IsNullOrEmpty(instance.test_slug)) return nullptr;
  const auto found = implementations_.find(*instance.test_slug);
  return found == implementations_.end() ? nullptr : found->second.get();
}

}  // namespace duovex::online
