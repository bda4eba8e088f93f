#include "services/backend/OperationsBackend.h"

#include <utility>

#include "engine/app/Engine.h"
#include "engine/core/Console.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PrefsDataManager.h"
#include "framework/prefs/PrefsDefine.h"
#include "services/backend/BackendJson.h"
#include "services/backend/BackendUrl.h"
#include "services/backend/RetryService.h"
#include "services/backend/WebRequestWrapper.h"

using Orvane::Framework::OVLog;
using Orvane::Framework::Device::PrefsDataManager;
using Orvane::Framework::Device::PrefsDefine;
using Orvane::Framework::Update::Account;
using Orvane::Framework::Update::BackendJson;
using Orvane::Framework::Update::Team;
using Orvane::Framework::Update::UpdateBindTeamData;

namespace {

using Callback = engine::Delegate<void(const std::string&)>;

constexpr std::string_view kBindSucceeded = "绑定成功";
// A prefix, joined with one of the reasons below: a refused unknown account reads "绑定失败：账号不存在".
constexpr std::string_view kBindFailed = "绑定失败：";
constexpr std::string_view kNoBindingsLeft = "绑定次数用完了";
constexpr std::string_view kNoSuchAccount = "账号不存在";
constexpr std::string_view kLookupFailed = "账号查询失败";

std::string Joined(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// A short, printable quote of a value taken from a reply, for the log.
std::string Quote(std::string_view value) {
  // Counts bytes. A multi-byte character cut at the limit does no harm, because each non-ASCII
  // byte is replaced by "?" anyway.
  constexpr std::size_t kLimit = 32;
  std::string out = "\"";
  for (char c : value.substr(0, kLimit)) {
    const auto byte = static_cast<unsigned char>(c);
    out += (byte >= 0x20 && byte < 0x7f && c != '"') ? c : '?';
  }
  out += value.size() > kLimit ? "...\"" : "\"";
  return out;
}

}  // namespace

// Drops every trailing slash before the paths are appended, so a host ending in "//" loses both.
// With an empty host the formats hold only the paths, which is why Send tests host_ and not the
// address.
void OperationsBackend::SetBackendHost(std::string host) {
  while (!host.empty() && host.back() == '/') host.pop_back();
  host_ = std::move(host);
  gameUpdateUrlFmt = host_ + std::string(kUpdatePath);
  bindTeamUrlFmt = host_ + std::string(kBindTeamPath);
  actAccountUrlFmt = host_ + std::string(kAccountPath);
  retryAccountUrlFmt = host_ + std::string(kRetryAccountPath);
}

std::string OperationsBackend::UpdateUrl(int version, std::string_view channelId) {
  // List position decides the hole: the version fills "{0}" and the channel "{1}". The other
  // builders work the same way, so reordering a list means changing its path constant too.
  return BackendUrl::Fill(gameUpdateUrlFmt, {std::to_string(version), std::string(channelId)});
}

std::string OperationsBackend::BindTeamUrl(int action, std::string_view channelId) {
  return BackendUrl::Fill(bindTeamUrlFmt, {std::to_string(action), std::string(channelId)});
}

std::string OperationsBackend::AccountUrl(int action, std::string_view account, std::string_view channelId) {
  return BackendUrl::Fill(actAccountUrlFmt,
                          {std::to_string(action), std::string(account), std::string(channelId)});
}

std::string OperationsBackend::RetryAccountUrl(int action, std::string_view account,
                                               std::string_view channelId, int type, int num) {
  return BackendUrl::Fill(retryAccountUrlFmt,
                          {std::to_string(action), std::string(account), std::string(channelId),
                           std::to_string(type), std::to_string(num)});
}

// Without the hook the request still goes out, with an empty channel value.
std::string OperationsBackend::ChannelId() {
  return hooks_.GetChannelId ? hooks_.GetChannelId() : std::string();
}

std::string OperationsBackend::Uid() { return hooks_.GetUid ? hooks_.GetUid() : std::string(); }

// Keeps the first character only if it is an ASCII letter or digit, since a lone byte of a UTF-8
// character would be broken text. "alice" becomes "a***", "abc" becomes "***". The loop never gets
// past the first character.
std::string OperationsBackend::MaskAccount(std::string_view account) {
  constexpr std::size_t kShortest = 4;  // shorter names would be all but given away
  if (account.size() < kShortest) return "***";
  for (char c : account) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (plain) return std::string(1, c) + "***";
    break;
  }
  return "***";
}

