/*
 * Encodes images as TGA bytes (an 18-byte header, then raw or run-length pixel packets) and writes
 * them to disk. It also keeps one process-wide, mutex-guarded set of the normalised paths written,
 * which Picture_Written consults; while any Unrecorded_Pictures lives, its pause count stops new
 * paths being recorded.
 */
#include "content/writers/tga_writer.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

namespace writers {

namespace {

void PutPixel(std::vector<uint8_t>& out, const Rgba& p, int bpp) {
    out.push_back(p.b);
    out.push_back(p.g);
    out.push_back(p.r);
    if (bpp == 32) out.push_back(p.a);
}

// Alpha counts only at 32 bits, so at 24 bits pixels differing only in alpha still join one run.
bool Same(const Rgba& a, const Rgba& b, int bpp) {
    return a.r == b.r && a.g == b.g && a.b == b.b && (bpp == 24 || a.a == b.a);
}

} // namespace

std::vector<uint8_t> Encode_TGA(const Image& img, TgaOptions opt) {
    const int bpp = opt.bpp == 24 ? 24 : 32;
    std::vector<uint8_t> out(18, 0);
    // Header bytes 12 to 15 hold width and height, low byte first.
    out[2] = opt.rle ? 10 : 2;
    out[12] = (uint8_t)(img.width & 0xFF);
    out[13] = (uint8_t)(img.width >> 8);
    out[14] = (uint8_t)(img.height & 0xFF);
    out[15] = (uint8_t)(img.height >> 8);
    out[16] = (uint8_t)bpp;
    out[17] = bpp == 32 ? 8 : 0; // alpha bits; the loader ignores the descriptor
    const size_t n = img.px.size();
    if (!opt.rle) {
        for (const Rgba& p : img.px) PutPixel(out, p, bpp);
        return out;
    }
    size_t i = 0;
    while (i < n) {
        // A run of equal pixels (2 to 128) becomes a run packet.
        size_t run = 1;
        while (i + run < n && run < 128 && Same(img.px[i], img.px[i + run], bpp)) ++run;
        if (run >= 2) {
            // The high bit marks a run and the low seven bits hold count minus one: a run of 5
            // gives 132.
            out.push_back((uint8_t)(127 + run));
            PutPixel(out, img.px[i], bpp);
            i += run;
            continue;
        }
        // Otherwise raw pixels up to the next run of two, at most 128.
        size_t raw = 1;
        // A raw packet stops before a pair of equal pixels so that pair can start a run: A B C C
        // becomes raw A B, then a run of C.
        while (i + raw < n && raw < 128 && !(i + raw + 1 < n && Same(img.px[i + raw], img.px[i + raw + 1], bpp)))
            ++raw;
        out.push_back((uint8_t)(raw - 1));
        for (size_t k = 0; k < raw; ++k) PutPixel(out, img.px[i + k], bpp);
        i += raw;
    }
    return out;
}

bool Write_Bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // Empty bytes still leave an empty file; fclose is checked because buffered data may fail to
    // flush there.
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

namespace {

struct Picture_Record {
    std::mutex lock;
    std::set<std::string> written;
    int paused = 0;
};

Picture_Record& Record() {
    static Picture_Record r;
    return r;
}

// Normalising lets "a/./b.tga" and "a/b.tga" match as one picture.
std::string Normal(const std::string& path) { return std::filesystem::path(path).lexically_normal().generic_string(); }

} // namespace

bool Write_TGA(const std::string& path, const Image& img, TgaOptions opt) {
    Picture_Record& r = Record();
    {
        std::lock_guard<std::mutex> hold(r.lock);
        // The path is recorded before writing, so it counts even if the write fails.
        if (r.paused == 0) r.written.insert(Normal(path));
    }
    return Write_Bytes(path, Encode_TGA(img, opt));
}

bool Picture_Written(const std::string& path) {
    Picture_Record& r = Record();
    std::lock_guard<std::mutex> hold(r.lock);
    return r.written.count(Normal(path)) != 0;
}

Unrecorded_Pictures::Unrecorded_Pictures() {
    std::lock_guard<std::mutex> hold(Record().lock);
    ++Record().paused;
}

Unrecorded_Pictures::~Unrecorded_Pictures() {
    std::lock_guard<std::mutex> hold(Record().lock);
    --Record().paused;
}

} // namespace writers
