// The shipped localization table, read from the source tree: every row has
// its four texts, the holes of a format ("{0}", "[r]", colour tags) are the
// same in every language, the two Chinese columns keep to their own script,
// and every text id the code or the other tables ask for has a row.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/localization/TextIds.h"
#include "content/tables/LocalizationTable.h"
#include "content/tables/TableReader.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/OVLog.h"
#include "support/HeadlessEngine.h"

namespace {

// Three levels up from this source's own path, so the tests read the files in the source tree and
// not a packed bundle. If the compiler was given a relative path, it resolves against the working
// directory of the run.
const std::filesystem::path kTableFolder =
    std::filesystem::path(__FILE__).parent_path() / "../../../assets/bundles/table";

// A file that cannot be opened gives an empty string and no error, so callers that need the
// content must check for that. Binary mode keeps the bytes as stored, line ends included.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A language's name for messages, paired with the table's getter for it as a member pointer, so
// one loop can check all the columns alike.
struct Column {
  const char* name;
  std::string (LocalizationTable::*text)(const std::string&) const;
};
const Column kColumns[] = {
    {"EN", &LocalizationTable::TextEN},
    {"ZH_TW", &LocalizationTable::TextZH_TW},
    {"ZH_CH", &LocalizationTable::TextZH_CH},
    {"JA", &LocalizationTable::TextJA},
};

// What a caller fills in or the layout relies on: "{0}" holes, "[r]" line breaks and colour tags.
const std::regex kHole(R"(\{\d+\}|\[r\]|<color=[^>]*>|</color>)");

// The holes of a text, each with how often it occurs.
std::map<std::string, int> Holes(const std::string& text) {
  std::map<std::string, int> holes;
  // The iterator refers to the caller's string and to kHole, so both must outlive the loop.
  // "Top[r]Mid[r]{0}" gives {"[r]": 2, "{0}": 1}; a colour tag is counted under its whole text, so
  // the same tag with another colour is a different hole.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kHole); it != std::sregex_iterator(); ++it)
    ++holes[it->str()];
  return holes;
}

// The counts as failure text: {"[r]": 2, "{0}": 1} becomes "[r] x2, {0} x1", in the map's key
// order, and an empty map becomes "none".
std::string Describe(const std::map<std::string, int>& holes) {
  std::string text;
  for (const auto& [hole, count] : holes)
    text += (text.empty() ? "" : ", ") + hole + " x" + std::to_string(count);
  return text.empty() ? "none" : text;
}

// Characters written one way in Taiwan and another on the mainland (traditional, simplified).
const std::vector<std::pair<std::string, std::string>> kScriptPairs = {
    {"貓", "猫"}, {"級", "级"}, {"寶", "宝"}, {"鑽", "钻"}, {"幣", "币"}, {"購", "购"}, {"買", "买"},
    {"開", "开"}, {"關", "关"}, {"時", "时"}, {"間", "间"}, {"轉", "转"}, {"獎", "奖"}, {"勵", "励"},
    {"個", "个"}, {"們", "们"}, {"這", "这"}, {"來", "来"}, {"過", "过"}, {"還", "还"}, {"獲", "获"},
    {"離", "离"}, {"線", "线"}, {"經", "经"}, {"驗", "验"}, {"禮", "礼"}, {"鐘", "钟"}, {"機", "机"},
    {"飾", "饰"}, {"裝", "装"}, {"顏", "颜"}, {"樂", "乐"}, {"聲", "声"}, {"設", "设"}, {"隱", "隐"},
    {"協", "协"}, {"議", "议"}, {"評", "评"}, {"價", "价"}, {"綁", "绑"}, {"號", "号"}, {"載", "载"},
    {"滿", "满"}, {"魚", "鱼"}, {"長", "长"}, {"門", "门"}, {"車", "车"}, {"東", "东"}, {"馬", "马"},
    {"鳥", "鸟"}, {"龍", "龙"}, {"鳳", "凤"}, {"頭", "头"}, {"紅", "红"}, {"綠", "绿"}, {"藍", "蓝"},
    {"黃", "黄"}, {"銀", "银"}, {"鈴", "铃"}, {"項", "项"}, {"鏈", "链"}, {"圍", "围"}, {"領", "领"},
    {"結", "结"}, {"鏡", "镜"}, {"劍", "剑"}, {"書", "书"}, {"圖", "图"}, {"夢", "梦"}, {"愛", "爱"},
    {"歡", "欢"}, {"謝", "谢"}, {"請", "请"}, {"給", "给"}, {"從", "从"}, {"沒", "没"}, {"對", "对"},
    {"總", "总"}, {"數", "数"}, {"萬", "万"}, {"兩", "两"}, {"雙", "双"}, {"點", "点"}, {"錢", "钱"},
    {"選", "选"}, {"擇", "择"}, {"廣", "广"}, {"戲", "戏"}, {"遊", "游"}, {"體", "体"}, {"樣", "样"},
    {"燈", "灯"}, {"風", "风"}, {"雲", "云"}, {"電", "电"}, {"陽", "阳"}, {"葉", "叶"}, {"園", "园"},
    {"廚", "厨"}, {"織", "织"}, {"絲", "丝"}, {"緞", "缎"}, {"紗", "纱"}, {"帶", "带"}, {"環", "环"},
    {"戰", "战"}, {"爾", "尔"}, {"險", "险"}, {"傳", "传"}, {"說", "说"}, {"聖", "圣"}, {"蘭", "兰"},
};

// Loads the shipped table's text afresh for each test. The preference store is a member, so it
// exists before SetUp installs it; only a plain pointer is installed, so TearDown has to take it
// out before the fixture destroys the store.
class LocalizationContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::InstallPreferences(store_.get());
    // Without a file logger OVLog writes to the console, where ConsoleLines can collect what the
    // table reader complains about.
    Orvane::Framework::OVLog::Uninstall();
    const auto path = kTableFolder / "LocalizationTable.json";
    content_ = ReadFile(path);
    // A fatal failure here skips the test body, so no test runs its checks over an empty table;
    // TearDown still runs.
    ASSERT_FALSE(content_.empty()) << path << " is missing or empty";
  }
  void TearDown() override { engine::InstallPreferences(nullptr); }

  const std::string& Content() const { return content_; }

 private:
  std::string content_;
  std::unique_ptr<engine::PreferenceStore> store_ = engine::PreferenceStore::InMemory();
};