void OperationsBackend::Send(const std::string& url, Callback onSuccess, Callback onError) {
  // Here the error callback runs before Send returns, so callers must set their busy flags before
  // calling.
  if (!engine::Engine::HasCurrent()) {
    if (onError) onError("no engine is running");
    return;
  }
  if (host_.empty()) {
    // Fails through the wrapper all the same, so the answer still comes a frame later.
    Callback noHost = [onError](const std::string&) {
      // Replaces whatever error the wrapper reports with the actual cause.
      if (onError) onError("no backend host is set");
    };
    WebRequestWrapper::Instance()->SendGetRequest(url, Callback(), std::move(noHost));
    return;
  }
  WebRequestWrapper::Instance()->SendGetRequest(url, std::move(onSuccess), std::move(onError));
}

// ---- update check ----

void OperationsBackend::CheckUpdate() {
  Updating = true;
  // The version stored by the last accepted update reply, or 0 when there is none.
  const int version = PrefsDataManager::ReadInt(PrefsDefine::AppVersion, 0);
  Send(UpdateUrl(version, ChannelId()), Callback::FromFunction(&OnUpdateReply, "OnUpdateReply"),
       Callback::FromFunction(&OnUpdateError, "OnUpdateError"));
}

// Leaves a default record rather than an empty optional, so a failed check differs from a reply
// that offered nothing while no copy was stored.
void OperationsBackend::FailUpdate(const std::string& error) {
  OVLog::InfoFormat("CheckUpdate Raise Exception:{0}", error);
  gameUpdateData = UpdateData{};
}

void OperationsBackend::OnUpdateReply(const std::string& text) {
  // Lowered first because several of the paths below return early.
  Updating = false;
  std::string error;
  std::optional<UpdateData> reply = BackendJson::ReadUpdateData(text, error);
  if (!reply) return FailUpdate(error);
  // Code 1 brings a new record. Any other code falls through to the copy stored by an earlier
  // check.
  if (reply->code == 1) {
    const std::optional<int> version = BackendJson::ReadVersionNumber(reply->version);
    // The version is checked before either preference is written, so a bad one leaves the stored
    // version and record as they were.
    if (!version) return FailUpdate("version " + Quote(reply->version) + " is not a whole number");
    PrefsDataManager::WriteData(PrefsDefine::AppVersion, *version);
    PrefsDataManager::WriteData(PrefsDefine::AppData, BackendJson::Write(*reply));
    gameUpdateData = std::move(reply);
    return;
  }
  const std::string stored = PrefsDataManager::ReadString(PrefsDefine::AppData, "");
  if (stored.empty()) {
    gameUpdateData.reset();
    return;
  }
  std::optional<UpdateData> fallback = BackendJson::ReadUpdateData(stored, error);
  // `error` was reused for the second read; the prefix tells in the log that the stored copy, not
  // the reply, was unreadable.
  if (!fallback) return FailUpdate("stored record: " + error);
  gameUpdateData = std::move(fallback);
}

void OperationsBackend::OnUpdateError(const std::string& error) {
  if (host_.empty()) {
    // No backend is the desktop's usual set-up: ads stay off and the login goes on.
    OVLog::Info("CheckUpdate: no backend host is set; ads stay off");
  } else {
    engine::Console::LogError("CheckUpdate: " + error);
  }
  gameUpdateData = UpdateData{};
  Updating = false;
  netEnabled = false;
  if (hooks_.SetEnableAd) hooks_.SetEnableAd(false);
}

// ---- team binding ----

void OperationsBackend::BindTeam() {
  OVLog::InfoFormat("新用户{0}, 申请绑定一个团队", Uid());
  BindTeaming = true;
  Send(BindTeamUrl(ACTION_BINDTEAM, ChannelId()), Callback::FromFunction(&OnBindTeamReply, "OnBindTeamReply"),
       Callback::FromFunction(&OnBindTeamError, "OnBindTeamError"));
}

void OperationsBackend::OnBindTeamReply(const std::string& text) {
  std::string error;
  const std::optional<UpdateBindTeamData> reply = BackendJson::ReadUpdateBindTeamData(text, error);
  if (!reply) OVLog::WarnFormat("BindTeam: unreadable reply: {0}", error);
  // Success is code 0 here, unlike the update check's 1.
  if (reply && reply->code == 0) {
    PrefsDataManager::WriteData(PrefsDefine::AppBindTeam, 1);
    PrefsDataManager::WriteData(PrefsDefine::AppBindTeamData, BackendJson::Write(*reply));
    if (hooks_.ApplyBindTeam) hooks_.ApplyBindTeam(reply->team);
  } else {
    OVLog::InfoFormat("新用户{0}, 绑定团队失败", Uid());
    // An unreadable reply and a refusal both reach the hook as nullopt; only the log tells them
    // apart.
    if (hooks_.ApplyBindTeam) hooks_.ApplyBindTeam(std::nullopt);
  }
  // The flag is still up while ApplyBindTeam runs; OnBindTeamError lowers it before calling the
  // hook.
  BindTeaming = false;
}

