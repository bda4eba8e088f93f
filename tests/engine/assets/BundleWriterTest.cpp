// The bundle builder's writer: deterministic archives that read back byte for
// byte, folders without hidden files, first entry wins, warnings about
// content mistakes, and refusal of unusable inputs.

#include "engine/assets/BundleWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "tests/engine/assets/BundleTestSupport.h"

namespace {

using engine::AssetBundle;
using engine::BundleWriter;
using engine::LogType;

// Sets the process's time zone for one scope (the zip format's times are local times).
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    // The old value is copied into a string at once, because the pointer from getenv may no longer
    // be good after setenv.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    // An unset TZ is not the same as an empty one, so the variable is removed again if it did not
    // exist before.
    if (previous_) {
      ::setenv("TZ", previous_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  // A copy would restore the zone a second time, possibly in the middle of another scope.
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  // Empty when TZ was not set at construction.
  std::optional<std::string> previous_;
};

// Reads a little-endian 16-bit number: bytes 0x34 0x12 give 0x1234. Going through unsigned char
// keeps bytes from 0x80 up from turning negative and spoiling the high half. The caller makes sure
// that at + 1 is inside the string.
std::uint16_t U16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

class BundleWriterTest : public bundletest::BundleTest {
 protected:
  // A source folder like assets/bundles/<name>/: a subfolder, a hidden file and a hidden folder.
  std::filesystem::path MakeSources() {
    // Four of the seven files below belong in a bundle: the two for stage_1, frames/frame_S.png
    // and notes.txt. The other three are there to be left out.
    const auto root = folder_.Path() / "sources" / "plate";
    folder_.Write("sources/plate/stage_1.png", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(500, 'x'));
    folder_.Write("sources/plate/stage_1.sprite.json", R"({"pivot": [0.5, 0]})");
    folder_.Write("sources/plate/frames/frame_S.png", "S");
    folder_.Write("sources/plate/notes.txt", std::string(2000, 'n'));
    folder_.Write("sources/plate/.gitkeep", "");
    folder_.Write("sources/plate/.cache/stale.png", "stale");
    // Not hidden, yet expected to stay out of the archive, unlike notes.txt.
    folder_.Write("sources/plate/TEXT_IDS.md", "# notes for the content authors");
    return root;
  }
};

TEST_F(BundleWriterTest, BuildingTheSameSourcesAgainGivesTheSameBytes) {
  const auto sources = MakeSources();
  const std::string font(100000, '\x42');
  folder_.Write("font.ttc", font);

  std::string first;
  {
    // The zone object lives until the closing brace, so it covers the write and is undone before
    // the second build chooses its own.
    TimeZone zone("UTC");
    BundleWriter writer;
    ASSERT_TRUE(writer.AddFolder(sources));
    ASSERT_TRUE(writer.AddFile("sjis_sp_setofont.ttc", folder_.Path() / "font.ttc"));
    ASSERT_TRUE(writer.Write(BundlePath("plate")));
    // Read now, since the second build writes to the same path.
    first = bundletest::ReadBytes(BundlePath("plate"));
  }

  // Touch every source, move to another time zone and add the inputs in another order.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path() / "sources")) {
    // Moves the files 400 days back. If the writer took entry times from the sources, the second
    // archive would differ.
    if (entry.is_regular_file())
      std::filesystem::last_write_time(
          entry.path(), std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));
  }
  std::string second;
  {
    // Nine hours ahead of UTC, so any time converted to local time on the way into the archive
    // would show.
    TimeZone zone("Asia/Tokyo");
    BundleWriter writer;
    // The font comes before the folder this time, so equal bytes mean that the order of the calls
    // does not decide the order of the entries.
    ASSERT_TRUE(writer.AddFile("sjis_sp_setofont.ttc", folder_.Path() / "font.ttc"));
    ASSERT_TRUE(writer.AddFolder(sources));
    ASSERT_TRUE(writer.Write(BundlePath("plate")));
    second = bundletest::ReadBytes(BundlePath("plate"));
  }
  EXPECT_EQ(first.size(), second.size());
  // Compared inside EXPECT_TRUE so that a mismatch prints this message and not two whole archives.
  EXPECT_TRUE(first == second) << "the rebuilt archive differs";

