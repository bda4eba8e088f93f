#pragma once
// Something watched: keeps its observers (not owned) and tells them its value.

class IObserver;

class ISubject {
 public:
  virtual ~ISubject() = default;
  virtual void Register(IObserver* observer) = 0;
  virtual void UnRegister(IObserver* observer) = 0;
  virtual void Notify() = 0;
};
