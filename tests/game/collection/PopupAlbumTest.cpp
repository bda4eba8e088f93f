// The album popup on the real main scene: five pages for the forty cats of
// stage 1, the arrows turning through them with wrap-around, owned cats
// opening their card and unowned ones nothing, the decoration tab appearing
// with the feature tip CatLv4, and closing back to the album's first page.

#include <gtest/gtest.h>

#include <string>

#include "framework/save/eFeatureTip.h"
#include "game/collection/album/AlbumPageElement.h"
#include "game/collection/album/DecorationPageElement.h"
#include "game/collection/album/PopupAlbum.h"
#include "game/collection/share/PopupDecorationShare.h"
#include "game/collection/share/PopupShare.h"
#include "game/gacha/GachaSystem.h"
#include "game/progress/GamePlayerDataRules.h"
#include "game/progress/tutorial/TutorialSystem.h"
#include "support/GameFieldFixture.h"

namespace {

class PopupAlbumTest : public gamefield_test::GameFieldTest {
 protected:
  PopupAlbumTest() {
    WriteContent();
    OpenMain();
    Record()->SetRules(std::make_shared<GamePlayerDataRules>());
    GachaSystem::ResetForTests();
  }
  ~PopupAlbumTest() override { GachaSystem::ResetForTests(); }

  PopupAlbum* Open() {
    PopupAlbum* album = UIStation::Canvas<PopupAlbum>();
    EXPECT_NE(album, nullptr);
    if (album) album->Show();
    test::RunFrames(engine, 30);
    return album;
  }
  // The album cell showing the cat, on the page on top.
  AlbumElement* CellOf(PopupAlbum* album, const std::string& id) {
    for (const auto& page : album->albumMark->pages)
      if (auto* elements = dynamic_cast<AlbumPageElement*>(page.Get()))
        for (const auto& cell : elements->AlbumElements)
          if (cell && cell->ID == id) return cell.Get();
    return nullptr;
  }
};

TEST_F(PopupAlbumTest, TheArrowsTurnThroughEveryPageAndWrapAround) {
  PopupAlbum* album = Open();
  ASSERT_NE(album, nullptr);
  AlbumBookMark* book = album->CurrentBook();
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->totalPages, 5);
  EXPECT_EQ(book->CurrentPage(), 0);
  for (int page = 1; page <= 4; ++page) {
    album->TurnNext();
    EXPECT_EQ(book->CurrentPage(), page);
  }
  album->TurnNext();
  EXPECT_EQ(book->CurrentPage(), 0);  // past the last page: the first
  album->TurnPrevious();
  EXPECT_EQ(book->CurrentPage(), 4);  // before the first: the last
  album->TurnToPage(-1);
  EXPECT_EQ(book->CurrentPage(), 4);
}

TEST_F(PopupAlbumTest, AnOwnedCatOpensItsCardAndAnUnownedOneNothing) {
  Record()->AddCatHave("Cat1_1");
  PopupAlbum* album = Open();
  ASSERT_NE(album, nullptr);
  AlbumElement* owned = CellOf(album, "Cat1_1");
  AlbumElement* unowned = CellOf(album, "Cat1_2");
  ASSERT_NE(owned, nullptr);
  ASSERT_NE(unowned, nullptr);
  EXPECT_TRUE(owned->IsOwned());
  EXPECT_FALSE(unowned->IsOwned());
  unowned->DoShowAlbum();
  EXPECT_FALSE(UIStation::IsOpen(eUI::Share));
  owned->DoShowAlbum();
  EXPECT_TRUE(UIStation::IsOpen(eUI::Share));
  EXPECT_EQ(UIStation::Canvas<PopupShare>()->ID, "Cat1_1");
}

TEST_F(PopupAlbumTest, TheDecorationBookWaitsForTheFourthCatTip) {
  PopupAlbum* album = Open();
  ASSERT_NE(album, nullptr);
  album->Switch(true);
  EXPECT_FALSE(album->IsDecorationShown());
  EXPECT_FALSE(album->decorMark->tab->activeSelf());
  album->DoClose();

  TutorialSystem::Instance()->TouchTip(eFeatureTip::CatLv4);
  GachaSystem::AddNewItemTip("CatParts", "11013");  // a part just drawn: the tab's badge shows
  album = Open();
  EXPECT_TRUE(album->decorMark->tab->activeSelf());
  EXPECT_FLOAT_EQ(album->ImageTipsNewDecoration->color().a, 1);
  album->Switch(true);
  EXPECT_TRUE(album->IsDecorationShown());
  album->TurnNext();
  album->DoClose();
  EXPECT_TRUE(GachaSystem::NewCatParts.empty());  // seen in the decoration book: no longer new
  // Reopened, it starts on the album's first page.
  album = Open();
  EXPECT_FALSE(album->IsDecorationShown());
  EXPECT_EQ(album->CurrentBook()->CurrentPage(), 0);
}

TEST_F(PopupAlbumTest, AHeldDecorationOpensItsCardWithItsBonus) {
  TutorialSystem::Instance()->TouchTip(eFeatureTip::CatLv4);
  Record()->AddCatHave("Cat1_1");
  const std::string part = "11013";
  Record()->AddItemCount(part, 8);  // level 3
  PopupAlbum* album = Open();
  ASSERT_NE(album, nullptr);
  album->Switch(true);
  auto* page = dynamic_cast<DecorationPageElement*>(album->decorMark->pages.front().Get());
  ASSERT_NE(page, nullptr);
  DecorationElement* cell = page->DecorationElements.front().Get();
  ASSERT_EQ(cell->ID, "Cat1_1");
  cell->ShowAddPer(0);  // not held: nothing
  EXPECT_FALSE(UIStation::IsOpen(eUI::PopupDecorationShare));
  cell->ShowAddPer(2);
  ASSERT_TRUE(UIStation::IsOpen(eUI::PopupDecorationShare));
  auto* card = UIStation::Canvas<PopupDecorationShare>();
  EXPECT_EQ(card->ID, part);
  EXPECT_EQ(card->Textlevel->text(), "3");
}

}  // namespace
