#include "services/backend/WebRequestWrapper.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/backend/HttpRequestPump.h"

WebRequestWrapper::WebRequestWrapper() : pump_(std::make_unique<HttpRequestPump>()) {}

// Defined here because unique_ptr needs the complete HttpRequestPump to delete it, and the header
// only declares it.
WebRequestWrapper::~WebRequestWrapper() = default;

WebRequestWrapper* WebRequestWrapper::Instance() {
  // An object already marked for destruction counts as gone, so new requests do not start on a
  // dying component.
  if (WebRequestWrapper* alive = instance_.Get(); alive && !alive->gameObject()->IsDestroying()) return alive;
  WebRequestWrapper* found = engine::World::Current().FindObjectOfType<WebRequestWrapper>();
  if (!found || found->gameObject()->IsDestroying())
    found = engine::GameObject::Create("WebRequestWrapper")->AddComponent<WebRequestWrapper>();
  instance_ = found;
  return found;
}

void WebRequestWrapper::ResetSettings() {
  timeoutSeconds_ = kDefaultTimeoutSeconds;
  maxReplyBytes_ = kDefaultMaxReplyBytes;
}

void WebRequestWrapper::Awake() {
  if (WebRequestWrapper* other = instance_.Get();
      other && other != this && !other->gameObject()->IsDestroying()) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void WebRequestWrapper::Update() { pump_->Pump(); }

void WebRequestWrapper::WaitForActivity(int milliseconds) { pump_->WaitForActivity(milliseconds); }

void WebRequestWrapper::SendGetRequest(const std::string& url, Callback onSuccess, Callback onError) {
  const HttpRequestPump::Id id = pump_->Start(url, HttpRequestPump::Limits{timeoutSeconds_, maxReplyBytes_});
  ++inFlight_;
  StartSequence(Request(id, std::move(onSuccess), std::move(onError)));
}

engine::Sequence WebRequestWrapper::Request(std::uint64_t id, Callback onSuccess, Callback onError) {
  std::optional<HttpRequestPump::Result> result;
  co_await engine::WaitUntil([this, &id, &result] {
    result = pump_->TakeResult(id);
    return result.has_value();
  });
  --inFlight_;
  if (result->ok) {
    if (onSuccess) onSuccess(result->body);
  } else if (onError) {
    onError(result->error);
  }
}
