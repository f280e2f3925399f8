#pragma once

#include <string_view>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "framework/util/delegate.h"

namespace duovex::framework {

enum class AttachmentSide { Framework, Game };

// Gives plain objects what only a component gets: routines, a call each frame, and word of pause
// and resume. Its scene object is made on first use and lasts, so a routine started here outlives
// whoever started it and must guard what it refers to. Main thread only.
template <AttachmentSide Side>
class BasicSceneAttachment final : public engine::Component {
 public:
  static constexpr std::string_view kSceneObjectName = "_SceneAttachment";

  using PauseAction = Delegate<bool>;
  using UpdateAction = Delegate<>;

  static BasicSceneAttachment& GetInstance();

  // An action is listed once, however often it is added.
  static sigc::connection AddPauseListener(PauseAction action);
  static void RemovePauseListener(const PauseAction& action);
  static sigc::connection AddUpdateListener(UpdateAction action);
  static void RemoveUpdateListener(const UpdateAction& action);

  // Runs the routine at once up to its first wait.
  static engine::RoutineId AttachCoroutine(engine::Routine routine);
  static void KillCoroutine(engine::RoutineId routine) { engine::StopRoutine(routine); }

 private:
  void Update() override { update_listeners_(); }
  void OnApplicationPause(bool paused) override { pause_listeners_(paused); }

  DelegateList<bool> pause_listeners_;
  DelegateList<> update_listeners_;
};

// The framework and the game each have their own object and listeners.
using SceneAttachment = BasicSceneAttachment<AttachmentSide::Framework>;
using GameSceneAttachment = BasicSceneAttachment<AttachmentSide::Game>;

}  // namespace duovex::framework
