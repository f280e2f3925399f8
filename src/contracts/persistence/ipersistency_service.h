#pragma once

#include <string>
#include <string_view>

#include "contracts/persistence/data_store.h"
#include "framework/services/iservice.h"
#include "framework/util/delegate.h"
#include "support/signal.h"

namespace duovex::contracts {

struct AdapterFailedEventArgs {
  // "adapter", "storage_key", "actual_data", "actual_data_type", then the back end's own entries.
  AdapterPayload payload;
};

// Takes the key and its new value.
using OnKeyChangedEvent = framework::Delegate<const std::string&, const StoredValue&>;

// The typed key-value store that everything saves through; its reads and writes are those of
// IRDataStore and IWDataStore. Reads come from memory. A write reaches the disk when some write
// flushes, on PersistData, or at quit. Keep one type for each key. Main thread only.
class IPersistencyService : public virtual framework::IService,
                            public IWDataStore,
                            public IRDataStore {
 public:
  static constexpr std::string_view kTypeName = "IPersistencyService";

  // Raised once for each key on which a back end on trial disagrees with the store.
  virtual support::Signal<const AdapterFailedEventArgs&>& OnAdapterFailed() = 0;

  // Called after every write of the key, but not for Remove or DeleteAll.
  virtual sigc::connection AddListener(std::string_view key, OnKeyChangedEvent callback) = 0;
  virtual void RemoveListener(std::string_view key, const OnKeyChangedEvent& callback) = 0;
};

}  // namespace duovex::contracts
