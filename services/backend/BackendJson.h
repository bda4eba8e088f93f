#pragma once
// Reads the operations backend's JSON replies into their records and writes
// the records back as the stored copies. Every function is pure: the text in,
// the record (or the reason it could not be read) out, so replies of any
// shape can be fed to them directly.
//
// Reading is lenient where a JSON writer on the other side might differ and
// strict where a value would be meaningless:
// - the reply must be one JSON object; a missing or null member stays empty or 0;
// - a text member also takes a number or a boolean (as its JSON text);
// - a number member also takes a whole float or a text holding an integer,
//   and must fit in 32 bits;
// - a nested record must be an object (or null);
// - members of other types, deeper nesting than any reply needs, and texts
//   that are not JSON make the whole reply unreadable.
// Writing puts every member in its declared order, empty texts and absent
// records as null.

#include <optional>
#include <string>
#include <string_view>

#include "services/backend/RetryData.h"
#include "services/backend/UpdateBindAccountData.h"
#include "services/backend/UpdateBindTeamData.h"
#include "services/backend/UpdateCode.h"
#include "services/backend/UpdateData.h"

namespace Orvane::Framework::Update {

class BackendJson {
 public:
  BackendJson() = delete;

  // Each reader returns the record, or nothing with `error` saying why.
  static std::optional<UpdateData> ReadUpdateData(std::string_view text, std::string& error);
  static std::optional<UpdateBindTeamData> ReadUpdateBindTeamData(std::string_view text, std::string& error);
  static std::optional<UpdateBindAccountData> ReadUpdateBindAccountData(std::string_view text,
                                                                        std::string& error);
  static std::optional<UpdateCode> ReadUpdateCode(std::string_view text, std::string& error);
  static std::optional<RetryData> ReadRetryData(std::string_view text, std::string& error);

  // The update record's `version` as a number: decimal digits with an
  // optional sign and nothing else, within 32 bits.
  static std::optional<int> ReadVersionNumber(std::string_view version);

  static std::string Write(const UpdateData& record);
  static std::string Write(const UpdateBindTeamData& record);
  static std::string Write(const UpdateBindAccountData& record);
  static std::string Write(const UpdateCode& record);
  static std::string Write(const RetryData& record);

  // Nesting deeper than this is never a backend reply.
  static constexpr int kMaxDepth = 16;
};

}  // namespace Orvane::Framework::Update
