#pragma once
// What the player shares: a title, a text, links and a picture, and what kind
// of share it is (an AnySDKDefine SDK_SHARE_CONTENT_TYPE_* value; a web page
// unless set). The share component turns it into the plug-in's JSON form.

#include <string>
#include <utility>

namespace Orvane::Framework::SDK {

class ShareContent {
 public:
  const std::string& Title() const { return title_; }
  const std::string& Text() const { return text_; }
  const std::string& Url() const { return url_; }
  const std::string& ImagePath() const { return imagePath_; }
  const std::string& ImageUrl() const { return imageUrl_; }
  const std::string& MusicUrl() const { return musicUrl_; }
  int ShareContentType() const { return shareContentType_; }

  void SetTitle(std::string value) { title_ = std::move(value); }
  void SetText(std::string value) { text_ = std::move(value); }
  void SetUrl(std::string value) { url_ = std::move(value); }
  void SetImagePath(std::string value) { imagePath_ = std::move(value); }
  void SetImageUrl(std::string value) { imageUrl_ = std::move(value); }
  void SetMusicUrl(std::string value) { musicUrl_ = std::move(value); }
  void SetShareContentType(int value) { shareContentType_ = value; }

 private:
  std::string title_;
  std::string text_;
  std::string url_;
  std::string imagePath_;
  std::string imageUrl_;
  std::string musicUrl_;
  int shareContentType_ = 5;  // a web page
};

}  // namespace Orvane::Framework::SDK
