#pragma once

namespace services {

enum class PositionADS {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

enum class RewardedState { Completed, Skip, NotAvailable };

/// What has come of this start's app-open advertisement.
enum class OpenAdsState { Loading, ShowFailed, ShowSuccess };

}  // namespace services
