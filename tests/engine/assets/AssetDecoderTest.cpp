// Decoders plugged in per asset kind: LoadAsset<T> decodes an asset once and
// hands out the kept result; every way it can fail gives T{} and a line.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "tests/engine/assets/BundleTestSupport.h"

namespace {

using engine::Asset;
using engine::AssetBundle;
using engine::AssetKind;
using engine::LogType;

// Stands in for what the drawing layer makes of a picture.
struct FakeSprite {
  std::string name;
  std::string pixels;
  float pixelsPerUnit = 0;
};
using FakeSpritePtr = std::shared_ptr<const FakeSprite>;

// The decoder table is shared by all bundles through static calls, so what one test registers
// would still be there for the next. This fixture therefore builds a fresh bundle per test and
// clears the table when the test ends.
class AssetDecoderTest : public bundletest::BundleTest {
 protected:
  AssetDecoderTest() {
    // Cat1_1 alone has a sidecar, so its 32 pixels per unit can be told from a default.
    // "Broken.png" holds the exact text the test decoder refuses, and "Table.json" is there to be
    // an asset of a kind the sprite decoder is not registered for.
    MakeBundle("catsprite", {{"Cat1_1.png", "pixels of cat 1"},
                             {"Cat1_1.sprite.json", R"({"pixelsPerUnit": 32})"},
                             {"Cat1_2.png", "pixels of cat 2"},
                             {"Broken.png", "not a picture"},
                             {"Table.json", "{}"}});
    // A constructor cannot use ASSERT_NE, because that macro returns from the function. A failed
    // load just leaves bundle_ null here, and the tests check it before anything else.
    bundle_ = AssetBundle::LoadFromFile(BundlePath("catsprite"));
  }
  // The sprite decoder captures `this` and writes to decoded_, so it has to leave the static table
  // before the fixture is gone. Kinds that were never registered are unregistered too.
  ~AssetDecoderTest() override {
    for (auto kind : {AssetKind::Image, AssetKind::Audio, AssetKind::Font, AssetKind::Json, AssetKind::Text,
                      AssetKind::Binary})
      AssetBundle::UnregisterDecoder(kind);
  }

  // A picture decoder that counts its calls and refuses "not a picture".
  void RegisterSpriteDecoder() {
    AssetBundle::RegisterDecoder(
        AssetKind::Image, AssetBundle::Decoder([this](const Asset& asset) -> std::any {
          // The name is noted before the refusal below, so refused attempts are counted as well as
          // successful ones.
          decoded_.push_back(asset.Name());
          // An empty std::any is how a decoder says that the asset does not decode.
          if (asset.Text() == "not a picture") return {};
          // std::any matches the exact type only. make_shared gives shared_ptr<FakeSprite>, so it
          // is converted to FakeSpritePtr, with its const, before it is stored; without that a
          // request for FakeSpritePtr would find another type.
          return FakeSpritePtr(std::make_shared<FakeSprite>(
              FakeSprite{asset.Name(), std::string(asset.Text()), asset.Sprite().pixelsPerUnit}));
        }));
  }

  std::shared_ptr<AssetBundle> bundle_;
  // Asset names in the order the sprite decoder was called; a repeated name would mean a repeated
  // decode.
  std::vector<std::string> decoded_;
};

TEST_F(AssetDecoderTest, DecodesOnceAndHandsOutTheKeptResult) {
  ASSERT_NE(bundle_, nullptr);
  RegisterSpriteDecoder();
  const auto first = bundle_->LoadAsset<FakeSpritePtr>("Cat1_1");
  const auto again = bundle_->LoadAsset<FakeSpritePtr>("Cat1_1");
  const auto other = bundle_->LoadAsset<FakeSpritePtr>("Cat1_2");
  ASSERT_NE(first, nullptr);
  // Comparing addresses shows that both loads share one object, which equal contents would not
  // prove. The call list below agrees: three loads, two decodes.
  EXPECT_EQ(first.get(), again.get());
  EXPECT_EQ(first->pixels, "pixels of cat 1");
  EXPECT_EQ(first->pixelsPerUnit, 32) << "the decoder sees the sidecar's settings";
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->pixels, "pixels of cat 2");
  EXPECT_EQ(decoded_, (std::vector<std::string>{"Cat1_1", "Cat1_2"}));
  EXPECT_TRUE(AssetBundle::HasDecoder(AssetKind::Image));
}

