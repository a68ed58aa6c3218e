#include "host/drawing/screen.h"

#include "engine/core/shared.h"
#include "engine/device/device.h"
#include "engine/graphics/frame_builder.h"
#include "engine/graphics/quality.h"
#include "host/drawing/drawing_thread.h"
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
  // A driver that draws on the CPU would keep the picture waiting for the shadow map; drawn here, it is drawn on this
  // thread while the drawing thread hands the frame before to the driver.
  Parts(Window& window, Power power)
      : planner(ShadowMapSize(power), Shadows(power)), painter(ShadowMapSize(power), Shadows(power)), drawing(window) {}

  static int ShadowMapSize(Power power) { return engine::Frame::kShadowMapSize * (power == Power::Hardware ? 2 : 1); }
  static ShadowDrawing Shadows(Power power) {
    return power == Power::Hardware ? ShadowDrawing::ByDriver : ShadowDrawing::Here;
  }

  engine::FrameBuilder builder;
  FramePlanner planner;
  // The rest is the drawing thread's, but for the counts, which are read while it waits.
  FramePainter painter;
  std::optional<RenderTarget> plain;
  std::optional<RenderTarget> multisampled;
  DrawCounts counts;      ///< Of the last frame drawn.
  DrawingThread drawing;  ///< Last: it takes the context, and gives it back before the rest goes.
};

Screen::Screen(Window& window, Power power)
    : window_(window), power_(power), parts_(std::make_unique<Parts>(window, power)) {}

Screen::~Screen() = default;

DrawCounts Screen::Draw() {
  const glm::ivec2 size = engine::CurrentDevice().screenSize;
  if (size.x <= 0 || size.y <= 0) return {};
  const bool smooth = power_ == Power::Hardware && engine::Shared<engine::Quality>().Current().smoothEdges;
  // The frame and its plan last until the next call but one, by which time the drawing thread is done with them.
  const engine::Frame& frame = parts_->builder.Build();
  const FramePlan& plan = parts_->planner.Plan(frame);

  const DrawCounts counts = Finish();
  parts_->drawing.Start([this, &frame, &plan, size, smooth] {
    Parts& parts = *parts_;
    if (smooth) {
      // Samples can be merged only into a picture of the same format, which the window's need not be.
      const RenderTarget& multisampled = Fit(parts.multisampled, size, kSamples);
      const RenderTarget& plain = Fit(parts.plain, size, 0);
      parts.counts = parts.painter.Paint(frame, plan, multisampled.Framebuffer(), size);
      multisampled.CopyTo(plain.Framebuffer(), size);
      if (window_.IsVisible()) plain.CopyTo(0, size);
    } else {
      const GLuint target = window_.IsVisible() ? 0 : Fit(parts.plain, size, 0).Framebuffer();
      parts.counts = parts.painter.Paint(frame, plan, target, size);
    }
    window_.Present();
  });
  return counts;
}

DrawCounts Screen::Finish() {
  parts_->drawing.Finish();
  return parts_->counts;
}

Image Screen::Read() {
  Image image;
  WithContext([&] {
    if (parts_->plain) image = ReadPicture(parts_->plain->Framebuffer(), parts_->plain->Size());
  });
  return image;
}

void Screen::WithContext(std::function<void()> work) {
  parts_->drawing.Start(std::move(work));
  parts_->drawing.Finish();
}

}  // namespace host
