#pragma once
// The shared vocabulary of the device bridge: device kinds, permission bits
// and codes passed to the native side as plain ints, the names of the events
// the native side sends, and the small records that travel with them. The
// numbers are part of the contract with the native plug-in; never renumber.

#include <string_view>

namespace Orvane::Framework::Device {

class DeviceDefine {
 public:
  enum class DeviceType { UnKnow = 0, Android = 1, IOS = 2, Windows = 3 };

  enum class DeviceRunAppResult {
    Success = 0,
    Fail = 1,
    FailBecauseNoApp = 2,
    FailBecausePermissionDenied = 3
  };

  enum class DeviceRunAppName { WeChat = 0, QQ = 1, AppleStoreComment = 2 };

  enum class DevicePermissionCode { Storage = 0, RecordAudio = 1, Nearby = 2, ScanQrCode = 3, Voip = 100 };

  // A bit set of Android permissions; the combinations name what one feature needs.
  enum class DevicePermissionType : int {
    None = 0,
    ReadCalendar = 1,
    WriteCalendar = 2,
    Camera = 4,
    ReadContacts = 8,
    WriteContacts = 16,
    GetAccounts = 32,
    FineLocation = 64,
    CoarseLocation = 128,
    RecordAudio = 256,
    ReadPhoneState = 512,
    CallPhone = 1024,
    ReadCallLog = 2048,
    WriteCallLog = 4096,
    AddVoiceMail = 8192,
    UseSip = 16384,
    ProcessOutgoingCalls = 32768,
    BodySensors = 65536,
    SendSMS = 131072,
    ReceiveSMS = 262144,
    ReadSMS = 524288,
    ReceiveWapPush = 1048576,
    ReceiveMMS = 2097152,
    ReadExternalStorage = 8388608,
    WriteExternalStorage = 16777216,
    Storage = ReadExternalStorage | WriteExternalStorage,
    Nearby = FineLocation | CoarseLocation,
    ScanQrCode = Camera,
    Voip = Storage | RecordAudio,
  };

  // The "event" texts of the native side's device messages.
  class DeviceEventType {
   public:
    static constexpr std::string_view SplashScreenOk = "SplashScreenOk";
    static constexpr std::string_view ReceiveRunAppUri = "ReceiveRunAppUri";
  };

  class DeviceLocation {
   public:
    double Latitude = 0;
    double Longitude = 0;
    int AdCode = 0;
  };

  // The platform's battery states (0 means not known).
  enum class BatteryStatus { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };

  // Arguments of a battery event; pooled, so Clear() resets it for reuse.
  class BatteryArgs {
   public:
    int percent = 0;
    bool recharge = false;
    BatteryStatus batteryStatus = BatteryStatus::Unknown;

    void Clear() {
      percent = 0;
      recharge = false;
      batteryStatus = BatteryStatus::Unknown;
    }
  };
};

// The backend contract names the permission types without the class prefix.
using DevicePermissionType = DeviceDefine::DevicePermissionType;
using DevicePermissionCode = DeviceDefine::DevicePermissionCode;

constexpr DevicePermissionType operator|(DevicePermissionType a, DevicePermissionType b) {
  return static_cast<DevicePermissionType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DevicePermissionType operator&(DevicePermissionType a, DevicePermissionType b) {
  return static_cast<DevicePermissionType>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace Orvane::Framework::Device
