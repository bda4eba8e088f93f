/*
 * Runs a popup that holds two books and shows one at a time, tracked by currBMark_. Awake wires
 * the buttons once and builds the album's pages; Show refreshes the current book and starts the
 * entrance, while Switch hides one book and brings up the other. The arrows and page turns act on
 * whichever book is current. Hide turns the books back to their first page and selects the album
 * again, so the next Show starts from there.
 */
#include "game/collection/album/PopupAlbum.h"

#include <nlohmann/json.hpp>

#include "content/sound/MusicSystem.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "engine/template/TemplateFields.h"
#include "game/collection/CollectionSeams.h"
#include "game/collection/DecorationBonus.h"
#include "game/collection/SpriteArray.h"
#include "game/field/GameSystem.h"
#include "services/analytics/AnalyticsSystem.h"

POPUP_REGISTRATION(PopupAlbum, Album) {
  using engine::TemplateFields;
  // The two ring images share one array, so each is bound through a lambda: slot 0 is the album's
  // ring and slot 1 the decoration's, an order ChangeRings depends on.
  return {
      TemplateFields::Bind("RectTransformPopupGroup", &PopupAlbum::RectTransformPopupGroup),
      TemplateFields::Bind("ButtonAlbum", &PopupAlbum::ButtonAlbum),
      TemplateFields::Bind("ButtonDecoration", &PopupAlbum::ButtonDecoration),
      TemplateFields::Bind("ButtonClose", &PopupAlbum::ButtonClose),
      TemplateFields::Bind("ButtonNext", &PopupAlbum::ButtonNext),
      TemplateFields::Bind("ButtonPrev", &PopupAlbum::ButtonPrev),
      TemplateFields::Bind("RectTransformButtonGacha", &PopupAlbum::RectTransformButtonGacha),
      TemplateFields::Bind("ImageTipsNewDecoration", &PopupAlbum::ImageTipsNewDecoration),
      TemplateFields::Bind("ImageRingAlbum",
                           [](PopupAlbum& p, engine::Ref<engine::UI::Image> v) { p.ImagesRings[0] = v; }),
      TemplateFields::Bind("ImageRingDecoration",
                           [](PopupAlbum& p, engine::Ref<engine::UI::Image> v) { p.ImagesRings[1] = v; }),
      TemplateFields::Bind(
          "SpritesRings",
          [](PopupAlbum& p, std::vector<SpritePtr> v) { p.SpritesRings = SpriteArray<2>(v); }),
      TemplateFields::Bind("albumMark", &PopupAlbum::albumMark),
      TemplateFields::Bind("decorMark", &PopupAlbum::decorMark),
  };
}

namespace {

// The badge query and the clearing calls must use the same key, or the badge would come back for
// items already seen.
constexpr const char* kCatParts = "CatParts";

}  // namespace

void PopupAlbum::Awake() {
  // Show calls Awake at every opening. Without this guard each opening would add the listeners
  // again, and one press of an arrow would turn several pages.
  if (bound_) return;
  bound_ = true;
  if (auto* b = ButtonAlbum.Get()) b->onClick().Add([this] { Switch(false); });
  if (auto* b = ButtonDecoration.Get()) b->onClick().Add([this] { Switch(true); });
  if (auto* b = ButtonClose.Get()) b->onClick().Add(ENGINE_BIND(void(), this, PopupAlbum, DoClose));
  if (auto* b = ButtonNext.Get()) b->onClick().Add(ENGINE_BIND(void(), this, PopupAlbum, TurnNext));
  if (auto* b = ButtonPrev.Get()) b->onClick().Add(ENGINE_BIND(void(), this, PopupAlbum, TurnPrevious));
  if (auto* group = RectTransformButtonGacha.Get())
    if (auto* b = group->gameObject()->GetComponent<engine::UI::Button>())
      b->onClick().Add(ENGINE_BIND(void(), this, PopupAlbum, DoOpenIAP));
  if (auto* group = RectTransformPopupGroup.Get()) group->SetAnchoredPosition(HIDE_POS);
  if (DecorationMark* decoration = decorMark.Get()) decoration->Hide();
  // The album's pages are built with the popup, so opening it later allocates nothing new.
  if (AlbumMark* album = albumMark.Get()) {
    album->Setup();
    album->Hide();
  }
}

void PopupAlbum::Show() {
  Awake();
  GUIBase::Show();
  IsShowDecorationPage = false;
  ShowTipsNewDecoation(CollectionSeams::NewItems(kCatParts));
  // Lets the tab appear if the tip arrived since the last opening. The result is not needed here
  // because Switch asks again.
  if (DecorationMark* decoration = decorMark.Get()) decoration->Additional();
  // Nothing sets currBMark_ back to null, so this picks the album only while no book has been
  // chosen yet.
  if (!currBMark_) Switch(false);
  if (AlbumBookMark* book = CurrentBook()) book->ShowBook();
  ShowButtonGacha(IsDecorationShown());
  if (auto* group = RectTransformPopupGroup.Get()) {
    if (UIStation::HasInstance()) UIStation::Instance()->ShowPopupMoveIn(group);
    // The wait of an earlier opening is cancelled first. If the popup were reopened after 0.3 s,
    // the old wait would end 0.15 s into the new entrance and clear moving_ too early.
    moveIn_.Cancel();
    moveIn_ = StartSequence(MoveInWindow());
  }
}

