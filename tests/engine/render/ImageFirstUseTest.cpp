// Pictures decoded on first use: the size comes from the PNG header at once,
// the pixels only when they are read, drawn or saved, the same pixels as a
// picture decoded at once; decoded bytes are counted per owner and handed back
// when the picture goes; damaged input never crashes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "support/ConsoleCapture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {

using engine::Image;

// The PNG bytes of a 5x3 picture, left half red and right half green.
std::shared_ptr<const std::string> SplitPng() {
  const auto path = std::filesystem::temp_directory_path() / "catmerge-first-use.png";
  EXPECT_TRUE(rendertest::SplitImage(5, 3, rendertest::kRed, rendertest::kGreen)->SavePng(path));
  std::ifstream in(path, std::ios::binary);
  auto bytes = std::make_shared<const std::string>(std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>());
  std::filesystem::remove(path);
  return bytes;
}

std::size_t OwnerBytes(const std::string& owner) {
  const auto& byOwner = Image::DecodedBytesByOwner();
  const auto it = byOwner.find(owner);
  return it == byOwner.end() ? 0 : it->second;
}

TEST(ImageFirstUseTest, TheSizeIsKnownAtOnceAndThePixelsAreDecodedWhenFirstReadAndCounted) {
  const auto png = SplitPng();
  const std::size_t before = Image::DecodedBytes();
  auto image = Image::FromEncodedOnFirstUse(png, "split", "testbundle");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width(), 5);
  EXPECT_EQ(image->height(), 3);
  EXPECT_FALSE(image->IsDecoded());
  EXPECT_EQ(Image::DecodedBytes(), before) << "nothing decoded before the pixels are needed";
  EXPECT_EQ(image->GetPixel(0, 1), rendertest::kRed);
  EXPECT_TRUE(image->IsDecoded());
  const auto eager = Image::FromEncoded(*png, "split");
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(image->GetPixel(x, y), eager->GetPixel(x, y)) << x << "," << y;
  EXPECT_GE(OwnerBytes("testbundle"), 5u * 3u * 4u);
  image.reset();
  EXPECT_EQ(OwnerBytes("testbundle"), 0u) << "a picture that goes hands its bytes back";
}

TEST(ImageFirstUseTest, DamagedInputGivesNothingOrATransparentPictureOfItsSizeWithALine) {
  test::ConsoleLines console;
  const auto png = SplitPng();
  struct Case {
    const char* name;
    std::string bytes;
    bool made;
  };
  std::string cutBody = png->substr(0, 40);  // the header promises 5x3, the pixel data is cut off
  const Case cases[] = {
      {"no bytes", "", false},
      {"not a picture", "hello, not a png", false},
      {"a PNG cut after its header", cutBody, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto image = Image::FromEncodedOnFirstUse(std::make_shared<const std::string>(c.bytes), c.name, "bad");
    ASSERT_EQ(image != nullptr, c.made);
    if (!image) continue;
    EXPECT_EQ(image->width(), 5);
    EXPECT_EQ(image->GetPixel(2, 1), (engine::Color32{0, 0, 0, 0}));
    EXPECT_NE(image->NativeSurface(), nullptr);
  }
  EXPECT_TRUE(console.Contains("Cannot decode the image"));
}

}  // namespace
