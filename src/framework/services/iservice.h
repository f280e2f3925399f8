#pragma once

namespace duovex::framework {

// The life cycle that the registry drives. A service interface derives from this virtually and
// names itself for messages: `static constexpr std::string_view kTypeName = "IFoo";`.
class IService {
 public:
  virtual ~IService() = default;

  // Once, with the dependency slots filled and the sub-context validated.
  virtual void Awake() = 0;
  // Once, right after Awake succeeded. The registry cannot find the service until this returns.
  virtual void Start() = 0;
  // Once, at quit. Every other service is still alive, though some have had their own Destroy.
  virtual void Destroy() = 0;
};

}  // namespace duovex::framework
