// One font file shipped under two asset names is one font: SharedByContent gives the live font whose bytes
// are equal (even when read into another buffer), so its bytes are held once; other bytes or another face
// give a font of their own.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "RenderTestSupport.h"
#include "engine/render/Font.h"

namespace {

std::shared_ptr<const std::string> ReadFontFile() {
  std::ifstream in(rendertest::kFontPath, std::ios::binary);
  return std::make_shared<const std::string>(std::istreambuf_iterator<char>(in),
                                             std::istreambuf_iterator<char>());
}

class FontSharingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(rendertest::kFontPath))
      GTEST_SKIP() << "font " << rendertest::kFontPath << " not installed";
  }
};

TEST_F(FontSharingTest, EqualBytesUnderAnotherNameGiveTheSameFontHeldOnce) {
  const std::size_t before = engine::Font::HeldBytes();
  const auto first = engine::Font::SharedByContent(ReadFontFile(), "ZCOOLKuaiLe-Regular");
  ASSERT_NE(first, nullptr);
  const auto copy = ReadFontFile();  // another buffer with the same bytes, as a second bundle entry reads
  const auto second = engine::Font::SharedByContent(copy, "sjis_sp_setofont");
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->name(), "ZCOOLKuaiLe-Regular");
  EXPECT_EQ(engine::Font::HeldBytes() - before, copy->size());
}

TEST_F(FontSharingTest, OtherBytesOrAnotherFaceGiveAFontOfTheirOwn) {
  const auto bytes = ReadFontFile();
  const auto font = engine::Font::SharedByContent(bytes, "Regular");
  ASSERT_NE(font, nullptr);
  // The collection's second face (wqy-microhei.ttc holds two).
  const auto otherFace = engine::Font::SharedByContent(bytes, "Mono", 1);
  ASSERT_NE(otherFace, nullptr);
  EXPECT_NE(otherFace, font);
  // The same file opened apart from the sharing is not handed out by it.
  const auto apart = engine::Font::FromSharedBytes(bytes, "Apart");
  EXPECT_NE(engine::Font::SharedByContent(ReadFontFile(), "Again"), apart);
}

TEST_F(FontSharingTest, AFontLetGoIsNotHandedOutAgain) {
  const std::size_t before = engine::Font::HeldBytes();
  ASSERT_NE(engine::Font::SharedByContent(ReadFontFile(), "First"), nullptr);  // let go at once
  EXPECT_EQ(engine::Font::HeldBytes(), before);
  const auto again = engine::Font::SharedByContent(ReadFontFile(), "Second");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->name(), "Second");
}

TEST_F(FontSharingTest, BytesThatAreNotAFontGiveNothing) {
  EXPECT_EQ(engine::Font::SharedByContent(std::make_shared<const std::string>("not a font"), "Broken"),
            nullptr);
  EXPECT_EQ(engine::Font::SharedByContent(nullptr, "Empty"), nullptr);
}

}  // namespace
