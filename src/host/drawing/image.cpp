/*
 * Looks up single pixels and writes the whole image as a PNG through stb_image_write.
 */
#include "host/drawing/image.h"

#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace host {

engine::Color Image::At(engine::Vec2 point) const {
  if (!engine::Rect{{0, 0}, {width, height}}.Contains(point)) throw std::out_of_range("a point outside the image");
  // Fractions are cut off: in an image 10 wide, (2.7, 1.2) is pixel 1 * 10 + 2 = 12.
  const auto [red, green, blue, alpha] = pixels[static_cast<size_t>(point.y) * width + static_cast<size_t>(point.x)];
  return engine::Color::FromHex(red << 16 | green << 8 | blue, static_cast<float>(alpha) / 255);
}

void Image::Save(const std::filesystem::path& file) const {
  constexpr int kChannels = 4;
  std::ofstream out(file, std::ios::binary);
  const auto write = [](void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
  };
  // A PNG starts with its top row, these pixels with the bottom one.
  stbi_flip_vertically_on_write(1);
  const bool encoded = stbi_write_png_to_func(write, &out, width, height, kChannels, pixels.data(), width * kChannels);
  // Flushing brings out write errors here, where they can still be thrown.
  if (!encoded || !out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace host
