#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/graphics/picture_reader.h"

// The typed readers behind ReadPicture.
namespace duovex::engine::pictures {

// Why a picture of this size is not taken; empty when it is.
std::string SizeRefusal(std::uint32_t width, std::uint32_t height, const PictureLimits& limits);

struct Size {
  int width = 0, height = 0;
};
// The size a picture of this size comes out at: scaled down into the box, its shape kept.
Size ShownSize(std::uint32_t width, std::uint32_t height, const PictureLimits& limits);

// Hands what a decode freed back to the system. malloc keeps a large freed block for the next use
// on the same thread, so a picture's working room would stay held while the main thread goes on
// to make its sprite and copies. Any thread may call.
void ReturnFreedMemory();

// The PNG signature already checked. Each reader hands back the picture at its shown size.
PictureRead ReadPng(std::string_view bytes, const PictureLimits& limits,
                    const std::stop_token& stop);
// The JPEG signature already checked.
PictureRead ReadJpeg(std::string_view bytes, const PictureLimits& limits,
                     const std::stop_token& stop);

}  // namespace duovex::engine::pictures
