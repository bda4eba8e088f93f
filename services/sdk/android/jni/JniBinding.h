#pragma once
// The binding of engine::NativeBridge to the Java plug-in classes (JNI), for
// the phone (CATMERGE_ANDROID_PLUGIN) and for the desktop's Java VM
// (CATMERGE_JVM_PLUGIN, see DesktopJavaVM). Without either, nothing here is
// built.
//
// Calls: each plug-in class (static methods) or Java object answer is wrapped
// as an engine::NativeClass. A call finds the public method by name and
// argument count (once per method, then cached), boxes the arguments (int,
// boolean, long, float, double, String, a wrapped object) and unboxes the
// answer; a Java object answer is wrapped in turn. Texts cross as UTF-16, so
// characters outside the Basic Multilingual Plane (emoji) arrive intact,
// which the VM's "modified UTF-8" would break. Every call runs in its own
// local-reference frame, so no call leaves a local reference behind, however
// many the game makes. A Java exception becomes a C++ exception naming the
// method and the Java cause, so a failing native call reaches the caller.
//
// Callbacks: the plug-in calls the static native method
// SDKPlugin.nativeSendMessage(receiver, method, json), which posts the message
// with NativeBridge::PostCallback: it may come from any Java thread and is
// delivered on the game's main thread with the next frame's messages.

#if defined(CATMERGE_JNI_BINDING)

#include <jni.h>

#include <string>
#include <string_view>

#include "engine/platform/NativeClass.h"

namespace Orvane::Framework::SDK::Jni {

// Remembers the VM the calls go through. The calling thread must be attached.
void Attach(JavaVM* vm);
// Registers SDKPlugin's native callback and the plug-in classes that the VM
// can load (HostPlugin, SDKPlugin) with the native bridge. Answers how many
// of the two were found; one that is missing is logged and left
// unregistered, so the game falls back to its standalone paths for it.
int RegisterPluginClasses(JNIEnv* env);
// Removes the plug-in classes from the native bridge and forgets the VM (before it is destroyed).
void Detach();

// A Java class by its dotted name, wrapped for static calls; nullptr (logged) when the VM has no such class.
engine::NativeObject WrapClass(JNIEnv* env, std::string_view dottedName);

// Texts between the game (UTF-8) and Java (UTF-16); invalid UTF-8 becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace Orvane::Framework::SDK::Jni

#endif  // CATMERGE_JNI_BINDING
