package com.orvane.catmerge;

import java.util.ArrayList;
import java.util.List;

/**
 * A stand-in of the phone's SDK plug-in for the desktop's Java VM: the game's phone components call it
 * through the native binding as they would call the real plug-in. It answers like a first start on a
 * phone: channel 31, user "player-7", a login that the player cancels once and then passes, and a
 * rewarded video that plays on a thread of its own, reporting show, reward and close a little apart.
 * Every call is noted, so tests can check what reached Java and with which arguments.
 */
public final class SDKPlugin {
  /** Sends a callback to a receiver of the game; registered by the game's native binding. */
  public static native void nativeSendMessage(String receiver, String method, String json);

  private static SDKPlugin instance;
  private static final List<String> calls = new ArrayList<>();
  private static int loginAttempts;
  private static Thread video;

  private SDKPlugin() {}

  public static synchronized SDKPlugin getInstance() {
    if (instance == null) {
      instance = new SDKPlugin();
      nativeSendMessage("AnySDKMono", "onSDKInitSucceed", "");
    }
    return instance;
  }

  /** The calls noted since the last reset, one a line, and forgets them. */
  public static synchronized String takeCalls() {
    String text = String.join("\n", calls);
    calls.clear();
    return text;
  }

  /** Forgets every call and answer, as at the start of a new process (tests). */
  public static synchronized void resetForTests() throws InterruptedException {
    if (video != null) video.join();
    video = null;
    instance = null;
    loginAttempts = 0;
    calls.clear();
  }

  static synchronized void note(String call) {
    calls.add(call);
  }

  private static void loginResult(int code, int sdkCode, String message) {
    nativeSendMessage("AnySDKMono", "onLoginResult",
        "{\"code\":" + code + ",\"sdkCode\":" + sdkCode + ",\"sdkMsg\":\"" + message + "\"}");
  }

  private static String adResult(int type, int code) {
    return "{\"type\":" + type + ",\"code\":" + code + ",\"sdkCode\":\"0\",\"sdkMsg\":\"\"}";
  }

  public void setLogLevel(int minLevel) { note("setLogLevel(" + minLevel + ")"); }
  public void exitGame() { note("exitGame()"); }
  public void reportException(int type, String name, String reason, String stackTrace, boolean quit) {
    note("reportException(" + type + "," + name + "," + reason + "," + quit + ")");
  }

  public void login() {
    note("login()");
    loginResult(0, 0, "ok");
  }
  public void loginWithoutRealnameAuth() {
    note("loginWithoutRealnameAuth()");
    synchronized (SDKPlugin.class) {
      loginAttempts++;
    }
    if (loginAttempts == 1) loginResult(-1, 1004, "cancelled");
    else loginResult(0, 0, "ok");
  }
  public void logout() { note("logout()"); }
  public boolean isLogin() { return loginAttempts > 1; }
  public String getSid() { return "sid-7"; }
  public void saveSid(String sid) { note("saveSid(" + sid + ")"); }
  public String getUid() { return "player-7"; }
  public void saveUid(String uid) { note("saveUid(" + uid + ")"); }
  public String getChannelLoginParams() { return ""; }
  public void showAgreementWithLicence() { note("showAgreementWithLicence()"); }
  public void showAgreementWithPrivacy() { note("showAgreementWithPrivacy()"); }

  public int getChannelID() { return 31; }
  public String getChannelAppId() { return "app-31"; }
  public String getChannelName() { return "Desktop JVM"; }
  public String getChannelCustomParams() { return ""; }

  public void loadAd(int adType, String jsonData, int extraParam) {
    note("loadAd(" + adType + "," + extraParam + ")");
    nativeSendMessage("AnySDKMono", "onAdResult", adResult(adType, 1));
  }
  public void hideAd(int adType) { note("hideAd(" + adType + ")"); }
  public void showAd(int adType) { note("showAd(" + adType + ")"); }

  /** A rewarded video plays on the plug-in's own thread, as the phone's advertisement SDKs do. */
  public void loadAndShowAd(int adType, String jsonData, int extraParam) {
    note("loadAndShowAd(" + adType + "," + extraParam + ")");
    Thread player = new Thread(() -> {
      try {
        nativeSendMessage("AnySDKMono", "onAdResult", adResult(adType, 2));
        Thread.sleep(60);
        if (adType == 25) nativeSendMessage("AnySDKMono", "onAdResult", adResult(adType, 9));
        Thread.sleep(60);
        nativeSendMessage("AnySDKMono", "onAdResult", adResult(adType, 8));
      } catch (InterruptedException stopped) {
        Thread.currentThread().interrupt();
      }
    }, "video-player");
    synchronized (SDKPlugin.class) {
      video = player;
    }
    player.start();
  }

  public String getSubChannel() { return "sub-31"; }
  public void setUserUniqueID(String uuid) { note("setUserUniqueID(" + uuid + ")"); }
  public void onEventRegister(String method, boolean suc) { note("onEventRegister(" + method + "," + suc + ")"); }
  public void onGameAddiction(String eventName, String jsonParams) {
    note("onGameAddiction(" + eventName + "," + jsonParams + ")");
  }
  public void onEventPurchase(String productType, String productName, String productId, int productNum,
      String productChannel, String productCoinType, int productCoin, boolean suc) {
    note("onEventPurchase(" + productId + "," + productNum + "," + productCoin + "," + suc + ")");
  }
  public void adButtonClick(String adType, String positionType, String position) {
    note("adButtonClick(" + adType + "," + positionType + "," + position + ")");
  }
  public void adShow(String adType, String positionType, String position) {
    note("adShow(" + adType + "," + positionType + "," + position + ")");
  }
  public void adShowEnd(String adType, String positionType, String position, String result) {
    note("adShowEnd(" + adType + "," + positionType + "," + position + "," + result + ")");
  }

  public boolean share(int platform, String content) {
    note("share(" + platform + "," + content + ")");
    return platform == 1;
  }
  public boolean isSupportPlatform(int platform) { return platform == 1; }
}
