/*
 * Adapts three reporting interfaces to one sink: each class takes an EventLog at construction and
 * keeps it by reference, so the log must outlive all of them. Public Script members let the owner
 * choose how a call is answered. Attribution and statistics also carry a flag behind
 * IsInitialized, while analytics has none.
 */
#pragma once

#include "providers/local/event_log.h"
#include "providers/local/script.h"

/// The three reporting services, all writing to the event log.
namespace providers {

class LocalAnalytics : public Analytics {
 public:
  Script check;

  explicit LocalAnalytics(EventLog& log) : log_(log) {}

  Request<std::string> CheckDependencies() override;
  void Send(std::string_view event, const std::vector<EventParameter>& parameters) override;

 private:
  EventLog& log_;
};

class LocalAttribution : public Attribution {
 public:
  Script start;

  explicit LocalAttribution(EventLog& log) : log_(log) {}

  void Start(const std::string& developerKey, const std::string& applicationId) override;
  bool IsInitialized() const override { return initialized_; }
  void Send(std::string_view event, const TextMap& parameters) override;
  void SendRevenue(const Revenue& revenue, const TextMap& parameters) override;

 private:
  EventLog& log_;
  // False from construction, so IsInitialized reports true only after a member of this class has
  // set it.
  bool initialized_ = false;
};

class LocalStatistics : public Statistics {
 public:
  Script start;

  explicit LocalStatistics(EventLog& log) : log_(log) {}

  void Start() override;
  bool IsInitialized() const override { return initialized_; }
  void Send(std::string_view event, const TextMap& parameters) override;
  void SendAd(AdType type, const std::string& network, const std::string& unit, double revenue) override;

 private:
  EventLog& log_;
  bool initialized_ = false;
};

}  // namespace providers
