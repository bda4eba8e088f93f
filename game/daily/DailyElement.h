#pragma once
// One cell of the daily calendar: the day's label, its prize count (none for
// a machine prize) and its stamp. The stamp shows for the days before the
// current one and for the current day once collected; PlayGet stamps the
// current day with a small animation that the popup waits on before it
// offers the close button again.

#include <string>

#include "content/tables/DailyTable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class RectTransform;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace engine

class DailyElement : public engine::Component {
 public:
  static constexpr float STAMP_START_SCALE = 2;
  static constexpr float STAMP_SECONDS = 0.1f;
  static constexpr float STAMP_HOLD_SECONDS = 0.5f;

  engine::Ref<engine::UI::Text> TextDay;
  engine::Ref<engine::UI::Image> ImageGet;
  engine::Ref<engine::UI::Text> TextCount;
  engine::Ref<engine::UI::Image> ImageItem;  // the prize: a gem, or the machine of a machine day
  engine::Ref<engine::RectTransform> RectTransformImageGet;
  // The popup's close button, brought back once the stamp animation and the screens it opened are done.
  engine::Ref<engine::RectTransform> RectTransformButtonX;
  std::string ID;

  bool IsRunGet() const { return isRunGet_; }

  void SetData(const std::string& id);
  // Shows the stamp exactly when the cell's day is stamped; a running stamp animation is left alone.
  void SetState();
  // Stamps the current day when its prize is not yet collected; other cells do nothing.
  void PlayGet();
  int Day() const;
  std::string ItemID() const;

 private:
  engine::Sequence StampAnimation();
  void ShowStamp(bool shown);
  bool isRunGet_ = false;
};
