/*
 * Lets the game call Java plug-in classes by method name and lets the plug-in send messages back.
 * RegisterPluginClasses caches the core Java types, binds the native callback and registers a
 * JniNativeClass for each class found; a later Call boxes its arguments, finds the method by
 * reflection, invokes it and unboxes the answer. Attach must come before such calls, since they
 * take the thread's environment from the shared VM pointer. During a call a Java exception becomes
 * a std::runtime_error, and local references end with the call, so whatever outlives it is held by
 * a global reference. Text crosses as UTF-16.
 */
#include "services/sdk/android/jni/JniBinding.h"

#if defined(CATMERGE_JNI_BINDING)

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "framework/device/NativePlugin.h"
#include "framework/log/OVLog.h"

namespace Orvane::Framework::SDK::Jni {

namespace {

JavaVM* gVm = nullptr;

// The environment of the calling thread, attached on first use (calls come from the game's main thread).
JNIEnv* Env() {
  if (!gVm) throw std::runtime_error("JNI: no Java VM");
  JNIEnv* env = nullptr;
  if (gVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_EDETACHED) {
#if defined(__ANDROID__)
    gVm->AttachCurrentThread(&env, nullptr);
#else  // the desktop JDK declares the argument as void**
    gVm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
  }
  if (!env) throw std::runtime_error("JNI: no environment for this thread");
  return env;
}

// The environment of the calling thread if it is attached, without attaching it (for destructors).
JNIEnv* AttachedEnv() {
  JNIEnv* env = nullptr;
  if (!gVm || gVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return nullptr;
  return env;
}

// Everything made inside one call is freed when it ends: a thread attached
// from native code has no Java frame that would free its local references.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, jint capacity) : env_(env) {
    if (env_->PushLocalFrame(capacity) != 0) {
      env_->ExceptionClear();
      throw std::runtime_error("JNI: no room for local references");
    }
  }
  // Popping with nullptr hands no reference out, so an answer must be copied or made global before
  // the frame ends.
  ~LocalFrame() { env_->PopLocalFrame(nullptr); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv* env_;
};

// The Java classes and methods every call needs, looked up once and kept as global references.
struct JavaTypes {
  // Method ids stay valid only while their class is loaded, which the global references guarantee.
  jclass object = nullptr, klass = nullptr, method = nullptr, string = nullptr, throwable = nullptr;
  jclass invocationTarget = nullptr;
  jclass boolean = nullptr, integer = nullptr, longType = nullptr, floatType = nullptr, doubleType = nullptr;
  jmethodID getMethods = nullptr, getName = nullptr, getParameterCount = nullptr, invoke = nullptr;
  jmethodID getClass = nullptr, className = nullptr, toString = nullptr, getCause = nullptr;
  jmethodID booleanOf = nullptr, integerOf = nullptr, longOf = nullptr, floatOf = nullptr, doubleOf = nullptr;
  jmethodID booleanValue = nullptr, intValue = nullptr, longValue = nullptr, floatValue = nullptr;
  jmethodID doubleValue = nullptr;
  bool loaded = false;
};
JavaTypes gTypes;

jclass GlobalClass(JNIEnv* env, const char* name) {
  jclass local = env->FindClass(name);
  if (!local) {
    env->ExceptionClear();
    throw std::runtime_error(std::string("JNI: the Java VM has no class ") + name);
  }
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

void LoadTypes(JNIEnv* env) {
  if (gTypes.loaded) return;
  JavaTypes& t = gTypes;
  t.object = GlobalClass(env, "java/lang/Object");
  t.klass = GlobalClass(env, "java/lang/Class");
  t.method = GlobalClass(env, "java/lang/reflect/Method");
  t.string = GlobalClass(env, "java/lang/String");
  t.throwable = GlobalClass(env, "java/lang/Throwable");
  t.invocationTarget = GlobalClass(env, "java/lang/reflect/InvocationTargetException");
  t.boolean = GlobalClass(env, "java/lang/Boolean");
  t.integer = GlobalClass(env, "java/lang/Integer");
  t.longType = GlobalClass(env, "java/lang/Long");
  t.floatType = GlobalClass(env, "java/lang/Float");
  t.doubleType = GlobalClass(env, "java/lang/Double");
  t.getMethods = env->GetMethodID(t.klass, "getMethods", "()[Ljava/lang/reflect/Method;");
  t.className = env->GetMethodID(t.klass, "getName", "()Ljava/lang/String;");
  t.getName = env->GetMethodID(t.method, "getName", "()Ljava/lang/String;");
  t.getParameterCount = env->GetMethodID(t.method, "getParameterCount", "()I");
  // This one id serves plug-in methods of all signatures: invoke takes an object array and gives
  // an object, which is why primitives are boxed and unboxed through the ids below.
  t.invoke =
      env->GetMethodID(t.method, "invoke", "(Ljava/lang/Object;[Ljava/lang/Object;)Ljava/lang/Object;");
  t.getClass = env->GetMethodID(t.object, "getClass", "()Ljava/lang/Class;");
  t.toString = env->GetMethodID(t.object, "toString", "()Ljava/lang/String;");
  t.getCause = env->GetMethodID(t.throwable, "getCause", "()Ljava/lang/Throwable;");
  t.booleanOf = env->GetStaticMethodID(t.boolean, "valueOf", "(Z)Ljava/lang/Boolean;");
  t.integerOf = env->GetStaticMethodID(t.integer, "valueOf", "(I)Ljava/lang/Integer;");
  t.longOf = env->GetStaticMethodID(t.longType, "valueOf", "(J)Ljava/lang/Long;");
  t.floatOf = env->GetStaticMethodID(t.floatType, "valueOf", "(F)Ljava/lang/Float;");
  t.doubleOf = env->GetStaticMethodID(t.doubleType, "valueOf", "(D)Ljava/lang/Double;");
  t.booleanValue = env->GetMethodID(t.boolean, "booleanValue", "()Z");
  t.intValue = env->GetMethodID(t.integer, "intValue", "()I");
  t.longValue = env->GetMethodID(t.longType, "longValue", "()J");
  t.floatValue = env->GetMethodID(t.floatType, "floatValue", "()F");
  t.doubleValue = env->GetMethodID(t.doubleType, "doubleValue", "()D");
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    throw std::runtime_error("JNI: a method of the Java core classes is missing");
  }
  // Set last, so a load that failed part-way is repeated from the start.
  t.loaded = true;
}

// Reading UTF-16 units avoids JNI's modified UTF-8, which writes a character above U+FFFF as two
// three-byte surrogates. A null string reads as empty text.
std::string ToString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return Utf16ToUtf8(units);
}

jstring ToJavaString(JNIEnv* env, std::string_view text) {
  const std::u16string units = Utf8ToUtf16(text);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// The text of a Java object through its toString(); "" when that fails.
std::string Describe(JNIEnv* env, jobject object) {
  if (!object) return "null";
  auto text = static_cast<jstring>(env->CallObjectMethod(object, gTypes.toString));
  // The object's toString may be plug-in code and throw too; that second exception is dropped so
  // that it cannot hide the first.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return "";
  }
  return ToString(env, text);
}

// Turns a pending Java exception into a C++ one naming the call and the Java cause.
void ThrowIfPending(JNIEnv* env, std::string_view owner, std::string_view method) {
  if (!env->ExceptionCheck()) return;
  jthrowable error = env->ExceptionOccurred();
  // Most JNI functions may not be called while an exception is pending, so it is cleared before
  // IsInstanceOf and Describe run. With owner "P" and method "m", an IllegalStateException saying
  // "no activity" ends as "P.m threw java.lang.IllegalStateException: no activity".
  env->ExceptionClear();
  // Method.invoke wraps what the plug-in threw; the cause is what a reader needs.
  jobject cause = error;
  if (env->IsInstanceOf(error, gTypes.invocationTarget)) {
    jobject inner = env->CallObjectMethod(error, gTypes.getCause);
    if (env->ExceptionCheck())
      env->ExceptionClear();
    else if (inner)
      cause = inner;
  }
  throw std::runtime_error(std::string(owner) + "." + std::string(method) + " threw " + Describe(env, cause));
}

// Wraps one Java class or object as something the game can call by name. It owns a global
// reference to the handle and one to each cached method, so it can outlive the call that made it.
// The method cache has no lock, so only one thread at a time may use a wrapper.
class JniNativeClass final : public engine::NativeClass {
 public:
  // `handle` is a class (static calls) or an object; a global reference is kept.
  JniNativeClass(JNIEnv* env, std::string name, jobject handle, bool isClass)
      : NativeClass(std::move(name)), handle_(env->NewGlobalRef(handle)), isClass_(isClass) {}
  ~JniNativeClass() override {
    // Without an attached thread the references stay with the VM rather than crash the game.
    JNIEnv* env = AttachedEnv();
    if (!env) return;
    env->DeleteGlobalRef(handle_);
    for (auto& [name, byArity] : methods_)
      for (auto& [arity, method] : byArity) env->DeleteGlobalRef(method);
  }

