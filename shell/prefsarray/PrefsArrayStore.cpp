/*
 * Packs typed arrays into tagged byte blocks, keeps them as text in Prefs, and checks them again
 * on the way back. Numeric arrays pass through SetValue and GetValue, where Layout<T> supplies the
 * tag and field order while BlockWriter and BlockReader handle the bytes. Single vectors,
 * rotations and colours ride on the float array path. Bool arrays build their own block with one
 * bit per element, and text arrays join an encoded header of lengths to the raw text. Single
 * booleans and 64-bit integers skip the blocks and use Prefs ints. Nothing is kept here between
 * calls, so the stored value is the only shared state.
 */
#include "shell/prefsarray/PrefsArrayStore.h"

#include <bit>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "shell/prefsarray/Base64.h"

// The blocks are written and read field by field with shifts, least significant byte
// first, so the result is the same on every machine and no conversion state is shared
// between calls.

namespace shell {
namespace {
using engine::Color;
namespace Prefs = engine::Prefs;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

constexpr uint8_t Tag(ArrayType t) { return static_cast<uint8_t>(t); }

void LogCorrupt(std::string_view key) { engine::Log::Error("Corrupt preference file for " + std::string(key)); }

// Appends 4-byte fields to a block.
struct BlockWriter {
    std::vector<uint8_t>& block;
    void Int(int32_t v) {
        // The shifts work on the two's complement bit pattern: 258 is appended as 02 01 00 00 and
        // -2 as FE FF FF FF.
        uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) block.push_back(uint8_t(u >> (8 * i)));
    }
    // Copies the bits rather than converting the number, so 1.0f (0x3F800000) becomes 00 00 80 3F
    // and values such as -0.0 or NaN keep their exact pattern.
    void Float(float v) { Int(std::bit_cast<int32_t>(v)); }
};

// Reads 4-byte fields from a block whose length was checked beforehand.
struct BlockReader {
    const std::vector<uint8_t>& block;
    size_t idx = 1;  // just past the tag
    int32_t Int() {
        uint32_t u = 0;
        // There is no bounds check here, so the caller must know that four more bytes exist.
        // Widening to uint32_t before the shift keeps the work unsigned, and a top byte of 0x80 or
        // more simply sets bit 31.
        for (int i = 0; i < 4; ++i) u |= uint32_t(block[idx + i]) << (8 * i);
        idx += 4;
        return static_cast<int32_t>(u);
    }
    float Float() { return std::bit_cast<float>(Int()); }
};

Quat MakeQuat(float x, float y, float z, float w) {
    Quat q;
    q.x = x, q.y = y, q.z = z, q.w = w;
    return q;
}

// How each element type is packed: its tag, its number of 4-byte fields, its fields.
template <class T>
struct Layout;
// In each specialization Write must append exactly k fields and Read must consume exactly k, in
// the same order. SetValue sizes the block from k and GetValue derives the element count from it,
// so a mismatch would shift every later element.
template <>
struct Layout<int32_t> {
    static constexpr ArrayType tag = ArrayType::Int32;
    static constexpr size_t k = 1;
    static void Write(BlockWriter& w, int32_t v) { w.Int(v); }
    static int32_t Read(BlockReader& r) { return r.Int(); }
};
template <>
struct Layout<float> {
    static constexpr ArrayType tag = ArrayType::Float;
    static constexpr size_t k = 1;
    static void Write(BlockWriter& w, float v) { w.Float(v); }
    static float Read(BlockReader& r) { return r.Float(); }
};
template <>
struct Layout<Vec2> {
    static constexpr ArrayType tag = ArrayType::Vector2;
    static constexpr size_t k = 2;
    // The comma operator runs left to right, which fixes the stored order as x, then y.
    static void Write(BlockWriter& w, Vec2 v) { w.Float(v.x), w.Float(v.y); }
    static Vec2 Read(BlockReader& r) {
        float x = r.Float();
        return {x, r.Float()};
    }
};
template <>
struct Layout<Vec3> {
    static constexpr ArrayType tag = ArrayType::Vector3;
    static constexpr size_t k = 3;
    static void Write(BlockWriter& w, Vec3 v) { w.Float(v.x), w.Float(v.y), w.Float(v.z); }
    static Vec3 Read(BlockReader& r) {
        float x = r.Float(), y = r.Float();
        return {x, y, r.Float()};
    }
};
template <>
struct Layout<Quat> {
    static constexpr ArrayType tag = ArrayType::Quaternion;
    static constexpr size_t k = 4;
    static void Write(BlockWriter& w, Quat q) { w.Float(q.x), w.Float(q.y), w.Float(q.z), w.Float(q.w); }
    static Quat Read(BlockReader& r) {
        // The order in which function arguments are evaluated is unspecified, so x, y and z are
        // read into locals first. With several reads inside the MakeQuat call, the components
        // could come out swapped.
        float x = r.Float(), y = r.Float(), z = r.Float();
        return MakeQuat(x, y, z, r.Float());
    }
};
template <>
struct Layout<Color> {
    static constexpr ArrayType tag = ArrayType::Color;
    static constexpr size_t k = 4;
    static void Write(BlockWriter& w, Color c) { w.Float(c.r), w.Float(c.g), w.Float(c.b), w.Float(c.a); }
    static Color Read(BlockReader& r) {
        float red = r.Float(), green = r.Float(), blue = r.Float();
        return {red, green, blue, r.Float()};
    }
};

bool SaveBytes(std::string_view key, const std::vector<uint8_t>& block) {
    return Prefs::SetString(key, Base64::Encode(block));
}

// The decoded block under the key; nothing (after logging) when the text is not Base64.
std::optional<std::vector<uint8_t>> LoadBytes(std::string_view key) {
    // Callers test HasKey first, so a missing key is not reported as corrupt.
    auto bytes = Base64::Decode(Prefs::GetString(key));
    if (!bytes) LogCorrupt(key);
    return bytes;
}

// Writes the tag, then the fields of each element. The ints {1, 258} give 9 bytes: 01, 01 00 00
// 00, 02 01 00 00. An empty array is still stored, as the tag alone, so its key exists and later
// reads do not fall back to a default.
template <class T>
bool SetValue(std::string_view key, const std::vector<T>& values) {
    std::vector<uint8_t> block;
    block.reserve(1 + 4 * Layout<T>::k * values.size());
    block.push_back(Tag(Layout<T>::tag));
    BlockWriter w{block};
    for (const T& v : values) Layout<T>::Write(w, v);
    return SaveBytes(key, block);
}

// Returns an empty vector for a missing key, undecodable text, a bad length or a foreign tag; only
// the missing key is silent. The length is tested before the tag and with T's own size, so a
// one-float block read as Vec2 (4 bytes after the tag, 8 needed) is logged as corrupt, not as
// another type.
template <class T>
std::vector<T> GetValue(std::string_view key) {
    std::vector<T> out;
    if (!Prefs::HasKey(key)) return out;
    auto bytes = LoadBytes(key);
    if (!bytes) return out;
    // For Vec3 this is 12, so a 25-byte block holds (25 - 1) / 12 = 2 elements, while a 24-byte
    // one leaves a remainder of 11 and is refused.
    const size_t fieldBytes = 4 * Layout<T>::k;
    // An empty block is as damaged as one with a partial element.
    if (bytes->empty() || (bytes->size() - 1) % fieldBytes != 0) {
        LogCorrupt(key);
        return out;
    }
    if ((*bytes)[0] != Tag(Layout<T>::tag)) {
        engine::Log::Error(std::string(key) + " is not a " + ArrayTypeName(Tag(Layout<T>::tag)) + " array");
        return out;
    }
    // The count comes from the real length, so nothing is allocated beyond the block.
    size_t n = (bytes->size() - 1) / fieldBytes;
    out.reserve(n);
    BlockReader r{*bytes};
    for (size_t i = 0; i < n; ++i) out.push_back(Layout<T>::Read(r));
    return out;
}

template <class T>
std::vector<T> GetValue(std::string_view key, const T& defaultValue, int defaultSize) {
    // The clamp comes before the cast because a negative size turned into size_t would ask for an
    // enormous vector. The default stands in only for a missing key; a damaged value still gives
    // an empty array.
    if (!Prefs::HasKey(key)) return std::vector<T>(size_t(std::max(0, defaultSize)), defaultValue);
    return GetValue<T>(key);
}

// One character of UTF-8 text: its bytes and its UTF-16 units (2 beyond the BMP). A
// byte that starts no valid sequence counts as one byte and one unit, valid = false.
struct Character {
    size_t bytes = 1;
    int units = 1;
    bool valid = false;
};

// Needs pos < s.size(), which both callers ensure: past the end b0 would be -1 and pass the ASCII
// test below.
Character NextCharacter(std::string_view s, size_t pos) {
    // The -1 for a position past the end lies outside every continuation range, so a sequence cut
    // off by the end of the text counts as invalid.
    auto at = [&](size_t i) -> int { return pos + i < s.size() ? static_cast<uint8_t>(s[pos + i]) : -1; };
    auto cont = [&](size_t i, int lo = 0x80, int hi = 0xBF) {
        int b = at(i);
        return b >= lo && b <= hi;
    };
    int b0 = at(0);
    if (b0 < 0x80) return {1, 1, true};
    // Lead bytes start at C2 because C0 and C1 could only give overlong forms of ASCII. Bytes
    // 80..BF cannot start a character and fall through to the invalid result.
    if (b0 >= 0xC2 && b0 <= 0xDF && cont(1)) return {2, 1, true};
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        // No overlong forms (E0 80..9F) and no surrogates (ED A0..BF).
        int lo = b0 == 0xE0 ? 0xA0 : 0x80, hi = b0 == 0xED ? 0x9F : 0xBF;
        if (cont(1, lo, hi) && cont(2)) return {3, 1, true};
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        // After F0 the second byte must be at least 90, which excludes overlong forms (the first
        // value is U+10000). After F4 it may be at most 8F, which ends the range at U+10FFFF.
        // These characters take a surrogate pair in UTF-16, hence two units.
        int lo = b0 == 0xF0 ? 0x90 : 0x80, hi = b0 == 0xF4 ? 0x8F : 0xBF;
        if (cont(1, lo, hi) && cont(2) && cont(3)) return {4, 2, true};
    }
    return {};
}

