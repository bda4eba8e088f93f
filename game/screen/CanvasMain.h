#pragma once
// The heads-up layer of the game screen: level and experience bar, coin and
// gem counters, income per second, the speed-up timer, the feature buttons
// along the edges with their attention markers, and the drop-in and roll-in
// animations that reveal those buttons as the feature tips unlock. It keeps
// no game state: the value system and the game system push values and
// decide which features show; the canvas only presents them and routes its
// button taps (through CanvasMainRoutes) to the popups and services.
//
// Counters count up to a higher value over 0.1 s (gems after 0.8 s, so
// flying gems land first) and show a lower one at once. The bottom menu is
// lifted above a banner advert while one is shown; the canvas follows the
// banner events only while it is enabled and catches up when it is enabled.
// Each time the menu moves, the play field is told how much of the screen
// the banner strip under it takes, so the tower is fitted into the space
// above the lifted menu instead of lying under it.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/screen/eDPI.h"
#include "content/ui/CanvasMainSeam.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/sequence/Sequence.h"
#include "engine/time/DateTime.h"
#include "engine/tween/Tween.h"
#include "game/screen/CanvasMainRoutes.h"

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class ParticleSystem;
class RectTransform;
namespace UI {
class Button;
class CanvasScaler;
class Image;
class Slider;
class Text;
}  // namespace UI
}  // namespace engine

class PlayerDataSystem;

class CanvasMain : public CanvasMainSeam {
 public:
  static constexpr float MOVING_DURATION = 1.0f;
  static constexpr float BANNER_HEIGHT = 250;
  static constexpr float ORGI_ONTOP_POS_Y = 0;
  static constexpr float HIDE_ONTOP_POS_Y = 200;
  static constexpr float OnTop_X_Offset_4_3 = 600;
  static constexpr float OnTop_X_Offset_16_10 = 550;
  static constexpr float OnTop_X_Offset_16_9 = 500;
  static constexpr float OnTop_X_Offset_18_9 = 520;
  static constexpr float OnTop_X_Offset_195_90 = 520;
  static constexpr float ORGL_ALBUM_POS_Y = 12;
  static constexpr float HIDE_ALBUM_POS_Y = 375;
  static constexpr float ORGL_GACHA_POS_Y = 19.73865f;
  static constexpr float HIDE_GACHA_POS_Y = 420;
  static constexpr float ORGl_SHOP_POS_Y = -185.26f;
  static constexpr float HIDE_SHOP_POS_Y = 215;
  static constexpr float HAIRBALL_REST_X = 110;
  static constexpr float HAIRBALL_HIDE_X = -300;

  // ---- scene references (set by the template)
  engine::Ref<engine::UI::CanvasScaler> CanvasScaler;
  engine::Ref<engine::UI::Text> TextLevel;
  engine::Ref<engine::UI::Slider> SliderExp;
  engine::Ref<engine::UI::Text> TextMoney;
  engine::Ref<engine::RectTransform> RectTransformTextMoney;
  engine::Ref<engine::UI::Text> TextMoneyPer;
  engine::Ref<engine::RectTransform> RectTransformTextMoneyPer;
  engine::Ref<engine::UI::Text> TextGem;
  engine::Ref<engine::RectTransform> RectTransformTextGem;
  engine::Ref<engine::Animator> AnimatorBallAnimateGroup;
  engine::Ref<engine::UI::Text> TextSpeedUpTime;
  // Optional: the dark plate behind the time, shown only while there is a time to show.
  engine::Ref<engine::GameObject> SpeedUpTimePlate;
  engine::Ref<engine::Animator> Animator2XGroup;
  engine::Ref<engine::RectTransform> Rect2XGroup;
  engine::Ref<engine::UI::Button> Button2X;
  engine::Ref<engine::RectTransform> HairBall;  // carries the Animator that spins it
  engine::Ref<engine::Animator> AnimatorLaternGroup;
  engine::Ref<engine::ParticleSystem> ParticleTipsSpeedUp;
  engine::Ref<engine::ParticleSystem> ParticleProfit5X;
  engine::Ref<engine::UI::Image> Image5XTips;
  engine::Ref<engine::RectTransform> OnTop;
  engine::Ref<engine::RectTransform> RectTransMenuGroup;
  engine::Ref<engine::RectTransform> RectTransMenuContainer;
  engine::Ref<engine::RectTransform> RectAlbum;  // carries the album button
  engine::Ref<engine::RectTransform> RectGacha;
  engine::Ref<engine::UI::Button> ButtonGacha;
  engine::Ref<engine::RectTransform> RectShop;  // carries the shop button
  engine::Ref<engine::UI::Image> ImageTipsNewCat;
  engine::Ref<engine::UI::Image> ImageTipsFreeGacha;
  engine::Ref<engine::UI::Image> ImageTipsAlbum;
  engine::Ref<engine::UI::Image> ImageTipsPowerUp;
  engine::Ref<engine::GameObject> NoobPackGroup;
  engine::Ref<engine::UI::Button> ButtonNoobPack;
  engine::Ref<engine::UI::Text> TextNoobPackTimeNum;
  engine::Ref<engine::UI::Text> TextNoobPackTime;
  engine::Ref<engine::UI::Button> OpenIAP;
  engine::Ref<engine::UI::Button> ButtonState;

  // ---- own state
  engine::Vector2 DefaultTextMoneyPos;
  engine::Vector2 DefaultTextMoneyPerPos;
  engine::Vector2 DefaultTextGemPos;
  engine::SequenceHandle disposable;         // the running roll-in
  engine::Ref<engine::GameObject> NinjaCat;  // the wandering bonus cat, made once

  CanvasMain();
  ~CanvasMain() override;

