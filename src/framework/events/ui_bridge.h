#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "framework/events/event_dispatcher.h"
#include "support/enum_names.h"

namespace duovex::framework {

// From the game to the screens and the power-ups.
DUOVEX_ENUM(GameEvent, GameLost, GameStarted, ScoreUpdate, DisableUI, RemoveAd, HideGameOverPanel,
            GoHomeFromGameOverPanel, PiecePlaced);

// From the screens to the game, and a few the other way.
DUOVEX_ENUM(UIEvent, PlayClicked, UIEnableChanged, EndGame, TrashEnter, TrashExit, TrashDrop,
            LoadFromSave, GameCleanStart, BackClicked, PauseClicked, PauseMenuDismissed,
            RotatePowerUpClicked);

template <class Event>
concept BridgeEvent = std::same_as<Event, GameEvent> || std::same_as<Event, UIEvent>;

// How the game and the screens talk without knowing each other: the event dispatcher, with each
// enumerator's name as the event type.
//
//   connections_ += UIBridge::AddListener(GameEvent::ScoreUpdate, [this](const EventPayload& p) {
//     ShowScore(p.Get<int>("score"));
//   });
class UIBridge {
 public:
  static void PublishEvent(BridgeEvent auto event, const EventPayload& parameters = {}) {
    EventDispatcher::DispatchEvent(support::EnumName(event), parameters);
  }

  // The listener stays until its connection is ended or RemoveListener names it.
  static sigc::connection AddListener(BridgeEvent auto event, EventDispatchAction action) {
    return EventDispatcher::Connect(support::EnumName(event), std::move(action));
  }

  // For a listener that wants only the payload, or nothing.
  template <class Function>
  requires std::invocable<Function&, const EventPayload&> || std::invocable<Function&>
  static sigc::connection AddListener(BridgeEvent auto event, Function function) {
    auto action = [function = std::move(function)](const std::string&,
                                                   const EventPayload& payload) mutable {
      if constexpr (std::invocable<Function&, const EventPayload&>) {
        function(payload);
      } else {
        function();
      }
    };
    return EventDispatcher::Connect(support::EnumName(event), std::move(action));
  }

  static void RemoveListener(BridgeEvent auto event, const EventDispatchAction& action) {
    EventDispatcher::RemoveEventListener(support::EnumName(event), action);
  }
};

}  // namespace duovex::framework
