#pragma once

#include <functional>
#include <string>

#include "contracts/services/igame_config.h"
#include "framework/file/dictionary_file.h"
#include "framework/services/abstract_service.h"
#include "support/json.h"
#include "support/ordered_map.h"

namespace duovex::services {

// The game configuration. The variant's values are also kept in the file "gameConfig", so that they
// hold from the start of the next run, before the A/B server has answered.
class GameConfigProvider : public framework::AbstractService, public contracts::IGameConfig {
 public:
  GameConfigProvider();

  void Start() override;

  int GetInt(const std::string& key) const override;
  std::string GetString(const std::string& key) const override;

  bool IsReady() const override { return is_ready_; }
  support::ScopedConnection AddReadyListener(std::function<void()> listener,
                                             contracts::ListenerKey key = nullptr) override;
  void RemoveReadyListener(contracts::ListenerKey key) override { ready_listeners_.Remove(key); }

  void OnABTestReady() override { ProcessABTest(); }
  void OnReady() { ProcessABTest(); }
  void GetPersistedABTestValues() override;
  void OnPlayerDataDeleted() override {
    keeps_values_ = false;
    // So that the files deleted next do not come back from a write still on its way.
    persist_.WaitForWrites();
  }

  static bool IsFirstLaunch();

 private:
  using Values = support::OrderedMap<std::string, std::string>;

  void ProcessABTest();
  void ProcessJsonData(const support::JsonValue::object_t& variant);
  void StoreDefaults();
  void WriteKeptValues();

  framework::DictionaryFile persist_;
  Values overrides_;
  contracts::ListenerList<> ready_listeners_;
  bool is_ready_ = false;
  bool keeps_values_ = true;
};

}  // namespace duovex::services
