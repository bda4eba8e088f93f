#pragma once
// The desktop's Java VM for the plug-in binding (CATMERGE_JVM_PLUGIN): the
// same JNI code as on a phone runs against Java stand-ins of the plug-in
// classes, so the phone's path from a native call to the game's state is
// exercised on the desktop (tests, `--plugin jvm:CLASSPATH`). libjvm is loaded
// when the VM is first asked for (dlopen), so the game itself needs no Java
// installed. The VM runs with -Xcheck:jni; every line it prints goes to the
// console and the log, and its warnings are counted.

#include <string>

#if defined(CATMERGE_JVM_PLUGIN)
#include <jni.h>
#endif

namespace Orvane::Framework::SDK {

class DesktopJavaVM {
 public:
  DesktopJavaVM() = delete;

  // True when this build carries the Java VM binding.
  static bool Available();

  // Starts the process's one Java VM on the class path, attaches the calling
  // (main) thread and registers the plug-in classes found there with the
  // native bridge. False, with the reason in `error`, when libjvm cannot be
  // loaded, the VM does not start or this build has no binding. A process can
  // start only one VM: later calls re-register the classes in the same VM
  // and fail when asked for another class path.
  static bool Start(const std::string& classPath, std::string& error);

  // Lines the VM printed that are warnings (-Xcheck:jni's among them), from any thread.
  static int WarningCount();

#if defined(CATMERGE_JVM_PLUGIN)
  // The calling thread's environment; nullptr before Start.
  static JNIEnv* Env();
#endif
};

}  // namespace Orvane::Framework::SDK
