package com.orvane.catmerge.probe;

import com.orvane.catmerge.SDKPlugin;

/**
 * Odd answers for the binding's tests: wrong types, nulls, exceptions, texts outside the Basic
 * Multilingual Plane, and callbacks sent from several Java threads at once.
 */
public final class Probe {
  private Probe() {}

  public static String echo(String text) { return text; }
  public static String nullText() { return null; }
  public static Object nothing() { return null; }
  public static int[] anArray() { return new int[] {1, 2}; }
  public static String number() { return "42"; }
  public static short aShort() { return 7; }
  public static long sum(int a, long b, float c, double d, boolean e) { return a + b + (long) c + (long) d + (e ? 1 : 0); }
  public static int fail(String why) { throw new IllegalStateException(why); }
  public static int length(String text) { return text.length(); }

  /** Each of `threads` Java threads sends `each` callbacks numbered 0.. to the receiver, as fast as it can. */
  public static void sendFromThreads(String receiver, int threads, int each) throws InterruptedException {
    Thread[] senders = new Thread[threads];
    for (int t = 0; t < threads; t++) {
      final String method = "t" + t;
      senders[t] = new Thread(() -> {
        for (int i = 0; i < each; i++) SDKPlugin.nativeSendMessage(receiver, method, Integer.toString(i));
      });
      senders[t].start();
    }
    for (Thread sender : senders) sender.join();
  }
}
