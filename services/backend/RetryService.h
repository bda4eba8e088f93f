#pragma once
// Resends the account reports that did not reach the backend. Failed reports
// are counted per kind in a record kept under "NewAppRetryData"; every 10 s
// of frame time the first kind with a count (view-ad, then 20001, then ban)
// is sent again with its count, and an accepted resend takes that many off.
// Nothing happens without a bound account. Only one resend is in flight at a
// time, so a slow backend never receives the same count twice, and reports
// that fail while a resend is on its way are kept for the next one.
//
// The stored counts are loaded when the instance is created and again by
// Init(), which the login flow calls after login; both read the same record,
// since every change is written at once. Main thread only.

#include "framework/singleton/TSingleton.h"
#include "services/backend/RetryData.h"

class RetryService : public Orvane::Framework::Utility::TSingleton<RetryService> {
 public:
  static constexpr float INTERVAL_TIME = 10;

  Orvane::Framework::Update::RetryData m_retryData;
  float m_curTime = 0;

  // Loads the stored counts; zeros when none are stored or they cannot be read.
  void Init() override;
  // Called once per frame with the frame time.
  void OnUpdate(float elapseTime);
  // Counts one failed report of the kind RETRY_BAN, RETRY_VIEWAD or RETRY_20001.
  void AddRetry(int type);
  bool ResendInFlight() const { return inFlight_; }

 private:
  void Check();
  void Save() const;
  int& CountOf(int type);
  static void OnResendAccepted(int type, int sent);

  bool inFlight_ = false;
};
