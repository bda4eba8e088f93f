#pragma once
// The contract of a play-field object driven by UpdateSystem instead of the
// engine's own per-frame calls.

class IUpdateMono {
 public:
  virtual ~IUpdateMono() = default;
  virtual void UpdateDo() = 0;
  virtual void LateUpdateDo() = 0;
  virtual bool IsEnable() = 0;
  virtual bool IsActive() = 0;
};
