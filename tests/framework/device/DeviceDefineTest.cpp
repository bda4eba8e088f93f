// The device numbers travel to the native plug-in as plain ints and the
// event names arrive from it as texts; each is checked against the literal
// value the plug-in uses.

#include "framework/device/DeviceDefine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Orvane::Framework::Device::DeviceDefine;
using Orvane::Framework::Device::DevicePermissionCode;
using Orvane::Framework::Device::DevicePermissionType;

// One enumerator as an int beside the literal it must equal; name serves only the failure message,
// since a bare number would not show which entry moved.
struct NumberCase {
  const char* name;
  int value;
  int expected;
};

// The expected numbers are written out instead of computed, so renumbering an enumeration fails
// here. Single permissions are one bit each, from 1 up to 16777216, and must not be reused.
// Combined ones are sums of those bits: Storage is 8388608 + 16777216 = 25165824, and Voip adds
// RecordAudio's 256 to reach 25166080. ScanQrCode has the same value as Camera, 4, so the two
// cannot be told apart by number. Permission codes are plain identifiers, not bits, and jump from
// 3 to 100.
TEST(DeviceDefineTest, EnumerationsCarryThePluginsNumbers) {
  using T = DevicePermissionType;
  // The generic lambda accepts each of the enumeration types, so a single table can hold them all
  // as ints.
  const auto n = [](auto e) { return static_cast<int>(e); };
  const std::vector<NumberCase> cases = {
      {"DeviceType.UnKnow", n(DeviceDefine::DeviceType::UnKnow), 0},
      {"DeviceType.Android", n(DeviceDefine::DeviceType::Android), 1},
      {"DeviceType.IOS", n(DeviceDefine::DeviceType::IOS), 2},
      {"DeviceType.Windows", n(DeviceDefine::DeviceType::Windows), 3},
      {"DeviceRunAppResult.Success", n(DeviceDefine::DeviceRunAppResult::Success), 0},
      {"DeviceRunAppResult.Fail", n(DeviceDefine::DeviceRunAppResult::Fail), 1},
      {"DeviceRunAppResult.FailBecauseNoApp", n(DeviceDefine::DeviceRunAppResult::FailBecauseNoApp), 2},
      {"DeviceRunAppResult.FailBecausePermissionDenied",
       n(DeviceDefine::DeviceRunAppResult::FailBecausePermissionDenied), 3},
      {"DeviceRunAppName.WeChat", n(DeviceDefine::DeviceRunAppName::WeChat), 0},
      {"DeviceRunAppName.QQ", n(DeviceDefine::DeviceRunAppName::QQ), 1},
      {"DeviceRunAppName.AppleStoreComment", n(DeviceDefine::DeviceRunAppName::AppleStoreComment), 2},
      {"DevicePermissionCode.Storage", n(DevicePermissionCode::Storage), 0},
      {"DevicePermissionCode.RecordAudio", n(DevicePermissionCode::RecordAudio), 1},
      {"DevicePermissionCode.Nearby", n(DevicePermissionCode::Nearby), 2},
      {"DevicePermissionCode.ScanQrCode", n(DevicePermissionCode::ScanQrCode), 3},
      {"DevicePermissionCode.Voip", n(DevicePermissionCode::Voip), 100},
      {"None", n(T::None), 0},
      {"ReadCalendar", n(T::ReadCalendar), 1},
      {"WriteCalendar", n(T::WriteCalendar), 2},
      {"Camera", n(T::Camera), 4},
      {"ReadContacts", n(T::ReadContacts), 8},
      {"WriteContacts", n(T::WriteContacts), 16},
      {"GetAccounts", n(T::GetAccounts), 32},
      {"FineLocation", n(T::FineLocation), 64},
      {"CoarseLocation", n(T::CoarseLocation), 128},
      {"RecordAudio", n(T::RecordAudio), 256},
      {"ReadPhoneState", n(T::ReadPhoneState), 512},
      {"CallPhone", n(T::CallPhone), 1024},
      {"ReadCallLog", n(T::ReadCallLog), 2048},
      {"WriteCallLog", n(T::WriteCallLog), 4096},
      {"AddVoiceMail", n(T::AddVoiceMail), 8192},
      {"UseSip", n(T::UseSip), 16384},
      {"ProcessOutgoingCalls", n(T::ProcessOutgoingCalls), 32768},
      {"BodySensors", n(T::BodySensors), 65536},
      {"SendSMS", n(T::SendSMS), 131072},
      {"ReceiveSMS", n(T::ReceiveSMS), 262144},
      {"ReadSMS", n(T::ReadSMS), 524288},
      {"ReceiveWapPush", n(T::ReceiveWapPush), 1048576},
      {"ReceiveMMS", n(T::ReceiveMMS), 2097152},
      {"ReadExternalStorage", n(T::ReadExternalStorage), 8388608},
      {"WriteExternalStorage", n(T::WriteExternalStorage), 16777216},
      {"Storage", n(T::Storage), 25165824},
      {"Nearby", n(T::Nearby), 192},
      {"ScanQrCode", n(T::ScanQrCode), 4},
      {"Voip", n(T::Voip), 25166080},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.name;
}

// The number table pins the values, while this checks that the operators combine them bit by bit.
// FineLocation | CoarseLocation is 64 | 128 = 192, which is Nearby. Voip holds neither the Camera
// bit nor anything overlapping it, so masking 25166080 with 4 leaves 0, which is None.
TEST(DeviceDefineTest, PermissionCombinationsAreTheirParts) {
  using T = DevicePermissionType;
  EXPECT_EQ(T::ReadExternalStorage | T::WriteExternalStorage, T::Storage);
  EXPECT_EQ(T::FineLocation | T::CoarseLocation, T::Nearby);
  EXPECT_EQ(T::Storage | T::RecordAudio, T::Voip);
  EXPECT_EQ(T::Voip & T::Camera, T::None);
}

// The texts are compared exactly, including upper and lower case. A changed spelling would still
// compile, but an incoming event would no longer match its constant.
TEST(DeviceDefineTest, EventNamesAreThePluginsTexts) {
  EXPECT_EQ(DeviceDefine::DeviceEventType::SplashScreenOk, "SplashScreenOk");
  EXPECT_EQ(DeviceDefine::DeviceEventType::ReceiveRunAppUri, "ReceiveRunAppUri");
}

// The fields are filled first so that Clear has something to undo; on a fresh object the test
// could pass even if Clear did nothing. The status is compared as a number because the cleared
// state is defined here as value 0.
TEST(DeviceDefineTest, BatteryArgsClearToNotKnown) {
  DeviceDefine::BatteryArgs args;
  args.percent = 80;
  args.recharge = true;
  args.batteryStatus = DeviceDefine::BatteryStatus::Charging;
  args.Clear();
  EXPECT_EQ(args.percent, 0);
  EXPECT_FALSE(args.recharge);
  EXPECT_EQ(static_cast<int>(args.batteryStatus), 0);
}

}  // namespace
