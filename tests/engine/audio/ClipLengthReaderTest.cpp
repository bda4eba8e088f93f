/*
 * Hands clips built in memory to ClipLengthReader, with no engine or mixer, and checks the length
 * in seconds or, for bytes it cannot read, that there is no length but a reason.
 */
#include "engine/audio/ClipLengthReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/engine/audio/TestClips.h"

namespace audiotest {
namespace {

// The span only points into the string, which must live through the call. Its size is passed
// along, so zero bytes inside the headers do not cut it short.
std::optional<float> LengthOf(const std::string& bytes, std::string& error) {
  return engine::ClipLengthReader::Length(std::as_bytes(std::span(bytes.data(), bytes.size())), error);
}

TEST(ClipLengthReader, OggVorbisLengthComesFromRateAndLastGranule) {
  struct Case {
    std::uint32_t rate;
    std::uint64_t samples;
    float seconds;
  };
  // The length is samples divided by rate: 11025 / 22050 = 0.5 s. A stream of 0 samples is valid
  // and has length 0; it is not a failure.
  const std::vector<Case> cases = {{48000, 96000, 2.0f}, {22050, 11025, 0.5f}, {44100, 0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.samples) + " samples at " + std::to_string(c.rate));
    std::string error;
    const auto length = LengthOf(MakeOggHeaders(c.rate, c.samples), error);
    ASSERT_TRUE(length.has_value()) << error;
    EXPECT_FLOAT_EQ(*length, c.seconds);
  }
}

TEST(ClipLengthReader, LastPageWithoutGranuleIsSkipped) {
  // A final page on which no packet ends carries granule -1; the page before it has the count.
  const std::string bytes =
      MakeOggHeaders(48000, 24000) + OggPage(0x04, ~std::uint64_t{0}, 2, std::string(1, '\0'));
  std::string error;
  const auto length = LengthOf(bytes, error);
  ASSERT_TRUE(length.has_value()) << error;
  // 24000 / 48000 from the page before; the all-ones granule read as a count would give an
  // enormous length.
  EXPECT_FLOAT_EQ(*length, 0.5f);
}

TEST(ClipLengthReader, WavLengthCountsFramesAtItsRate) {
  std::string error;
  // Mono at 22050 Hz, unlike the defaults of MakeWav, so a reader assuming stereo or 44100 Hz
  // would be wrong.
  const auto length = LengthOf(MakeWav(11025, 22050, 1), error);
  ASSERT_TRUE(length.has_value()) << error;
  EXPECT_FLOAT_EQ(*length, 0.5f);
}

TEST(ClipLengthReader, BytesThatAreNotAClipGiveAReason) {
  std::string opus = MakeOggHeaders(48000, 48000);
  // The page header takes 27 bytes and its one segment size another, so the packet starts at 28.
  // Seven bytes replace seven, which keeps the page size right.
  opus.replace(28, 7, "OpusHea");  // an Ogg stream of another codec
  std::string noRate = MakeOggHeaders(0, 48000);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"text", "hello"},
      {"short ogg", std::string("OggS\0\0", 6)},
      {"ogg of another codec", opus},
      {"ogg without a sample rate", noRate},
      {"truncated wav", MakeWav(100).substr(0, 30)},
  };
  for (const auto& [label, bytes] : cases) {
    SCOPED_TRACE(label);
    std::string error;
    EXPECT_FALSE(LengthOf(bytes, error).has_value());
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace audiotest
