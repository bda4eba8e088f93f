/*
 * Sorts the screen into an aspect class by height over width, then uses that class and the
 * player's level to pick a fitting and send it out. SetDPI has to come before InitialView, which
 * reads the class it stores. InitialView fills adjustValues with the rows of the class and drops
 * those up to the one it applies; AdjustView(level) then takes the remaining rows from the front,
 * so the list holds just the steps still to come.
 */
#include "content/screen/DpiRatioSystem.h"

#include <algorithm>
#include <cstdint>

#include "content/screen/DpiData.h"
#include "engine/render/Camera.h"
#include "framework/log/OVLog.h"
#include "framework/save/PlayerDataSystem.h"

using Orvane::Framework::OVLog;

const std::map<eDPI, engine::Vector2> DpiRatioSystem::DPIresolutions = {
    {eDPI::DPI_4_3, {1440, 1920}},  {eDPI::DPI_16_10, {1200, 1920}},  {eDPI::DPI_16_9, {1080, 1920}},
    {eDPI::DPI_18_9, {1150, 2300}}, {eDPI::DPI_195_90, {1080, 2340}}, {eDPI::DPI_21_9, {1150, 2686}},
};

namespace {

constexpr eDPI kNeutralDPI = eDPI::DPI_16_9;

// height / width in hundredths, rounded half to even. Done in integers so
// that a ratio lying exactly on a half hundredth (a 200 x 321 screen is
// 160.5) rounds the same on every machine instead of by float error.
std::int64_t RatioHundredths(int width, int height) {
  // Widened before multiplying, so a large height cannot overflow an int.
  const std::int64_t scaled = static_cast<std::int64_t>(height) * 100;
  std::int64_t quotient = scaled / width;
  const std::int64_t twiceRemainder = 2 * (scaled % width);
  // 1080 x 1920 gives 177 with remainder 840, and 1680 is more than 1080, so it becomes 178. 200 x
  // 321 is an exact half over an even 160 and stays 160, while 200 x 323 goes from 161 to 162.
  if (twiceRemainder > width || (twiceRemainder == width && quotient % 2 != 0)) ++quotient;
  return quotient;
}

}  // namespace

void DpiRatioSystem::SetDPI() {
  const int width = engine::Camera::screenWidth();
  const int height = engine::Camera::screenHeight();
  dpi = CalculateDPI(width, height);
  OVLog::DebugFormat("DpiRatioSystem.SetDPI: screen {0} x {1} -> {2}", width, height, ToName(dpi));
}

eDPI DpiRatioSystem::CalculateDPI(int width, int height) {
  // Must come first, as the ratio divides by the width.
  if (width < 1 || height < 1) {
    OVLog::WarnFormat("DpiRatioSystem.SetDPI: bad screen size {0} x {1}, using {2}", width, height,
                      ToName(kNeutralDPI));
    return kNeutralDPI;
  }
  const std::int64_t r = RatioHundredths(width, height);
  // Limits are compared after rounding: 1440 x 1920 is 133 and belongs here. So does a screen
  // wider than it is tall, whose ratio is 100 or less.
  if (r <= 133) return eDPI::DPI_4_3;
  if (r <= 160) return eDPI::DPI_16_10;
  if (r <= 178) return eDPI::DPI_16_9;
  if (r <= 200) return eDPI::DPI_18_9;
  // This limit is exclusive, so 233 itself is already 21:9; 1080 x 2340 rounds to 217 and stops
  // here.
  if (r < 233) return eDPI::DPI_195_90;
  return eDPI::DPI_21_9;
}

engine::Vector2 DpiRatioSystem::Resolution() {
  auto found = DPIresolutions.find(dpi);
  if (found == DPIresolutions.end()) {
    OVLog::WarnFormat("DpiRatioSystem.Resolution: unknown screen class {0}", static_cast<int>(dpi));
    return DPIresolutions.at(kNeutralDPI);
  }
  return found->second;
}

void DpiRatioSystem::Register(IDpiObserver* observer) {
  if (observer == nullptr) {
    OVLog::Warn("DpiRatioSystem.Register: null observer ignored");
    return;
  }
  // A second registration is ignored, so an observer is called once per fitting and one UnRegister
  // removes it.
  if (std::find(moneyObservers.begin(), moneyObservers.end(), observer) != moneyObservers.end()) return;
  moneyObservers.push_back(observer);
}

void DpiRatioSystem::UnRegister(IDpiObserver* observer) {
  auto found = std::find(moneyObservers.begin(), moneyObservers.end(), observer);
  if (found != moneyObservers.end()) moneyObservers.erase(found);
}

void DpiRatioSystem::Notify(const AdjustValue& value) {
  // An observer may unregister itself or another one from UpdateValue (an
  // owner torn down by what it reacts to), so walk a snapshot and call only
  // those still registered.
  const std::vector<IDpiObserver*> snapshot = moneyObservers;
  for (IDpiObserver* observer : snapshot) {
    // Only the pointer value is compared, so an observer that is gone is not touched. One
    // registered during the walk waits for the next fitting.
    if (std::find(moneyObservers.begin(), moneyObservers.end(), observer) == moneyObservers.end()) continue;
    observer->UpdateValue(value);
  }
}

void DpiRatioSystem::Initial() { InitialView(PlayerDataSystem::Instance()->GetLevel()); }

void DpiRatioSystem::InitialView(int level) {
  const auto& fittings = DpiData::GetAdjValue(dpi);
  adjustValues.assign(fittings.begin(), fittings.end());
  // Below the first threshold nothing is sent, and all rows stay for AdjustView to reach.
  if (adjustValues.empty() || level < adjustValues.front().first) return;

  if (level >= adjustValues.back().first) {
    // Copied out, since clearing the list would destroy the row.
    const AdjustValue last = adjustValues.back().second;
    adjustValues.clear();
    AdjustView(last);
    return;
  }

  // The highest threshold at or below the level, searching from the end.
  std::size_t index = adjustValues.size() - 1;
  while (adjustValues[index].first > level) --index;
  const AdjustValue row = adjustValues[index].second;
  // With thresholds 1, 5 and 10 and level 7, the row for 5 is applied, 1 and 5 are dropped and 10
  // is left.
  adjustValues.erase(adjustValues.begin(), adjustValues.begin() + static_cast<std::ptrdiff_t>(index) + 1);
  AdjustView(row);
}

void DpiRatioSystem::AdjustView(int level) {
  if (adjustValues.empty()) {
    OVLog::DebugFormat("AdjustView({0})", level);
    return;
  }
  if (level < adjustValues.front().first) return;
  const AdjustValue row = adjustValues.front().second;
  // Removed before it is sent, so an observer that calls back in finds the list already moved on.
  // One call applies at most one row.
  adjustValues.erase(adjustValues.begin());
  AdjustView(row);
}

float DpiRatioSystem::InitialCameraSize() const {
  const auto& fittings = DpiData::GetAdjValue(dpi);
  // A class without fittings borrows the first camera size of the neutral class.
  if (fittings.empty()) return DpiData::GetAdjValue(kNeutralDPI).begin()->second.CameraSize;
  return fittings.begin()->second.CameraSize;
}

void DpiRatioSystem::AdjustView(const AdjustValue& value) {
  Notify(value);
  // Runs after the observers, and only if a setter has been installed.
  if (moneyScaleSetter) moneyScaleSetter(value.MoneyScale);
}
