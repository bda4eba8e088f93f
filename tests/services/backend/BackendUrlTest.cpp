/*
 * Checks how request URLs come about, from the bottom up: escaping a single value, filling the
 * numbered holes of a format with escaped values, and the finished URLs that OperationsBackend
 * builds from host, path and query. The host is static state, so tests that set it use a fixture
 * that resets the client afterwards. The last test covers the masking of account names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/backend/BackendUrl.h"
#include "services/backend/OperationsBackend.h"

namespace {

struct EscapeCase {
  std::string raw;
  std::string escaped;
};

TEST(BackendUrlTest, EscapesEverythingButUnreservedCharacters) {
  // Escaping works on bytes, so 猫 with its three UTF-8 bytes gives three escapes. A space becomes
  // %20, and a real plus must become %2B because query decoders commonly read + as a space. The
  // zero byte needs the explicit length of 2, as a plain literal would end there.
  const std::vector<EscapeCase> cases = {
      {"abcXYZ019-_.~", "abcXYZ019-_.~"},
      {"a&b=c", "a%26b%3Dc"},
      {"two words", "two%20words"},
      {"x+y", "x%2By"},
      {"100%", "100%25"},
      {"#?/", "%23%3F%2F"},
      {"猫", "%E7%8C%AB"},
      {std::string("\0\n", 2), "%00%0A"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BackendUrl::EscapeQueryComponent(c.raw), c.escaped) << c.raw;
}

TEST(BackendUrlTest, FillsNumberedHolesWithEscapedValues) {
  EXPECT_EQ(BackendUrl::Fill("a={0}&b={1}&a2={0}", {"x y", "&"}), "a=x%20y&b=%26&a2=x%20y");
  // Holes without a value, and braces that are not holes, stay as written.
  EXPECT_EQ(BackendUrl::Fill("{2}{x}{}{0", {"v"}), "{2}{x}{}{0");
  // A filled-in value is not scanned for holes again: the value {0} comes out as %7B0%7D in both
  // places.
  EXPECT_EQ(BackendUrl::Fill("{0}{0}", {"{0}"}), "%7B0%7D%7B0%7D");
}

class BackendUrlFormatTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so the host cannot leak into the next test.
  ~BackendUrlFormatTest() override { OperationsBackend::Reset(); }
};

TEST_F(BackendUrlFormatTest, RequestsAreTheHostFollowedByTheirPathAndQuery) {
  // The host ends in a slash and has a path of its own; the path is kept and exactly one slash
  // joins the two.
  OperationsBackend::SetBackendHost("http://ops.example:8080/base/");
  EXPECT_EQ(OperationsBackend::UpdateUrl(0, "chan 1"),
            "http://ops.example:8080/base/backendNew/classes/action/update.act.php?v=0&channelId=chan%201");
  EXPECT_EQ(OperationsBackend::BindTeamUrl(OperationsBackend::ACTION_BINDTEAM, "c"),
            "http://ops.example:8080/base/backendNew/classes/action/team.act.php?action=2&channelId=c");
  EXPECT_EQ(
      OperationsBackend::AccountUrl(OperationsBackend::ACTION_VIEWAD, "me&you=1", "c"),
      "http://ops.example:8080/base/backendNew/classes/action/account.act.php?action=4&account=me%26you%3D1"
      "&channelId=c");
  EXPECT_EQ(
      OperationsBackend::RetryAccountUrl(OperationsBackend::ACTION_RETRY, "a", "c",
                                         OperationsBackend::RETRY_BAN, 12),
      "http://ops.example:8080/base/backendNew/classes/action/account.act.php?action=6&account=a&channelId=c"
      "&type=1&num=12");
  // An empty channel keeps its parameter with nothing behind the equals sign.
  EXPECT_EQ(OperationsBackend::UpdateUrl(-3, ""),
            "http://ops.example:8080/base/backendNew/classes/action/update.act.php?v=-3&channelId=");
}

TEST_F(BackendUrlFormatTest, WithoutAHostTheFormatsAreBarePaths) {
  OperationsBackend::SetBackendHost("");
  EXPECT_EQ(OperationsBackend::gameUpdateUrlFmt, std::string(OperationsBackend::kUpdatePath));
  EXPECT_EQ(OperationsBackend::retryAccountUrlFmt, std::string(OperationsBackend::kRetryAccountPath));
}

struct MaskCase {
  std::string account;
  std::string masked;
};

TEST(AccountMaskTest, OnlyTheFirstPlainCharacterOfALongEnoughNameIsShown) {
  // Four characters are the shortest name that shows its first one: abcd gives a***, abc gives
  // ***. 猫猫 has six bytes and &admin six characters, yet both stay hidden because of how they
  // start. The number of stars is fixed, so the length is not revealed.
  const std::vector<MaskCase> cases = {
      {"player123", "p***"}, {"9lives", "9***"}, {"abcd", "a***"},  {"abc", "***"},
      {"", "***"},           {"猫猫", "***"},    {"&admin", "***"},
  };
  for (const auto& c : cases) EXPECT_EQ(OperationsBackend::MaskAccount(c.account), c.masked) << c.account;
}

}  // namespace
