// The phone's binding of engine::NativeBridge to the Java plug-in classes.
// Built only with CATMERGE_ANDROID_PLUGIN (services/sdk/android/jni/
// AndroidPlugin.cmake, an Android toolchain); elsewhere this file is empty.
//
// Calls: a JniNativeClass wraps a Java class (static methods) or object. A
// call finds the public method by name and argument count through
// reflection, boxes the arguments (int, boolean, long, float, double,
// String, or a wrapped object) and unboxes the answer; a Java object answer
// is wrapped in turn. A Java exception becomes a C++ exception, so a failing
// native call reaches the caller as it would on any platform.
//
// Callbacks: the plug-in calls the static native method
// SDKPlugin.nativeSendMessage(receiver, method, json), which queues the
// message with NativeBridge::DeliverCallback. The bridge takes no lock, so
// the plug-in must make that call on the game's main thread.
#if defined(CATMERGE_ANDROID_PLUGIN)

#include <jni.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeClass.h"
#include "framework/device/NativePlugin.h"

namespace Orvane::Framework::SDK {

namespace {

class Jvm {
 public:
  static inline JavaVM* vm = nullptr;

  static JNIEnv* Env() {
    JNIEnv* env = nullptr;
    if (!vm) throw std::runtime_error("JNI: no Java VM");
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_EDETACHED)
#if defined(__ANDROID__)
      vm->AttachCurrentThread(&env, nullptr);
#else  // the desktop JDK's header, used for a syntax check
      vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
    if (!env) throw std::runtime_error("JNI: no environment for this thread");
    return env;
  }
};

// Turns a pending Java exception into a C++ one.
void ThrowIfPending(JNIEnv* env, std::string_view what) {
  if (!env->ExceptionCheck()) return;
  jthrowable error = env->ExceptionOccurred();
  env->ExceptionClear();
  std::string text = std::string(what) + " threw";
  jclass throwable = env->FindClass("java/lang/Throwable");
  jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
  if (auto message = static_cast<jstring>(env->CallObjectMethod(error, toString))) {
    const char* chars = env->GetStringUTFChars(message, nullptr);
    text += std::string(": ") + chars;
    env->ReleaseStringUTFChars(message, chars);
  }
  env->ExceptionClear();
  throw std::runtime_error(text);
}

std::string ToString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const char* chars = env->GetStringUTFChars(text, nullptr);
  std::string copy(chars ? chars : "");
  env->ReleaseStringUTFChars(text, chars);
  return copy;
}

jobject Box(JNIEnv* env, const char* boxClass, const char* signature, jvalue value) {
  jclass type = env->FindClass(boxClass);
  jmethodID valueOf = env->GetStaticMethodID(type, "valueOf", signature);
  return env->CallStaticObjectMethodA(type, valueOf, &value);
}

class JniNativeClass : public engine::NativeClass {
 public:
  // `handle` is a class (static calls) or an object; a global reference is kept.
  JniNativeClass(JNIEnv* env, std::string name, jobject handle, bool isClass)
      : NativeClass(std::move(name)), handle_(env->NewGlobalRef(handle)), isClass_(isClass) {}
  ~JniNativeClass() override {
    if (JNIEnv* env = Jvm::Env()) env->DeleteGlobalRef(handle_);
  }

  jobject Handle() const { return handle_; }

  engine::NativeValue Call(std::string_view method, const engine::NativeArgs& args) override {
    JNIEnv* env = Jvm::Env();
    jobject found = FindMethod(env, method, static_cast<jint>(args.size()));
    jclass objectClass = env->FindClass("java/lang/Object");
    jobjectArray boxed = env->NewObjectArray(static_cast<jsize>(args.size()), objectClass, nullptr);
    for (std::size_t i = 0; i < args.size(); ++i)
      env->SetObjectArrayElement(boxed, static_cast<jsize>(i), ToJava(env, args[i]));
    jclass methodClass = env->FindClass("java/lang/reflect/Method");
    jmethodID invoke =
        env->GetMethodID(methodClass, "invoke", "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;");
    jobject answer = env->CallObjectMethod(found, invoke, isClass_ ? nullptr : handle_, boxed);
    ThrowIfPending(env, Name() + "." + std::string(method));
    return FromJava(env, answer);
  }

