/*
 * Renders a PNG contact sheet of every .wav and .ogg file in <root>/data/SFX. Write_Sound_Sheet
 * ranks the files by the effect recipes, then the ambience recipes, then the music scores, and
 * sorts them. It decodes each file with Decode_Sound and hands it to Draw_Cell. Draw_Cell paints
 * the label, a min/max waveform through Draw_Range, a zoomed seam for looping files, and a
 * log-frequency spectrogram built column by column with Fft and coloured by Heat. Everything is
 * drawn through one cairo context onto one RGB24 surface, with cells laid out kColumns wide in
 * sorted order.
 */
#include "content/sound/sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <map>

#include "content/music/score.h"
#include "content/sound/decode.h"
#include "content/sound/effects.h"

namespace sound {

namespace {

// Eight columns of 300 pixels make the sheet 2400 pixels wide.
constexpr int kCellW = 300, kCellH = 134, kColumns = 8;
// A cell's 134 pixels hold the label (16), the waveform (40), a 2-pixel gap and the spectrogram
// (70), leaving 6 pixels at the bottom.
constexpr int kLabelH = 16, kWaveH = 40, kSpecH = 70, kPad = 4;
// Must stay a power of two because Fft is radix-2; at 22050 Hz a 512-sample frame spans about 23
// ms, with bins about 43 Hz wide.
constexpr int kFft = 512;
// A loop's seam, zoomed: its last and first 50 ms joined, at the right of the waveform.
constexpr int kSeamW = 84;
// At 22050 Hz this is 1102 samples on each side of the join, after the cast truncates 1102.5.
constexpr float kSeamSeconds = 0.05f;

// In-place iterative radix-2 forward transform with no 1/n scaling; a.size() must be a power of
// two.
void Fft(std::vector<std::complex<float>>& a) {
    const size_t n = a.size();
    // j holds i with its bits reversed, kept by a mirrored increment that clears set bits from the
    // top, then sets the first clear one; swapping only when i < j swaps each pair once.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each stage merges transforms of length len/2 into transforms of length len, using twiddle w
    // = exp(-2πi/len).
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<float> w = std::polar(1.0f, -2.0f * dsp::kPi / len);
        for (size_t i = 0; i < n; i += len) {
            std::complex<float> wn(1.0f, 0.0f);
            for (size_t k = 0; k < len / 2; ++k, wn *= w) {
                const std::complex<float> u = a[i + k], v = a[i + k + len / 2] * wn;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Dark blue through red to pale yellow for -80..0 dB.
void Heat(float v, float& r, float& g, float& b) {
    // Worked values: v=0 gives (0, 0, 0.25), dark blue; v=0.4 gives (0.8, 0, 0.73); v=0.5 gives
    // (1, 0.2, 0.61); v=1 gives (1, 1, 0.01), yellow.
    v = std::clamp(v, 0.0f, 1.0f);
    r = std::clamp(v * 2.0f, 0.0f, 1.0f);
    g = std::clamp(v * 2.0f - 0.8f, 0.0f, 1.0f);
    b = std::clamp(0.25f + (v < 0.4f ? v : 0.8f - v) * 1.2f, 0.0f, 1.0f) * (v > 0.9f ? 2.0f * v - 1.0f : 1.0f);
}

// The samples from `from` (taken round the loop), `count` of them, as columns of their range
// over `width` pixels at `x`, centred on `mid`, `scale` pixels for full level.
void Draw_Range(cairo_t* cr, const std::vector<float>& s, long from, size_t count, double x, int width, double mid,
                double scale) {
    // Column c covers samples [count*c/width, count*(c+1)/width); for example, 22050 samples over
    // 292 columns is about 75 samples per column.
    const long n = (long)s.size();
    for (int c = 0; c < width; ++c) {
        // b is at least a+1, so when there are fewer samples than columns each column still draws
        // one sample.
        const size_t a = count * c / width, b = std::max(a + 1, count * (c + 1) / width);
        // The range starts inverted, so the first sample sets both ends.
        float lo = 1, hi = -1;
        for (size_t i = a; i < b; ++i) {
            // The double modulo keeps the index within [0, n) even for negative offsets; this is
            // what lets the seam read the file's end and then its start.
            const float v = s[(size_t)(((from + (long)i) % n + n) % n)];
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
        const bool clip = hi >= 0.999f || lo <= -0.999f;
        cairo_set_source_rgb(cr, clip ? 1.0 : 0.4, clip ? 0.2 : 0.9, clip ? 0.2 : 0.5);
        // The bar runs from hi down to lo and is at least 1 pixel tall, so silence still shows as
        // a line.
        cairo_rectangle(cr, x + c, mid - hi * scale, 1, std::max(1.0, (hi - lo) * scale));
        cairo_fill(cr);
    }
}

// A null `d` means the file did not decode: the cell turns reddish and shows the first 40
// characters of `error` instead of the label.
void Draw_Cell(cairo_t* cr, int x0, int y0, const std::string& name, const std::string& label, bool loops,
               const Decoded* d, const std::string& error) {
    cairo_set_source_rgb(cr, d ? 0.12 : 0.45, 0.12, 0.14);
    cairo_rectangle(cr, x0 + 1, y0 + 1, kCellW - 2, kCellH - 2);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 11);
    cairo_move_to(cr, x0 + kPad, y0 + 12);
    cairo_show_text(cr, name.c_str());
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 9);
    cairo_set_source_rgb(cr, 0.7, 0.8, 0.9);
    const std::string text = d ? label : error.substr(0, 40);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // The text is right-aligned but never starts less than 120 pixels past the left pad.
    cairo_move_to(cr, std::max(x0 + kPad + 120.0, x0 + kCellW - kPad - ext.x_advance), y0 + 12);
    cairo_show_text(cr, text.c_str());
    // Empty or rateless data stops after the label; this also guards the later divisions by the
    // rate and the indexing from the end.
    if (!d || d->samples.empty() || d->rate <= 0) return;
    const std::vector<float>& s = d->samples;
    const int w = kCellW - 2 * kPad;
    // Waveform: the range of the samples under each column, clipping in red.
    const double mid = y0 + kLabelH + kWaveH / 2.0;
    // For a loop, the waveform gives up the seam's width plus a 4-pixel gap: 292 - 84 - 4 = 204
    // columns.
    const int wave_w = loops ? w - kSeamW - 4 : w;
    Draw_Range(cr, s, 0, s.size(), x0 + kPad, wave_w, mid, kWaveH / 2.0);
    if (loops) {
        // The seam: the last 50 ms, then the first, scaled to their own peak so that a step
        // or a click shows; the join is the yellow line.
        const size_t half = std::min(s.size(), (size_t)(kSeamSeconds * d->rate));
        const double sx = x0 + kPad + w - kSeamW;
        cairo_set_source_rgb(cr, 0.05, 0.07, 0.1);
        cairo_rectangle(cr, sx, y0 + kLabelH, kSeamW, kWaveH);
        cairo_fill(cr);
        // The 1e-4 floor keeps a silent seam from dividing by zero; the scale puts the seam's peak
        // at 90% of the half-height.
        float peak = 1e-4f;
        for (size_t i = 0; i < half; ++i) peak = std::max({peak, std::fabs(s[i]), std::fabs(s[s.size() - 1 - i])});
        // Reading starts half samples before the end and runs 2*half samples, wrapping, so the
        // left half shows the end and the right half shows the start.
        Draw_Range(cr, s, (long)(s.size() - half), 2 * half, sx, kSeamW, mid, kWaveH / 2.0 * 0.9 / peak);
        cairo_set_source_rgb(cr, 1.0, 0.85, 0.2);
        // The join sits at column kSeamW/2 = 42.
        cairo_rectangle(cr, sx + kSeamW / 2, y0 + kLabelH, 1, kWaveH);
        cairo_fill(cr);
    }
    // Spectrogram on a log frequency axis.
    const int sy = y0 + kLabelH + kWaveH + 2;
    // RGB24 stores each pixel as a native 32-bit word with red in bits 16 to 23, which is how the
    // packing below fills it.
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, kSpecH);
    unsigned char* px = cairo_image_surface_get_data(img);
    const int stride = cairo_image_surface_get_stride(img);
    // fmax is the Nyquist frequency: 11025 Hz at 22050 Hz.
    const float fmax = d->rate / 2.0f, fmin = 30.0f;
    std::vector<std::complex<float>> buf(kFft);
    for (int c = 0; c < w; ++c) {
        // Each column centres a Hann-windowed frame on its share of the file; samples before the
        // start or past the end read as zero.
        const long centre = (long)(s.size() * (c + 0.5) / w);
        for (int i = 0; i < kFft; ++i) {
            const long at = centre - kFft / 2 + i;
            const float win = 0.5f - 0.5f * std::cos(2 * dsp::kPi * i / (kFft - 1));
            buf[i] = at >= 0 && at < (long)s.size() ? s[at] * win : 0.0f;
        }
        Fft(buf);
        for (int row = 0; row < kSpecH; ++row) {
            // Row 0 is fmax and row 69 is 30 Hz, spaced geometrically; at 22050 Hz, row 35 is
            // about 551 Hz, which rounds to bin 13.
            const float f = fmin * std::pow(fmax / fmin, 1.0f - (float)row / (kSpecH - 1));
            // The clamp skips the DC and Nyquist bins; 30 Hz maps to 0.7 and rounds up to bin 1.
            const int bin = std::clamp((int)std::lround(f / fmax * (kFft / 2)), 1, kFft / 2 - 1);
            // A Hann-windowed full-scale sine peaks near kFft/4 = 128, so dividing by it makes a
            // full-scale tone read about 0 dB.
            const float mag = std::abs(buf[bin]) / (kFft / 4.0f);
            float r, g, b;
            // This maps -80..0 dB onto 0..1; the 1e-6 offset keeps log10 finite on silence, which
            // then clamps to the darkest colour.
            Heat((20.0f * std::log10(mag + 1e-6f) + 80.0f) / 80.0f, r, g, b);
            uint32_t* p = (uint32_t*)(px + row * stride) + c;
            *p = (uint32_t)(r * 255) << 16 | (uint32_t)(g * 255) << 8 | (uint32_t)(b * 255);
        }
    }
    // Pixels were written directly, so cairo must be told before it reads the surface.
    cairo_surface_mark_dirty(img);
    cairo_set_source_surface(cr, img, x0 + kPad, sy);
    cairo_paint(cr);
    cairo_surface_destroy(img);
    // A mark at 300 Hz, where a blast's weight should sit below.
    const double y300 = sy + (1.0 - std::log(300.0 / fmin) / std::log(fmax / fmin)) * (kSpecH - 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_rectangle(cr, x0 + kPad, y300, 6, 1);
    cairo_fill(cr);
}

} // namespace

// Returns false with `error` set if the folder yields no .wav or .ogg file, or if the PNG cannot
// be written.
bool Write_Sound_Sheet(const std::string& png, const std::string& root, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(root) / "data" / "SFX";
    // Order: effects by kind as the recipe table lists them, then the ambience, then music,
    // then anything else found.
    struct Place {
        int rank;
        std::string label;
        bool loops;
    };
    // Keyed by file name; a later table entry with the same name overwrites an earlier one.
    std::map<std::string, Place> order;
    int rank = 0;
    for (const Effect_Recipe& e : Effect_Recipes()) order[std::string(e.name) + ".wav"] = {rank++, Kind_Name(e.kind), false};
    for (const Ambience_Recipe& a : Ambience_Recipes())
        order[a.file] = {rank++, std::string("ambience ") + a.kind, a.loops};
    for (const music::Score_Text& m : music::Scores()) {
        music::Score score;
        std::string why;
        // A music file counts as a loop only if its score parses and sets loop; a parse failure
        // clears only this flag.
        order[m.file] = {rank++, "music", music::Parse_Score(m.text, score, why) && score.loop};
    }
    std::vector<std::pair<int, std::string>> files;
    std::error_code ec;
    // With the error_code form, an unreadable or missing folder yields no entries instead of
    // throwing, which leads to the "no sound files" result.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        const std::string ext = entry.path().extension().string();
        if (ext != ".wav" && ext != ".ogg") continue;
        const auto it = order.find(name);
        // Files not in any table get rank + 1, after all known files, and sort among themselves by
        // name.
        files.push_back({it == order.end() ? rank + 1 : it->second.rank, name});
    }
    if (files.empty()) {
        error = "no sound files in " + dir.string();
        return false;
    }
    // Pairs sort by rank first, then by name.
    std::sort(files.begin(), files.end());
    // Ceiling division: 100 files make 13 rows.
    const int rows = ((int)files.size() + kColumns - 1) / kColumns;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * kCellW, rows * kCellH);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.06);
    cairo_paint(cr);
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& name = files[i].second;
        Decoded d;
        std::string why;
        const bool ok = Decode_Sound((dir / name).string(), d, why);
        std::string label;
        bool loops = false;
        // An unlisted file gets an empty kind label and no seam.
        if (const auto it = order.find(name); it != order.end()) label = it->second.label, loops = it->second.loops;
        char len[48];
        // The length in seconds, prefixed "loop " for loops; a zero rate shows 0.00 s.
        std::snprintf(len, sizeof len, "  %s%.2f s", loops ? "loop " : "", d.rate > 0 ? (double)d.samples.size() / d.rate : 0.0);
        label += len;
        Draw_Cell(cr, (int)(i % kColumns) * kCellW, (int)(i / kColumns) * kCellH, name, label, loops, ok ? &d : nullptr,
                  why);
    }
    // The context is released first; the surface stays alive until the PNG is written.
    cairo_destroy(cr);
    const cairo_status_t st = cairo_surface_write_to_png(surface, png.c_str());
    cairo_surface_destroy(surface);
    if (st != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + png;
        return false;
    }
    return true;
}

} // namespace sound
