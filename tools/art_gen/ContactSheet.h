#pragma once
// Contact sheets: every picture of a family laid out on one grid, each cell
// with a light checker behind it (so transparency and outlines show) and
// scaled to fit, written as one PNG per family for a quick look at the
// whole set.

#include <filesystem>

#include "tools/art_gen/AssetSink.h"

namespace art {

// Writes <folder>/<family>.png for every family; false when one cannot be written.
bool WriteContactSheets(const AssetSink& sink, const std::filesystem::path& folder);

}  // namespace art
