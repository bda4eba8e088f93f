#pragma once
// Thrown by a table's content constructor when its text cannot be read as a
// table at all (not JSON, or not a JSON object). It carries the table's asset
// name and the parser's own message, so that whoever called LoadJson can log
// which file is broken and why. Bad values inside a readable file never throw:
// they are logged and read as zero.

#include <stdexcept>
#include <string>

class TableLoadError : public std::runtime_error {
 public:
  TableLoadError(std::string tableName, std::string parserMessage);

  const std::string& TableName() const { return tableName_; }
  const std::string& ParserMessage() const { return parserMessage_; }

 private:
  std::string tableName_;
  std::string parserMessage_;
};
