/*
 * Fills two plans by turns, leaving the one returned last alone, and gives the shadow map either
 * as pixels or as casters, never both.
 */
#include "host/drawing/frame_planner.h"

namespace host {

FramePlanner::FramePlanner(int shadowMapSize, ShadowDrawing shadows) {
  if (shadows == ShadowDrawing::Here) shadows_.emplace(shadowMapSize);
}

const FramePlan& FramePlanner::Plan(const engine::Frame& frame) {
  FramePlan& plan = plans_[next_++ % plans_.size()];
  draws_.DropUnused();
  // Plans are used again, so old contents must go even when the frame has no view.
  plan.shadowMap = {};
  plan.shadowCasters.Clear();
  plan.opaque.Clear();
  if (!frame.view) return plan;
  if (frame.view->sunProjection) {
    if (shadows_) {
      plan.shadowMap = shadows_->Draw(frame);
    } else {
      draws_.Plan(frame.shadowCasters, frame, plan.shadowCasters);
    }
  }
  draws_.Plan(frame.opaque, frame, plan.opaque);
  return plan;
}

}  // namespace host
