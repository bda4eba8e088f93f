#pragma once
// Something on the play field that looks different while the speed-up boost
// runs (cats pay faster, boxes animate faster). The game system tells every
// registered observer when the boost starts or ends.

class ISpeedUpObserver {
 public:
  virtual ~ISpeedUpObserver() = default;
  virtual void ChangeShow(bool isSpeedUp) = 0;
};
