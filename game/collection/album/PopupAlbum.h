#pragma once
// The album popup: a two-tab book about the cats of the current stage. The
// album tab shows every cat, eight a page, owned ones in colour and the
// others as silhouettes; the decoration tab (from the feature tip CatLv4)
// shows each cat's three decoration items and the total bonus of the cat
// parts owned. Pages turn by dragging the book, by the page dots, or by the
// arrow buttons (which wrap around at the ends). Opened by the album button
// of the main screen.

#include <array>

#include "content/resources/ResourceDecoders.h"
#include "content/ui/GUIBase.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/album/AlbumMark.h"
#include "game/collection/album/DecorationMark.h"

class PopupAlbum : public GUIBase {
 public:
  static constexpr engine::Vector2 ButtonGacha_PivotBottom_ShowPos{375, -955};
  // How long the entrance moves the group (the back key waits for it).
  static constexpr float MOVE_IN_TIME = 0.45f;

  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::UI::Button> ButtonAlbum;       // "TabAlbum"
  engine::Ref<engine::UI::Button> ButtonDecoration;  // "TabDecoration"
  engine::Ref<engine::UI::Button> ButtonClose;
  engine::Ref<engine::UI::Button> ButtonNext;
  engine::Ref<engine::UI::Button> ButtonPrev;
  engine::Ref<engine::RectTransform> RectTransformButtonGacha;
  engine::Ref<engine::UI::Image> ImageTipsNewDecoration;
  // The two tab images and their looks: 0 the shown tab, 1 the other.
  std::array<engine::Ref<engine::UI::Image>, 2> ImagesRings;
  std::array<SpritePtr, 2> SpritesRings;
  engine::Ref<AlbumMark> albumMark;
  engine::Ref<DecorationMark> decorMark;
  bool IsShowDecorationPage = false;

  void Show() override;
  void Hide() override;
  void EscapeDo() override;
  // Shows the book of that tab (true: the decoration book).
  void Switch(bool decoration);
  // Turns the shown book to content page n (wrapped: -1 is the last page).
  void TurnToPage(int n);
  void TurnNext();
  void TurnPrevious();
  void RefreshDecoration();
  void ChangeRings(bool isShowAlbum);
  void ShowButtonGacha(bool show);
  void ShowTipsNewDecoation(bool show);
  void DoOpenIAP();
  void DoClose();

  AlbumBookMark* CurrentBook() const;
  bool IsDecorationShown() const { return currBMark_ == decorMark.Get() && currBMark_ != nullptr; }
  // The automation dump's "album" entry.
  std::string DumpJson() const;

 protected:
  void Awake() override;

 private:
  engine::Sequence MoveInWindow();

  AlbumBookMark* currBMark_ = nullptr;
  bool bound_ = false;
  bool moving_ = false;
  engine::SequenceHandle moveIn_;
};
