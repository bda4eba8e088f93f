/*
 * Keeps counts of failed account reports and resends them from the frame loop. AddRetry raises a
 * count and stores it; OnUpdate gathers frame time and starts Check, which sends one request for
 * one kind. The request's two callbacks release the in-flight flag, and only an accepted reply
 * lowers the count. The callbacks reach the service through Instance(), so they hold no pointer to
 * it.
 */
#include "services/backend/RetryService.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Console.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PrefsDataManager.h"
#include "framework/prefs/PrefsDefine.h"
#include "services/backend/BackendJson.h"
#include "services/backend/OperationsBackend.h"

using Orvane::Framework::OVLog;
using Orvane::Framework::Device::PrefsDataManager;
using Orvane::Framework::Device::PrefsDefine;
using Orvane::Framework::Update::BackendJson;
using Orvane::Framework::Update::RetryData;

void RetryService::Init() {
  // Only the counts are reset: the frame timer and the in-flight flag stay, so a repeated Init
  // during a resend does not allow a second one.
  m_retryData = RetryData{};
  const std::string stored = PrefsDataManager::ReadString(PrefsDefine::AppRetryData, "");
  if (stored.empty()) return;
  std::string error;
  if (const auto record = BackendJson::ReadRetryData(stored, error)) {
    m_retryData = *record;
  } else {
    OVLog::WarnFormat("RetryService: stored retry counts unreadable, starting from zero: {0}", error);
  }
}

// The default branch catches every other value, so callers must pass a known kind; AddRetry
// filters for that before it counts.
int& RetryService::CountOf(int type) {
  switch (type) {
    case OperationsBackend::RETRY_BAN:
      return m_retryData.retryBanNum;
    case OperationsBackend::RETRY_VIEWAD:
      return m_retryData.retryViewAdNum;
    default:
      return m_retryData.retry20001Num;
  }
}

void RetryService::Save() const {
  PrefsDataManager::WriteData(PrefsDefine::AppRetryData, BackendJson::Write(m_retryData));
}

void RetryService::AddRetry(int type) {
  if (!OperationsBackend::HasHeldAccount()) return;
  if (type != OperationsBackend::RETRY_BAN && type != OperationsBackend::RETRY_VIEWAD &&
      type != OperationsBackend::RETRY_20001)
    return;
  int& count = CountOf(type);
  // Stops at the largest int, because overflowing a signed int is undefined.
  if (count < std::numeric_limits<int>::max()) ++count;
  Save();
}

void RetryService::OnUpdate(float elapseTime) {
  if (!OperationsBackend::HasHeldAccount()) return;
  m_curTime += elapseTime;
  if (m_curTime > INTERVAL_TIME) {
    // Time past the interval is dropped: at 10.4 the timer restarts from 0, not 0.4.
    m_curTime = 0;
    Check();
  }
}

void RetryService::Check() {
  if (inFlight_) return;
  for (const int type :
       {OperationsBackend::RETRY_VIEWAD, OperationsBackend::RETRY_20001, OperationsBackend::RETRY_BAN}) {
    const int sent = CountOf(type);
    if (sent <= 0) continue;
    // Set before Send, so a callback that runs inside Send already finds the flag to clear.
    inFlight_ = true;
    using Callback = engine::Delegate<void(const std::string&)>;
    Callback onReply = [type, sent](const std::string& text) {
      Instance()->inFlight_ = false;
      std::string error;
      const auto reply = BackendJson::ReadUpdateCode(text, error);
      if (reply && reply->code == 0) return OnResendAccepted(type, sent);
      OVLog::InfoFormat("RetryService: resend {0} refused: {1}", type,
                        reply ? "code " + std::to_string(reply->code) : error);
    };
    Callback onError = [type](const std::string& error) {
      Instance()->inFlight_ = false;
      engine::Console::LogWarning("RetryService: resend " + std::to_string(type) + ": " + error);
    };
    // Relies on the HasHeldAccount test in OnUpdate, the only caller; without it these
    // dereferences could hit empty optionals.
    const std::string& account = OperationsBackend::gameUpdateAccountData->account->account;
    OperationsBackend::Send(OperationsBackend::RetryAccountUrl(OperationsBackend::ACTION_RETRY, account,
                                                               OperationsBackend::ChannelId(), type, sent),
                            std::move(onReply), std::move(onError));
    return;
  }
}

void RetryService::OnResendAccepted(int type, int sent) {
  RetryService* self = Instance();
  int& count = self->CountOf(type);
  // Subtracts what was sent instead of zeroing: with 3 sent and a fourth failure counted
  // meanwhile, 4 - 3 leaves 1.
  count = std::max(0, count - sent);
  self->Save();
  if (type == OperationsBackend::RETRY_BAN) OperationsBackend::MarkHeldAccountBanned();
}
