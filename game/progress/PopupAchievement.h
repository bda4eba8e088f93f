#pragma once
// The achievements popup: one row per live achievement, waiting rewards
// first, then those in progress, completed ones last. Rows are built once,
// one per frame, when the popup first starts, and rebuilt in order whenever
// the list was marked for sorting or a reward was taken. Showing raises the
// level, money and gem bars above the popup; closing lowers them and lets the
// achievement manager tell its listeners (the hand menu's marker) whether a
// reward still waits.

#include <memory>
#include <string>
#include <vector>

#include "content/ui/GUIBase.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "game/progress/AchieveMode.h"
#include "game/progress/AchievementManager.h"

class AchievementElement;

namespace engine {
class RectTransform;
namespace UI {
class Button;
class ScrollRect;
}  // namespace UI
}  // namespace engine

class PopupAchievement : public GUIBase {
 public:
  static constexpr const char* ELEMENT_NAME = "AchievementElement";

  engine::Ref<engine::RectTransform> RectTransformPopupGroup;
  engine::Ref<engine::UI::ScrollRect> ScrollRectList;
  engine::Ref<engine::UI::Button> ButtonClose;
  std::vector<engine::Ref<AchievementElement>> elements;

  PopupAchievement();
  ~PopupAchievement() override;

  void Show() override;
  void Hide() override;
  void EscapeDo() override { OnClose(); }
  void OnClose();

  // The tip mode until the achievement tip is had, the normal mode after.
  void ChooseMode();
  AchieveMode& Mode() const { return *mode_; }
  // Row i takes entry i; rows are added for a longer list (surplus rows stay).
  void RebuildRows(const std::vector<std::string>& ids);
  void RefreshRows();
  AchievementElement* Row(std::size_t index) const;
  bool RowsBuilt() const { return rowsBuilt_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class AchieveMode;
  friend class AchiveTipMode;
  AchievementElement* AddRow();
  engine::Sequence BuildRows();
  void RaiseBars(bool raise);

  std::unique_ptr<AchieveMode> mode_;
  AchievementManager::RowsRebuild rebuild_;
  bool bound_ = false;
  bool rowsBuilt_ = false;
};
