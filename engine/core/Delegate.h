#pragma once
// A callable with an identity. Two delegates bound to the same object and the
// same member function (or to the same free function) compare equal, so an
// event can remove "an equal callback" the way subscribers expect. A delegate
// made from a lambda is equal only to its own copies.

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// One distinct address per bound member function, used as its identity.
template <auto Method>
inline constexpr char kMethodTag = 0;
}  // namespace detail

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  // Wraps any callable; equal only to copies of this delegate.
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
      Delegate(F&& callable, std::string_view name = "lambda")  // NOLINT(google-explicit-constructor)
      : fn_(std::forward<F>(callable)), token_(std::make_shared<char>(0)), name_(name) {
    target_ = token_.get();
  }

  // Binds a member function of an object: Delegate<void()>::Bind<&Cat::Run>(cat, "Run").
  template <auto Method, class T>
  static Delegate Bind(T* object, std::string_view name = "method") {
    Delegate d;
    d.fn_ = [object](Args... args) -> R { return std::invoke(Method, object, std::forward<Args>(args)...); };
    d.target_ = object;
    d.method_ = &detail::kMethodTag<Method>;
    d.name_ = name;
    return d;
  }

  // Wraps a free or static function; equal to every delegate of the same function.
  static Delegate FromFunction(R (*function)(Args...), std::string_view name = "function") {
    Delegate d;
    d.fn_ = function;
    d.target_ = reinterpret_cast<const void*>(function);
    d.name_ = name;
    return d;
  }

  R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(fn_); }

  // The name of the bound method, for diagnostics.
  std::string_view Name() const { return name_; }
  const void* Target() const { return target_; }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.target_ == b.target_ && a.method_ == b.method_;
  }

 private:
  std::function<R(Args...)> fn_;
  std::shared_ptr<char> token_;
  const void* target_ = nullptr;
  const void* method_ = nullptr;
  std::string_view name_;
};

// Binds obj->Method with the method's own name for diagnostics.
#define ENGINE_BIND(Signature, object, Class, Method) \
  ::engine::Delegate<Signature>::Bind<&Class::Method>(object, #Method)

// A list of delegates called in the order they were added (a C# event).
template <class Signature>
class Event;

template <class... Args>
class Event<void(Args...)> {
 public:
  using Handler = Delegate<void(Args...)>;

  void Add(Handler handler) { handlers_.push_back(std::move(handler)); }
  // Removes the last added handler equal to the given one, as C# events do.
  void Remove(const Handler& handler) {
    auto it = std::find(handlers_.rbegin(), handlers_.rend(), handler);
    if (it != handlers_.rend()) handlers_.erase(std::next(it).base());
  }
  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }
  std::size_t Count() const { return handlers_.size(); }

  // Calls a snapshot, so handlers may add or remove handlers while being called.
  void Invoke(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& h : snapshot) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine
