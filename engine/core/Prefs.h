#pragma once
// The preference store: int, float and text values under case-sensitive keys.
// Reads come from memory; every write goes through to an SQLite file (WAL) before the
// call returns, so a process killed after a write returned loses nothing.
// A damaged or unreadable file is renamed aside with a warning and the store starts
// empty; the damaged file is never overwritten.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PrefType { Int, Float, Text };

struct PrefEntry {
    std::string key;
    PrefType type = PrefType::Int;
    int intValue = 0;
    float floatValue = 0;
    std::string textValue;
};

namespace Prefs {
// Opens (or creates) the store at this file path, creating its folder if missing;
// closes any store open before. The values in memory are replaced by the file's.
// A file that cannot be used at all leaves the store in memory only, empty (warning
// logged); a damaged one is moved aside first (see above).
// Without an open store, values live in memory only.
void Open(const std::string& filePath);
// Closes the file; the values stay readable and later changes live in memory only.
void Close();
// The open store's file path, empty when memory only.
const std::string& FilePath();

// Getters return the default when the key is missing or holds another type.
int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
std::string GetString(std::string_view key, std::string_view defaultValue = "");
// The stored text without a copy (for reads every frame); valid until the next write.
std::string_view GetStringView(std::string_view key, std::string_view defaultValue = "");

// Setters replace any earlier value under the key (of any type). They return false,
// and keep the earlier value, when the store refused the write.
bool SetInt(std::string_view key, int value);
bool SetFloat(std::string_view key, float value);
bool SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
// A delete the store refused keeps the key (warning logged).
void DeleteKey(std::string_view key);
void DeleteAll();
// Writes are already durable when they return; kept for callers that ask for it.
void Save();

// Every stored entry, sorted by key (byte-wise).
std::vector<PrefEntry> All();
}  // namespace Prefs

}  // namespace engine
