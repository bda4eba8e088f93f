/*
 * Gathers the process's memory figures and the byte counts kept by images, fonts and sound clips,
 * and writes them as one line of JSON. What the three counts do not explain of the heap is given
 * as the remainder.
 */
#include "game/automation/MemoryReport.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"

namespace {
// Rounds half up by adding 0.5 to the hundredths before the cast cuts them off: 5,000,000 bytes
// are 476.84 hundredths, plus 0.5 is 477.34, cut to 477, so 4.77.
double Megabytes(std::size_t bytes) {
  // Two decimals are enough for a budget and keep the report readable.
  return static_cast<double>(
             static_cast<long long>(static_cast<double>(bytes) / (1024.0 * 1024.0) * 100.0 + 0.5)) /
         100.0;
}
}  // namespace

std::string MemoryReport::Json() {
  const engine::ProcessMemory process = engine::ProcessMemory::Read();
  const std::size_t images = engine::Image::DecodedBytes();
  const std::size_t fonts = engine::Font::HeldBytes();
  const std::size_t audio = engine::AudioClip::HeldBytes();
  const std::size_t known = images + fonts + audio;
  nlohmann::ordered_json report;
  report["peakResidentMB"] = Megabytes(process.peakResidentBytes);
  report["residentMB"] = Megabytes(process.residentBytes);
  report["heapMB"] = Megabytes(process.heapInUseBytes);
  report["imagesMB"] = Megabytes(images);
  nlohmann::ordered_json byBundle = nlohmann::ordered_json::object();
  for (const auto& [owner, bytes] : engine::Image::DecodedBytesByOwner())
    if (bytes > 0) byBundle[owner.empty() ? "(made in code)" : owner] = Megabytes(bytes);
  report["imagesByBundleMB"] = std::move(byBundle);
  report["fontsMB"] = Megabytes(fonts);
  report["audioMB"] = Megabytes(audio);
  // The sizes are unsigned, so a sum of counts above the heap figure would wrap to a huge number;
  // it reads 0 instead.
  report["otherHeapMB"] = Megabytes(process.heapInUseBytes > known ? process.heapInUseBytes - known : 0);
  return report.dump();
}
