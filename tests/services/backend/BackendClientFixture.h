/*
 * Points the static OperationsBackend at the local server and installs lambdas that append each
 * call to hooks_, so a test can start a request, pump frames and then compare the recorded lists.
 * The base constructor has already reset the client when host and hooks are set here, and the base
 * destructor resets it again, which matters because the recording lambdas capture this. Records
 * only accumulate, so a test that loops over cases has to clear hooks_ itself.
 */
#pragma once
// The backend client's tests on top of BackendFixture: the stand-in backend
// as host, and hooks that record what the client asked of the rest of the game.

#include <optional>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "framework/prefs/PrefsDataManager.h"
#include "framework/prefs/PrefsDefine.h"
#include "services/backend/BackendJson.h"
#include "services/backend/OperationsBackend.h"

namespace test {

// The lists keep call order and count, so an empty list shows that a hook never ran. An empty
// optional inside a list is different: the hook ran and was given no record.
struct RecordedHooks {
  std::vector<std::optional<Orvane::Framework::Update::Team>> teams;
  std::vector<std::optional<Orvane::Framework::Update::Account>> accounts;
  std::vector<std::optional<Orvane::Framework::Update::InviationCode>> invitations;
  std::vector<std::string> activeInvitations;
  std::vector<bool> enableAd;
  std::vector<bool> ban;
  int refreshes = 0;
};

class BackendClientFixture : public BackendFixture {
 protected:
  using Prefs = Orvane::Framework::Device::PrefsDataManager;
  using Keys = Orvane::Framework::Device::PrefsDefine;

  // The ampersand exercises escaping: sent raw, chan&1 would arrive as channelId=chan plus a
  // second parameter.
  static constexpr const char* kChannel = "chan&1";
  static constexpr const char* kUid = "uid-9";

  BackendClientFixture() {
    OperationsBackend::SetBackendHost(server_.Host());
    BackendHooks hooks;
    hooks.GetChannelId = [] { return std::string(kChannel); };
    hooks.GetUid = [] { return std::string(kUid); };
    hooks.ApplyBindTeam = [this](const std::optional<Orvane::Framework::Update::Team>& t) {
      hooks_.teams.push_back(t);
    };
    hooks.ApplyBindAccount = [this](const std::optional<Orvane::Framework::Update::Account>& a) {
      hooks_.accounts.push_back(a);
    };
    hooks.AddInvitation = [this](const std::optional<Orvane::Framework::Update::InviationCode>& c) {
      hooks_.invitations.push_back(c);
    };
    hooks.SetActiveInvitation = [this](const std::string& code) { hooks_.activeInvitations.push_back(code); };
    hooks.SetEnableAd = [this](bool on) { hooks_.enableAd.push_back(on); };
    hooks.SetBan = [this](bool on) { hooks_.ban.push_back(on); };
    hooks.RefreshLimitTimes = [this] { ++hooks_.refreshes; };
    OperationsBackend::SetHooks(hooks);
  }

  // Holds a bound account as the login flow does after reading it back.
  static void HoldAccount(const std::string& name, int state = 1) {
    // Sets memory only and leaves the preferences alone, so a test can tell a record the client
    // stored from the one it was given here.
    Orvane::Framework::Update::Account account;
    account.account = name;
    account.state = state;
    OperationsBackend::gameUpdateAccountData = Orvane::Framework::Update::UpdateBindAccountData{0, account};
  }

  // Unreadable text comes back as nullopt and its reason is dropped.
  std::optional<Orvane::Framework::Update::UpdateBindAccountData> StoredAccount() const {
    std::string error;
    return Orvane::Framework::Update::BackendJson::ReadUpdateBindAccountData(
        Prefs::ReadString(Keys::AppBindAccountData, ""), error);
  }

  RecordedHooks hooks_;
};

}  // namespace test
