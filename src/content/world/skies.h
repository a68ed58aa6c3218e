#pragma once

#include "content/world/course_plan.h"
#include "content/world/looks.h"
#include "engine/graphics/camera.h"

namespace content {

/// Lets the camera see each zone under its own sky and light, which blend into each other at the borders.
void AddSkies(engine::Camera& camera, const CoursePlan& plan, const Looks& looks);

}  // namespace content