  // Replaces where taps, sounds and the banner state go; nullptr restores the game's routes.
  void SetRoutes(std::shared_ptr<CanvasMainRoutes> routes);
  CanvasMainRoutes& Routes() const { return *routes_; }

  // ---- values
  void SetLevel(int level);
  void SetExp(float exp);
  void SetMoney(std::int64_t money);
  void SetGem(std::int64_t gem);
  void SetMoneyPer(std::int64_t moneyPer);
  void SetTimeString(const std::string& text);
  float UI_Exp() const { return ui_exp; }
  std::int64_t UI_Money() const { return ui_money; }
  std::int64_t UI_Gem() const { return ui_gem; }
  // Also tells the field the banner strip's new share of the screen: canvas units cover more or fewer
  // pixels now.
  void SetRResolution(engine::Vector2 resolution);
  // The share of the screen's height under the lifted bottom menu (the banner's strip); 0 while the menu
  // stands on the bottom edge.
  float BannerCover() const;

  // ---- animations and markers
  void PlayBallAnimate(const std::string& clip);
  void Play2XGroupAnimate(const std::string& clip);
  void PlayLaternAnimate(const std::string& clip);
  void PlayParticleTipsSpeedUp(bool on);
  void PlayParticleProfit5X(bool on);
  void Show5XTips(bool show);
  void ShowTipsNewCat(bool show) override;
  void ShowTipsFreeGacha(bool show) override;
  void ShowTipsAlbum(bool show);
  void ShowTipsPowerUp(bool show);
  void ShowTipsNewDecoration(bool show) override { ShowTipsAlbum(show); }
  void ShowTipsLevelUpPowerUpItem(bool show) override { ShowTipsPowerUp(show); }
  void ShowNoobPackGroup(bool show);
  void UpdateTextNoobPackTimeNum(const std::string& text);
  void UpdateTextNoobPackTime(const std::string& text);
  void ActiveState(bool active);
  void ActiveIAP(bool active);

  // ---- feature reveals
  void SlideOnTop(bool show);
  void DropAlbumBtn(bool show);
  void DropGacha(bool show);
  void DropShop(bool show);
  void Roll2X(bool show);
  void RunNinjaCatLoop(bool run);
  // The share picture's layout (true) and back (false): the canvas goes to the "BackGround" layer and
  // the whole main screen (top bar, menus, hand menu) leaves the picture and takes no touches.
  void ChangeToShareMode(bool share);

  // Hides the album and power-up markers; shows the free-gacha and new-cat markers whose stored time has
  // come.
  void Initialize() override;

  // ---- the hair ball's rest and hidden places (the 2X group's current height)
  engine::Vector2 ORGL_POS() const;
  engine::Vector2 HIDE_POS() const;

  // ---- rules, without a scene
  // How far left a coin or gem text sits from its laid-out place: 10 up to 99, 5 up to 999, else 0.
  static float ValueTextNudge(std::int64_t value);
  // How far left the income text sits: 13 below 1000, else 0.
  static float MoneyPerTextNudge(std::int64_t moneyPer);
  // "1/s" below 1, else the four-digit money form and "/s".
  static std::string MoneyPerText(std::int64_t moneyPer);
  // start + dist * (u^3 + 1) with u = time / interval - 1.
  static float easeOutCubic(float time, float start, float dist, float interval);
  // The hair ball's animation speed t seconds into its roll.
  static float HairBallSpeed(float t);
  // The top bar's side inset for a screen class; none where the bar keeps its layout.
  static std::optional<float> OnTopInset(eDPI dpi);
  // Applies the inset of that class to the top bar's left and right offsets.
  void RatioFixOnTop(eDPI dpi);
  // Adds addSeconds of speed-up: a new boost from now when the stored end has passed (true), else
  // the running one is extended (false). Both stores are capped by the record.
  static bool AddSpeedUpTime(PlayerDataSystem& data, engine::DateTime now, int addSeconds);
  // What the rewarded video of the 2X button grants.
  void Reward2X();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void ShowMoneyText(std::int64_t money);
  void ShowGemText(std::int64_t gem);
  void WireButtons();
  void OnClick2X();
  void OnClickGacha();
  void OnClickShop();
  void OnClickAlbum();
  void OnClickOpenIAP();
  void OnClickState();
  void OnClickNoobPack();
  void OnBannerShow(std::any param);
  void OnBannerHide(std::any param);
  void PlaceMenu(float y);
  void RefreshTimedMarkers();
  void StopListening();

  // The drop-in of a button group from its hidden to its rest height.
  enum class DropGroup { Album, Gacha, Shop };
  struct DropPlace {
    engine::RectTransform* rect = nullptr;
    float rest = 0;
    float hidden = 0;
  };
  DropPlace PlaceOf(DropGroup group) const;
  void Drop(DropGroup group, bool show);
  engine::Sequence DropIn(engine::RectTransform* rect, float restY, DropGroup group);
  engine::Sequence RollIn();
  static void SetMarker(engine::UI::Image* marker, bool show);
  static void SetActive(engine::Component* component, bool active);
  static bool IsActive(const engine::Component* component);

  // Hides the main screen from the share picture; added at the first share.
  engine::Ref<engine::CanvasGroup> shareHider_;
  float ui_exp = 0;
  std::int64_t ui_money = 0;
  std::int64_t ui_gem = 0;
  engine::Tween expTween;
  engine::Tween moneyTween;
  engine::Tween gemTween;
  engine::Tween onTopTween;
  std::shared_ptr<CanvasMainRoutes> routes_;
  bool listening_ = false;
  bool wired_ = false;
  float menuLift_ = 0;  // canvas units the bottom menu stands above the bottom edge
};