void OperationsBackend::OnBindTeamError(const std::string& error) {
  OVLog::InfoFormat("新用户{0}, 绑定团队失败{1}", Uid(), error);
  BindTeaming = false;
  if (hooks_.ApplyBindTeam) hooks_.ApplyBindTeam(std::nullopt);
}

// ---- account check ----

void OperationsBackend::CheckAccountState(const std::string& account) {
  // Masked up front so that the error callback captures only the masked name for its log line.
  const std::string masked = MaskAccount(account);
  OVLog::InfoFormat("检测账号{0}状态...", masked);
  CheckingAccountState = true;
  Callback onReply = [](const std::string& text) {
    std::string error;
    std::optional<UpdateBindAccountData> reply = BackendJson::ReadUpdateBindAccountData(text, error);
    // Any readable reply replaces the held record, even a refusal. If that refusal carries no
    // account, HasHeldAccount turns false and later reports are skipped. Only a success reaches
    // the stored copy.
    if (reply) gameUpdateAccountData = reply;
    if (reply && reply->code == UpdateBindAccountData::CODE_SUCCESS) {
      PrefsDataManager::WriteData(PrefsDefine::AppBindAccountData, BackendJson::Write(*reply));
      if (hooks_.ApplyBindAccount) hooks_.ApplyBindAccount(reply->account);
    } else {
      OVLog::InfoFormat("检测账号状态失败...{0}", reply ? "code " + std::to_string(reply->code) : error);
      if (hooks_.ApplyBindAccount) hooks_.ApplyBindAccount(std::nullopt);
    }
    CheckingAccountState = false;
  };
  Callback onError = [masked](const std::string& error) {
    OVLog::InfoFormat("检测账号状态失败...{0}", masked);
    engine::Console::LogWarning("CheckAccountState: " + error);
    CheckingAccountState = false;
    if (hooks_.ApplyBindAccount) hooks_.ApplyBindAccount(std::nullopt);
  };
  Send(AccountUrl(ACTION_CHECKACCOUNTSTATE, account, ChannelId()), std::move(onReply), std::move(onError));
}

// ---- account binding (option popup) ----

void OperationsBackend::BindAccount(const std::string& account,
                                    engine::Delegate<void(const BindAccountResult&)> onDone) {
  OVLog::InfoFormat("BindAccount {0}", MaskAccount(account));
  // Each path through either callback ends in one call to this, so the popup gets a single answer
  // per request.
  auto finish = [onDone](BindAccountResult result) {
    if (onDone) onDone(result);
  };
  Callback onReply = [finish](const std::string& text) {
    std::string error;
    const std::optional<UpdateBindAccountData> reply = BackendJson::ReadUpdateBindAccountData(text, error);
    // A success without the account cannot be applied; it counts as unreadable.
    const bool noAccount = reply && reply->code == UpdateBindAccountData::CODE_SUCCESS && !reply->account;
    if (!reply || noAccount) {
      OVLog::WarnFormat("BindAccount: unreadable reply: {0}",
                        noAccount ? "success without an account" : error);
      // The code is 0 here although the binding failed, so receivers must test `success` and not
      // the code.
      return finish({false, 0, Joined(kBindFailed, kLookupFailed)});
    }
    if (reply->code != UpdateBindAccountData::CODE_SUCCESS) {
      // Every refusal code other than the one for used-up bindings is shown as an unknown account;
      // the result still carries the real code.
      const std::string_view why =
          reply->code == UpdateBindAccountData::CODE_NO_BINDINGS_LEFT ? kNoBindingsLeft : kNoSuchAccount;
      return finish({false, reply->code, Joined(kBindFailed, why)});
    }
    // Reached only on success, so a refused binding keeps the account held before, unlike in
    // CheckAccountState.
    gameUpdateAccountData = reply;
    PrefsDataManager::WriteData(PrefsDefine::AppBindAccount, 1);
    PrefsDataManager::WriteData(PrefsDefine::AppBindAccountData, BackendJson::Write(*reply));
    // The noAccount test above guarantees that the account is present.
    const Account& bound = *reply->account;
    if (hooks_.AddInvitation) hooks_.AddInvitation(bound.invitationCode);
    if (hooks_.SetActiveInvitation)
      hooks_.SetActiveInvitation(bound.invitationCode ? bound.invitationCode->invitationCode : std::string());
    // Ads are on for the normal state alone; any other state turns them off. The ban hook is
    // called only to set a ban, never to lift one.
    if (hooks_.SetEnableAd) hooks_.SetEnableAd(bound.state == Account::STATE_NORMAL);
    if (bound.state == Account::STATE_BANNED && hooks_.SetBan) hooks_.SetBan(true);
    // The new code's limits apply at once: forget the rotation and draw a new allowance.
    PrefsDataManager::WriteData(PrefsDefine::AppRVCurPool, "");
    PrefsDataManager::WriteData(PrefsDefine::AppRVLeftTimes, -1);
    // Must follow the two writes above, so that the refresh works from the reset values.
    if (hooks_.RefreshLimitTimes) hooks_.RefreshLimitTimes();
    // Comes last, so the popup's callback already sees the new account, limits and ad state.
    finish({true, 0, std::string(kBindSucceeded)});
  };
  Callback onError = [finish](const std::string& error) {
    engine::Console::LogWarning("BindAccount: " + error);
    finish({false, 0, Joined(kBindFailed, kLookupFailed)});
  };
  Send(AccountUrl(ACTION_BINDACCOUNT, account, ChannelId()), std::move(onReply), std::move(onError));
}

