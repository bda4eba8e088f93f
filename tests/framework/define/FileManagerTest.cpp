// The app's folders as the game names them, and the one way it joins paths.

#include "framework/define/FileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/framework/define/DefineFixture.h"

namespace {

// One join to check: path1 and path2 are passed in that order, and the result must match joined
// character for character, so one slash too many or too few fails the row.
struct CombineCase {
  std::string path1;
  std::string path2;
  std::string joined;
};

// A separator is added only when path1 does not already end with a slash, after one leading slash
// has been dropped from path2. For "a" and "//b" the second part becomes "/b" and the added slash
// gives "a//b". An empty path1 still gets the separator, so "" and "b" give the rooted path "/b".
TEST(FileManagerCombinePathTest, JoinsWithExactlyOneAddedSlash) {
  const std::vector<CombineCase> cases = {
      {"a/", "/b", "a/b"},
      {"a", "b", "a/b"},
      {"a", "/b", "a/b"},
      {"a/", "b", "a/b"},
      {"a", "//b", "a//b"},  // only one leading slash is dropped
      {"a//", "b", "a//b"},  // path1's own slashes stay
      {"a", "", "a/"},
      {"", "b", "/b"},
      {"/", "/b", "/b"},
      {"/data/APKAssets", "XML/DefineConfig.xml", "/data/APKAssets/XML/DefineConfig.xml"},
      {"c:\\games", "b", "c:\\games/b"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FileManager::CombinePath(c.path1, c.path2), c.joined) << c.path1 << " + " << c.path2;
}

class FileManagerTest : public define_test::DefineFixture {
 protected:
  // generic_string writes forward slashes on every platform, which the comparisons need because
  // the expected paths are built with "/".
  std::string Content() const { return (folder.Path() / "content").generic_string(); }
  std::string Data() const { return (folder.Path() / "data").generic_string(); }
};

TEST_F(FileManagerTest, TheWorkAndUpdateFoldersFollowTheAppFolders) {
  const auto* files = FileManager::Instance();
  EXPECT_EQ(files->GetIFSWorkPath(), Content() + "/APKAssets");
  EXPECT_EQ(files->GetIFSWorkPath(), engine::AppPaths::StreamingAssetsPath().generic_string())
      << "the packaged bundles and the defines share one folder";
  EXPECT_EQ(files->GetIFSWorkPath("XML/DefineConfig.xml"), Content() + "/APKAssets/XML/DefineConfig.xml");
  EXPECT_EQ(files->GetIFSWorkPath("/table"), Content() + "/APKAssets/table");
  EXPECT_EQ(files->GetIFSUpdatePath(), Data() + "/RuntimeAssets/UpdateAssets");
  EXPECT_EQ(files->GetIFSUpdatePath("table"), Data() + "/RuntimeAssets/UpdateAssets/table");
}

TEST_F(FileManagerTest, InitCreatesTheCacheAndUpdateFolders) {
  // This has to be checked before the first Instance() call, because creating the instance is what
  // makes the folders.
  ASSERT_FALSE(std::filesystem::exists(folder.Path() / "data" / "RuntimeAssets"));
  FileManager::Instance();
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "data" / "RuntimeAssets" / "UpdateAssets"));
  EXPECT_TRUE(std::filesystem::is_directory(engine::AppPaths::TemporaryCachePath()));
}

// The work path is taken when the instance is created, so a later change of the content path does
// not reach it; only an instance created after a Dispose would see the new folder.
TEST_F(FileManagerTest, TheFoldersAreFixedWhenTheInstanceIsCreated) {
  const std::string before = FileManager::Instance()->GetIFSWorkPath();
  engine::AppPaths::SetContentPath(folder.Path() / "moved");
  EXPECT_EQ(FileManager::Instance()->GetIFSWorkPath(), before);
}

// The result means "created now", not "exists now", so a caller must not read false as a missing
// folder. Neither x nor y exists at first, so the missing parent is created as well.
TEST_F(FileManagerTest, CreateDirectoryIsTrueOnlyWhenItCreatedTheFolder) {
  auto* files = FileManager::Instance();
  const std::string target = (folder.Path() / "x" / "y").generic_string();
  EXPECT_FALSE(files->IsDirectoryExist(target));
  EXPECT_TRUE(files->CreateDirectory(target));
  EXPECT_TRUE(files->IsDirectoryExist(target));
  EXPECT_FALSE(files->CreateDirectory(target)) << "it exists already";
}

TEST_F(FileManagerTest, AFileInTheWayIsLoggedAndNotAFolder) {
  auto* files = FileManager::Instance();
  const std::string blocked = folder.Write("blocked", "file").generic_string();
  EXPECT_FALSE(files->IsDirectoryExist(blocked));
  // The path exists but is a regular file, so this is a real failure, unlike the false for a
  // folder that is already there; the console line tells the two apart.
  EXPECT_FALSE(files->CreateDirectory(blocked));
  EXPECT_FALSE(files->CreateDirectory(blocked + "/below"));
  EXPECT_TRUE(console.Contains("FileManager: cannot create folder"));
  EXPECT_FALSE(files->IsDirectoryExist(""));
}

}  // namespace
