#include "game/board/game_ending.h"

#include <functional>
#include <memory>
#include <string>

#include "contracts/ads/iad_manager.h"
#include "contracts/ads/iadvertising_service.h"
#include "contracts/services/game_services.h"
#include "contracts/services/ichallenge.h"
#include "engine/core/console.h"
#include "engine/core/singleton.h"
#include "engine/motion/tween.h"
#include "framework/events/ui_bridge.h"
#include "framework/util/promise.h"
#include "game/board/ad_objects.h"
#include "support/lifetime.h"

namespace duovex::game {
namespace {

using contracts::GameServices;
using engine::Console;
using framework::GameEvent;
using framework::Promise;
using framework::UIBridge;

// Game time, which stands still while an ad covers the app.
constexpr float kFailSafeSeconds = 0.5f;

// Guards the announcement that waits for its interstitial. The player can leave a lost game during
// that wait, and the loss must not then be announced over the menu or the next game.
struct Pending {
  support::Lifetime announcement;
};

// Null for an ending that has no interstitial.
const char* InterstitialSource(GameEnding ending) {
  if (ending.game_over) return ending.back || ending.did_restart ? nullptr : "end_game";
  if (ending.back) return "pause_game_home";
  return ending.did_restart ? "pause_game_restart" : nullptr;
}

void ReplaceInterstitial() {
  contracts::IAdTypeApiInterstitialAd* ad = GameServices::GetAdvertising().InterstitialAd();
  DestroyIfExists(ad);
  if (ad && !ad->IsAvailable()) ad->Precache();
}

// Resolves when the ad reports back, or soon anyway if it never appears.
void ShowInterstitial(const std::string& source, const Promise::Action& resolve) {
  const auto reported = std::make_shared<bool>(false);
  engine::tween::DelayedCall(kFailSafeSeconds, [reported, resolve] {
    Console::LogWarning("[Board] inner delay called");
    if (*reported) return;
    ReplaceInterstitial();
    resolve({});
  });
  const auto on_continue = [reported, resolve] {
    *reported = true;
    resolve({});
  };
  GameServices::GetAdManager().ShowInterstitial(on_continue, {}, {}, source);
}

Promise AfterInterstitial(const std::string& source, float delay) {
  return Promise([source, delay](const Promise::Action& resolve, const Promise::Action&) {
    if (GameServices::GetAdManager().CanShowInterstitial()) {
      engine::tween::DelayedCall(delay, [source, resolve] { ShowInterstitial(source, resolve); });
      return;
    }
    Console::LogWarning("[Board Promise] Can't show Interstitial. So Skipping Promise chain.");
    resolve({});
  });
}

}  // namespace

void Announce(GameEnding ending, int score, float interstitial_delay) {
  const framework::EventPayload payload{{"score", score},
                                        {"isDaily", GameServices::GetChallenge().IsInChallenge()},
                                        {"back", ending.back && !ending.game_over},
                                        {"backRaw", ending.back},
                                        {"restart", ending.did_restart},
                                        {"gameOver", ending.game_over}};
  support::Lifetime& pending = engine::Singleton<Pending>().announcement;
  pending.Renew();
  const char* source = InterstitialSource(ending);
  if (!source) {
    UIBridge::PublishEvent(
        ending.did_restart ? GameEvent::GameLost : GameEvent::GoHomeFromGameOverPanel, payload);
    return;
  }
  const auto announce = pending.Guard([ending, payload](const framework::AnyValue&) {
    UIBridge::PublishEvent(GameEvent::GameLost, payload);
    if (ending.back) {
      UIBridge::PublishEvent(GameEvent::GoHomeFromGameOverPanel);
    } else if (!ending.game_over) {
      UIBridge::PublishEvent(GameEvent::HideGameOverPanel);
    }
  });
  AfterInterstitial(source, interstitial_delay).Then(announce);
}

}  // namespace duovex::game