  jobject Handle() const { return handle_; }

  // Runs one Java method: the lookup, the boxed argument array, the invocation and the conversion
  // back share one local frame. LoadTypes must have succeeded before. An unknown name, a wrong
  // argument count or a Java exception leaves as std::runtime_error.
  engine::NativeValue Call(std::string_view method, const engine::NativeArgs& args) override {
    JNIEnv* env = Env();
    LocalFrame frame(env, static_cast<jint>(8 + args.size()));
    jobject found = FindMethod(env, method, static_cast<jint>(args.size()));
    jobjectArray boxed = env->NewObjectArray(static_cast<jsize>(args.size()), gTypes.object, nullptr);
    ThrowIfPending(env, Name(), method);
    for (std::size_t i = 0; i < args.size(); ++i) {
      jobject argument = ToJava(env, args[i]);
      ThrowIfPending(env, Name(), method);
      env->SetObjectArrayElement(boxed, static_cast<jsize>(i), argument);
      env->DeleteLocalRef(argument);
    }
    jobject answer = env->CallObjectMethod(found, gTypes.invoke, isClass_ ? nullptr : handle_, boxed);
    ThrowIfPending(env, Name(), method);
    // Conversion has to finish before the frame closes, because the answer is a local reference.
    return FromJava(env, answer, method);
  }