// UTF-16 units of a text; nothing when it is not valid UTF-8.
std::optional<size_t> Utf16Length(std::string_view s) {
    size_t units = 0;
    // Each step moves by at least one byte, so the loop ends. The letter "a" followed by a 4-byte
    // character is 5 bytes but 3 units.
    for (size_t pos = 0; pos < s.size();) {
        Character c = NextCharacter(s, pos);
        if (!c.valid) return std::nullopt;
        units += size_t(c.units);
        pos += c.bytes;
    }
    return units;
}

// The bytes that hold the next `units` UTF-16 units of s from pos; nothing when the
// text ends first, is not valid UTF-8 (the writer never stores such a text), or the
// last character would have to be split.
std::optional<size_t> BytesForUnits(std::string_view s, size_t pos, size_t units) {
    size_t start = pos;
    // Zero units skip the loop and give 0 bytes, even at the very end of the text, which is how an
    // empty last element is read.
    while (units > 0) {
        if (pos >= s.size()) return std::nullopt;
        Character c = NextCharacter(s, pos);
        // The size test also keeps the unsigned subtraction below from wrapping: with 1 unit left
        // and a two-unit character next, the result is nothing.
        if (!c.valid || size_t(c.units) > units) return std::nullopt;
        units -= size_t(c.units);
        pos += c.bytes;
    }
    return pos - start;
}