 private:
  jobject FindMethod(JNIEnv* env, std::string_view method, jint arity) {
    jclass owner = isClass_ ? static_cast<jclass>(handle_) : env->GetObjectClass(handle_);
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID getMethods = env->GetMethodID(classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
    auto methods = static_cast<jobjectArray>(env->CallObjectMethod(owner, getMethods));
    jclass methodClass = env->FindClass("java/lang/reflect/Method");
    jmethodID getName = env->GetMethodID(methodClass, "getName", "()Ljava/lang/String;");
    jmethodID getParameterCount = env->GetMethodID(methodClass, "getParameterCount", "()I");
    for (jsize i = 0, n = env->GetArrayLength(methods); i < n; ++i) {
      jobject candidate = env->GetObjectArrayElement(methods, i);
      if (ToString(env, static_cast<jstring>(env->CallObjectMethod(candidate, getName))) == method &&
          env->CallIntMethod(candidate, getParameterCount) == arity)
        return candidate;
    }
    throw std::runtime_error(Name() + " has no method " + std::string(method) + " taking " +
                             std::to_string(arity) + " arguments");
  }

  static jobject ToJava(JNIEnv* env, const engine::NativeValue& value) {
    jvalue v{};
    switch (value.Type()) {
      case engine::NativeType::Bool:
        v.z = *value.As<bool>() ? JNI_TRUE : JNI_FALSE;
        return Box(env, "java/lang/Boolean", "(Z)Ljava/lang/Boolean;", v);
      case engine::NativeType::Int:
        v.i = *value.As<int>();
        return Box(env, "java/lang/Integer", "(I)Ljava/lang/Integer;", v);
      case engine::NativeType::Long:
        v.j = *value.As<std::int64_t>();
        return Box(env, "java/lang/Long", "(J)Ljava/lang/Long;", v);
      case engine::NativeType::Float:
        v.f = *value.As<float>();
        return Box(env, "java/lang/Float", "(F)Ljava/lang/Float;", v);
      case engine::NativeType::Double:
        v.d = *value.As<double>();
        return Box(env, "java/lang/Double", "(D)Ljava/lang/Double;", v);
      case engine::NativeType::String:
        return env->NewStringUTF(value.As<std::string>()->c_str());
      case engine::NativeType::Object:
        if (auto object = std::dynamic_pointer_cast<JniNativeClass>(*value.As<engine::NativeObject>()))
          return object->Handle();
        return nullptr;
      case engine::NativeType::Void:
        return nullptr;
    }
    return nullptr;
  }

  static bool IsA(JNIEnv* env, jobject object, const char* type) {
    return env->IsInstanceOf(object, env->FindClass(type));
  }
  template <class R>
  static R Unbox(JNIEnv* env, jobject object, const char* type, const char* method, const char* signature) {
    jmethodID get = env->GetMethodID(env->FindClass(type), method, signature);
    if constexpr (std::is_same_v<R, bool>) return env->CallBooleanMethod(object, get) == JNI_TRUE;
    if constexpr (std::is_same_v<R, std::int32_t>) return env->CallIntMethod(object, get);
    if constexpr (std::is_same_v<R, std::int64_t>) return env->CallLongMethod(object, get);
    if constexpr (std::is_same_v<R, float>) return env->CallFloatMethod(object, get);
    if constexpr (std::is_same_v<R, double>) return env->CallDoubleMethod(object, get);
  }

  static engine::NativeValue FromJava(JNIEnv* env, jobject answer) {
    if (!answer) return {};
    if (IsA(env, answer, "java/lang/String"))
      return engine::NativeValue(ToString(env, static_cast<jstring>(answer)));
    if (IsA(env, answer, "java/lang/Boolean"))
      return engine::NativeValue(Unbox<bool>(env, answer, "java/lang/Boolean", "booleanValue", "()Z"));
    if (IsA(env, answer, "java/lang/Integer"))
      return engine::NativeValue(Unbox<std::int32_t>(env, answer, "java/lang/Integer", "intValue", "()I"));
    if (IsA(env, answer, "java/lang/Long"))
      return engine::NativeValue(Unbox<std::int64_t>(env, answer, "java/lang/Long", "longValue", "()J"));
    if (IsA(env, answer, "java/lang/Float"))
      return engine::NativeValue(Unbox<float>(env, answer, "java/lang/Float", "floatValue", "()F"));
    if (IsA(env, answer, "java/lang/Double"))
      return engine::NativeValue(Unbox<double>(env, answer, "java/lang/Double", "doubleValue", "()D"));
    return engine::NativeValue(
        engine::NativeObject(std::make_shared<JniNativeClass>(env, "object", answer, false)));
  }

  jobject handle_;
  bool isClass_;
};

// "com.orvane.catmerge.HostPlugin" -> "com/orvane/catmerge/HostPlugin".
std::string JniName(std::string_view name) {
  std::string path(name);
  for (char& c : path)
    if (c == '.') c = '/';
  return path;
}

void RegisterPluginClass(JNIEnv* env, std::string_view name) {
  jclass type = env->FindClass(JniName(name).c_str());
  if (!type) {
    env->ExceptionClear();  // left unregistered: the game falls back to its standalone paths
    return;
  }
  engine::NativeBridge::Register(std::string(name),
                                 std::make_shared<JniNativeClass>(env, std::string(name), type, true));
}

}  // namespace

}  // namespace Orvane::Framework::SDK

// Runs when the app loads the game's library, on a thread whose class loader
// knows the plug-in classes.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  using namespace Orvane::Framework;
  SDK::Jvm::vm = vm;
  JNIEnv* env = SDK::Jvm::Env();
  SDK::RegisterPluginClass(env, Device::NativePlugin::HostPlugin);
  SDK::RegisterPluginClass(env, Device::NativePlugin::SDKPlugin);
  return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL Java_com_orvane_catmerge_SDKPlugin_nativeSendMessage(
    JNIEnv* env, jclass /*type*/, jstring receiver, jstring method, jstring json) {
  using Orvane::Framework::SDK::ToString;
  engine::NativeBridge::DeliverCallback(ToString(env, receiver), ToString(env, method), ToString(env, json));
}

#endif  // CATMERGE_ANDROID_PLUGIN
