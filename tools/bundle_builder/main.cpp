// bundle_builder: makes one asset bundle of the game at build time.
//
//   bundle_builder --output <APKAssets/name> [--folder <dir>]... [--generated <dir>]...
//                  [--file <entry>=<path>]...
//
// Every file below each folder goes in under its path relative to that folder
// (hidden files left out); every --file goes in under the entry path given.
// Inputs are taken in command-line order and an entry path that is already
// taken keeps its first file, so real content listed first overrides
// generated placeholders listed after it; a --generated folder also leaves
// out every file whose asset name is already in the bundle. The archive itself is made by
// engine::BundleWriter, which the tests run in-process; see tools/README.md.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BundleWriter.h"
#include "tools/bundle_builder/GeneratedFolder.h"

namespace {

constexpr std::string_view kUsage =
    "usage: bundle_builder --output FILE [--folder DIR]... [--generated DIR]... [--file ENTRY=PATH]...\n"
    "  --output FILE       the bundle to write (its file name is the bundle's name)\n"
    "  --folder DIR        add every file below DIR (hidden files left out)\n"
    "  --generated DIR     the same, leaving out files whose asset name the bundle already has\n"
    "  --file ENTRY=PATH   add the file PATH under the entry path ENTRY\n";

int Usage(std::string_view problem) {
  std::fprintf(stderr, "bundle_builder: %.*s\n%.*s", static_cast<int>(problem.size()), problem.data(),
               static_cast<int>(kUsage.size()), kUsage.data());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string output;
  engine::BundleWriter writer;
  bool ok = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto option = args[i];
    if (option == "--help" || option == "-h") {
      std::fputs(kUsage.data(), stdout);
      return 0;
    }
    if (i + 1 >= args.size()) return Usage(std::string(option) + " needs a value");
    const std::string value(args[++i]);
    if (option == "--output") {
      output = value;
    } else if (option == "--folder") {
      ok = writer.AddFolder(value) && ok;
    } else if (option == "--generated") {
      std::vector<std::string> skipped;
      ok = GeneratedFolder::Add(writer, value, &skipped) && ok;
      for (const std::string& entry : skipped)
        std::printf("bundle_builder: %s/%s is left out: the bundle has a hand-made asset of its name\n",
                    value.c_str(), entry.c_str());
    } else if (option == "--file") {
      const auto equals = value.find('=');
      if (equals == std::string::npos || equals == 0 || equals + 1 == value.size())
        return Usage("--file wants ENTRY=PATH, not " + value);
      ok = writer.AddFile(value.substr(0, equals), value.substr(equals + 1)) && ok;
    } else {
      return Usage("unknown option " + std::string(option));
    }
  }
  if (output.empty()) return Usage("--output is missing");
  if (!ok) {
    std::fprintf(stderr, "bundle_builder: %s was not written because an input is missing or unreadable\n",
                 output.c_str());
    return 1;
  }
  return writer.Write(output) ? 0 : 1;
}