engine::Sequence PopupAlbum::MoveInWindow() {
  moving_ = true;
  co_await engine::WaitSeconds(MOVE_IN_TIME);
  moving_ = false;
}

AlbumBookMark* PopupAlbum::CurrentBook() const { return currBMark_; }

void PopupAlbum::Switch(bool decoration) {
  AlbumBookMark* next = decoration ? static_cast<AlbumBookMark*>(decorMark.Get()) : albumMark.Get();
  // A current book that is hidden still passes this test, so it can be shown again.
  if (!next || (next == currBMark_ && next->IsShow())) return;
  if (decoration) {
    // Tested before anything changes: while the tab is still locked, the old book and its rings
    // stay as they are.
    if (DecorationMark* book = decorMark.Get(); book && !book->Additional()) return;
    IsShowDecorationPage = true;
    ShowTipsNewDecoation(false);
  } else if (currBMark_) {
    // Going back to the album counts the new parts as seen. On the very first selection no book is
    // current, so merely opening the popup clears nothing.
    CollectionSeams::ClearNew(kCatParts);
  }
  if (currBMark_) currBMark_->Hide();
  currBMark_ = next;
  next->Show();
  ChangeRings(!decoration);
  ShowButtonGacha(decoration);
}

void PopupAlbum::TurnToPage(int n) {
  if (AlbumBookMark* book = CurrentBook()) book->TurnToPage(n);
}

void PopupAlbum::TurnNext() {
  // No end check is needed because the index wraps: in a book of 4 pages, 3 + 1 = 4 becomes 0, and
  // going back from 0 gives -1, which becomes 3.
  if (AlbumBookMark* book = CurrentBook()) book->TurnToPage(book->CurrentPage() + 1);
}

void PopupAlbum::TurnPrevious() {
  if (AlbumBookMark* book = CurrentBook()) book->TurnToPage(book->CurrentPage() - 1);
}

void PopupAlbum::RefreshDecoration() {
  if (DecorationMark* book = decorMark.Get()) book->ShowBook();
}

void PopupAlbum::ChangeRings(bool isShowAlbum) {
  for (std::size_t i = 0; i < ImagesRings.size(); ++i) {
    engine::UI::Image* image = ImagesRings[i].Get();
    if (!image) continue;
    // Exactly one slot takes the shown look. With isShowAlbum false, slot 0 gives true == false
    // and slot 1 gives false == false, so the decoration ring gets sprite 0.
    const bool shown = (i == 0) == isShowAlbum;
    if (const SpritePtr& sprite = SpritesRings[shown ? 0 : 1]) image->SetSprite(sprite);
  }
}

void PopupAlbum::ShowButtonGacha(bool show) {
  if (auto* group = RectTransformButtonGacha.Get()) group->gameObject()->SetActive(show);
}

void PopupAlbum::ShowTipsNewDecoation(bool show) {
  if (auto* badge = ImageTipsNewDecoration.Get()) badge->SetColor({1, 1, 1, show ? 1.0f : 0.0f});
}

void PopupAlbum::DoOpenIAP() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::DecorationPage_GoIAP();
  // The callback may come after the popup is destroyed, so it holds a Ref and checks it instead of
  // using a raw pointer.
  CollectionSeams::OpenIAP([self = engine::Ref<PopupAlbum>(this)] {
    if (self) self->RefreshDecoration();
  });
}

void PopupAlbum::DoClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupAlbum::EscapeDo() {
  // Only the back key waits for the entrance; the close button calls DoClose directly.
  if (moving_) return;
  DoClose();
}

void PopupAlbum::Hide() {
  GUIBase::Hide();
  // The flag stays true after a switch back to the album, so it records any visit to the
  // decoration book during this opening. It has to be read before it is reset.
  if (IsShowDecorationPage) CollectionSeams::ClearNew(kCatParts);
  IsShowDecorationPage = false;
  // Reopened, the album starts on its first page.
  Switch(false);
  // The album is built in Awake, but the decoration book may never have been, so that one is
  // turned back only if it has pages.
  if (AlbumMark* album = albumMark.Get()) album->TurnToPage(0);
  if (DecorationMark* decoration = decorMark.Get(); decoration && decoration->IsBuilt())
    decoration->TurnToPage(0);
  if (auto* group = RectTransformPopupGroup.Get()) group->SetAnchoredPosition(HIDE_POS);
  if (GameSystem::HasInstance()) GameSystem::Instance()->ClosePopupCheck();
}

std::string PopupAlbum::DumpJson() const {
  // Pages are reported from 1, while CurrentPage counts from 0. With no current book the dump
  // gives the album at page 1 of 0.
  const AlbumBookMark* book = CurrentBook();
  return nlohmann::json{{"open", isOpen},
                        {"book", IsDecorationShown() ? "decoration" : "album"},
                        {"page", book ? book->CurrentPage() + 1 : 1},
                        {"pages", book ? book->totalPages : 0},
                        {"bonus", DecorationBonus::Overall()}}
      .dump();
}
