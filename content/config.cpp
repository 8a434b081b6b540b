#include "content/config.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/fresh_state.h"
#include "common/game_state.h"
#include "content/record_files.h"
#include "content/stored_file.h"
#include "platform/platform.h"

namespace {

// The file holds eleven short lines; anything much longer is not the settings file.
constexpr size_t MAX_CFG_BYTES = 4096;
constexpr int CFG_LINES = 11;

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The settings as read from the file, applied only when all eleven are sound.
struct settings {
    float music, sfx;
    int width, height, bits;
    float ratio;
    int render_rate;
    bool fullscreen;
    int pos_x, pos_y;
    bool blur;
};

bool Whole_Number(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(s.c_str(), &end, 10);
    if (*end != 0 || errno == ERANGE || n < INT_MIN || n > INT_MAX) return false;
    out = (int)n;
    return true;
}

bool Real_Number(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const float x = std::strtof(s.c_str(), &end);
    if (*end != 0 || !std::isfinite(x)) return false;
    out = x;
    return true;
}

// Reads the eleven lines of the file's text as a whole. False, with `why` saying what is
// wrong, for a file that is not eleven numbers of their kinds, one a line (blank lines after
// the eleventh are allowed).
bool Parse_Settings(const std::string& text, settings& out, std::string& why) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        size_t b = pos, e = end;
        while (b < e && Blank(text[b])) ++b;
        while (e > b && Blank(text[e - 1])) --e;
        lines.push_back(text.substr(b, e - b));
        pos = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if ((int)lines.size() != CFG_LINES) {
        why = "it holds " + std::to_string(lines.size()) + " lines, not " + std::to_string(CFG_LINES);
        return false;
    }
    int fullscreen = 0, blur = 0;
    float* reals[] = {&out.music, &out.sfx, nullptr, nullptr, nullptr, &out.ratio,
                      nullptr,    nullptr,  nullptr, nullptr, nullptr};
    int* ints[] = {nullptr,          nullptr,     &out.width, &out.height, &out.bits, nullptr,
                   &out.render_rate, &fullscreen, &out.pos_x, &out.pos_y,  &blur};
    for (int i = 0; i < CFG_LINES; ++i) {
        const bool good = reals[i] ? Real_Number(lines[i], *reals[i]) : Whole_Number(lines[i], *ints[i]);
        if (!good) {
            why = "line " + std::to_string(i + 1) + " is not " + (reals[i] ? "a number" : "a whole number");
            return false;
        }
    }
    out.fullscreen = fullscreen != 0;
    out.blur = blur != 0;
    return true;
}

// The settings of a first run: no file, or one that cannot be taken.
void First_Run_Settings() {
    music_volume = 0.5f;
    sfx_volume = 0.5f;
    sc_bits = 32;
    sc_render_rate = 10;
    sc_blur = true;
    fullscreen = true;
    saved_window_posX = 0;
    saved_window_posY = 0;
    GetDesktopResolution(horizontal, vertical);
    Size_From_Desktop(horizontal, vertical);
    new_sc_width = sc_width;
    new_sc_height = sc_height;
    Set_Screen_Ratio();
}

// What standard error last said of a settings file refused, so that a file read again for
// the same fault is not told twice.
std::string cfg_refusal_told;
KEEP_FRESH(cfg_refusal_told);

// The settings stay in memory and the old file stays as it was; the player should know.
void Write_Failed(const char* reason) {
    std::fprintf(stderr, "The settings could not be saved to %s: %s\n", CFG_PATH, reason);
}

} // namespace

void Size_From_Desktop(int h, int v) {
    float shape = h != 0 ? (float)v / (float)h : 0.0f;
    if (shape == 0.75f) {
        sc_width = 1024;
        sc_height = 768;
    } else if (shape == 0.625f) {
        sc_width = 1280;
        sc_height = 800;
    } else if (shape == 0.6f) {
        sc_width = 1280;
        sc_height = 768;
    }
}

