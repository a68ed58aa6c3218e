#pragma once

namespace game {

class IGameTrackingService {
 public:
  virtual ~IGameTrackingService() = default;

  virtual void StartLevel(int index) = 0;
  virtual void WinLevel(int index) = 0;
  virtual void RetryLevel(int index) = 0;
  virtual void SkipLevel(int index) = 0;
  virtual void LoseLevel(int index) = 0;
};

/// The events of a game that is played level by level, sent without `MasterTracking`'s clean-up.
class GameTrackingService : public IGameTrackingService {
 public:
  static IGameTrackingService& Instance();

  void StartLevel(int index) override;
  void WinLevel(int index) override;
  void RetryLevel(int index) override;
  void SkipLevel(int index) override;
  void LoseLevel(int index) override;
};

}  // namespace game
