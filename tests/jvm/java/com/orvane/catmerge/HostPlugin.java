package com.orvane.catmerge;

import java.util.HashMap;
import java.util.Map;

/**
 * A stand-in of the phone's host plug-in (device functions and the activity context) for the desktop's
 * Java VM. Its native splash screen ends when the game first asks for the plug-in, and the end is sent
 * to the game's device receiver as on a phone.
 */
public final class HostPlugin {
  private static HostPlugin instance;
  private static final Map<String, Integer> store = new HashMap<>();
  private static int gameStarts;

  /** The activity context stand-in. */
  public static final class Context {
    @Override
    public String toString() {
      return "desktop activity";
    }
  }

  private final Context context = new Context();

  private HostPlugin() {}

  public static synchronized HostPlugin instance() {
    if (instance == null) {
      instance = new HostPlugin();
      SDKPlugin.nativeSendMessage("DeviceMono", "OnDeviceEvent", "{\"type\":\"splash\",\"event\":\"SplashScreenOk\"}");
    }
    return instance;
  }

  public Context getContext() { return context; }

  public static synchronized void resetForTests() {
    instance = null;
    store.clear();
    gameStarts = 0;
  }

  public static synchronized void saveData(String key, int value) { store.put(key, value); }
  public static synchronized int readData(String key) { return store.getOrDefault(key, 0); }
  public static synchronized void eraseData(String key) { store.remove(key); }
  public static void vibrate(long time) { SDKPlugin.note("vibrate(" + time + ")"); }
  public static int getVersionCode() { return 1200; }
  public static String getVersionName() { return "1.2.0"; }
  public static synchronized void gameStart() {
    gameStarts++;
    SDKPlugin.note("gameStart()");
  }
  public static synchronized int gameStarts() { return gameStarts; }
  public static void restartApp() { SDKPlugin.note("restartApp()"); }
  public static boolean jumpToAppMarket(String marketPackageName) {
    SDKPlugin.note("jumpToAppMarket(" + marketPackageName + ")");
    return true;
  }
  public static boolean isNewVersion() { return false; }
  public static boolean checkPermission(int type) { return true; }
  public static void requestPermission(int type, int code) { SDKPlugin.note("requestPermission(" + type + "," + code + ")"); }
  public static void gotoPermissionSetting(int type, int code) {
    SDKPlugin.note("gotoPermissionSetting(" + type + "," + code + ")");
  }
  public static boolean resetApp() { return false; }
}
