#pragma once
// Fits the game to the shape of the screen. At start-up SetDPI() sorts the
// screen into one of the aspect classes of eDPI; the interface canvases take
// their reference resolution from that class (Resolution()). In the game
// scene Initial() applies the fitting (DpiData) for the player's level, and
// AdjustView(level) applies the next one each time the level reaches the
// next threshold, because the platform tower grows with the level and the
// view must zoom out with it.
//
// Applying a fitting hands it to every registered observer, in registration
// order, and then gives the income labels its MoneyScale through the money
// scale setter. The owners of the camera, the background, the floor and the
// tower root register themselves (DpiViewFit and DpiStackFit do the
// applying); whoever registers an observer unregisters it before it is
// destroyed. Main thread only.

#include <map>
#include <utility>
#include <vector>

#include "content/screen/AdjustValue.h"
#include "content/screen/IDpiObserver.h"
#include "content/screen/IDpiSubject.h"
#include "content/screen/eDPI.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "framework/singleton/Singleton.h"

class DpiRatioSystem : public Singleton<DpiRatioSystem>, public IDpiSubject {
 public:
  // Interface reference resolution (width, height) of each class.
  static const std::map<eDPI, engine::Vector2> DPIresolutions;
  // The current class; DPI_16_9 until SetDPI() runs. Set once per process.
  static inline eDPI dpi = eDPI::DPI_16_9;

  // Receives the income label scale of every fitting applied.
  using MoneyScaleSetter = engine::Delegate<void(float)>;

  // Classifies the screen the game draws on (the window's client area on
  // the desktop) and stores the class in dpi.
  static void SetDPI();
  // The class of a width x height screen: the height / width ratio in
  // hundredths, rounded half to even, against the class bounds. A width or
  // height below 1 is logged and gives DPI_16_9, the class the game assumes
  // until it knows better.
  static eDPI CalculateDPI(int width, int height);

  static eDPI NowDPI() { return dpi; }
  // The reference resolution of the current class.
  static engine::Vector2 Resolution();

  // IDpiSubject. A null observer is ignored with a warning; a second
  // registration of the same observer is ignored.
  void Register(IDpiObserver* observer) override;
  void UnRegister(IDpiObserver* observer) override;
  // Calls UpdateValue on every observer in registration order. An observer
  // unregistered during the pass is not called after that; one registered
  // during the pass is called from the next pass on.
  void Notify(const AdjustValue& value) override;

  // Fits the view to the player's stored level (the platform manager calls it when it starts).
  void Initial();
  // The same for a given level: applies the fitting of the highest threshold
  // at or below it (nothing below the first) and keeps the thresholds above
  // it pending.
  void InitialView(int level);
  // On a new player level: applies the next pending fitting if the level
  // has reached its threshold. One step per call, so a jump over two
  // thresholds catches up on the next call.
  void AdjustView(int level);
  // The camera size of the current class's first fitting, the size particle
  // effects were made for.
  float InitialCameraSize() const;

  void SetMoneyScaleSetter(MoneyScaleSetter setter) { moneyScaleSetter = std::move(setter); }

  // Thresholds still to come, ascending, with their fittings.
  const std::vector<std::pair<int, AdjustValue>>& AdjustValues() const { return adjustValues; }
  // Registered observers, in registration order.
  const std::vector<IDpiObserver*>& MoneyObservers() const { return moneyObservers; }

 private:
  // Notify, then the income label scale.
  void AdjustView(const AdjustValue& value);

  std::vector<std::pair<int, AdjustValue>> adjustValues;
  std::vector<IDpiObserver*> moneyObservers;
  MoneyScaleSetter moneyScaleSetter;
};
