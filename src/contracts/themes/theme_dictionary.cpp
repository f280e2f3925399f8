/*
 * Keeps one sprite per block type in an array, with a shared check of the type before each read or
 * write.
 */
#include "contracts/themes/theme_dictionary.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace duovex::contracts {
namespace {

std::size_t IndexOf(Type type) {
  if (!IsBlockType(type)) throw std::out_of_range("type: no block has this type");
  // Type value 1 maps to element 0.
  return static_cast<std::size_t>(type) - 1;
}

}  // namespace

engine::Sprite ThemeDictionary::GetSprite(Type type) const { return blocks_[IndexOf(type)]; }

void ThemeDictionary::SetSprite(Type type, engine::Sprite sprite) {
  blocks_[IndexOf(type)] = std::move(sprite);
}

}  // namespace duovex::contracts
