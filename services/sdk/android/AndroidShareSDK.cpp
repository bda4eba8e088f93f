/*
 * Turns a share into one flat JSON text and passes it to the plug-in with the target platform. The
 * content type decides which fields of the share are used, and the others are dropped without
 * notice.
 */
#include "services/sdk/android/AndroidShareSDK.h"

#include <nlohmann/json.hpp>

#include "engine/platform/NativeClass.h"
#include "services/sdk/AnySDKDefine.h"
#include "services/sdk/android/AndroidHelper.h"

namespace GameUtil::SDK {

using Orvane::Framework::SDK::AndroidHelper;
using Orvane::Framework::SDK::AnySDKDefine;

AndroidShareSDK::AndroidShareSDK() : plugin(AndroidHelper::sdkPlugin()) {}

std::string AndroidShareSDK::ConvertShareContent(const Orvane::Framework::SDK::ShareContent& content) {
  std::string body, comment, title;
  switch (content.ShareContentType()) {
    case AnySDKDefine::SDK_SHARE_CONTENT_TYPE_TEXT:
      body = content.Text();
      break;
    case AnySDKDefine::SDK_SHARE_CONTENT_TYPE_IMAGE:
      // A local path wins: with both a path and an address set, only the path is sent.
      body = content.ImagePath().empty() ? content.ImageUrl() : content.ImagePath();
      comment = content.Text();
      break;
    case AnySDKDefine::SDK_SHARE_CONTENT_TYPE_MUSIC:
      body = content.MusicUrl();
      comment = content.Text();
      break;
    case AnySDKDefine::SDK_SHARE_CONTENT_TYPE_VIDEO:
      // A video sends its link alone; the text and title are left empty.
      body = content.Url();
      break;
    case AnySDKDefine::SDK_SHARE_CONTENT_TYPE_WEB:
      body = content.Url();
      comment = content.Text();
      title = content.Title();
      break;
    // An unknown type still produces all four keys, with its number as the type and the other
    // three empty.
    default:
      break;
  }
  nlohmann::ordered_json json;
  // Sent as text, not as a number: a share whose type was never set holds 5 and gives "5".
  json[std::string(AnySDKDefine::SDK_Share_Key_Type)] = std::to_string(content.ShareContentType());
  json[std::string(AnySDKDefine::SDK_Share_Key_Content)] = body;
  json[std::string(AnySDKDefine::SDK_Share_Key_Comment)] = comment;
  json[std::string(AnySDKDefine::SDK_Share_Key_Title)] = title;
  // With the default error handler, dump would throw on invalid UTF-8; the -1 keeps the text on
  // one line.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool AndroidShareSDK::ShareContent(int platform, const Orvane::Framework::SDK::ShareContent& content) {
  if (!plugin) return false;
  return plugin->CallStatic<bool>("share", platform, ConvertShareContent(content));
}

bool AndroidShareSDK::IsSupportPlatform(int platform) {
  if (!plugin) return false;
  return plugin->CallStatic<bool>("isSupportPlatform", platform);
}

}  // namespace GameUtil::SDK