// Reads the raw rows and not a LocalizationTable, because the member names themselves are checked:
// a missing, misspelt or additional column fails.
TEST_F(LocalizationContentTest, EveryRowHasExactlyTheFourLanguages) {
  std::size_t rows = 0;
  // Has to exist before the reading starts, or the reader's complaints would not be collected.
  const test::ConsoleLines lines;
  TableReader::ForEachRow("LocalizationTable", Content(), [&](const std::string& id, const TableReader& row) {
    ++rows;
    std::vector<std::string> members = row.MemberNames();
    // Sorted so that the order in which a row writes its languages does not matter; the expected
    // list is in the same byte order, with ZH_CH before ZH_TW.
    std::sort(members.begin(), members.end());
    EXPECT_EQ(members, (std::vector<std::string>{"EN", "JA", "ZH_CH", "ZH_TW"})) << id;
  });
  // With no rows the callback would never run and the test would pass without checking anything.
  EXPECT_GT(rows, 0u);
  for (const auto& line : lines.lines()) ADD_FAILURE() << "reading the table said: " << line.text;
}

TEST_F(LocalizationContentTest, EveryTextIsWrittenAndHasTheHolesOfTheOtherLanguages) {
  const test::ConsoleLines lines;
  const LocalizationTable table(Content());
  for (const std::string& id : table.GetListID()) {
    const std::string english = table.TextEN(id);
    // English is the yardstick for the other columns. Only kinds and counts are compared, not
    // positions, so a translation may turn "{0} of {1}" into "{1} / {0}", but dropping one of two
    // "[r]" fails.
    const auto englishHoles = Holes(english);
    for (const Column& column : kColumns) {
      const std::string text = (table.*column.text)(id);
      // True for an empty text as well as for one of nothing but white space, since both leave no
      // other character to find.
      const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
      EXPECT_FALSE(blank) << id << " has no " << column.name << " text";
      EXPECT_EQ(text.find('\n'), std::string::npos)
          << id << " " << column.name << ": write line breaks as [r]";
      EXPECT_EQ(text.find("  "), std::string::npos) << id << " " << column.name << ": doubled space";
      const auto holes = Holes(text);
      EXPECT_EQ(holes, englishHoles) << id << " " << column.name << " has " << Describe(holes)
                                     << " but EN has " << Describe(englishHoles);
    }
  }
  for (const auto& line : lines.lines()) ADD_FAILURE() << "reading the table said: " << line.text;
}

