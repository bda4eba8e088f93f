// Share requests: the content's defaults and the plug-in's JSON form for
// every content type.

#include "services/sdk/ShareContent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/sdk/android/AndroidShareSDK.h"

namespace {

using GameUtil::SDK::AndroidShareSDK;
using Orvane::Framework::SDK::ShareContent;

// Each field gets a different value, so the JSON shows which one was picked as content.
ShareContent Filled(int type) {
  ShareContent c;
  c.SetTitle("Title");
  c.SetText("Text");
  c.SetUrl("http://page");
  c.SetImagePath("/data/ScreenShot.png");
  c.SetImageUrl("http://image");
  c.SetMusicUrl("http://music");
  c.SetShareContentType(type);
  return c;
}

TEST(ShareContentTest, ANewContentIsAnEmptyWebPage) {
  const ShareContent c;
  EXPECT_EQ(c.ShareContentType(), 5);
  for (const std::string& field : {c.Title(), c.Text(), c.Url(), c.ImagePath(), c.ImageUrl(), c.MusicUrl()})
    EXPECT_EQ(field, "");
}

// Type 2 prefers the image path and falls back to the image address, as the row without a path
// shows. Only type 5 carries a title. Types outside 1 to 5 still write their number, as text, but
// leave the rest empty.
TEST(ShareContentTest, TheJsonFormDependsOnTheContentType) {
  struct Case {
    const char* name;
    ShareContent content;
    std::string json;
  };
  ShareContent imageWithoutPath = Filled(2);
  imageWithoutPath.SetImagePath("");
  const std::vector<Case> cases = {
      {"text", Filled(1), R"({"type":"1","content":"Text","comment":"","title":""})"},
      {"image", Filled(2), R"({"type":"2","content":"/data/ScreenShot.png","comment":"Text","title":""})"},
      {"image without a path", imageWithoutPath,
       R"({"type":"2","content":"http://image","comment":"Text","title":""})"},
      {"music", Filled(3), R"({"type":"3","content":"http://music","comment":"Text","title":""})"},
      {"video", Filled(4), R"({"type":"4","content":"http://page","comment":"","title":""})"},
      {"web page", Filled(5), R"({"type":"5","content":"http://page","comment":"Text","title":"Title"})"},
      {"no type", Filled(0), R"({"type":"0","content":"","comment":"","title":""})"},
      {"unknown type", Filled(8), R"({"type":"8","content":"","comment":"","title":""})"},
      {"negative type", Filled(-1), R"({"type":"-1","content":"","comment":"","title":""})"},
      {"a new content", ShareContent(), R"({"type":"5","content":"","comment":"","title":""})"},
  };
  // The comparison is on the exact string, so member order and the absence of spaces are part of
  // what is checked.
  for (const auto& c : cases) EXPECT_EQ(AndroidShareSDK::ConvertShareContent(c.content), c.json) << c.name;
}

TEST(ShareContentTest, TextsAreEscapedAndBrokenUtf8IsReplaced) {
  ShareContent c;
  c.SetTitle("猫 \"merge\"\n");
  // The space after \xFF ends the hex escape; a b placed directly behind it would be read as
  // another hex digit.
  c.SetText(std::string("bad \xFF byte"));
  c.SetUrl("u");
  // The lone byte FF is not valid UTF-8 and becomes U+FFFD, the bytes EF BF BD. Quotes and the
  // newline are escaped, while the Chinese character stays as plain UTF-8.
  EXPECT_EQ(AndroidShareSDK::ConvertShareContent(c),
            "{\"type\":\"5\",\"content\":\"u\",\"comment\":\"bad \xEF\xBF\xBD byte\","
            "\"title\":\"猫 \\\"merge\\\"\\n\"}");
}

}  // namespace
