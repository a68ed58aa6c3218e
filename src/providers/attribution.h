#pragma once

#include <map>
#include <string>

namespace providers {

using TextMap = std::map<std::string, std::string>;

/// Tells which campaign brought a player, and what that player has earned the game.
class Attribution {
 public:
  enum class Mediator { Direct = 1, Other = 2, Mediation = 3 };
  struct Revenue {
    std::string network;
    Mediator mediator = Mediator::Direct;
    std::string currency;
    double amount = 0;
  };

  virtual ~Attribution() = default;

  virtual void Start(const std::string& developerKey, const std::string& applicationId) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Send(std::string_view event, const TextMap& parameters) = 0;
  virtual void SendRevenue(const Revenue& revenue, const TextMap& parameters) = 0;
};

/// The second analytics service, which gets a copy of what goes to attribution.
class Statistics {
 public:
  enum class AdType { Interstitial = 0, Rewarded = 1, Banner = 2 };

  virtual ~Statistics() = default;

  virtual void Start() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Send(std::string_view event, const TextMap& parameters) = 0;
  virtual void SendAd(AdType type, const std::string& network, const std::string& unit, double revenue) = 0;
};

}  // namespace providers
