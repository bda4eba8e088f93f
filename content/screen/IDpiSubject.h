#pragma once
// The side that hands screen fittings to its observers. Observers are held by
// reference only; whoever registers one unregisters it before it goes away.

#include "content/screen/AdjustValue.h"
#include "content/screen/IDpiObserver.h"

class IDpiSubject {
 public:
  virtual ~IDpiSubject() = default;
  virtual void Register(IDpiObserver* observer) = 0;
  virtual void UnRegister(IDpiObserver* observer) = 0;
  virtual void Notify(const AdjustValue& value) = 0;
};
