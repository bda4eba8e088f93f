/*
 * Builds the what() text from both parts before moving them into their own fields.
 */
#include "content/tables/TableLoadError.h"

#include <utility>

TableLoadError::TableLoadError(std::string tableName, std::string parserMessage)
    : std::runtime_error("Table " + tableName + " could not be read: " + parserMessage),
      tableName_(std::move(tableName)),
      parserMessage_(std::move(parserMessage)) {}
