#pragma once
// The kinds of engine log message the crash reporter tells apart. The
// engine's console writes only plain messages, warnings and errors; asserts
// and exceptions are kinds a host may add, so the reporter already knows
// how serious they are.

enum class HostLogType { Error, Assert, Warning, Log, Exception };
