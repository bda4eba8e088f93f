/*
 * Blocks touches at start, lets them through again from a timed sequence, and shows or hides the
 * mask on request, by changing the two images' colours and the block image's raycast target.
 */
#include "content/preload/Loading.h"

#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateRegistry.h"

namespace {

constexpr engine::Color kTransparent{0, 0, 0, 0};

}  // namespace

void Loading::RegisterTemplateType() {
  engine::TemplateRegistry::Register<Loading>(
      "Loading", {engine::TemplateFields::Bind("ImageBlock", &Loading::ImageBlock),
                  engine::TemplateFields::Bind("ImageLoading", &Loading::ImageLoading)});
}

void Loading::Start() {
  if (ImageBlock) ImageBlock->SetRaycastTarget(true);
  if (ImageLoading) ImageLoading->SetColor(kTransparent);
  // Start does not wait for the sequence; it returns while the block image goes on catching
  // touches until kBlockSeconds, 1 second, have passed.
  StartSequence(UnblockLater());
}

engine::Sequence Loading::UnblockLater() {
  co_await engine::WaitSeconds(kBlockSeconds);
  if (ImageBlock) ImageBlock->SetRaycastTarget(false);
}

void Loading::ShowLoading(bool show) {
  if (ImageBlock) {
    ImageBlock->SetRaycastTarget(show);
    ImageBlock->SetColor(show ? ColorShowMask : kTransparent);
  }
  if (ImageLoading) ImageLoading->SetColor(show ? engine::Color::White() : kTransparent);
}
