#pragma once
// The bytes of a font file, for stb_truetype to read in place. On the desktop the file
// is mapped read-only, so only the tables a scene's glyphs touch are ever paged in
// (straight from the page cache, with no copy); elsewhere it is read whole.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class FontFile {
public:
    // Empty (size() == 0) when the file is empty or cannot be read.
    explicit FontFile(const std::string& path);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    // False when the file could not be opened at all.
    bool opened() const { return opened_; }
    const unsigned char* data() const { return data_; }
    size_t size() const { return size_; }

private:
    const unsigned char* data_ = nullptr;
    size_t size_ = 0;
    bool opened_ = false, mapped_ = false;
    std::vector<unsigned char> read_;  // the bytes, where the file is not mapped
};

}  // namespace engine
