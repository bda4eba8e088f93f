/*
 * Parses stack-trace text into frame records and passes them to the native crash library. The text
 * is split into lines, the first line decides which of two precompiled patterns applies, and
 * ParseFrame turns each line into a record or an empty one. RecordException checks for the library
 * first, then joins the records into one text for the bridge call.
 */
#include "services/crash/AndroidHelper.h"

#include "engine/platform/NativeBridge.h"
#include "framework/log/OVLog.h"

namespace {

// The parts are views into the text, which must outlive them. The rest after the last delimiter is
// added even when empty: "a\n" gives "a" and "", and an empty text gives one empty part, so
// front() on the result is valid.
std::vector<std::string_view> Split(std::string_view text, const std::vector<std::string>& delimiters) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    bool split = false;
    for (const auto& d : delimiters) {
      if (!d.empty() && text.substr(i).starts_with(d)) {
        parts.push_back(text.substr(start, i - start));
        i += d.size();
        start = i;
        split = true;
        break;
      }
    }
    if (!split) ++i;
  }
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

std::vector<AndroidHelper::Frame> AndroidHelper::ParseStackTraceString(std::string_view stackTrace) {
  std::vector<Frame> frames;
  const std::vector<std::string_view> lines = Split(stackTrace, StringDelimiters);
  const std::string_view first = lines.front();
  if (first.size() > kMaxFrameLength) return frames;

  const NamedRegex* chosen = nullptr;
  if (withFileInfo_.CountMatches(first) == 1)
    chosen = &withFileInfo_;
  else if (withoutFileInfo_.CountMatches(first) == 1)
    chosen = &withoutFileInfo_;
  if (!chosen) return frames;

  // The chosen pattern serves the whole trace; lines it does not match, such as the empty one
  // after a final newline, are left out.
  for (std::string_view line : lines) {
    Frame frame = ParseFrame(*chosen, line);
    if (!frame.empty()) frames.push_back(std::move(frame));
  }
  return frames;
}

AndroidHelper::Frame AndroidHelper::ParseFrameString(std::string_view regex, std::string_view frame) {
  // The two known patterns are recognised by their text, which spares compiling them again.
  if (regex == FrameRegexWithFileInfo) return ParseFrame(withFileInfo_, frame);
  if (regex == FrameRegexWithoutFileInfo) return ParseFrame(withoutFileInfo_, frame);
  // Any other pattern is compiled for this call only.
  const NamedRegex other(regex);
  return ParseFrame(other, frame);
}

AndroidHelper::Frame AndroidHelper::ParseFrame(const NamedRegex& regex, std::string_view frame) {
  // Deeply backtracking patterns on very long lines could exhaust the stack
  // of the standard library's matcher; such lines are never frames.
  if (frame.size() > kMaxFrameLength) return {};
  std::match_results<std::string_view::const_iterator> match;
  if (!regex.Search(frame, match)) return {};
  auto className = regex.Group(match, "class");
  auto method = regex.Group(match, "method");
  if (!className || !method) return {};
  // A pattern without file groups falls back here: "CatMono.Update ()" gives file "CatMono" and
  // line "0".
  std::string file = regex.Group(match, "file").value_or(*className);
  std::string line = regex.Group(match, "line").value_or("0");
  // The placeholder is no real file, so the frame is treated like one without file information,
  // and any line number matched with it is discarded.
  if (file == MonoFilenameUnknownString) {
    file = *className;
    line = "0";
  }
  return {{"class", *className}, {"method", *method}, {"file", file}, {"line", line}};
}

void AndroidHelper::RecordException(const std::string& name, const std::string& reason,
                                    const std::string& stackTraceString) {
  if (!engine::NativeBridge::FindClass(CrashlyticsClass)) {
    Orvane::Framework::OVLog::DebugFormat("No crash-reporting library to record {0}", name);
    return;
  }
  std::string frames;
  // at() cannot throw here, since ParseFrame fills all four keys or returns an empty record, and
  // empty ones were dropped.
  for (const Frame& f : ParseStackTraceString(stackTraceString))
    frames += f.at("class") + "|" + f.at("method") + "|" + f.at("file") + "|" + f.at("line") + "\n";
  engine::NativeBridge::CallStatic(CrashlyticsClass, "logException", name + " : " + reason, frames);
}
