#pragma once
// Contract of the plug-in's general services: how much it logs, and leaving the game.

namespace Orvane::Framework::Interface {

class ISDK {
 public:
  virtual ~ISDK() = default;
  virtual void SetLogLevel(int minLevel) = 0;
  virtual void ExitGame() = 0;
};

}  // namespace Orvane::Framework::Interface
