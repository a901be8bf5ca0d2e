#pragma once
// Richer values on top of the preference store (which keeps only int, float and text):
// booleans, 64-bit integers, vectors, rotations, colours and arrays of them, and arrays
// of texts. Arrays are packed into a byte block that starts with a type tag and are
// stored as one Base64 text value. The stored form is fixed: values written by one
// version of the app must read back in every later one.
//
// Stored forms (numbers in blocks are 4-byte fields, least significant byte first;
// floats are IEEE 754 single precision):
//   bool            int under the key, 1 or 0
//   64-bit int      key + "_lowBits" (bits 0-31), key + "_highBits" (bits 32-63)
//   Vector2/3, Quat, Color   a float array of 2, 3, 4, 4 floats (x, y, z, w / r, g, b, a)
//   numeric arrays  Base64 of [tag][n x k fields]
//   bool arrays     Base64 of [2][n as int32][ceil(n/8) bytes, element i = bit i%8 of byte 5 + i/8]
//   text arrays     Base64 of [3][one length byte per element] + "|" + the elements
//                   concatenated; lengths count UTF-16 units, at most 255
//
// Setters return false when the store refused the write (or the value cannot be
// stored); getters never fail: a missing key gives the default, a damaged value logs
// an error and gives an empty array or the fallback value. Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace shell {

// The element type, stored as the first byte of every packed array.
enum class ArrayType : uint8_t { Float = 0, Int32 = 1, Bool = 2, String = 3, Vector2 = 4, Vector3 = 5, Quaternion = 6, Color = 7 };

// "Float", "Int32", ... as logged; the number for a tag outside the list.
std::string ArrayTypeName(uint8_t tag);

class PrefsArrayStore {
public:
    PrefsArrayStore() = delete;

    // Stores int 1 or 0.
    static bool SetBool(std::string_view name, bool value);
    // True only when the stored int is 1; a missing key reads false (or the default).
    static bool GetBool(std::string_view name);
    static bool GetBool(std::string_view name, bool defaultValue);

    // Two ints: key + "_lowBits" and key + "_highBits". A missing half reads 0, or the
    // matching half of the default.
    static bool SetLong(std::string_view key, int64_t value);
    static int64_t GetLong(std::string_view key);
    static int64_t GetLong(std::string_view key, int64_t defaultValue);

    // Stored as float arrays. A stored array with too few floats (or a damaged one)
    // reads as the zero vector, the identity rotation, or clear colour (0, 0, 0, 0);
    // the default is used only when the key is missing.
    static bool SetVector2(std::string_view key, engine::Vec2 value);
    static bool SetVector3(std::string_view key, engine::Vec3 value);
    static bool SetQuaternion(std::string_view key, engine::Quat value);
    static bool SetColor(std::string_view key, engine::Color value);
    static engine::Vec2 GetVector2(std::string_view key);
    static engine::Vec2 GetVector2(std::string_view key, engine::Vec2 defaultValue);
    static engine::Vec3 GetVector3(std::string_view key);
    static engine::Vec3 GetVector3(std::string_view key, engine::Vec3 defaultValue);
    static engine::Quat GetQuaternion(std::string_view key);
    static engine::Quat GetQuaternion(std::string_view key, engine::Quat defaultValue);
    static engine::Color GetColor(std::string_view key);
    static engine::Color GetColor(std::string_view key, engine::Color defaultValue);

    // Numeric arrays. Getters give an empty array when the key is missing or the value
    // is damaged or of another type; with a default, a missing key gives defaultSize
    // copies of the default element.
    static bool SetIntArray(std::string_view key, const std::vector<int32_t>& values);
    static bool SetFloatArray(std::string_view key, const std::vector<float>& values);
    static bool SetVector2Array(std::string_view key, const std::vector<engine::Vec2>& values);
    static bool SetVector3Array(std::string_view key, const std::vector<engine::Vec3>& values);
    static bool SetQuaternionArray(std::string_view key, const std::vector<engine::Quat>& values);
    static bool SetColorArray(std::string_view key, const std::vector<engine::Color>& values);
    static std::vector<int32_t> GetIntArray(std::string_view key);
    static std::vector<int32_t> GetIntArray(std::string_view key, int32_t defaultValue, int defaultSize);
    static std::vector<float> GetFloatArray(std::string_view key);
    static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);
    static std::vector<engine::Vec2> GetVector2Array(std::string_view key);
    static std::vector<engine::Vec2> GetVector2Array(std::string_view key, engine::Vec2 defaultValue, int defaultSize);
    static std::vector<engine::Vec3> GetVector3Array(std::string_view key);
    static std::vector<engine::Vec3> GetVector3Array(std::string_view key, engine::Vec3 defaultValue, int defaultSize);
    static std::vector<engine::Quat> GetQuaternionArray(std::string_view key);
    static std::vector<engine::Quat> GetQuaternionArray(std::string_view key, engine::Quat defaultValue, int defaultSize);
    static std::vector<engine::Color> GetColorArray(std::string_view key);
    static std::vector<engine::Color> GetColorArray(std::string_view key, engine::Color defaultValue, int defaultSize);

    static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(std::string_view key);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);

    // Text arrays: every element must be valid UTF-8 of at most 255 UTF-16 units. A
    // null element (in the pointer form) or a longer one is logged and nothing is stored.
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& values);
    static bool SetStringArray(std::string_view key, const std::vector<const char*>& values);
    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue, int defaultSize);

    // Logs key + " is a " + type name + " array"; nothing when the key holds no block.
    static void ShowArrayType(std::string_view key);
};

}  // namespace shell
