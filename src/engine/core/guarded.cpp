/*
 * Tells a `DataError`, or a type derived from it, from other exceptions by a dynamic cast, and
 * aborts or logs accordingly.
 */
#include "engine/core/guarded.h"

#include "engine/engine.h"

namespace engine {

void ReportFailure(const std::exception& exception) {
  if (const auto* brokenAsset = dynamic_cast<const DataError*>(&exception)) {
    Engine::Current().Abort(*brokenAsset);
  } else {
    log::Exception(exception);
  }
}

}  // namespace engine
