/*
 * Shows the achievements as a scrolling list and keeps its rows in step with AchievementManager.
 * Awake picks the mode and registers the rebuild callback, then Start runs BuildRows, which adds
 * the rows over several frames. Once that is done, a rebuild reuses the rows by position and hands
 * them new data. Show and Hide raise or lower the bars and leave the rest to the current mode. The
 * manager's callback captures this popup, so it has to be withdrawn before the popup goes away.
 */
#include "game/progress/PopupAchievement.h"

#include "content/resources/ResourceStation.h"
#include "content/sound/MusicSystem.h"
#include "content/tables/AchievementTable.h"
#include "content/ui/PopupRegistration.h"
#include "content/ui/UIStation.h"
#include "content/ui/UISystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/progress/AchievementElement.h"
#include "game/progress/tutorial/TutorialSystem.h"

// Starting with a tip mode gives Show and Hide a mode to call even before Awake has asked the
// tutorial.
PopupAchievement::PopupAchievement()
    : mode_(std::make_unique<AchiveTipMode>(*this)),
      rebuild_([this](const std::vector<std::string>& ids) { RebuildRows(ids); }, "RebuildRows") {}

// Clearing both here and in OnDestroy does no harm: the manager drops its callback only if it
// equals rebuild_, so one registered by another popup stays.
PopupAchievement::~PopupAchievement() { AchievementManager::Instance()->ClearRowsRebuild(rebuild_); }

void PopupAchievement::Awake() {
  ChooseMode();
  AchievementManager::Instance()->SetRowsRebuild(rebuild_);
  // When the achievement tip is set (the first reward taken), the popup leaves its tip mode.
  engine::Ref<PopupAchievement> self = this;
  // The seam can outlast this popup, so it holds a Ref that is tested at each call, not a bare
  // this.
  TutorialSystem::Instance()->Seams().SetAchievementMode = [self] {
    if (PopupAchievement* popup = self.Get()) popup->ChooseMode();
  };
  if (bound_) return;
  bound_ = true;
  if (auto* button = ButtonClose.Get())
    button->onClick().Add(ENGINE_BIND(void(), this, PopupAchievement, OnClose));
}

void PopupAchievement::OnDestroy() { AchievementManager::Instance()->ClearRowsRebuild(rebuild_); }

// Assigning mode_ destroys the old mode. The action that the tip mode arms on a row captures
// nothing, so it can still run after that mode is gone.
void PopupAchievement::ChooseMode() {
  if (TutorialSystem::Instance()->HadTip(eFeatureTip::Achievement))
    mode_ = std::make_unique<AchiveNormalMode>(*this);
  else
    mode_ = std::make_unique<AchiveTipMode>(*this);
}

void PopupAchievement::Start() { StartSequence(BuildRows()); }

engine::Sequence PopupAchievement::BuildRows() {
  // The ids are held by value, so the loop is not disturbed if the state map changes between
  // frames.
  const std::vector<std::string> ids = AchievementManager::Instance()->GetSortedList();
  const AchievementTable* table = ResourceStation::LoadJson<AchievementTable>();
  for (const std::string& id : ids) {
    if (AchievementElement* row = AddRow()) row->SetData(id, table->Data(id));
    // One row per frame spreads the loading: 40 achievements take 40 frames.
    co_await engine::NextFrame();
  }
  rowsBuilt_ = true;
  AchievementManager::Instance()->SetNeedToSorted(false);
}

AchievementElement* PopupAchievement::AddRow() {
  // Without a scroll list or its content, the rows go directly under the popup.
  engine::Transform* content =
      ScrollRectList && ScrollRectList->content() ? ScrollRectList->content()->transform() : transform();
  auto* row = UIStation::LoadElement<AchievementElement>(ELEMENT_NAME, content);
  if (row) elements.push_back(row);
  return row;
}

// An index past the end gives null, which the tip mode relies on when no row has been built.
AchievementElement* PopupAchievement::Row(std::size_t index) const {
  return index < elements.size() ? elements[index].Get() : nullptr;
}

void PopupAchievement::RebuildRows(const std::vector<std::string>& ids) {
  if (!rowsBuilt_) return;  // the first build is still filling the rows in order
  const AchievementTable* table = ResourceStation::LoadJson<AchievementTable>();
  // With 10 rows and 11 ids, as after a new rank joins, the first ten rows get new data and one
  // more is added.
  for (std::size_t i = 0; i < ids.size(); ++i) {
    AchievementElement* row = Row(i);
    if (!row) row = AddRow();
    if (row) row->SetData(ids[i], table->Data(ids[i]));
  }
}

void PopupAchievement::RefreshRows() {
  for (const auto& element : elements)
    if (AchievementElement* row = element.Get()) row->Refresh();
}

void PopupAchievement::OnEnable() {
  // Before the first row exists there is nothing to sort or refresh, and the mark for sorting is
  // left as it is.
  if (elements.empty()) return;
  AchievementManager::Instance()->CheckIfNeedToSorted();
  // Still needed after the sort check: counts that grew without changing a state do not set the
  // mark, so those rows would show old progress.
  RefreshRows();
  if (auto* list = ScrollRectList.Get()) list->SetVerticalNormalizedPosition(1);
}

void PopupAchievement::RaiseBars(bool raise) {
  UISystem* ui = UISystem::Instance();
  ui->OverrideCanvasLevelGroup(raise);
  ui->OverrideCanvasMoneyGroup(raise);
  ui->OverrideCanvasGemGroup(raise);
}

void PopupAchievement::Show() {
  GUIBase::Show();
  RaiseBars(true);
  mode_->Show();
}

void PopupAchievement::Hide() {
  GUIBase::Hide();
  RaiseBars(false);
  mode_->Hide();
  // If rewards are still waiting when the popup closes, the observers are told again.
  AchievementManager::Instance()->Check();
}

void PopupAchievement::OnClose() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

// Only the popup's own fields are bound here; those of the rows are bound in
// RegisterAchievementComponents.
POPUP_REGISTRATION(PopupAchievement, Achievement) {
  using engine::TemplateFields;
  return {TemplateFields::Bind("RectTransformPopupGroup", &PopupAchievement::RectTransformPopupGroup),
          TemplateFields::Bind("ScrollRectList", &PopupAchievement::ScrollRectList),
          TemplateFields::Bind("ButtonClose", &PopupAchievement::ButtonClose)};
}
