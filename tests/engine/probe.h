/*
 * A component that records its lifecycle hooks as lines of text, so that a test can compare the
 * order of calls across several objects sharing one trace.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace duovex::test {

using Trace = std::vector<std::string>;

// Writes "<name> <hook>" into a trace for every hook but Update, which runs an action.
class Probe : public engine::Component {
 public:
  // The trace is kept by reference and must outlive the probe, since destruction is noted as well.
  Probe(Trace& trace, std::string name, int order = 0)
      : trace_(trace), name_(std::move(name)), order_(order) {}

  // May stay empty; Update then does nothing.
  std::function<void()> on_update;

 protected:
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override {
    if (on_update) on_update();
  }
  void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { Note("quit"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnMessage(const std::string& method, const std::string& text) override {
    // Joined without a space: method "Open" with text "door" on probe "a" gives "a Opendoor".
    Note(method + text);
  }
  int StartOrder() const override { return order_; }

 private:
  void Note(const std::string& hook) { trace_.push_back(name_ + " " + hook); }

  Trace& trace_;
  std::string name_;
  int order_;
};

}  // namespace duovex::test