// Takes pointers so that a null element can be told from an empty one. Every element is checked
// before the single write at the end, so a refused array leaves the stored value as it was. For
// "ab" and one two-byte character the header is 3, 2, 1, stored as "AwIB|" followed by the 4 bytes
// of text.
bool SetStrings(std::string_view key, const std::vector<const std::string*>& values) {
    const std::string k(key);
    std::vector<uint8_t> header;
    header.reserve(values.size() + 1);
    header.push_back(Tag(ArrayType::String));
    std::string payload;
    for (const std::string* value : values) {
        if (!value) {
            engine::Log::Error("Can't save null entries in the string array when setting " + k);
            return false;
        }
        auto units = Utf16Length(*value);
        if (!units) {
            engine::Log::Error("Strings must be valid UTF-8 text when setting " + k);
            return false;
        }
        // Each length has one header byte, so 255 units is the largest that fits; the text itself
        // may take more bytes than that.
        if (*units > 255) {
            engine::Log::Error("Strings cannot be longer than 255 characters when setting " + k);
            return false;
        }
        header.push_back(uint8_t(*units));
        payload += *value;
    }
    // The payload is stored raw and may itself contain "|". That is harmless to the split, because
    // Base64 text has no such character and the reader cuts at the first one.
    return Prefs::SetString(key, Base64::Encode(header) + "|" + payload);
}
}  // namespace

std::string ArrayTypeName(uint8_t tag) {
    // Indexed by the tag, so the order must follow the values of ArrayType.
    static const char* const names[] = {"Float", "Int32", "Bool", "String", "Vector2", "Vector3", "Quaternion", "Color"};
    return tag < std::size(names) ? names[tag] : std::to_string(tag);
}