void LoadCFG() {
    std::string text;
    const stored_file read = Read_Stored_File(CFG_PATH, MAX_CFG_BYTES, text, links::refuse);
    settings in{};
    std::string why;
    if (read == stored_file::missing) {
        First_Run_Settings();
        return;
    }
    if (read != stored_file::ok)
        why = Stored_File_Problem(read, MAX_CFG_BYTES);
    else if (!Parse_Settings(text, in, why))
        why = "is damaged: " + why;
    if (!why.empty()) {
        // Taking the values that can be read would shift or mix them (a missing line moves
        // every later value up): the file is taken as a whole or not at all. The start-up
        // reads the file twice; the player is told once.
        if (why != cfg_refusal_told)
            std::fprintf(stderr, "The settings file %s %s; the settings of a first run are used.\n", CFG_PATH,
                         why.c_str());
        cfg_refusal_told = why;
        First_Run_Settings();
        return;
    }
    cfg_refusal_told.clear();
    music_volume = in.music;
    sfx_volume = in.sfx;
    sc_width = in.width;
    sc_height = in.height;
    sc_bits = in.bits;
    sc_ratio = in.ratio;
    sc_render_rate = in.render_rate;
    fullscreen = in.fullscreen;
    saved_window_posX = in.pos_x;
    saved_window_posY = in.pos_y;
    sc_blur = in.blur;

    if (sfx_volume < 0) sfx_volume = 0;
    if (sfx_volume > 1) sfx_volume = 1;
    if (music_volume < 0) music_volume = 0;
    if (music_volume > 1) music_volume = 1;
    // A colour depth no display has, and a render rate no frame pacing could mean (none,
    // negative, or more than the loop's hundred frames a second), are the values of a first run.
    if (sc_bits != 16 && sc_bits != 24 && sc_bits != 32) sc_bits = 32;
    if (sc_render_rate < RENDER_RATE_MIN || sc_render_rate > RENDER_RATE_MAX) sc_render_rate = 10;
    // A window placed where it cannot be seen (off the desktop, or partly beyond an edge)
    // starts at the top-left corner, as one at a negative place does.
    if (saved_window_posX < 0 || saved_window_posY < 0 ||
        !platform::WindowOnDesktop(saved_window_posX, saved_window_posY, sc_width, sc_height)) {
        saved_window_posX = 0;
        saved_window_posY = 0;
    }
    new_sc_width = sc_width;
    new_sc_height = sc_height;
    Set_Screen_Ratio();
}

void Remove_Config_Temp() { Remove_Record_Temporaries(std::string(CFG_PATH) + ".tmp"); }

void SaveCFG() {
    Record_Folder folder(CFG_PATH, true);
    if (!folder) {
        Write_Failed(folder.Problem().c_str());
        return;
    }
    const std::string name = Record_Name(CFG_PATH);
    std::string tmp;
    // Made anew: never written through a link or a file that stood at the name.
    FILE* f = folder.Create(name + ".tmp", tmp);
    if (!f) {
        Write_Failed(std::strerror(errno));
        return;
    }
    std::fprintf(f, "%f\n", music_volume);
    std::fprintf(f, "%f\n", sfx_volume);
    std::fprintf(f, "%i\n", new_sc_width);
    std::fprintf(f, "%i\n", new_sc_height);
    std::fprintf(f, "%i\n", sc_bits);
    std::fprintf(f, "%f\n", sc_ratio);
    std::fprintf(f, "%i\n", sc_render_rate);
    std::fprintf(f, "%i\n", fullscreen ? 1 : 0);
    std::fprintf(f, "%i\n", saved_window_posX);
    std::fprintf(f, "%i\n", saved_window_posY);
    std::fprintf(f, "%i\n", sc_blur ? 1 : 0);
    // On disk before it replaces the old file, as a save is.
    int error = 0;
    if (!Finish_New_File(f, error)) {
        Write_Failed(std::strerror(error));
        folder.Remove(tmp);
        return;
    }
    // A link at the settings' own name is replaced, never written through.
    if (!folder.Rename(tmp, name)) {
        Write_Failed(std::strerror(errno));
        folder.Remove(tmp);
        return;
    }
    sc_width = new_sc_width;
    sc_height = new_sc_height;
}

void Set_Screen_Ratio() {
    ZOOM_AMOUNT = 1.0f;
    org_zoom_factor = 1.0f;
    if (new_sc_width != 0) sc_ratio = (float)new_sc_height / (float)new_sc_width;
    if (new_sc_width == 1024 && new_sc_height == 768) screen_mode = 0;
    if (new_sc_width == 1280 && new_sc_height == 768) screen_mode = 1;
    if (new_sc_width == 1280 && new_sc_height == 800) screen_mode = 2;
    if (screen_mode == 0) {
        ZOOM_AMOUNT = 1.0f;
        org_zoom_factor = 1.0f;
    } else if (screen_mode == 1 || screen_mode == 2) {
        ZOOM_AMOUNT = 1.2f;
        org_zoom_factor = 1.2f;
    }
    zoom_factor = org_zoom_factor;
}

void GetDesktopResolution(int& h, int& v) { platform::GetDesktopResolution(h, v); }
