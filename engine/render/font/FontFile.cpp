/*
 * Makes a file's bytes available as one read-only block: mapped where the platform allows it, and
 * otherwise, or when mapping fails, read whole into a vector, with data_ pointing at whichever
 * holds them.
 */
#include "engine/render/font/FontFile.h"

#include <fstream>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {

FontFile::FontFile(const std::string& path) {
#ifndef __EMSCRIPTEN__
    if (int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        opened_ = true;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* at = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (at != MAP_FAILED) {
                data_ = static_cast<const unsigned char*>(at);
                size_ = size_t(st.st_size);
                mapped_ = true;
            }
        }
        ::close(fd);  // a mapping outlives its descriptor
        // An empty or unmappable file falls through to the stream read, which leaves size_ at 0
        // for an empty one.
        if (mapped_) return;
    }
#endif
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return;
    opened_ = true;
    // One read of the whole file: a character at a time costs milliseconds.
    std::streamoff size = in.tellg();
    if (size <= 0) return;
    read_.resize(size_t(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(read_.data()), size)) {
        read_.clear();
        return;
    }
    data_ = read_.data();
    size_ = read_.size();
}

FontFile::~FontFile() {
#ifndef __EMSCRIPTEN__
    // Only a mapping is released by hand; bytes held in read_ go with the vector.
    if (mapped_) ::munmap(const_cast<unsigned char*>(data_), size_);
#endif
}

}  // namespace engine