// ---- account reports (ad manager) ----

bool OperationsBackend::HasHeldAccount() { return gameUpdateAccountData && gameUpdateAccountData->account; }

// Updates the held record, its stored copy and the hooks without waiting for the backend, so the
// ban holds locally even if the report never arrives.
void OperationsBackend::MarkHeldAccountBanned() {
  if (!HasHeldAccount()) return;
  gameUpdateAccountData->account->state = Account::STATE_BANNED;
  PrefsDataManager::WriteData(PrefsDefine::AppBindAccountData, BackendJson::Write(*gameUpdateAccountData));
  if (hooks_.SetEnableAd) hooks_.SetEnableAd(false);
  if (hooks_.SetBan) hooks_.SetBan(true);
}

// `action` goes into the address, while `retryType` is what RetryService is given. A failed
// request is queued for retry in either mode; `retryOnRefusal` decides whether the reply is looked
// at as well.
void OperationsBackend::SendAccountReport(int action, int retryType, bool retryOnRefusal) {
  if (!HasHeldAccount()) return;
  Callback onReply;
  // Otherwise the reply callback stays empty and any answer that arrives ends the report, whatever
  // its code.
  if (retryOnRefusal) {
    onReply = [retryType](const std::string& text) {
      std::string error;
      const auto reply = BackendJson::ReadUpdateCode(text, error);
      // Only a readable code 0 counts as accepted; an unreadable reply is retried like a refusal.
      if (reply && reply->code == 0) return;
      OVLog::InfoFormat("Account report {0} refused: {1}", retryType,
                        reply ? "code " + std::to_string(reply->code) : error);
      RetryService::Instance()->AddRetry(retryType);
    };
  }
  Callback onError = [retryType](const std::string& error) {
    engine::Console::LogWarning("Account report " + std::to_string(retryType) + ": " + error);
    RetryService::Instance()->AddRetry(retryType);
  };
  Send(AccountUrl(action, gameUpdateAccountData->account->account, ChannelId()), std::move(onReply),
       std::move(onError));
}

void OperationsBackend::SendBanReport() {
  // Without a held account there is nobody to ban, so neither the local mark nor the report
  // happens.
  if (!HasHeldAccount()) return;
  MarkHeldAccountBanned();
  // The ban report alone passes true, so a refusal by the backend is retried too.
  SendAccountReport(ACTION_BANACCOUNT, RETRY_BAN, true);
}

void OperationsBackend::SendViewAdReport() { SendAccountReport(ACTION_VIEWAD, RETRY_VIEWAD, false); }

void OperationsBackend::Send20001Report() { SendAccountReport(ACTION_20001, RETRY_20001, false); }

// Clears the state in memory and leaves stored preferences alone. Requests already sent are not
// cancelled, but their callbacks test each hook before calling it and find none set.
void OperationsBackend::Reset() {
  Updating = false;
  BindTeaming = false;
  CheckingAccountState = false;
  netEnabled = true;
  gameUpdateData.reset();
  gameUpdateAccountData.reset();
  hooks_ = BackendHooks{};
  // Also rebuilds the address formats; until a host is set again, Send answers with its
  // missing-host error.
  SetBackendHost("");
}
