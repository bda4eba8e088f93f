// The legal pages' addresses are a setting of the build: the desktop's account services open the
// addresses the shipped setting names, and a setting that is missing or names no address opens nothing
// and says why.

#include "services/sdk/standalone/LegalPages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/AppPaths.h"
#include "engine/platform/UrlOpener.h"
#include "framework/log/OVLog.h"
#include "services/sdk/standalone/OfficalUserSDK.h"
#include "support/RecordingLogger.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using Orvane::Framework::OVLog;
using Orvane::Framework::SDK::LegalPages;
using Orvane::Framework::SDK::OfficalUserSDK;
using Page = LegalPages::Page;

// Reads the setting from the folder in CATMERGE_TEST_RESOURCES, or, when that variable is unset,
// from the assets folder found relative to this source file. A file that cannot be opened gives an
// empty string, which the caller's is_object check then turns into a failure.
std::string ShippedSetting() {
  const char* fromEnvironment = std::getenv("CATMERGE_TEST_RESOURCES");
  const std::filesystem::path resources =
      fromEnvironment ? std::filesystem::path(fromEnvironment)
                      : std::filesystem::path(__FILE__).parent_path() / "../../../assets/resources";
  std::ifstream in(resources / LegalPages::kResource, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class LegalPagesTest : public ::testing::Test {
 protected:
  // The old content path is saved in the initialiser list, before the body points the engine at
  // this test's own folder.
  LegalPagesTest() : previousContent_(engine::AppPaths::ContentPath()) {
    engine::AppPaths::SetContentPath(folder_.Path());
    OVLog::Init(logger_);
    // Records each address in call order and reports success, so no page is really opened.
    engine::UrlOpener::SetHandler([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  // The handler captures this test object, so it is removed here, while the members it writes to
  // still exist.
  ~LegalPagesTest() override {
    engine::UrlOpener::SetHandler({});
    OVLog::Uninstall();
    engine::AppPaths::SetContentPath(previousContent_);
  }

  // The content folder starts without a setting, so a test that never calls this runs the
  // missing-file case.
  void WriteSetting(const std::string& text) const {
    folder_.Write(std::filesystem::path("Resources") / LegalPages::kResource, text);
  }
  int Errors() const {
    int errors = 0;
    for (const auto& line : logger_->lines) errors += line.level == test::LogLevel::Error ? 1 : 0;
    return errors;
  }

  std::vector<std::string> opened;
  std::shared_ptr<test::RecordingLogger> logger_ = std::make_shared<test::RecordingLogger>();

 private:
  catmerge_test::TempFolder folder_{"legal"};
  std::filesystem::path previousContent_;
};

TEST_F(LegalPagesTest, TheDesktopOpensThePagesTheShippedSettingNames) {
  const std::string shipped = ShippedSetting();
  // With exceptions turned off, bad JSON gives a discarded value that is not an object, so the
  // assertion below fails and prints the text.
  const nlohmann::json setting = nlohmann::json::parse(shipped, nullptr, false);
  ASSERT_TRUE(setting.is_object()) << shipped;
  WriteSetting(shipped);

  OfficalUserSDK sdk;
  sdk.ShowAgreementWithLicence();
  sdk.ShowAgreementWithPrivacy();
  // This has to stop the test on a mismatch, because the lines below index both entries; the
  // agreement was asked for first, so it is entry 0.
  ASSERT_EQ(opened.size(), 2u) << "both shipped addresses are web pages the opener takes";
  EXPECT_EQ(opened[0], setting["userAgreement"].get<std::string>());
  EXPECT_EQ(opened[1], setting["privacyPolicy"].get<std::string>());
  EXPECT_NE(opened[0], opened[1]);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(LegalPagesTest, AnEditionsOwnSettingIsReadWithoutARebuild) {
  WriteSetting(R"({"userAgreement": "https://example.org/terms", "privacyPolicy": "https://example.org/p"})");
  OfficalUserSDK().ShowAgreementWithPrivacy();
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/p"});
}

TEST_F(LegalPagesTest, NoSettingOpensNothingAndSaysWhy) {
  OfficalUserSDK sdk;
  sdk.ShowAgreementWithLicence();
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Errors(), 1);
}

TEST_F(LegalPagesTest, ASettingWithoutAnAddressGivesNone) {
  struct Case {
    const char* name;
    const char* text;
    // Holds no value when the text should give no address; the one error expected in that case is
    // derived from this too.
    std::optional<std::string> agreement;
  };
  const std::vector<Case> cases = {
      {"both pages", R"({"userAgreement": "https://a.org/u", "privacyPolicy": "https://a.org/p"})",
       "https://a.org/u"},
      {"only the other page", R"({"privacyPolicy": "https://a.org/p"})", std::nullopt},
      {"an empty address", R"({"userAgreement": ""})", std::nullopt},
      {"not a text", R"({"userAgreement": 7})", std::nullopt},
      {"a list, not an object", R"(["https://a.org/u"])", std::nullopt},
      {"not JSON", "userAgreement = https://a.org/u", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so the count below covers one call only: 0 errors with an address,
    // exactly 1 without.
    logger_->lines.clear();
    EXPECT_EQ(LegalPages::AddressIn(c.text, Page::UserAgreement, "test"), c.agreement);
    EXPECT_EQ(Errors(), c.agreement ? 0 : 1);
  }
}

}  // namespace
