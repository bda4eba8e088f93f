/*
 * Exercises BackendJson on plain strings, without engine or network: replies are parsed into
 * records, and records are written back as the text kept in preferences. A read returns an
 * optional and puts the reason for a failure into error, so the tests check both sides, from
 * complete and sparse replies through loosely typed ones to malformed ones. The writing tests then
 * pin member order and the way empty values are stored, and check that a stored copy reads back to
 * an equal record. The last table covers the strict conversion of version text to a number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/backend/BackendJson.h"

using namespace Orvane::Framework::Update;

namespace {

// Also the input of the round trip further down. The members have non-empty values, nested code
// included, because a member that the reader takes and the writer drops would go unnoticed if it
// held its default.
const char* kFullUpdate = R"({
  "id":"7","sutype":2,"must":"0","app":"cat","notice":"hi",
  "invitationCode":{"id":"3","invitationCode":"INV9","appType":"csj","appID":"5001",
    "rewardVideoSlots":"1,2","feedSlots":"3","interSlots":"4","splashSlots":"5","bannerSlots":"6",
    "remark":"r","channel":"c","lowerLimit":10,"upperLimit":20},
  "realnameAuth":"0","adEnable":"1","approvalVersion":105,"version":"12","channel":"huawei",
  "bannerInterval":30,"jumpURL":"u","restartApp":"0","code":1,"msg":"ok"})";

TEST(BackendJsonTest, ReadsEveryMemberOfAnUpdateRecord) {
  std::string error;
  const auto r = BackendJson::ReadUpdateData(kFullUpdate, error);
  // Has to be an ASSERT: the lines below dereference r, which is undefined on an empty optional.
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->id, "7");
  EXPECT_EQ(r->sutype, 2);
  EXPECT_EQ(r->notice, "hi");
  ASSERT_TRUE(r->invitationCode);
  EXPECT_EQ(r->invitationCode->invitationCode, "INV9");
  EXPECT_EQ(r->invitationCode->appID, "5001");
  EXPECT_EQ(r->invitationCode->rewardVideoSlots, "1,2");
  EXPECT_EQ(r->invitationCode->bannerSlots, "6");
  EXPECT_EQ(r->invitationCode->lowerLimit, 10);
  EXPECT_EQ(r->invitationCode->upperLimit, 20);
  EXPECT_EQ(r->adEnable, "1");
  EXPECT_EQ(r->approvalVersion, 105);
  EXPECT_EQ(r->version, "12");
  EXPECT_EQ(r->bannerInterval, 30);
  EXPECT_EQ(r->code, 1);
  EXPECT_EQ(r->msg, "ok");
}

TEST(BackendJsonTest, MissingAndNullMembersStayEmpty) {
  std::string error;
  // Null and absent count as the same thing: text becomes "", a number 0, and a nested record
  // stays unset. The unknown member extra must not make the reply unreadable.
  const auto r =
      BackendJson::ReadUpdateData(R"({"code":1,"adEnable":null,"invitationCode":null,"extra":[1]})", error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->code, 1);
  EXPECT_EQ(r->adEnable, "");
  EXPECT_FALSE(r->invitationCode);
  EXPECT_EQ(r->approvalVersion, 0);
}

// An adEnable of "" in a row whose JSON lacks that member means it is expected to stay empty.
struct LenientCase {
  const char* json;
  int code;
  std::string adEnable;
};

TEST(BackendJsonTest, TextAndNumberMembersTakeTheOtherPlainForm) {
  // Numbers may arrive quoted and text may arrive bare. "+3" is read as 3, 1.0 counts as whole and
  // gives 1, and true becomes the word "true". The last rows sit on both limits of a 32-bit int;
  // the lower one is written as -2147483647 - 1 because the literal 2147483648 does not fit an int
  // before the minus applies.
  const std::vector<LenientCase> cases = {
      {R"({"code":"1","adEnable":1})", 1, "1"},         {R"({"code":1.0,"adEnable":"1"})", 1, "1"},
      {R"({"code":"-2","adEnable":true})", -2, "true"}, {R"({"code":"+3","adEnable":2.5})", 3, "2.5"},
      {R"({"code":2147483647})", 2147483647, ""},       {R"({"code":-2147483648})", -2147483647 - 1, ""},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto r = BackendJson::ReadUpdateData(c.json, error);
    ASSERT_TRUE(r) << c.json << ": " << error;
    EXPECT_EQ(r->code, c.code) << c.json;
    EXPECT_EQ(r->adEnable, c.adEnable) << c.json;
  }
}

// errorPart is searched for inside the reason. For a bad member it is the dotted path from the
// record type down, such as UpdateData.invitationCode.lowerLimit, so a log line points at the
// exact field.
struct BadCase {
  std::string text;
  std::string errorPart;  // what the reason must name
};

TEST(BackendJsonTest, MalformedRepliesAreUnreadableWithAReason) {
  // The rows go from text that is not JSON, through JSON that is not an object, to members that
  // cannot be converted. Out-of-range numbers must be refused and not wrapped: 4294967296 cut to
  // 32 bits would be 0, a code the update check understands as "keep what is stored". The last two
  // rows are about depth: 40 closed brackets are valid JSON but too deep, and 100000 open ones
  // must fail without exhausting the stack.
  const std::vector<BadCase> cases = {
      {"", "not JSON"},
      {"{\"code\":1,", "not JSON"},
      {"<html>500</html>", "not JSON"},
      {"{\"code\":1}trailing", "not JSON"},
      {"null", "not a JSON object"},
      {"[1,2]", "not a JSON object"},
      {"\"text\"", "not a JSON object"},
      {R"({"code":"one"})", "UpdateData.code"},
      {R"({"code":1.5})", "UpdateData.code"},
      {R"({"code":true})", "UpdateData.code"},
      {R"({"code":4294967296})", "UpdateData.code"},
      {R"({"code":-2147483649})", "UpdateData.code"},
      {R"({"code":1e300})", "UpdateData.code"},
      {R"({"code":{}})", "UpdateData.code"},
      {R"({"version":[]})", "UpdateData.version"},
      {R"({"msg":{"a":1}})", "UpdateData.msg"},
      {R"({"invitationCode":"INV"})", "UpdateData.invitationCode"},
      {R"({"invitationCode":{"lowerLimit":"ten"}})", "UpdateData.invitationCode.lowerLimit"},
      {"{\"msg\":\"\xff\xfe\"}", "not JSON"},
      {std::string(40, '[') + std::string(40, ']'), "nested deeper"},
      {R"({"a":)" + std::string(100000, '['), "not JSON"},
  };
  for (const auto& c : cases) {
    std::string error;
    // Cutting the input to 60 characters keeps a failure message readable for the row with 100000
    // brackets.
    EXPECT_FALSE(BackendJson::ReadUpdateData(c.text, error)) << c.text.substr(0, 60);
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.text.substr(0, 60) << " -> " << error;
    EXPECT_LT(error.size(), 400u) << "reasons stay short whatever the reply";
  }
}

// Reasons end up in the game log, so the raw control bytes and the terminal colour sequence in
// this input must not be copied into them as they are.
TEST(BackendJsonTest, ReasonsQuoteNoUnprintableBytes) {
  std::string error;
  EXPECT_FALSE(BackendJson::ReadUpdateData("{\"code\":\x01\x02\x1b[31m", error));
  for (char c : error) {
    // Where char is signed, a byte such as 0xff would be reported as -1; the cast makes it 255.
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte >= 0x20 && byte < 0x7f) << "byte " << int(byte) << " in " << error;
  }
}

TEST(BackendJsonTest, AHugeButWellFormedReplyIsRead) {
  // 2 << 20 is 2097152 characters, so the reader must accept at least two megabytes. The client's
  // own tests expect a 10 MB reply to end as a failed request.
  const std::string big(2 << 20, 'x');
  std::string error;
  const auto r = BackendJson::ReadUpdateData(R"({"code":1,"msg":")" + big + R"("})", error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->msg.size(), big.size());
}

// The reader does not judge the code: a reply with -2 and an account is still readable, and what
// the code means is left to the client.
TEST(BackendJsonTest, ReadsTheBindingRepliesAndTheirNestedRecords) {
  std::string error;
  const auto team = BackendJson::ReadUpdateBindTeamData(
      R"({"code":0,"team":{"id":"1","team":"T","adEnable":"1","invitationCode":{"invitationCode":"TI"}}})",
      error);
  ASSERT_TRUE(team) << error;
  ASSERT_TRUE(team->team);
  EXPECT_EQ(team->team->team, "T");
  EXPECT_EQ(team->team->adEnable, "1");
  ASSERT_TRUE(team->team->invitationCode);
  EXPECT_EQ(team->team->invitationCode->invitationCode, "TI");

  const auto account = BackendJson::ReadUpdateBindAccountData(
      R"({"code":-2,"account":{"account":"bob","state":2,"invitationCode":{"invitationCode":"AI"}}})", error);
  ASSERT_TRUE(account) << error;
  EXPECT_EQ(account->code, -2);
  ASSERT_TRUE(account->account);
  EXPECT_EQ(account->account->account, "bob");
  EXPECT_EQ(account->account->state, 2);

  // One bad member deep inside makes the whole reply unreadable; there is no partly filled result.
  EXPECT_FALSE(BackendJson::ReadUpdateBindAccountData(R"({"code":0,"account":{"state":"banned"}})", error));
  EXPECT_NE(error.find("UpdateBindAccountData.account.state"), std::string::npos) << error;
  EXPECT_FALSE(BackendJson::ReadUpdateBindTeamData(R"({"code":0,"team":[]})", error));

  const auto code = BackendJson::ReadUpdateCode(R"({"code":7,"msg":"x"})", error);
  ASSERT_TRUE(code) << error;
  EXPECT_EQ(code->code, 7);
}

TEST(BackendJsonTest, StoredCopiesListEveryMemberInOrderWithEmptyOnesAsNull) {
  UpdateData r;
  r.code = 1;
  r.version = "4";
  r.adEnable = "1";
  // ordered_json keeps the order of the text. Plain nlohmann::json sorts its keys, which would
  // hide a change of order.
  const auto written = nlohmann::ordered_json::parse(BackendJson::Write(r));
  std::vector<std::string> names;
  for (const auto& [key, value] : written.items()) names.push_back(key);
  const std::vector<std::string> expected = {"id",           "sutype",     "must",
                                             "app",          "notice",     "invitationCode",
                                             "realnameAuth", "adEnable",   "approvalVersion",
                                             "version",      "channel",    "bannerInterval",
                                             "jumpURL",      "restartApp", "code",
                                             "msg"};
  EXPECT_EQ(names, expected);
  // Empty text and an unset record are written as null, while numbers keep their 0. Reading turns
  // null back into empty, so nothing is lost.
  EXPECT_TRUE(written["id"].is_null());
  EXPECT_TRUE(written["invitationCode"].is_null());
  EXPECT_EQ(written["sutype"], 0);
  EXPECT_EQ(written["version"], "4");
  EXPECT_EQ(written["code"], 1);

  Account account;
  account.account = "bob";
  // A code that is present but empty is written as an object with its members, not as null.
  account.invitationCode = InviationCode{};
  const auto a = nlohmann::ordered_json::parse(BackendJson::Write(UpdateBindAccountData{0, account}));
  std::vector<std::string> accountNames;
  for (const auto& [key, value] : a["account"].items()) accountNames.push_back(key);
  EXPECT_EQ(accountNames, (std::vector<std::string>{"id", "channel", "account", "invitationCode", "state"}));
  std::vector<std::string> codeNames;
  for (const auto& [key, value] : a["account"]["invitationCode"].items()) codeNames.push_back(key);
  EXPECT_EQ(codeNames,
            (std::vector<std::string>{"id", "invitationCode", "appType", "appID", "rewardVideoSlots",
                                      "feedSlots", "interSlots", "splashSlots", "bannerSlots", "remark",
                                      "channel", "lowerLimit", "upperLimit"}));
  // This also pins the order of the three counters: RetryData{1, 2, 3} means one ban, two 20001
  // and three view-ad reports.
  EXPECT_EQ(BackendJson::Write(RetryData{1, 2, 3}),
            R"({"retryBanNum":1,"retry20001Num":2,"retryViewAdNum":3})");
}

TEST(BackendJsonTest, StoredCopiesReadBackToTheSameRecords) {
  std::string error;
  const auto update = BackendJson::ReadUpdateData(kFullUpdate, error);
  ASSERT_TRUE(update);
  // Compares whole records, so a member added to UpdateData is covered here once it takes part in
  // the comparison and kFullUpdate fills it.
  EXPECT_EQ(BackendJson::ReadUpdateData(BackendJson::Write(*update), error), update);

  // The values are positional: a member inserted into Team or InviationCode shifts the ones behind
  // it.
  Team team{"1", "ch", "T", InviationCode{"", "TI", "", "", "", "", "", "", "", "", "", 3, 9}, "", "", "1"};
  const UpdateBindTeamData teamReply{0, team};
  EXPECT_EQ(BackendJson::ReadUpdateBindTeamData(BackendJson::Write(teamReply), error), teamReply);

  const UpdateBindAccountData accountReply{0, Account{"", "", "name & more", std::nullopt, 2}};
  EXPECT_EQ(BackendJson::ReadUpdateBindAccountData(BackendJson::Write(accountReply), error), accountReply);
  EXPECT_EQ(BackendJson::ReadRetryData(BackendJson::Write(RetryData{4, 5, 6}), error), (RetryData{4, 5, 6}));
}

TEST(BackendJsonTest, BrokenUtf8InARecordIsWrittenAsValidJson) {
  UpdateBindAccountData reply{0, Account{}};
  // 0xff never occurs in valid UTF-8, and nlohmann's dump throws on such text by default. The
  // literal is split because "\xffb" would be taken as one longer hex escape.
  reply.account->account =
      "a\xff"
      "b";
  std::string error;
  const auto back = BackendJson::ReadUpdateBindAccountData(BackendJson::Write(reply), error);
  ASSERT_TRUE(back) << error;
  ASSERT_TRUE(back->account);
  // Only the outer letters are pinned; what takes the place of the broken byte is left open.
  EXPECT_EQ(back->account->account.front(), 'a');
  EXPECT_EQ(back->account->account.back(), 'b');
}

// An unset number means the text must be refused.
struct VersionCase {
  const char* text;
  std::optional<int> number;
};

TEST(BackendJsonTest, VersionNumbersAreWholeDecimalNumbers) {
  // Accepted is one optional sign followed by digits up to the end of the text. "1.2.3" must not
  // pass as 1, nor "12a" as 12, because an accepted number is stored and sent as v by the next
  // update check. 2147483648 is one above the int limit and is refused, not wrapped.
  const std::vector<VersionCase> cases = {
      {"12", 12},  {"0", 0},      {"-4", -4},   {"+7", 7},          {"2147483647", 2147483647},
      {"", {}},    {"1.2.3", {}}, {"12a", {}},  {" 12", {}},        {"12 ", {}},
      {"+", {}},   {"-", {}},     {"0x10", {}}, {"2147483648", {}}, {"v12", {}},
      {"+-3", {}}, {"++3", {}},   {"-+3", {}},  {"+ 3", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BackendJson::ReadVersionNumber(c.text), c.number) << '"' << c.text << '"';
}

}  // namespace
