// art_gen: writes the placeholder art and sound of every asset the game loads
// by name, one staging folder per bundle, for the bundle builder to zip after
// the hand-made sources of that bundle (a source file of the same asset name
// wins). Deterministic: the same tables give the same bytes.
//
//   art_gen --tables DIR --out DIR [--sheets DIR] [--stamp FILE]
//
// --tables   the content tables (assets/bundles/table), which say which cats, items and plates exist
// --out      the staging root; <out>/<bundle>/ is emptied and rewritten for every bundle written
// --sheets   also write one contact sheet PNG per family there
// --stamp    written last, listing how many assets each bundle got (the build's proof of a finished run)

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/art_gen/AssetSink.h"
#include "tools/art_gen/BoxArt.h"
#include "tools/art_gen/CatArt.h"
#include "tools/art_gen/CollectionArt.h"
#include "tools/art_gen/ContactSheet.h"
#include "tools/art_gen/ContentTables.h"
#include "tools/art_gen/DailyArt.h"
#include "tools/art_gen/EffectArt.h"
#include "tools/art_gen/FieldArt.h"
#include "tools/art_gen/GachaArt.h"
#include "tools/art_gen/GachaScreenArt.h"
#include "tools/art_gen/HandMenuArt.h"
#include "tools/art_gen/InterfaceArt.h"
#include "tools/art_gen/ItemArt.h"
#include "tools/art_gen/SceneryArt.h"
#include "tools/art_gen/ShopArt.h"
#include "tools/art_gen/SoundArt.h"

namespace {

constexpr std::string_view kUsage = "usage: art_gen --tables DIR --out DIR [--sheets DIR] [--stamp FILE]\n";

int Usage(const std::string& problem) {
  std::fprintf(stderr, "art_gen: %s\n%.*s", problem.c_str(), static_cast<int>(kUsage.size()), kUsage.data());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string tables, out, sheets, stamp;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      std::fputs(kUsage.data(), stdout);
      return 0;
    }
    if (i + 1 >= args.size()) return Usage(std::string(args[i]) + " needs a value");
    const std::string value(args[++i]);
    if (args[i - 1] == "--tables")
      tables = value;
    else if (args[i - 1] == "--out")
      out = value;
    else if (args[i - 1] == "--sheets")
      sheets = value;
    else if (args[i - 1] == "--stamp")
      stamp = value;
    else
      return Usage("unknown option " + std::string(args[i - 1]));
  }
  if (tables.empty() || out.empty()) return Usage("--tables and --out are needed");

  const art::ContentTables content = art::ContentTables::Read(tables);
  art::AssetSink sink(out);
  art::MakeCats(content, sink);
  art::MakeField(content, sink);
  art::MakeItems(content, sink);
  art::MakeScenery(content, sink);
  art::MakeBoxes(sink);
  art::MakeEffects(sink);
  art::MakeInterface(content, sink);
  art::MakeGacha(sink);
  art::MakeShop(sink);
  art::MakeGachaScreens(sink);
  art::MakeHandMenu(sink);
  art::MakeDaily(sink);
  art::MakeCollection(sink);
  art::MakeSounds(sink);

  if (!sheets.empty() && !art::WriteContactSheets(sink, sheets)) return 1;
  if (!content.ok || !sink.ok()) return 1;
  std::string summary;
  for (const auto& [bundle, count] : sink.counts()) summary += bundle + " " + std::to_string(count) + "\n";
  if (!stamp.empty()) {
    std::ofstream file(stamp, std::ios::binary);
    file << summary;
    if (!file) return Usage("cannot write " + stamp);
  }
  return 0;
}
