#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/enum_names.h"
#include "engine/base/object.h"
#include "engine/maths/color.h"

/// Writes `<color=#RRGGBBAA>[category | header]</color> message` to the log; the header is the writing class.
/// Any thread may write. The settings are changed on the main loop and last as long as the `Runtime`.
namespace orvale::CustomLogger {

enum class LogLevel : int32_t { None = 0, Info = 1, Warning = 2, Error = 4, All = 7 };
BOOST_DESCRIBE_ENUM(LogLevel, None, Info, Warning, Error, All)

/// A `context` is named after the message, by its type and its id.
void Info(std::string_view category, std::string_view header, std::string_view message, const Object* context = {});
void Warning(std::string_view category, std::string_view header, std::string_view message, const Object* context = {});
void Error(std::string_view category, std::string_view header, std::string_view message, const Object* context = {});

/// The same under the category "Debug".
void DebugInfo(std::string_view header, std::string_view message, const Object* context = {});
void DebugWarning(std::string_view header, std::string_view message, const Object* context = {});
void DebugError(std::string_view header, std::string_view message, const Object* context = {});

/// Gives the usual categories their colours, once a run. Any other category is white.
void InitializeLogger();

void AddCategory(std::string_view category, std::optional<Color> color = {});
void EnableCategory(std::string_view category);
void SetCategoryColor(std::string_view category, Color color);

void AddDisabledCategory(std::string_view category);
void RemoveDisabledCategory(std::string_view category);
void ClearDisabledCategories();

void SetLogLevel(LogLevel levels);
void AddLogLevel(LogLevel level);
void RemoveLogLevel(LogLevel level);

}  // namespace orvale::CustomLogger
