// Reading a file of the app package: the result is there no earlier than the
// frame after the request was sent, byte for byte, or as an error text.

#include "engine/platform/PackageFileRequest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/sequence/SequenceRunner.h"
#include "support/HeadlessEngine.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::PackageFileRequest;

// Drives single file reads through a headless engine and checks what a request reports afterwards.
// A test writes a file into the temporary folder, builds a request on its path, calls Send, runs a
// frame and only then looks at the result. The frame step matters, because completion is tied to
// the engine's frames and not to Send itself. Fixture members are destroyed in reverse order, so
// the engine goes before the folder it read from.
class PackageFileRequestTest : public ::testing::Test {
 protected:
  catmerge_test::TempFolder folder{"package"};
  engine::Engine engine{test::HeadlessConfig()};
};

TEST_F(PackageFileRequestTest, TheTextArrivesOnTheNextFrameByteForByte) {
  // The count 14 covers the 13 bytes of the literal plus its terminating zero. With the extra zero
  // and "tail" that makes 19 bytes, so a read that stops at a zero, converts line ends or
  // re-encodes text would be noticed.
  const std::string bytes = std::string("<x a=\"\xE4\xB8\xAD\">\r\n", 14) + std::string(1, '\0') + "tail";
  const auto path = folder.Write("XML/file.xml", bytes);
  PackageFileRequest request(path);
  request.Send();
  EXPECT_FALSE(request.IsDone()) << "never done in the frame it was sent";
  engine.RunFrame();
  ASSERT_TRUE(request.IsDone());
  EXPECT_TRUE(request.Succeeded());
  EXPECT_EQ(request.Text(), bytes);
  EXPECT_EQ(request.Error(), "");
}

TEST_F(PackageFileRequestTest, AnEmptyFileIsAnEmptyText) {
  PackageFileRequest request(folder.Write("empty.txt", ""));
  request.Send();
  engine.RunFrame();
  ASSERT_TRUE(request.IsDone());
  EXPECT_TRUE(request.Succeeded());
  EXPECT_EQ(request.Text(), "");
}

struct FailureCase {
  const char* name;
  std::string relative;  // what the request reads, below the test folder
  std::size_t maxBytes;
  const char* errorPart;
};

TEST_F(PackageFileRequestTest, FailuresGiveAnErrorTextNamingTheFile) {
  folder.Write("big.txt", "12345678901");
  std::filesystem::create_directories(folder.Path() / "folder");
  const std::vector<FailureCase> cases = {
      {"missing file", "missing.xml", PackageFileRequest::kDefaultMaxBytes, "not found"},
      {"a folder", "folder", PackageFileRequest::kDefaultMaxBytes, "not a file"},
      {"over the size limit", "big.txt", 10, "11 bytes is more than the limit of 10 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PackageFileRequest request(folder.Path() / c.relative, c.maxBytes);
    request.Send();
    engine.RunFrame();
    ASSERT_TRUE(request.IsDone());
    EXPECT_FALSE(request.Succeeded());
    EXPECT_EQ(request.Text(), "");
    // The path is compared with forward slashes, since generic_string gives that form.
    EXPECT_NE(request.Error().find((folder.Path() / c.relative).generic_string()), std::string::npos)
        << request.Error();
    EXPECT_NE(request.Error().find(c.errorPart), std::string::npos) << request.Error();
  }
}

TEST_F(PackageFileRequestTest, AFileAtTheSizeLimitIsRead) {
  // The limit is inclusive: 10 bytes pass a limit of 10, while the 11 bytes of big.txt fail it.
  PackageFileRequest request(folder.Write("exact.txt", "1234567890"), 10);
  request.Send();
  engine.RunFrame();
  ASSERT_TRUE(request.IsDone());
  EXPECT_EQ(request.Text(), "1234567890");
}

TEST_F(PackageFileRequestTest, ARequestThatIsNotSentNeverCompletes) {
  PackageFileRequest request(folder.Write("a.txt", "a"));
  test::RunFrames(engine, 3);
  EXPECT_FALSE(request.IsDone());
  EXPECT_FALSE(request.Succeeded());
}

TEST_F(PackageFileRequestTest, ASequenceWaitingForItResumesOnALaterFrameWithTheText) {
  const auto path = folder.Write("defines.xml", "<defines/>");
  // Both start at the same value, so the later comparison fails if the sequence never stored its
  // frames.
  std::int64_t sentFrame = -1;
  std::int64_t resumedFrame = -1;
  std::string text;
  // A coroutine lambda keeps its captures in the closure object, not in the coroutine frame, so
  // the closure needs a name and must outlive the sequence.
  auto reader = [&]() -> engine::Sequence {
    engine::PackageFileRequest request(path);
    request.Send();
    sentFrame = engine::Time::frameCount();
    // The request is a local of the coroutine and stays alive while it is suspended, which keeps
    // this reference valid.
    co_await engine::WaitUntil([&request] { return request.IsDone(); });
    resumedFrame = engine::Time::frameCount();
    text = request.Text();
  };
  engine.RunFrame();
  auto handle = engine::SequenceRunner::Current().Start(reader());
  test::RunFrames(engine, 2);
  ASSERT_TRUE(handle.IsDone());
  EXPECT_GT(resumedFrame, sentFrame);
  EXPECT_EQ(text, "<defines/>");
}

}  // namespace