bool PrefsArrayStore::SetBool(std::string_view name, bool value) { return Prefs::SetInt(name, value ? 1 : 0); }
bool PrefsArrayStore::GetBool(std::string_view name) { return Prefs::GetInt(name, 0) == 1; }
bool PrefsArrayStore::GetBool(std::string_view name, bool defaultValue) {
    return Prefs::GetInt(name, defaultValue ? 1 : 0) == 1;
}

bool PrefsArrayStore::SetLong(std::string_view key, int64_t value) {
    const std::string low = std::string(key) + "_lowBits", high = std::string(key) + "_highBits";
    // Read before the first write, so a failed second write can be undone. hadLow tells a key that
    // was absent from one that held 0.
    const bool hadLow = Prefs::HasKey(low);
    const int oldLow = Prefs::GetInt(low);
    // The split works on the unsigned pattern: 4294967301 (2^32 + 5) is stored as low 5 and high
    // 1, and -1 as -1 in both halves.
    const uint64_t u = static_cast<uint64_t>(value);
    if (!Prefs::SetInt(low, static_cast<int32_t>(uint32_t(u)))) return false;
    if (!Prefs::SetInt(high, static_cast<int32_t>(uint32_t(u >> 32)))) {
        // Put the low half back, so the key never reads as a mix of two values.
        if (hadLow)
            Prefs::SetInt(low, oldLow);
        else
            Prefs::DeleteKey(low);
        return false;
    }
    return true;
}

int64_t PrefsArrayStore::GetLong(std::string_view key) { return GetLong(key, 0); }
int64_t PrefsArrayStore::GetLong(std::string_view key, int64_t defaultValue) {
    const uint64_t d = static_cast<uint64_t>(defaultValue);
    const int32_t low = Prefs::GetInt(std::string(key) + "_lowBits", static_cast<int32_t>(uint32_t(d)));
    const int32_t high = Prefs::GetInt(std::string(key) + "_highBits", static_cast<int32_t>(uint32_t(d >> 32)));
    // The low half goes through uint32_t so that its sign is not extended over the high half: low
    // -1 with high 0 reads as 4294967295, not -1.
    return static_cast<int64_t>(uint64_t(uint32_t(high)) << 32 | uint32_t(low));
}

// These four setters store the Float tag, so the values read back through GetFloatArray, while
// GetVector2Array and its siblings refuse them as another type.
bool PrefsArrayStore::SetVector2(std::string_view key, Vec2 v) { return SetFloatArray(key, {v.x, v.y}); }
bool PrefsArrayStore::SetVector3(std::string_view key, Vec3 v) { return SetFloatArray(key, {v.x, v.y, v.z}); }
bool PrefsArrayStore::SetQuaternion(std::string_view key, Quat q) { return SetFloatArray(key, {q.x, q.y, q.z, q.w}); }
bool PrefsArrayStore::SetColor(std::string_view key, Color c) { return SetFloatArray(key, {c.r, c.g, c.b, c.a}); }

Vec2 PrefsArrayStore::GetVector2(std::string_view key) {
    auto f = GetFloatArray(key);
    // A missing or damaged value arrives as an empty array and fails the size test. Extra floats
    // are ignored, so a stored colour read here gives its first two components.
    return f.size() >= 2 ? Vec2(f[0], f[1]) : Vec2(0);
}
Vec3 PrefsArrayStore::GetVector3(std::string_view key) {
    auto f = GetFloatArray(key);
    return f.size() >= 3 ? Vec3(f[0], f[1], f[2]) : Vec3(0);
}
Quat PrefsArrayStore::GetQuaternion(std::string_view key) {
    auto f = GetFloatArray(key);
    return f.size() >= 4 ? MakeQuat(f[0], f[1], f[2], f[3]) : MakeQuat(0, 0, 0, 1);
}
Color PrefsArrayStore::GetColor(std::string_view key) {
    auto f = GetFloatArray(key);
    return f.size() >= 4 ? Color(f[0], f[1], f[2], f[3]) : Color(0);
}
Vec2 PrefsArrayStore::GetVector2(std::string_view key, Vec2 d) { return Prefs::HasKey(key) ? GetVector2(key) : d; }
Vec3 PrefsArrayStore::GetVector3(std::string_view key, Vec3 d) { return Prefs::HasKey(key) ? GetVector3(key) : d; }
Quat PrefsArrayStore::GetQuaternion(std::string_view key, Quat d) { return Prefs::HasKey(key) ? GetQuaternion(key) : d; }
Color PrefsArrayStore::GetColor(std::string_view key, Color d) { return Prefs::HasKey(key) ? GetColor(key) : d; }

