#pragma once
// Ids of the events the advert manager raises on the event bus.

namespace Orvane::Framework::Event {

class AdEvent {
 public:
  static constexpr int AD_Banner_Show = 2000;
  static constexpr int AD_Banner_Hide = 2001;
  static constexpr int AD_Draw_Show = 2002;  // feed advert shown
  static constexpr int AD_Draw_Hide = 2003;  // feed advert closed or hidden
  static constexpr int AD_Draw_Request = 2004;
  static constexpr int AD_SPlash_Finish = 2005;  // splash advert finished
};

}  // namespace Orvane::Framework::Event
