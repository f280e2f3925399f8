/*
 * Reads a GIF back through giflib into bitmaps and delays that tests can compare with what they
 * wrote. Read opens and checks the file, then has AddFrame convert the images in order, so frames
 * and delays share their indices.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <gif_lib.h>

#include "engine/graphics/bitmap.h"

namespace duovex::test {

struct DecodedGif {
  // Nothing for a file that is not a whole GIF.
  static std::optional<DecodedGif> Read(const std::filesystem::path& path) {
    GifFileType* file = DGifOpenFileName(path.c_str(), nullptr);
    if (!file) return std::nullopt;
    std::optional<DecodedGif> gif;
    if (DGifSlurp(file) == GIF_OK) {
      // It loops if the first extension block ahead of the first image is an application one.
      gif.emplace().loops =
          file->SavedImages[0].ExtensionBlocks[0].Function == APPLICATION_EXT_FUNC_CODE;
      for (int i = 0; i < file->ImageCount; ++i) gif->AddFrame(*file, i);
    }
    // Reached whether or not the reading worked, so the file is closed in both cases.
    DGifCloseFile(file, nullptr);
    return gif;
  }

  void AddFrame(GifFileType& file, int index) {
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(&file, index, &control);
    delays.push_back(control.DelayTime);
    const SavedImage& image = file.SavedImages[index];
    const GifByteType* entry = image.RasterBits;
    // One colour index is read for each pixel of the screen, so a frame has to cover all of it and
    // bring its own colour table.
    for (std::uint32_t& pixel : frames.emplace_back(file.SWidth, file.SHeight).Pixels()) {
      const GifColorType color = image.ImageDesc.ColorMap->Colors[*entry++];
      pixel = 0xFF000000 | color.Red << 16 | color.Green << 8 | color.Blue;
    }
  }

  std::vector<engine::Bitmap> frames;
  // In hundredths of a second.
  std::vector<int> delays;
  bool loops = false;
};

}  // namespace duovex::test
