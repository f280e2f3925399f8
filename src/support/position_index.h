#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace duovex::support {

// Finds entries of a list by hash: the list stays with its owner, which hands in each entry's hash
// as it appends the entry and says which entry it removed. Only Reserve allocates, so an owner
// that reserves before it changes its list keeps both in step even when an allocation throws.
// Holds 2^32 - 1 entries at most.
class PositionIndex {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::size_t size() const { return hashes_.size(); }

  // Makes room for `count` entries in all. May throw std::bad_alloc, and then changes nothing.
  void Reserve(std::size_t count);

  // The position of the entry with this hash for which `matches(position)` holds, or kNone.
  template <class Matches>
  std::size_t Find(std::uint64_t hash, const Matches& matches) const {
    if (slots_.empty()) return kNone;
    for (std::size_t slot = hash & Mask(); slots_[slot] != kEmpty; slot = (slot + 1) & Mask()) {
      const std::size_t position = slots_[slot] - 1;
      if (hashes_[position] == hash && matches(position)) return position;
    }
    return kNone;
  }

  // The entry appended at position size(). Needs the room that Reserve made.
  void Add(std::uint64_t hash) noexcept;
  // Forgets the entry at `position`, and moves those after it down by one, as the list does.
  void Remove(std::size_t position) noexcept;

 private:
  static constexpr std::uint32_t kEmpty = 0;

  std::size_t Mask() const { return slots_.size() - 1; }
  std::size_t SlotOf(std::size_t position) const;
  void Place(std::uint32_t occupant) noexcept;

  std::vector<std::uint64_t> hashes_;  // By position.
  // Open addressing with linear probing, at most half full. Each holds a position plus one.
  std::vector<std::uint32_t> slots_;
};

}  // namespace duovex::support