  // Every entry carries the fixed time, in its local header and in the central directory.
  std::size_t headers = 0;
  // Each pair is a header signature and the offset of its time field: 10 bytes in for a local
  // header, 12 for a central directory record. The date follows two bytes after the time.
  for (const auto& [signature, timeAt] :
       {std::pair{std::string("PK\3\4", 4), 10u}, std::pair{std::string("PK\1\2", 4), 12u}}) {
    for (auto at = first.find(signature); at != std::string::npos; at = first.find(signature, at + 1)) {
      EXPECT_EQ(U16(first, at + timeAt), BundleWriter::kDosTime);
      EXPECT_EQ(U16(first, at + timeAt + 2), BundleWriter::kDosDate);
      ++headers;
    }
  }
  // Four files from the folder plus the font make five entries, each with two headers, so ten.
  // Without this count the loop would also pass if it found no header at all.
  EXPECT_EQ(headers, 2u * 5u);

  // Different content really gives a different archive.
  folder_.Write("sources/plate/notes.txt", std::string(2000, 'm'));
  // Same inputs in the same order as the first build; just the letters in notes.txt differ, and
  // its size is still 2000 bytes.
  BundleWriter changed;
  ASSERT_TRUE(changed.AddFolder(sources));
  ASSERT_TRUE(changed.AddFile("sjis_sp_setofont.ttc", folder_.Path() / "font.ttc"));
  // Build returns the archive's bytes without writing a file. The name passed in serves to label
  // messages, as in "plate/a.sprite.json" in the warning test.
  const auto changedBytes = changed.Build("plate");
  ASSERT_TRUE(changedBytes.has_value());
  EXPECT_FALSE(*changedBytes == first);
}

TEST_F(BundleWriterTest, AFolderGoesInWithoutHiddenFilesOrNotesAndReadsBackByteForByte) {
  const auto sources = MakeSources();
  BundleWriter writer;
  ASSERT_TRUE(writer.AddFolder(sources));
  // Paths are relative to the added folder, use forward slashes and come out sorted.
  EXPECT_EQ(writer.EntryPaths(), (std::vector<std::string>{"frames/frame_S.png", "notes.txt", "stage_1.png",
                                                           "stage_1.sprite.json"}));
  // The length is given because the text starts with a zero byte and would otherwise end there: 5
  // leading bytes, 7 for " zeros " and 2 closing zeros make 14.
  const std::string binary("\0\1\2\xff\xfe zeros \0\0", 14);
  ASSERT_TRUE(writer.AddBytes("raw.bin", binary));
  ASSERT_TRUE(writer.Write(BundlePath("plate")));

  const auto bundle = AssetBundle::LoadFromFile(BundlePath("plate"));
  ASSERT_NE(bundle, nullptr);
  // An asset's name is its file name without folder or extension. The sidecar is not listed as an
  // asset of its own; its settings arrive through stage_1's Sprite() below.
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"frame_S", "notes", "raw", "stage_1"}));
  for (const auto& [name, file] : std::vector<std::pair<std::string, std::string>>{
           {"frame_S", "frames/frame_S.png"}, {"notes", "notes.txt"}, {"stage_1", "stage_1.png"}}) {
    SCOPED_TRACE(name);
    const auto asset = bundle->LoadAsset(name);
    ASSERT_TRUE(asset.has_value());
    EXPECT_TRUE(asset->Text() == bundletest::ReadBytes(sources / file));
  }
  EXPECT_EQ(bundle->LoadAsset("raw")->Text(), binary);
  EXPECT_EQ(bundle->LoadAsset("stage_1")->Sprite().pivot, (engine::Vector2{0.5f, 0}));
  // No leftover with the .part suffix may stay beside the finished bundle.
  EXPECT_FALSE(std::filesystem::exists(BundlePath("plate").string() + ".part"));
}

TEST_F(BundleWriterTest, AnEmptyBundleIsAValidArchiveWithoutAssets) {
  BundleWriter writer;
  // A folder that does not exist counts as an empty one and succeeds. A path that exists but is a
  // file is refused, as the last test shows.
  ASSERT_TRUE(writer.AddFolder(folder_.Path() / "no-such-folder"));
  ASSERT_TRUE(writer.Write(BundlePath("level")));
  const auto bundle = AssetBundle::LoadFromFile(BundlePath("level"));
  ASSERT_NE(bundle, nullptr) << AllLines();
  EXPECT_TRUE(bundle->GetAllAssetNames().empty());
  EXPECT_TRUE(bundle->LoadAllAssets().empty());
  EXPECT_EQ(CountLines(LogType::Error), 0u) << AllLines();
}

