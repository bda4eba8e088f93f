/*
 * Loads libjvm on demand, starts a Java VM whose output goes through a print hook, and hands it to
 * the JNI binding, which registers the plug-in classes. Start takes that whole path or, when a VM
 * already runs, only the registration at its end. The VM pointer and its class path are kept only
 * when a start succeeds, and Env reads that pointer. Without CATMERGE_JVM_PLUGIN the second half
 * answers the same calls with a refusal.
 */
#include "services/sdk/android/jni/DesktopJavaVM.h"

#if defined(CATMERGE_JVM_PLUGIN)

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string_view>
#include <vector>

#include "framework/log/OVLog.h"
#include "services/sdk/android/jni/JniBinding.h"

namespace Orvane::Framework::SDK {

namespace {

using CreateJavaVM = jint (*)(JavaVM**, void**, void*);

JavaVM* gVm = nullptr;
std::string gClassPath;
std::atomic<int> gWarnings{0};

// Every line the VM prints comes here, on whichever thread printed it: the
// log is the one facility that may be entered from any thread.
jint JNICALL PrintHook(FILE* stream, const char* format, va_list args) {
  // Longer output is cut to 2047 characters here, yet the value returned is the full length, as
  // vfprintf would report it.
  char line[2048];
  const int written = std::vsnprintf(line, sizeof line, format, args);
  if (written <= 0) return written;
  std::fputs(line, stream ? stream : stderr);
  std::string_view text(line);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  if (text.empty()) return written;
  // The match is case-sensitive and counts one per call of the hook, so a text with two warnings
  // in it adds 1.
  if (text.find("WARNING") != std::string_view::npos || text.find("FATAL") != std::string_view::npos) {
    gWarnings.fetch_add(1, std::memory_order_relaxed);
    OVLog::Warn("Java VM: " + std::string(text));
  } else {
    OVLog::Info("Java VM: " + std::string(text));
  }
  return written;
}

// libjvm of the JDK found when the game was configured, else the one under JAVA_HOME.
void* OpenJvm(std::string& error) {
  std::vector<std::string> candidates{CATMERGE_LIBJVM_PATH};
  if (const char* home = std::getenv("JAVA_HOME"); home && *home)
    candidates.push_back((std::filesystem::path(home) / "lib" / "server" / "libjvm.so").string());
  for (const std::string& path : candidates) {
    if (void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)) return library;
    // Each failure overwrites the one before, so the caller sees the reason for the last path
    // tried.
    error = std::string("cannot load ") + path + ": " + dlerror();
  }
  return nullptr;
}

bool Register(std::string& error) {
  // The binding needs the VM pointer before a registered class is first called, because its calls
  // fetch their own environment from it.
  Jni::Attach(gVm);
  try {
    const int found = Jni::RegisterPluginClasses(DesktopJavaVM::Env());
    OVLog::InfoFormat("Java plug-in: {0} of the 2 classes registered", found);
    if (found == 0) error = "the class path holds neither plug-in class (HostPlugin, SDKPlugin)";
    return found > 0;
  } catch (const std::exception& failure) {
    error = failure.what();
    return false;
  }
}

}  // namespace

bool DesktopJavaVM::Available() { return true; }

bool DesktopJavaVM::Start(const std::string& classPath, std::string& error) {
  if (gVm) {
    // Paths are compared as text, so a.jar and ./a.jar count as different.
    if (classPath != gClassPath) {
      error = "a Java VM already runs on the class path " + gClassPath + "; a process can start only one";
      return false;
    }
    return Register(error);
  }
  void* library = OpenJvm(error);
  if (!library) return false;
  auto create = reinterpret_cast<CreateJavaVM>(dlsym(library, "JNI_CreateJavaVM"));
  if (!create) {
    error = "libjvm has no JNI_CreateJavaVM";
    return false;
  }
  // The options hold only a pointer into this string, so it must live until the VM has been
  // created.
  std::string classPathOption = "-Djava.class.path=" + classPath;
  JavaVMOption options[] = {
      {const_cast<char*>(classPathOption.c_str()), nullptr},
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      {const_cast<char*>("-Xrs"), nullptr},  // the game keeps its own SIGTERM/SIGINT handling
      {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&PrintHook)},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(std::size(options));
  args.options = options;
  args.ignoreUnrecognized = JNI_FALSE;
  JNIEnv* env = nullptr;
  if (const jint result = create(&gVm, reinterpret_cast<void**>(&env), &args); result != JNI_OK) {
    // A null pointer keeps Env answering nullptr and lets the next Start try again from the top.
    gVm = nullptr;
    error = "the Java VM did not start (JNI error " + std::to_string(result) + ")";
    return false;
  }
  // Recorded before registration, so when only that fails, the same class path can be registered
  // again later.
  gClassPath = classPath;
  OVLog::InfoFormat("Java VM started on {0}", classPath);
  return Register(error);
}

int DesktopJavaVM::WarningCount() { return gWarnings.load(std::memory_order_relaxed); }

JNIEnv* DesktopJavaVM::Env() {
  JNIEnv* env = nullptr;
  if (!gVm) return nullptr;
  // A Java thread, or one attached earlier, gets its environment from GetEnv alone; other threads
  // are attached here and stay so.
  if (gVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_EDETACHED)
    gVm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
  return env;
}

}  // namespace Orvane::Framework::SDK

#else  // a build without the Java VM binding

namespace Orvane::Framework::SDK {

bool DesktopJavaVM::Available() { return false; }

bool DesktopJavaVM::Start(const std::string& /*classPath*/, std::string& error) {
  error = "this build has no Java VM binding (configure it with a JDK installed)";
  return false;
}

int DesktopJavaVM::WarningCount() { return 0; }

}  // namespace Orvane::Framework::SDK

#endif  // CATMERGE_JVM_PLUGIN
