#pragma once
// The game's client of its operations backend: the update check, the team
// binding and the account check of the login flow, the account binding of the
// option popup and the account reports of the ad manager. It owns the request
// formats, the in-flight flags the login flow waits on and the update and
// bound-account records in force; replies are read with BackendJson and
// stored through PrefsDataManager. Every request goes out through
// WebRequestWrapper, so each flag set here is cleared in every outcome,
// time-outs included.
//
// The backend host is a setting with no default: without one every request
// fails the way an unreachable backend would, and the login goes on offline.
// Account names are credentials (binding needs nothing else), so the log
// only ever shows them masked. Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "services/backend/BackendHooks.h"
#include "services/backend/BindAccountResult.h"
#include "services/backend/UpdateBindAccountData.h"
#include "services/backend/UpdateData.h"

class OperationsBackend {
 public:
  using UpdateData = Orvane::Framework::Update::UpdateData;
  using UpdateBindAccountData = Orvane::Framework::Update::UpdateBindAccountData;

  OperationsBackend() = delete;

  static constexpr int ACTION_BINDTEAM = 2;
  static constexpr int ACTION_CHECKACCOUNTSTATE = 1;
  static constexpr int ACTION_BINDACCOUNT = 2;
  static constexpr int ACTION_BANACCOUNT = 3;
  static constexpr int ACTION_VIEWAD = 4;
  static constexpr int ACTION_20001 = 5;
  static constexpr int ACTION_RETRY = 6;
  static constexpr int RETRY_BAN = 1;
  static constexpr int RETRY_VIEWAD = 2;
  static constexpr int RETRY_20001 = 3;

  static constexpr std::string_view kUpdatePath =
      "/backendNew/classes/action/update.act.php?v={0}&channelId={1}";
  static constexpr std::string_view kBindTeamPath =
      "/backendNew/classes/action/team.act.php?action={0}&channelId={1}";
  static constexpr std::string_view kAccountPath =
      "/backendNew/classes/action/account.act.php?action={0}&account={1}&channelId={2}";
  static constexpr std::string_view kRetryAccountPath =
      "/backendNew/classes/action/account.act.php?action={0}&account={1}&channelId={2}&type={3}&num={4}";

  // The request formats: the host followed by the paths above.
  static inline std::string gameUpdateUrlFmt = std::string(kUpdatePath);
  static inline std::string bindTeamUrlFmt = std::string(kBindTeamPath);
  static inline std::string actAccountUrlFmt = std::string(kAccountPath);
  static inline std::string retryAccountUrlFmt = std::string(kRetryAccountPath);

  // A backend request of that kind is in flight.
  static inline bool Updating = false;
  static inline bool BindTeaming = false;
  static inline bool CheckingAccountState = false;
  // False once the update check failed on the network.
  static inline bool netEnabled = true;
  // The update record in force: nothing when the backend gave no valid
  // record and none was stored; a record with every member empty when the
  // reply could not be read or the network failed.
  static inline std::optional<UpdateData> gameUpdateData;
  // The bound-account record in force; nothing when no account is bound.
  static inline std::optional<UpdateBindAccountData> gameUpdateAccountData;

  // "http://host:port" or with a base path; a trailing "/" is dropped. Empty = no backend.
  static void SetBackendHost(std::string host);
  static const std::string& BackendHost() { return host_; }
  static void SetHooks(BackendHooks hooks) { hooks_ = std::move(hooks); }

  // The requests, with every value percent-encoded.
  static std::string UpdateUrl(int version, std::string_view channelId);
  static std::string BindTeamUrl(int action, std::string_view channelId);
  static std::string AccountUrl(int action, std::string_view account, std::string_view channelId);
  static std::string RetryAccountUrl(int action, std::string_view account, std::string_view channelId,
                                     int type, int num);

  // The login flow's requests; each sets its flag and clears it when answered.
  static void CheckUpdate();
  static void BindTeam();
  static void CheckAccountState(const std::string& account);

  // The option popup's binding of the account the player typed.
  static void BindAccount(const std::string& account,
                          engine::Delegate<void(const BindAccountResult&)> onDone);

  // The ad manager's account reports; nothing is sent without a bound account.
  static void SendBanReport();
  static void SendViewAdReport();
  static void Send20001Report();

  // True when an account record with an account is held.
  static bool HasHeldAccount();
  // Marks the held account banned, stores it, turns ads off and the ban on.
  static void MarkHeldAccountBanned();
  // The channel id the SDK reports ("" without one).
  static std::string ChannelId();
  // Sends one GET through WebRequestWrapper, or fails it when no host is set.
  static void Send(const std::string& url, engine::Delegate<void(const std::string&)> onSuccess,
                   engine::Delegate<void(const std::string&)> onError);

  // How an account name appears in the log: at most its first letter or digit.
  static std::string MaskAccount(std::string_view account);

  // Back to a fresh process: flags, records, host and hooks (tests).
  static void Reset();

 private:
  static void OnUpdateReply(const std::string& text);
  static void OnUpdateError(const std::string& error);
  static void OnBindTeamReply(const std::string& text);
  static void OnBindTeamError(const std::string& error);
  static void FailUpdate(const std::string& error);
  static std::string Uid();
  static void SendAccountReport(int action, int retryType, bool retryOnRefusal);

  static inline std::string host_;
  static inline BackendHooks hooks_;
};
