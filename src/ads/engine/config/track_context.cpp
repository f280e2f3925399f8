#include "ads/engine/config/track_context.h"

#include <utility>

#include "support/format.h"

namespace duovex::ads::engine {

TrackContext::TrackContext(Text counter, Text kingdom, Text phylum, Text clazz, Text family,
                           Text genus, Text value, Text milestone)
    : counter(Utils::EmptyStringToNull(std::move(counter))),
      kingdom(Utils::EmptyStringToNull(std::move(kingdom))),
      phylum(Utils::EmptyStringToNull(std::move(phylum))),
      clazz(Utils::EmptyStringToNull(std::move(clazz))),
      family(Utils::EmptyStringToNull(std::move(family))),
      genus(Utils::EmptyStringToNull(std::move(genus))),
      value(Utils::EmptyStringToNull(std::move(value))),
      milestone(Utils::EmptyStringToNull(std::move(milestone))) {}

std::string TrackContext::ToString() const {
  return support::Format(
      "counter:{0} kingdom:{1} phylum:{2} class:{3} family:{4} genus:{5} value:{6} milestone:{7}",
      counter, kingdom, phylum, clazz, family, genus, value, milestone);
}

}  // namespace duovex::ads::engine
