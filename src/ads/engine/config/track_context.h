#pragma once

#include <string>

#include "ads/engine/utils.h"

namespace duovex::ads::engine {

// One tracking call that the native SDK wants made. A field is null or has text.
struct TrackContext {
  TrackContext(Text counter, Text kingdom, Text phylum, Text clazz, Text family, Text genus,
               Text value, Text milestone);

  std::string ToString() const;

  Text counter;
  Text kingdom;
  Text phylum;
  Text clazz;
  Text family;
  Text genus;
  Text value;
  Text milestone;
};

}  // namespace duovex::ads::engine