 private:
  // The public method of that name and argument count, found once through reflection.
  jobject FindMethod(JNIEnv* env, std::string_view method, jint arity) {
    // A cache hit costs no Java call. The key is the name plus the argument count, so f(int) and
    // f(int, String) are kept apart, while two overloads of equal length share one entry,
    // whichever reflection listed first.
    auto named = methods_.find(method);
    if (named != methods_.end())
      for (const auto& [count, found] : named->second)
        if (count == arity) return found;
    jobject owner = isClass_ ? handle_ : env->CallObjectMethod(handle_, gTypes.getClass);
    ThrowIfPending(env, Name(), method);
    auto all = static_cast<jobjectArray>(env->CallObjectMethod(owner, gTypes.getMethods));
    ThrowIfPending(env, Name(), method);
    jobject match = nullptr;
    for (jsize i = 0, n = env->GetArrayLength(all); i < n && !match; ++i) {
      jobject candidate = env->GetObjectArrayElement(all, i);
      auto candidateName = static_cast<jstring>(env->CallObjectMethod(candidate, gTypes.getName));
      ThrowIfPending(env, Name(), method);
      const jint count = env->CallIntMethod(candidate, gTypes.getParameterCount);
      ThrowIfPending(env, Name(), method);
      if (count == arity && ToString(env, candidateName) == method) match = env->NewGlobalRef(candidate);
      // A class can have more methods than the frame has slots, so each turn frees its two
      // references.
      env->DeleteLocalRef(candidateName);
      env->DeleteLocalRef(candidate);
    }
    if (!match)
      throw std::runtime_error(Name() + " has no public method " + std::string(method) + " taking " +
                               std::to_string(arity) + " arguments");
    // The entry is added only on success, so a method that was not found is searched for again on
    // the next call.
    if (named == methods_.end()) named = methods_.emplace(std::string(method), ByArity{}).first;
    named->second.emplace_back(arity, match);
    return match;
  }

