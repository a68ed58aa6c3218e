#pragma once

namespace content {

/// The coast: home, the course and all that runs on them. The first scene's managers must be there.
void BuildGameScene();

}  // namespace content