// The element type of v selects the Layout, and with it the tag and field order that are stored.
bool PrefsArrayStore::SetIntArray(std::string_view key, const std::vector<int32_t>& v) { return SetValue(key, v); }
bool PrefsArrayStore::SetFloatArray(std::string_view key, const std::vector<float>& v) { return SetValue(key, v); }
bool PrefsArrayStore::SetVector2Array(std::string_view key, const std::vector<Vec2>& v) { return SetValue(key, v); }
bool PrefsArrayStore::SetVector3Array(std::string_view key, const std::vector<Vec3>& v) { return SetValue(key, v); }
bool PrefsArrayStore::SetQuaternionArray(std::string_view key, const std::vector<Quat>& v) { return SetValue(key, v); }
bool PrefsArrayStore::SetColorArray(std::string_view key, const std::vector<Color>& v) { return SetValue(key, v); }

std::vector<int32_t> PrefsArrayStore::GetIntArray(std::string_view key) { return GetValue<int32_t>(key); }
// T is deduced from d here; the forms without a default have only the key and must name T
// themselves.
std::vector<int32_t> PrefsArrayStore::GetIntArray(std::string_view key, int32_t d, int n) { return GetValue(key, d, n); }
std::vector<float> PrefsArrayStore::GetFloatArray(std::string_view key) { return GetValue<float>(key); }
std::vector<float> PrefsArrayStore::GetFloatArray(std::string_view key, float d, int n) { return GetValue(key, d, n); }
std::vector<Vec2> PrefsArrayStore::GetVector2Array(std::string_view key) { return GetValue<Vec2>(key); }
std::vector<Vec2> PrefsArrayStore::GetVector2Array(std::string_view key, Vec2 d, int n) { return GetValue(key, d, n); }
std::vector<Vec3> PrefsArrayStore::GetVector3Array(std::string_view key) { return GetValue<Vec3>(key); }
std::vector<Vec3> PrefsArrayStore::GetVector3Array(std::string_view key, Vec3 d, int n) { return GetValue(key, d, n); }
std::vector<Quat> PrefsArrayStore::GetQuaternionArray(std::string_view key) { return GetValue<Quat>(key); }
std::vector<Quat> PrefsArrayStore::GetQuaternionArray(std::string_view key, Quat d, int n) { return GetValue(key, d, n); }
std::vector<Color> PrefsArrayStore::GetColorArray(std::string_view key) { return GetValue<Color>(key); }
std::vector<Color> PrefsArrayStore::GetColorArray(std::string_view key, Color d, int n) { return GetValue(key, d, n); }

bool PrefsArrayStore::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    // Five bytes for tag and count, then one bit per element rounded up: 10 values need 5 + 17 / 8
    // = 7 bytes. The zero fill lets the loop set only the true bits and leaves the spare bits of
    // the last byte at 0. Element 9 lands in byte 6, bit 1.
    std::vector<uint8_t> block(5 + (values.size() + 7) / 8, 0);
    block[0] = Tag(ArrayType::Bool);
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i]) block[5 + i / 8] |= uint8_t(1u << (i % 8));
    // BlockWriter can only append, so the count is built in a small vector and copied over bytes 1
    // to 4 of the block already laid out.
    std::vector<uint8_t> count;
    BlockWriter{count}.Int(static_cast<int32_t>(values.size()));
    std::copy(count.begin(), count.end(), block.begin() + 1);
    return SaveBytes(key, block);
}

std::vector<bool> PrefsArrayStore::GetBoolArray(std::string_view key) {
    std::vector<bool> out;
    if (!Prefs::HasKey(key)) return out;
    auto bytes = LoadBytes(key);
    if (!bytes) return out;
    // Tag and count are the least a valid block can hold; an empty array is exactly these 5 bytes.
    // The check must come before r.Int(), which reads bytes 1 to 4 unchecked.
    if (bytes->size() < 5) {
        LogCorrupt(key);
        return out;
    }
    if ((*bytes)[0] != Tag(ArrayType::Bool)) {
        engine::Log::Error(std::string(key) + " is not a boolean array");
        return out;
    }
    BlockReader r{*bytes};
    const int32_t n = r.Int();
    // A count that claims more bits than the block holds (or a negative one) is damage:
    // the writer always stores every bit, and trusting it could allocate gigabytes.
    const size_t bits = 8 * (bytes->size() - 5);
    // A 7-byte block has 16 bits, so a count of 10 is accepted and 17 is refused. The count is
    // needed because the length alone cannot tell 9 elements from 16.
    if (n < 0 || size_t(n) > bits) {
        LogCorrupt(key);
        return out;
    }
    out.resize(size_t(n));
    for (size_t i = 0; i < out.size(); ++i) out[i] = ((*bytes)[5 + i / 8] >> (i % 8) & 1) != 0;
    return out;
}

