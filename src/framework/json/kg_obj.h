#pragma once

#include <string>
#include <string_view>

#include "framework/json/json_fields.h"

namespace duovex::framework {

template <class T>
class IJsonSerializable {
 public:
  virtual ~IJsonSerializable() = default;

  virtual std::string ToJson() const = 0;
  virtual T& FromJson(std::string_view value) = 0;
};

// The base of JSON messages. A message lists its members in Describe, its base's first.
class KGObj : public IJsonSerializable<KGObj> {
 public:
  std::string ToJson() const override;

  // Members that the text lacks keep their values. Throws JsonParseError.
  KGObj& FromJson(std::string_view value) override;

  // Whether the content is complete.
  virtual bool Validate() const = 0;

  virtual void Describe(JsonFields& fields) = 0;
};

}  // namespace duovex::framework
