#include "host/drawing/screen.h"

#include "engine/core/shared.h"
#include "engine/device/device.h"
#include "engine/graphics/frame_builder.h"
#include "engine/graphics/quality.h"
#include "host/drawing/frame_painter.h"

namespace host {
namespace {

constexpr int kSamples = 4;

const RenderTarget& Fit(std::optional<RenderTarget>& target, glm::ivec2 size, int samples) {
  if (!target || target->Size() != size) target.emplace(size, samples);
  return *target;
}

}  // namespace

struct Screen::Parts {
  // A driver that draws on the CPU would keep the picture waiting for the shadow map.
  explicit Parts(Power power)
      : painter(engine::Frame::kShadowMapSize * (power == Power::Hardware ? 2 : 1),
                power == Power::Hardware ? ShadowDrawing::ByDriver : ShadowDrawing::Here) {}

  engine::FrameBuilder builder;
  FramePainter painter;
  std::optional<RenderTarget> plain;
  std::optional<RenderTarget> multisampled;
};

Screen::Screen(Window& window, Power power) : window_(window), power_(power), parts_(std::make_unique<Parts>(power)) {}

Screen::~Screen() = default;

DrawCounts Screen::Draw() {
  const glm::ivec2 size = engine::CurrentDevice().screenSize;
  if (size.x <= 0 || size.y <= 0) return {};
  const engine::Frame& frame = parts_->builder.Build();

  DrawCounts counts;
  if (power_ == Power::Hardware && engine::Shared<engine::Quality>().Current().smoothEdges) {
    // Samples can be merged only into a picture of the same format, which the window's need not be.
    const RenderTarget& multisampled = Fit(parts_->multisampled, size, kSamples);
    const RenderTarget& plain = Fit(parts_->plain, size, 0);
    counts = parts_->painter.Paint(frame, multisampled.Framebuffer(), size);
    multisampled.CopyTo(plain.Framebuffer(), size);
    if (window_.IsVisible()) plain.CopyTo(0, size);
  } else {
    counts = parts_->painter.Paint(frame, window_.IsVisible() ? 0 : Fit(parts_->plain, size, 0).Framebuffer(), size);
  }
  window_.Present();
  return counts;
}

Image Screen::Read() const {
  if (!parts_->plain) return {};
  return ReadPicture(parts_->plain->Framebuffer(), parts_->plain->Size());
}

}  // namespace host
