#pragma once
// The side of the money counter that keeps a list of IMoneyChangeObserver
// and tells each of them, in list order, after every money change. The list
// holds raw pointers it does not own: every observer unregisters before it
// goes away.

class IMoneyChangeObserver;

class IMoneyChangeSubject {
 public:
  virtual ~IMoneyChangeSubject() = default;
  virtual void RegisterMoneyChange(IMoneyChangeObserver* observer) = 0;
  virtual void UnRegisterMoneyChange(IMoneyChangeObserver* observer) = 0;
  virtual void NotifyMoneyChange() = 0;
};