  // Boxes one value for Method.invoke, which unboxes it to the parameter's primitive type. An int
  // given to a long parameter is widened, but a long given to an int parameter makes invoke throw.
  static jobject ToJava(JNIEnv* env, const engine::NativeValue& value) {
    const JavaTypes& t = gTypes;
    switch (value.Type()) {
      case engine::NativeType::Bool:
        return env->CallStaticObjectMethod(t.boolean, t.booleanOf, *value.As<bool>() ? JNI_TRUE : JNI_FALSE);
      case engine::NativeType::Int:
        return env->CallStaticObjectMethod(t.integer, t.integerOf, static_cast<jint>(*value.As<int>()));
      case engine::NativeType::Long:
        return env->CallStaticObjectMethod(t.longType, t.longOf,
                                           static_cast<jlong>(*value.As<std::int64_t>()));
      case engine::NativeType::Float:
        // C varargs promote float to double; the VM reads a jfloat from that slot.
        return env->CallStaticObjectMethod(t.floatType, t.floatOf, static_cast<double>(*value.As<float>()));
      case engine::NativeType::Double:
        return env->CallStaticObjectMethod(t.doubleType, t.doubleOf, *value.As<double>());
      case engine::NativeType::String:
        return ToJavaString(env, *value.As<std::string>());
      case engine::NativeType::Object:
        if (auto object = std::dynamic_pointer_cast<JniNativeClass>(*value.As<engine::NativeObject>()))
          return env->NewLocalRef(object->Handle());
        return nullptr;
      case engine::NativeType::Void:
        return nullptr;
    }
    return nullptr;
  }

  // The answer as a value of the game; every unboxing call is checked, as the VM requires.
  engine::NativeValue FromJava(JNIEnv* env, jobject answer, std::string_view method) const {
    const JavaTypes& t = gTypes;
    // This check has to come first: JNI treats null as an instance of any class, so a void method,
    // whose invoke gives null, would otherwise come back as an empty string.
    if (!answer) return {};
    const auto checked = [&](auto value) {
      ThrowIfPending(env, Name(), method);
      return engine::NativeValue(value);
    };
    if (env->IsInstanceOf(answer, t.string))
      return engine::NativeValue(ToString(env, static_cast<jstring>(answer)));
    if (env->IsInstanceOf(answer, t.boolean))
      return checked(env->CallBooleanMethod(answer, t.booleanValue) == JNI_TRUE);
    if (env->IsInstanceOf(answer, t.integer))
      return checked(static_cast<int>(env->CallIntMethod(answer, t.intValue)));
    if (env->IsInstanceOf(answer, t.longType))
      return checked(static_cast<std::int64_t>(env->CallLongMethod(answer, t.longValue)));
    if (env->IsInstanceOf(answer, t.floatType))
      return checked(static_cast<float>(env->CallFloatMethod(answer, t.floatValue)));
    if (env->IsInstanceOf(answer, t.doubleType))
      return checked(static_cast<double>(env->CallDoubleMethod(answer, t.doubleValue)));
    // Answers that are neither a string nor one of the five boxed types stay in Java. A
    // java.util.ArrayList comes back as a wrapper named "java.util.ArrayList object" whose methods
    // can be called in turn; a boxed Short takes this path too.
    jobject type = env->CallObjectMethod(answer, t.getClass);
    ThrowIfPending(env, Name(), method);
    auto typeName = static_cast<jstring>(env->CallObjectMethod(type, t.className));
    ThrowIfPending(env, Name(), method);
    return engine::NativeValue(engine::NativeObject(
        std::make_shared<JniNativeClass>(env, ToString(env, typeName) + " object", answer, false)));
  }

  using ByArity = std::vector<std::pair<jint, jobject>>;