std::vector<bool> PrefsArrayStore::GetBoolArray(std::string_view key, bool d, int n) {
    if (!Prefs::HasKey(key)) return std::vector<bool>(size_t(std::max(0, n)), d);
    return GetBoolArray(key);
}

bool PrefsArrayStore::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
    std::vector<const std::string*> refs;
    refs.reserve(values.size());
    // Points at the caller's strings without copying them; they outlive the SetStrings call.
    for (auto& v : values) refs.push_back(&v);
    return SetStrings(key, refs);
}

bool PrefsArrayStore::SetStringArray(std::string_view key, const std::vector<const char*>& values) {
    // An empty optional carries a null entry through to SetStrings, which then refuses the whole
    // array. The pointers in refs lead into this vector, so it must be complete before they are
    // taken and must not grow afterwards.
    std::vector<std::optional<std::string>> copies;
    copies.reserve(values.size());
    for (const char* v : values) copies.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    std::vector<const std::string*> refs;
    refs.reserve(values.size());
    for (auto& c : copies) refs.push_back(c ? &*c : nullptr);
    return SetStrings(key, refs);
}

// Decodes the header before the first "|", then walks the raw text, cutting off as many bytes as
// each length covers. Lengths count UTF-16 units while positions count bytes, so BytesForUnits
// translates each one.
std::vector<std::string> PrefsArrayStore::GetStringArray(std::string_view key) {
    std::vector<std::string> out;
    if (!Prefs::HasKey(key)) return out;
    const std::string text = Prefs::GetString(key);
    // A header holds at least the tag, which takes four Base64 characters.
    const size_t bar = text.find('|');
    if (bar == std::string::npos || bar < 4) {
        LogCorrupt(key);
        return out;
    }
    auto header = Base64::Decode(std::string_view(text).substr(0, bar));
    if (!header || header->empty()) {
        LogCorrupt(key);
        return out;
    }
    if ((*header)[0] != Tag(ArrayType::String)) {
        engine::Log::Error(std::string(key) + " is not a string array");
        return out;
    }
    // The count comes from the decoded header, so it is bounded by the real text.
    const size_t n = header->size() - 1;
    // Collected apart from out, so damage found halfway gives an empty array rather than the first
    // few elements.
    std::vector<std::string> elements;
    elements.reserve(n);
    size_t p = bar + 1;
    // Starts at 1 because byte 0 of the header is the tag. Text left over after the last element
    // is not looked at.
    for (size_t idx = 1; idx <= n; ++idx) {
        auto bytes = BytesForUnits(text, p, (*header)[idx]);
        if (!bytes) {
            LogCorrupt(key);
            return out;
        }
        elements.push_back(text.substr(p, *bytes));
        p += *bytes;
    }
    return elements;
}

std::vector<std::string> PrefsArrayStore::GetStringArray(std::string_view key, std::string_view d, int n) {
    // As with the numeric arrays, a negative n gives an empty array, and the default is not used
    // for a value that exists but is damaged.
    if (!Prefs::HasKey(key)) return std::vector<std::string>(size_t(std::max(0, n)), std::string(d));
    return GetStringArray(key);
}

void PrefsArrayStore::ShowArrayType(std::string_view key) {
    std::string text = Prefs::GetString(key);
    // A text array keeps its Base64 header before the first "|".
    if (auto bar = text.find('|'); bar != std::string::npos) text.resize(bar);
    // Only the tag is looked at below, so a block whose length or elements would be refused by the
    // getters is still named here, and a tag outside the list is shown as its number.
    auto bytes = Base64::Decode(text);
    if (!bytes) {
        LogCorrupt(key);
        return;
    }
    if (bytes->empty()) return;
    engine::Log::Message(std::string(key) + " is a " + ArrayTypeName((*bytes)[0]) + " array");
}

}  // namespace shell
