/*
 * Draws the frame-time label on a translucent box, whose place is worked out once and then kept.
 */
#include "art/performance/qfps.h"

#include "engine/device/device.h"
#include "foundation/singletons/singleton.h"

namespace art {
namespace {

constexpr float kBackgroundAlpha = 0.8f;
constexpr engine::Vec2 kPadding{6, 2};
constexpr float kUnmeasuredWidth = 0.001f;

}  // namespace

void QFPS::OnCreate() {
  // A second overlay stops here, before the base class sets anything up.
  if (!foundation::ClaimSlotForGood(instance, *this)) return;
  backgroundTexture = engine::kWhite.WithAlpha(kBackgroundAlpha);
  displayFPS = DisplayFPS::NO;
  FrameRateMeter::OnCreate();
}

void QFPS::Draw(engine::DrawList& list, const engine::TextStyle& style) {
  const std::string label = Label();
  // The width is zero until the first draw, as a text style is needed to measure the label. Later
  // labels use the same rectangle.
  if (_rect.Size().x < kUnmeasuredWidth) FixRectangles(label, style);
  if (backgroundTexture) list.DrawBox(_bgRect, {.color = *backgroundTexture});
  list.DrawText(_rect, label, style);
}

void QFPS::FixRectangles(const std::string& label, const engine::TextStyle& style) {
  engine::TextLayout layout;
  engine::LayOutText(label, style, engine::Vec2(0), layout);
  const auto height = static_cast<int>(engine::CurrentDevice().screenSize.y);
  // Whole pixels: a height of 1082 gives a quarter of 270 and a top of 812, and a label 20 high
  // then spans 792 to 812.
  const int wholeQuarter = height / 4;
  const auto top = static_cast<float>(height - wholeQuarter);
  _rect = {{0, top - layout.preferredSize.y}, {layout.preferredSize.x, top}};
  _bgRect = {_rect.min - kPadding, _rect.max + kPadding};
}

}  // namespace art