  jobject handle_;
  bool isClass_;
  std::map<std::string, ByArity, std::less<>> methods_;
};

// "com.orvane.catmerge.HostPlugin" -> "com/orvane/catmerge/HostPlugin".
std::string JniName(std::string_view name) {
  std::string path(name);
  for (char& c : path)
    if (c == '.') c = '/';
  return path;
}

// Runs on whichever Java thread the plug-in calls from. The texts are copied into C++ strings here
// because the three references end with this call; null arguments arrive as empty text.
void JNICALL NativeSendMessage(JNIEnv* env, jclass /*type*/, jstring receiver, jstring method, jstring json) {
  engine::NativeBridge::PostCallback(ToString(env, receiver), ToString(env, method), ToString(env, json));
}

// Writes one character as one to four bytes, the lead byte telling how many. U+20AC takes the
// third branch: 0xE0|2, 0x80|2 and 0x80|0x2C give E2 82 AC. Surrogates are not checked for here,
// so the caller must replace them first.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// Malformed input does not fail: a broken sequence gives U+FFFD and the scan moves on one byte, so
// a cut-off E2 82 gives two of them. The result never has more units than the input has bytes,
// which makes the reserve enough.
std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t c = lead;
    bool valid = true;
    if (lead >= 0x80) {
      if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F;
      } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F;
      } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07;
      } else {
        valid = false;
      }
      valid = valid && i + extra < n;
      for (std::size_t k = 1; valid && k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        valid = (next & 0xC0) == 0x80;
        c = (c << 6) | (next & 0x3F);
      }
      // Overlong forms, surrogates and values past U+10FFFF are not characters.
      static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
      // kLeast is indexed by the number of continuation bytes: C0 80 decodes to 0, below kLeast[1]
      // = 0x80, and is refused.
      valid = valid && c >= kLeast[extra] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
    }
    if (!valid) {
      out += u'\uFFFD';
      ++i;
      continue;
    }
    if (c >= 0x10000) {
      // U+1F600 minus 0x10000 is 0xF600; its top ten bits, 0x3D, and low ten, 0x200, give the pair
      // D83D DE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
    i += extra + 1;
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    // A high surrogate counts as half of a pair only when a low one follows; the length test comes
    // first so that the next unit exists.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600, and the extra step skips the second
      // half.
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);  // a lone surrogate
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

void Attach(JavaVM* vm) { gVm = vm; }

int RegisterPluginClasses(JNIEnv* env) {
  LoadTypes(env);
  int found = 0;
  for (const std::string_view name : {Device::NativePlugin::HostPlugin, Device::NativePlugin::SDKPlugin}) {
    // FindClass searches the loader of the calling Java code; on Android a thread attached from
    // native code gets the system loader, which does not know the app's classes.
    jclass type = env->FindClass(JniName(name).c_str());
    if (!type) {
      env->ExceptionClear();
      OVLog::WarnFormat("Java plug-in class {0} is not there; the game takes its desktop paths for it", name);
      continue;
    }
    if (name == Device::NativePlugin::SDKPlugin) {
      JNINativeMethod callback{const_cast<char*>("nativeSendMessage"),
                               const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                               reinterpret_cast<void*>(&NativeSendMessage)};
      // A failure here costs only the callbacks: the class is still registered below and can be
      // called.
      if (env->RegisterNatives(type, &callback, 1) != JNI_OK) {
        env->ExceptionClear();
        OVLog::ErrorFormat(
            "Java plug-in class {0} has no native method nativeSendMessage(String, String, "
            "String); its callbacks cannot reach the game",
            name);
      }
    }
    engine::NativeBridge::Register(std::string(name),
                                   std::make_shared<JniNativeClass>(env, std::string(name), type, true));
    env->DeleteLocalRef(type);
    ++found;
  }
  return found;
}

void Detach() {
  // Only wrappers made by this binding are taken out, so another kind of class registered under
  // the same name stays. This runs before the pointer is cleared, while their destructors can
  // still free the global references.
  for (const std::string_view name : {Device::NativePlugin::HostPlugin, Device::NativePlugin::SDKPlugin})
    if (std::dynamic_pointer_cast<JniNativeClass>(engine::NativeBridge::FindClass(name)))
      engine::NativeBridge::Unregister(name);
  gVm = nullptr;
}

// Wraps a class without registering it with the bridge; a missing one is logged and gives nullptr
// instead of throwing. Calls on the result still need Attach to have run.
engine::NativeObject WrapClass(JNIEnv* env, std::string_view dottedName) {
  LoadTypes(env);
  jclass type = env->FindClass(JniName(dottedName).c_str());
  if (!type) {
    env->ExceptionClear();
    OVLog::ErrorFormat("The Java VM has no class {0}", dottedName);
    return nullptr;
  }
  auto wrapped = std::make_shared<JniNativeClass>(env, std::string(dottedName), type, true);
  env->DeleteLocalRef(type);
  return wrapped;
}

}  // namespace Orvane::Framework::SDK::Jni

#endif  // CATMERGE_JNI_BINDING