TEST_F(AssetDecoderTest, AKindWithoutDecoderGivesNothingUntilOneIsRegistered) {
  ASSERT_NE(bundle_, nullptr);
  EXPECT_FALSE(AssetBundle::HasDecoder(AssetKind::Image));
  EXPECT_EQ(bundle_->LoadAsset<FakeSpritePtr>("Cat1_1"), nullptr);
  EXPECT_TRUE(Logged(LogType::Error, {"catsprite", "no decoder", "Image", "\"Cat1_1\""})) << AllLines();

  // The load that failed for want of a decoder must not be remembered as a failure: the same asset
  // has to decode once a decoder exists.
  RegisterSpriteDecoder();
  EXPECT_NE(bundle_->LoadAsset<FakeSpritePtr>("Cat1_1"), nullptr);
  // A decoder of one kind is never handed assets of another.
  EXPECT_EQ(bundle_->LoadAsset<FakeSpritePtr>("Table"), nullptr);
  EXPECT_TRUE(Logged(LogType::Error, {"no decoder", "Json", "\"Table\""})) << AllLines();
  // One call in all: neither the load before registration nor the one for "Table" reached the
  // decoder.
  EXPECT_EQ(decoded_, std::vector<std::string>{"Cat1_1"});
}

TEST_F(AssetDecoderTest, AnAssetThatDoesNotDecodeIsTriedOnceAndGivesNothing) {
  ASSERT_NE(bundle_, nullptr);
  RegisterSpriteDecoder();
  EXPECT_EQ(bundle_->LoadAsset<FakeSpritePtr>("Broken"), nullptr);
  EXPECT_EQ(bundle_->LoadAsset<FakeSpritePtr>("Broken"), nullptr);
  // Two loads but one entry, so a refusal is remembered just like a decoded value.
  EXPECT_EQ(decoded_, std::vector<std::string>{"Broken"});
  EXPECT_TRUE(Logged(LogType::Error, {"catsprite", "\"Broken\"", "Broken.png", "does not decode"}))
      << AllLines();
  // Its bytes are still there for whoever wants them raw.
  EXPECT_TRUE(bundle_->LoadAsset("Broken").has_value());
}

TEST_F(AssetDecoderTest, ADecoderThatThrowsIsReportedAndGivesNothing) {
  ASSERT_NE(bundle_, nullptr);
  AssetBundle::RegisterDecoder(AssetKind::Json, AssetBundle::Decoder([](const Asset&) -> std::any {
                                 throw std::runtime_error("bad table");
                               }));
  // The exception must stop inside LoadAsset; the caller gets std::string{} and the exception's
  // text goes to the log.
  EXPECT_EQ(bundle_->LoadAsset<std::string>("Table"), "");
  EXPECT_TRUE(Logged(LogType::Error, {"catsprite", "\"Table\"", "bad table"})) << AllLines();
}

TEST_F(AssetDecoderTest, AskingForAnotherTypeGivesNothingButKeepsTheDecodedValue) {
  ASSERT_NE(bundle_, nullptr);
  RegisterSpriteDecoder();
  // The decoder still runs here and produces a FakeSpritePtr; it is the requested type that does
  // not fit.
  EXPECT_EQ(bundle_->LoadAsset<std::string>("Cat1_1"), "");
  // The line names both the type asked for and the type held. std::string shows up as
  // basic_string, the template it is an alias of.
  EXPECT_TRUE(Logged(LogType::Error, {"\"Cat1_1\"", "basic_string", "FakeSprite"})) << AllLines();
  EXPECT_NE(bundle_->LoadAsset<FakeSpritePtr>("Cat1_1"), nullptr);
  EXPECT_EQ(decoded_, std::vector<std::string>{"Cat1_1"});
}

TEST_F(AssetDecoderTest, AMissingAssetOrAnUnloadedBundleNeverReachesTheDecoder) {
  ASSERT_NE(bundle_, nullptr);
  RegisterSpriteDecoder();
  EXPECT_EQ(bundle_->LoadAsset<FakeSpritePtr>("Cat9_9"), nullptr);
  // Taken before the unload, so one decoded object is in the caller's hands when the bundle goes
  // away.
  const auto kept = bundle_->LoadAsset<FakeSpritePtr>("Cat1_1");
  bundle_->Unload(true);
  EXPECT_EQ(bundle_->LoadAsset<FakeSpritePtr>("Cat1_2"), nullptr);
  // Neither the unknown Cat9_9 nor Cat1_2, asked for after the unload, was passed on.
  EXPECT_EQ(decoded_, std::vector<std::string>{"Cat1_1"});
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->pixels, "pixels of cat 1") << "a decoded object the caller holds stays valid";
}

TEST_F(AssetDecoderTest, RegisteringAgainReplacesTheDecoder) {
  ASSERT_NE(bundle_, nullptr);
  AssetBundle::RegisterDecoder(
      AssetKind::Json, AssetBundle::Decoder([](const Asset&) -> std::any { return std::string("first"); }));
  // No unregistering in between and no load yet, so no result of the first decoder can have been
  // kept. "Table" holds "{}", which makes the expected text "second:{}".
  AssetBundle::RegisterDecoder(AssetKind::Json, AssetBundle::Decoder([](const Asset& a) -> std::any {
                                 return "second:" + std::string(a.Text());
                               }));
  EXPECT_EQ(bundle_->LoadAsset<std::string>("Table"), "second:{}");
  AssetBundle::UnregisterDecoder(AssetKind::Json);
  EXPECT_FALSE(AssetBundle::HasDecoder(AssetKind::Json));
}

}  // namespace