TEST_F(BundleWriterTest, TheFirstFileForAnEntryPathStays) {
  // Real content is listed before generated placeholders, so it overrides them.
  folder_.Write("real/Cat1_1.png", "real art");
  folder_.Write("staging/Cat1_1.png", "placeholder");
  folder_.Write("staging/Cat1_2.png", "placeholder 2");
  BundleWriter writer;
  ASSERT_TRUE(writer.AddFolder(folder_.Path() / "real"));
  // Cat1_1.png is already taken by the folder before. That is no error: AddFolder still succeeds,
  // skips this one file and adds Cat1_2.png.
  ASSERT_TRUE(writer.AddFolder(folder_.Path() / "staging"));
  ASSERT_TRUE(writer.Write(BundlePath("catsprite")));
  const auto bundle = AssetBundle::LoadFromFile(BundlePath("catsprite"));
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->LoadAsset("Cat1_1")->Text(), "real art");
  EXPECT_EQ(bundle->LoadAsset("Cat1_2")->Text(), "placeholder 2");
}

// One set of entries and the pieces of text that its single warning has to contain.
struct WarningCase {
  const char* label;
  std::vector<bundletest::File> files;
  std::vector<std::string> warningParts;  // empty: no warning at all
};

// The mistakes are reported but do not stop the build. When a.json and a.png share the name "a",
// the warning also says which of them a load by that name gives.
TEST_F(BundleWriterTest, WarnsAboutContentMistakesWhenBuilding) {
  const std::vector<WarningCase> cases = {
      {"clean", {{"a.png", "a"}, {"a.sprite.json", "{}"}, {"b.wav", "b"}}, {}},
      {"shared name", {{"a.png", "a"}, {"a.json", "{}"}}, {"\"a\"", "a.json", "a.png", "gives a.json"}},
      {"shared name across folders", {{"x/c.txt", "1"}, {"y/c.txt", "2"}}, {"\"c\"", "x/c.txt", "y/c.txt"}},
      {"sidecar without picture", {{"a.png", "a"}, {"b.sprite.json", "{}"}}, {"b.sprite.json", "no picture"}},
      {"unreadable sidecar",
       {{"a.png", "a"}, {"a.sprite.json", "{"}},
       {"plate/a.sprite.json", "not valid JSON"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Captured lines pile up over the cases, so each case is judged by how many it adds.
    const std::size_t before = CountLines(LogType::Warning);
    BundleWriter writer;
    for (const auto& file : c.files) ASSERT_TRUE(writer.AddBytes(file.path, file.bytes));
    ASSERT_TRUE(writer.Build("plate").has_value());
    if (c.warningParts.empty()) {
      EXPECT_EQ(CountLines(LogType::Warning), before) << AllLines();
    } else {
      // Exactly one more, so a mistake is neither missed nor reported twice.
      EXPECT_EQ(CountLines(LogType::Warning), before + 1) << AllLines();
      EXPECT_TRUE(Logged(LogType::Warning, c.warningParts)) << AllLines();
    }
  }
}

TEST_F(BundleWriterTest, RefusesUnusableEntryPathsAndUnreadableFiles) {
  BundleWriter writer;
  // One path per rule: empty, absolute, leading or inner "..", empty segment, trailing slash,
  // leading "." and backslash.
  for (const char* path :
       {"", "/etc/passwd", "../up.png", "a/../b.png", "a//b.png", "dir/", "./a.png", "back\\slash.png"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(writer.AddBytes(path, "x"));
    // The path is searched for with its quotes, so even the empty one leaves something to find.
    EXPECT_TRUE(Logged(LogType::Error, {"\"" + std::string(path) + "\"", "not a plain relative entry path"}))
        << AllLines();
  }
  EXPECT_FALSE(writer.AddFile("font.ttc", folder_.Path() / "missing.ttc"));
  EXPECT_TRUE(Logged(LogType::Error, {"cannot read", "missing.ttc", "font.ttc"})) << AllLines();
  folder_.Write("a-file", "x");
  EXPECT_FALSE(writer.AddFolder(folder_.Path() / "a-file"));
  // Nothing that was refused left an entry behind.
  EXPECT_TRUE(writer.EntryPaths().empty());
}

}  // namespace
