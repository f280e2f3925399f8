#include "support/position_index.h"

#include <bit>
#include <limits>
#include <new>
#include <utility>

namespace duovex::support {

void PositionIndex::Reserve(std::size_t count) {
  if (count >= std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
  if (count > hashes_.capacity()) hashes_.reserve(std::max(count, 2 * hashes_.capacity()));
  if (2 * count <= slots_.size()) return;

  std::vector<std::uint32_t> slots(std::bit_ceil(std::max<std::size_t>(4 * count, 32)), kEmpty);
  std::swap(slots_, slots);
  for (std::size_t position = 0; position < hashes_.size(); ++position)
    Place(static_cast<std::uint32_t>(position + 1));
}

void PositionIndex::Add(std::uint64_t hash) noexcept {
  hashes_.push_back(hash);
  Place(static_cast<std::uint32_t>(hashes_.size()));
}

void PositionIndex::Remove(std::size_t position) noexcept {
  // Closes the gap by moving back each later slot of the run that could not have been placed in it.
  std::size_t gap = SlotOf(position);
  for (std::size_t slot = (gap + 1) & Mask(); slots_[slot] != kEmpty; slot = (slot + 1) & Mask()) {
    const std::size_t home = hashes_[slots_[slot] - 1] & Mask();
    if (((slot - home) & Mask()) >= ((slot - gap) & Mask())) {
      slots_[gap] = slots_[slot];
      gap = slot;
    }
  }
  slots_[gap] = kEmpty;
  // Only the entries after the removed one have moved.
  for (std::size_t later = position + 1; later < hashes_.size(); ++later) --slots_[SlotOf(later)];
  hashes_.erase(hashes_.begin() + static_cast<std::ptrdiff_t>(position));
}

std::size_t PositionIndex::SlotOf(std::size_t position) const {
  std::size_t slot = hashes_[position] & Mask();
  while (slots_[slot] != position + 1) slot = (slot + 1) & Mask();
  return slot;
}

void PositionIndex::Place(std::uint32_t occupant) noexcept {
  std::size_t slot = hashes_[occupant - 1] & Mask();
  while (slots_[slot] != kEmpty) slot = (slot + 1) & Mask();
  slots_[slot] = occupant;
}

}  // namespace duovex::support
