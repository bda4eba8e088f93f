/*
 * Connects the feed advert events on the UI event bus to the ad manager and to the panel the
 * advert is drawn in. A request event hands the panel and canvas to the manager, a show event
 * brings the panel up in place of the banner, and a hide event takes it down. The control reacts
 * only between OnEnable and OnDisable, and the event payloads are ignored.
 */
#include "services/ads/AdFeedDrawControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/template/TemplateRegistry.h"
#include "framework/event/AdEvent.h"
#include "framework/event/UIEventManager.h"
#include "framework/log/OVLog.h"
#include "services/ads/AdManager.h"

using Orvane::Framework::OVLog;
using Orvane::Framework::Event::AdEvent;
using Orvane::Framework::Event::UIEventManager;

namespace {
using Listener = UIEventManager::Listener;
}

void AdFeedDrawControl::RegisterTemplateType() {
  using engine::TemplateFields;
  engine::TemplateRegistry::Register<AdFeedDrawControl>(
      "AdFeedDrawControl", {
                               TemplateFields::Bind("drawPanel", &AdFeedDrawControl::drawPanel),
                               TemplateFields::Bind("canvas", &AdFeedDrawControl::canvas),
                           });
}

void AdFeedDrawControl::OnEnable() {
  UIEventManager& bus = *UIEventManager::Instance();
  bus.AddEventListener(AdEvent::AD_Draw_Request,
                       ENGINE_BIND(void(std::any), this, AdFeedDrawControl, OnDrawRequest));
  bus.AddEventListener(AdEvent::AD_Draw_Show,
                       ENGINE_BIND(void(std::any), this, AdFeedDrawControl, OnDrawShow));
  bus.AddEventListener(AdEvent::AD_Draw_Hide,
                       ENGINE_BIND(void(std::any), this, AdFeedDrawControl, OnDrawHide));
  listening_ = true;
}

void AdFeedDrawControl::OnDisable() {
  // Skips the removal when nothing was added or when the bus no longer exists, as can happen
  // during shutdown.
  if (!listening_ || !UIEventManager::HasInstance()) return;
  UIEventManager& bus = *UIEventManager::Instance();
  // The delegates are built afresh, so each must name the same object, method and event as in
  // OnEnable for the bus to find the listener to remove.
  bus.RemoveEventListener(AdEvent::AD_Draw_Request,
                          ENGINE_BIND(void(std::any), this, AdFeedDrawControl, OnDrawRequest));
  bus.RemoveEventListener(AdEvent::AD_Draw_Show,
                          ENGINE_BIND(void(std::any), this, AdFeedDrawControl, OnDrawShow));
  bus.RemoveEventListener(AdEvent::AD_Draw_Hide,
                          ENGINE_BIND(void(std::any), this, AdFeedDrawControl, OnDrawHide));
  listening_ = false;
}

void AdFeedDrawControl::OnDrawRequest(std::any /*payload*/) {
  AdManager* manager = AdManager::Instance();
  if (!manager) {
    OVLog::Warn("AdFeedDrawControl: a feed ad is due but there is no ad manager");
    return;
  }
  manager->requestFeed(drawPanel.Get(), canvas.Get());
}

void AdFeedDrawControl::OnDrawShow(std::any /*payload*/) {
  // The banner is hidden before the panel is checked, so it goes even when no panel is set.
  if (AdManager* manager = AdManager::Instance()) manager->HideBanner();
  engine::RectTransform* panel = drawPanel.Get();
  if (!panel) return;
  panel->gameObject()->SetActive(true);
  // Moved to the end of its siblings on each show, so that it is drawn over those added since the
  // last time.
  panel->transform()->SetAsLastSibling();
}

void AdFeedDrawControl::OnDrawHide(std::any /*payload*/) {
  // Leaves the banner hidden by OnDrawShow as it is; bringing it back is not done here.
  if (engine::RectTransform* panel = drawPanel.Get()) panel->gameObject()->SetActive(false);
}
