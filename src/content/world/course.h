#pragma once

#include "content/world/course_plan.h"
#include "content/world/looks.h"

namespace content {

/// The course as it is seen and walked on: ground, banks, shelters, each zone's gate, and the things to climb.
void AddCourse(const CoursePlan& plan, const Looks& looks);

}  // namespace content