// Searches each text for the characters of the other script. The texts are UTF-8, where the bytes
// of one character never match in the middle of others, so a plain substring search is exact. The
// check reaches only as far as kScriptPairs; a character not listed there passes. Japanese is left
// out because it uses forms from both sides, such as 猫 and 時.
TEST_F(LocalizationContentTest, TheChineseColumnsKeepToTheirOwnScript) {
  const LocalizationTable table(Content());
  for (const std::string& id : table.GetListID()) {
    const std::string taiwan = table.TextZH_TW(id);
    const std::string mainland = table.TextZH_CH(id);
    for (const auto& [traditional, simplified] : kScriptPairs) {
      EXPECT_EQ(taiwan.find(simplified), std::string::npos)
          << id << " ZH_TW \"" << taiwan << "\" uses the simplified " << simplified << " (write "
          << traditional << ")";
      EXPECT_EQ(mainland.find(traditional), std::string::npos)
          << id << " ZH_CH \"" << mainland << "\" uses the traditional " << traditional << " (write "
          << simplified << ")";
    }
  }
}

TEST_F(LocalizationContentTest, EveryIdTheCodeAsksForHasARow) {
  const LocalizationTable table(Content());
  const auto& ids = table.GetListID();
  const std::set<std::string> known(ids.begin(), ids.end());
  // The set is keyed by std::string and its default comparison does not take a string_view, hence
  // the conversion.
  for (std::string_view id : TextIds::All) EXPECT_TRUE(known.contains(std::string(id))) << id;
  // GachaTips makes the id from a feature name, so these ids are built the way a caller would
  // build them and then looked up.
  for (const char* feature : {"CatParts", "MaxAway", "BoxTime", "BoxLv"})
    EXPECT_TRUE(known.contains(TextIds::GachaTips(feature))) << feature;
}

// Goes through the folder and not a fixed list, so a table added later is checked without changing
// this test.
TEST_F(LocalizationContentTest, EveryNameAndInfoTheOtherTablesReferenceHasARow) {
  const LocalizationTable table(Content());
  const auto& ids = table.GetListID();
  const std::set<std::string> known(ids.begin(), ids.end());
  std::size_t references = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kTableFolder)) {
    const auto path = entry.path();
    // Skips files that are not JSON, and the localization table itself, which is the target of the
    // references and not a source of them.
    if (path.extension() != ".json" || path.stem() == "LocalizationTable") continue;
    const std::string tableName = path.stem().string();
    TableReader::ForEachRow(tableName, ReadFile(path), [&](const std::string& key, const TableReader& row) {
      const auto members = row.MemberNames();
      for (const char* field : {"LocalName", "LocalInfo"}) {
        // A table need not have either field, but one that is present must name an existing row.
        if (std::find(members.begin(), members.end(), field) == members.end()) continue;
        std::string id;
        row.Read(field, id);
        ++references;
        EXPECT_TRUE(known.contains(id)) << tableName << " row " << key << " " << field << " = \"" << id
                                        << "\" has no row in LocalizationTable";
      }
    });
  }
  // Guards against an empty pass: if the fields were renamed everywhere, each row would be skipped
  // and nothing above could fail.
  EXPECT_GT(references, 0u) << "no table in " << kTableFolder << " names a text";
}

}  // namespace
