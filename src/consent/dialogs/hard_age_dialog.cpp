/*
 * Tells the player that the age gate holds them back and counts down until the age can be updated.
 * RequestShow sets the remaining time, Update takes seconds off it, and ResetTimeout swaps the
 * counter for the update button once the time is up. Captions read the fields when they are
 * evaluated, so a change to the time needs Retranslate to be seen.
 */
#include "consent/dialogs/hard_age_dialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "consent/dialogs/compliance_dialog_controller.h"
#include "consent/dialogs/dialog_texts.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/logging/logger.h"

namespace duovex::consent {

void HardAgeDialog::Compose(DialogCard& card) {
  namespace palette = engine::palette;
  card.AddLogo();
  card.AddTitle(phrase::AgeGate_HardAge_Title);
  card.AddText(
      "Body", [] { return Phrase(phrase::AgeGate_HardAge_Body, kProductName); }, {.size = 44},
      palette::kInk);
  card.AddText("UpdateAgeInformal",
               [this] {
                 return Phrase(IsExpired() ? phrase::AgeGate_HardAge_UpdateAgeInformal
                                           : phrase::AgeGate_HardAge_UpdateCounterInformal);
               },
               {.size = 40});

  counter_ = &card.AddRow("Counter", DialogCard::kControlHeight);
  engine::AddShape(*counter_, "Plate", engine::Stretched(), palette::kField,
                   palette::kControlRadius);
  card.Bind(engine::AddText(*counter_, "Time", engine::Stretched({24, 8}), "",
                            {.size = 60, .bold = true}),
            [this] { return CounterText(); });
  const auto update_age = [this] {
    Controller().HideDialogWith(&ComplianceDialogController::on_update_age_request);
  };
  update_age_row_ =
      &card.AddButtons("UpdateAge", {{"UpdateAgeButton", phrase::AgeGate_HardAge_UpdateAge,
                                      DialogCard::Tone::Primary, update_age}});

  const engine::TextStyle small{.size = 38, .line_spacing = 1.25f};
  card.AddText(
      "DeleteAccount",
      [this] { return Phrase(phrase::AgeGate_HardAge_DeleteAccountAndInformal, user_id_); }, small);
  card.AddText("CustomerSupport", phrase::AgeGate_HardAge_CustomerSupportAndInformal, small);
  card.AddLink("PrivacyPolicy", phrase::AgeGate_HardAge_PrivacyPolicy);
  card.AddLink("TermsOfService", phrase::AgeGate_HardAge_TermOfService);
}

bool HardAgeDialog::RequestShow(const DialogOptions& options) {
  const std::int64_t time_left = options.age_gate_age_cooldown_period_time_left;
  // Zero becomes empty, so the update button shows from the start and on_hard_age_expired is not
  // raised. A negative value is kept, and the first Update ends it with the event.
  ResetTimeout(time_left == 0 ? std::nullopt : std::optional(time_left));
  framework::Logger::Factory::Create("KelvraGames.Framework.Services.Compliance.UI.HardAgeDialog")
      .Debug("Cooldown Period: {0}", seconds_left_);
  // Like the time, this has to be set before the base call, which evaluates the captions.
  user_id_ = options.age_gate_age_user.value_or("N/A");
  return CanvasAwareComponent::RequestShow(options);
}

void HardAgeDialog::ResetTimeout(std::optional<std::int64_t> seconds_left) {
  seconds_left_ = seconds_left;
  counter_->SetActive(!IsExpired());
  update_age_row_->SetActive(IsExpired());
}

std::string HardAgeDialog::CounterText() const {
  // Empty or negative time counts as zero. For example, 3725 seconds give 01, 02 and 05; 100 hours
  // give 100, as two digits are only the minimum.
  const std::int64_t left = std::max<std::int64_t>(seconds_left_.value_or(0), 0);
  const auto two_digits = [](std::int64_t number) { return fmt::format("{:02}", number); };
  return Phrase(phrase::AgeGate_HardAge_UpdateCounter, two_digits(left / 3600),
                two_digits(left % 3600 / 60), two_digits(left % 60));
}

void HardAgeDialog::Update() {
  if (IsExpired()) return;
  if (*seconds_left_ <= 0) {
    // Emptied before the event, so that the next Update returns early and the event is raised once
    // per count-down.
    ResetTimeout(std::nullopt);
    Retranslate();
    return Controller().on_hard_age_expired.emit();
  }
  // After a long frame the counter catches up by one second a frame.
  uncounted_time_ += engine::Time::DeltaTime();
  if (uncounted_time_ < 1) return;
  // Keeps the remainder: from zero, a frame of 2.5 seconds takes one second off the counter and
  // leaves 1.5 for the frames after it.
  uncounted_time_ -= 1;
  --*seconds_left_;
  Retranslate();
}

}  // namespace duovex::consent
