/*
 * Keeps linked programs in memory and mirrors them to one file. The constructor loads that file
 * once through a bounds-checked reader; lookups then use only the map, while a store, or a drop
 * that removes something, rewrites the whole file. Its layout is a magic line, the driver name, a
 * count, then a key, format and data per program, with a 32-bit length before each string. Read
 * and Write must agree on this order.
 */
#include "engine/render/gl/ProgramCache.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr std::string_view kMagic = "funfair gl programs 1\n";

// Reads the file's fields in order; once a read runs past the end every later one fails.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    bool Bytes(size_t n, std::string_view& out) {
        // Subtracting first keeps a huge length from wrapping the sum: with 10 bytes left, a
        // length of 4294967295 is refused. The view handed out points into the caller's vector and
        // copies nothing.
        if (!ok_ || bytes_.size() - at_ < n) return ok_ = false;
        out = {reinterpret_cast<const char*>(bytes_.data() + at_), n};
        at_ += n;
        return true;
    }
    bool U32(uint32_t& out) {
        std::string_view raw;
        if (!Bytes(sizeof out, raw)) return false;
        // Copied because fields are not aligned: the first length follows the 22-byte magic, at
        // offset 22. Both directions use the machine's own byte order.
        std::memcpy(&out, raw.data(), sizeof out);
        return true;
    }
    bool Sized(std::string_view& out) {
        uint32_t n = 0;
        return U32(n) && Bytes(n, out);
    }
    bool AtEnd() const { return ok_ && at_ == bytes_.size(); }

private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

void PutU32(std::string& out, uint32_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }
void PutSized(std::string& out, std::string_view bytes) {
    PutU32(out, uint32_t(bytes.size()));
    out.append(bytes);
}

}  // namespace

ProgramCache::ProgramCache(std::string path, std::string driver) : path_(std::move(path)), driver_(std::move(driver)) {
    Read();
}

std::string ProgramCache::Key(std::string_view vertex, std::string_view fragment) {
    std::string key;
    key.reserve(vertex.size() + fragment.size() + 1);
    // The zero byte marks where the vertex source ends, so "ab" with "c" and "a" with "bc" get
    // different keys.
    key.append(vertex).append(1, '\0').append(fragment);
    return key;
}

const ProgramBinary* ProgramCache::Find(std::string_view vertex, std::string_view fragment) const {
    auto it = programs_.find(Key(vertex, fragment));
    return it == programs_.end() ? nullptr : &it->second;
}

void ProgramCache::Store(std::string_view vertex, std::string_view fragment, ProgramBinary binary) {
    programs_[Key(vertex, fragment)] = std::move(binary);
    Write();
}

void ProgramCache::Drop(std::string_view vertex, std::string_view fragment) {
    if (programs_.erase(Key(vertex, fragment))) Write();
}

void ProgramCache::Read() {
    if (path_.empty()) return;
    // Read through stdio, which reports a folder in the file's place as a failed read
    // where a stream would throw.
    std::FILE* in = std::fopen(path_.c_str(), "rb");
    if (!in) return;
    std::vector<uint8_t> bytes;
    uint8_t chunk[1 << 14];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(in);
    Reader r(bytes);
    std::string_view magic, driver;
    uint32_t count = 0;
    if (!r.Bytes(kMagic.size(), magic) || magic != kMagic || !r.Sized(driver) || driver != driver_ || !r.U32(count)) return;
    // Filled on the side, so a file that breaks off midway leaves programs_ empty rather than
    // partly loaded.
    std::unordered_map<std::string, ProgramBinary> programs;
    for (uint32_t i = 0; i < count; ++i) {
        std::string_view key, data;
        uint32_t format = 0;
        if (!r.Sized(key) || !r.U32(format) || !r.Sized(data)) return;
        programs[std::string(key)] = {format, std::vector<uint8_t>(data.begin(), data.end())};
    }
    // Bytes left over after the last entry also reject the file.
    if (r.AtEnd()) programs_ = std::move(programs);
}

void ProgramCache::Write() const {
    if (path_.empty()) return;
    std::string out(kMagic);
    PutSized(out, driver_);
    PutU32(out, uint32_t(programs_.size()));
    for (const auto& [key, binary] : programs_) {
        PutSized(out, key);
        PutU32(out, binary.format);
        PutSized(out, {reinterpret_cast<const char*>(binary.bytes.data()), binary.bytes.size()});
    }
    const std::string temporary = path_ + ".new";
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    // Closing flushes what is still buffered and sets the fail bit if that fails, so the test
    // below covers a full disk too.
    file.close();
    // A cache that cannot be written costs the next start its compiles, nothing more.
    if (!file || std::rename(temporary.c_str(), path_.c_str()) != 0) std::remove(temporary.c_str());
}

}  // namespace engine
