#pragma once

#include "content/world/course_plan.h"

namespace content {

/// The walls across the far zones. Each is as high as its jump level reaches, and says which level that is.
void AddBreakwaters(const CoursePlan& plan);

}  // namespace content
