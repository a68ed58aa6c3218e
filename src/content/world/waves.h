#pragma once

#include "content/world/course_plan.h"

namespace content {

/// The wave spawner with its kinds of wave, and the end of their run.
void AddWaves(const engine::JsonNode& waves, const CoursePlan& plan, std::span<const engine::Gradient> colors);

}  // namespace content
