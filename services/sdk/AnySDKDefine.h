#pragma once
// The numbers and records the SDK facade shares with the plug-in and with the
// listeners of its bus events: ad result codes, share content types and keys,
// the kinds of SDK result, share platforms, the plug-in's log levels, and the
// reusable result records.
//
// The records travel on the event bus as plain pointers (`SDKResultArgs*`):
// the receiver takes one from ThreadSafePoolClass, raises the event and gives
// it back at once, so a listener must copy what it needs and never keep the
// pointer after its call returns.

#include <string>
#include <string_view>

namespace Orvane::Framework::SDK {

class AnySDKDefine {
 public:
  static constexpr int SDK_AD_RESULT_SUCCESS = 0;
  static constexpr int SDK_AD_RESULT_LOAD = 1;   // ad loaded
  static constexpr int SDK_AD_RESULT_SHOW = 2;   // ad shown
  static constexpr int SDK_AD_RESULT_ERROR = 3;  // load or show failed
  static constexpr int SDK_AD_RESULT_CLICK = 4;
  static constexpr int SDK_AD_RESULT_CACHE = 5;  // ad cached, safe to show
  static constexpr int SDK_AD_RESULT_FINISH = 6;
  static constexpr int SDK_AD_RESULT_SKIP = 7;
  static constexpr int SDK_AD_RESULT_CLOSE = 8;
  static constexpr int SDK_AD_RESULT_REWARD = 9;  // reward earned
  // The result code of an answer that could not be read.
  static constexpr int SDK_Result_Unknown = -12;

  static constexpr int SDK_SHARE_CONTENT_TYPE_TEXT = 1;
  static constexpr int SDK_SHARE_CONTENT_TYPE_IMAGE = 2;
  static constexpr int SDK_SHARE_CONTENT_TYPE_MUSIC = 3;
  static constexpr int SDK_SHARE_CONTENT_TYPE_VIDEO = 4;
  static constexpr int SDK_SHARE_CONTENT_TYPE_WEB = 5;

  static constexpr std::string_view SDK_Share_Key_Title = "title";
  static constexpr std::string_view SDK_Share_Key_Content = "content";
  static constexpr std::string_view SDK_Share_Key_Comment = "comment";
  static constexpr std::string_view SDK_Share_Key_Type = "type";

  enum class SdkType : int {
    Unknown = 0,
    UserLogin = 1,
    RewardVideo = 25,
    Interstitial = 26,
    Splash = 27,
    Banner = 28,
    Feed = 29,
  };

  enum class AdResult : int { Success = 0, NoAd = 1, Error = 2, Interrupt = 3 };

  enum class SharePlatormType : int {
    Unknown = 0,
    WeChat = 1,
    WeChatTimeline = 2,
    QQ = 3,
    QZone = 4,
    SinaWeiBo = 5,
    Moment = 6,
    Bili = 7,
    System = 9,
  };

  enum class LogLevel : int { All = 0, Debug = 1, Warning = 2, Info = 3, Error = 4, None = 5 };

  // One answer of the plug-in: what kind (an SdkType value), its result code,
  // and the plug-in's own code and message.
  class SDKResultArgs {
   public:
    int type = 0;
    int Code = 0;
    std::string SdkCode;
    std::string SdkMsg;

    void Clear() {
      type = 0;
      Code = 0;
      SdkCode.clear();
      SdkMsg.clear();
    }
  };

  class SDKCodeArgs {
   public:
    int code = SDK_Result_Unknown;

    void Clear() { code = SDK_Result_Unknown; }
  };
};

}  // namespace Orvane::Framework::SDK
