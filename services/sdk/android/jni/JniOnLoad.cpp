// The phone's entry to the binding: Android loads the game's library and
// calls JNI_OnLoad on a thread whose class loader knows the plug-in classes.
#if defined(CATMERGE_ANDROID_PLUGIN)

#include <jni.h>

#include "services/sdk/android/jni/JniBinding.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  namespace Jni = Orvane::Framework::SDK::Jni;
  Jni::Attach(vm);
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK || !env) return JNI_ERR;
  try {
    Jni::RegisterPluginClasses(env);
  } catch (...) {
    return JNI_ERR;  // a VM without its core classes: nothing of the plug-in can work
  }
  return JNI_VERSION_1_6;
}

#endif  // CATMERGE_ANDROID_PLUGIN
