// The game window, its OpenGL context, the full-screen display mode, the cursor and the
// desktop size, on SDL2.
//
// Display modes: SDL applies a mode to a full-screen window rather than to the screen, so
// ChangeDisplayMode only checks that the primary display offers the size and keeps the
// mode; CreateGameWindow(..., fullscreen = true) applies it to the new window, and
// destroying or leaving full screen gives the desktop its own mode back. The offscreen
// driver reports a wildcard mode, so every size is offered there (the window simply gets
// that size); tests that need a refusal limit the offered sizes (SetOfferedDisplayModes).
//
// A display that does not offer the game's size is not switched at all: UseDesktopMode keeps
// the desktop's mode, the full-screen window covers the desktop and the game's view is scaled
// to fit it, centred between black bars (SetViewport), and the pointer is taken back into the
// view's pixels (ToViewPixels) before the game sees it.
#include "platform/platform.h"
#include "platform/sdl_window.h"
#include "common/fresh_state.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

SDL_Window* game_window = nullptr;
SDL_GLContext gl_context = nullptr;
bool have_mode = false;              // a mode accepted by ChangeDisplayMode, not yet restored
SDL_DisplayMode chosen_mode{};
bool desktop_mode = false;                      // UseDesktopMode was called, not yet restored
bool scaled = false;                            // the window covers the desktop and scales the view
int view_width = 0, view_height = 0;            // the game's view, in its own pixels, while scaled
std::vector<std::pair<int, int>> offered_sizes; // tests: the only sizes offered, if any
int desktop_width = 0, desktop_height = 0;       // tests: the desktop size, if set
KEEP_FRESH(game_window, gl_context, have_mode, chosen_mode, desktop_mode, scaled, view_width, view_height,
           offered_sizes, desktop_width, desktop_height);

// SDL_VIDEODRIVER (or the hint of that name) names the driver the user wants.
bool VideoDriverRequested() {
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!wanted || !*wanted) wanted = SDL_getenv("SDL_VIDEODRIVER");
    return wanted && *wanted;
}

// The pixel format: double-buffered RGBA, 8 bits per colour channel, no alpha, depth or
// stencil planes, a compatibility context so that OpenGL 1.1 calls work. On X11 the
// window's visual is chosen from these when the window is made, so they are set first.
void SetPixelFormatAttributes() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
}

// Where a view of view_w x view_h lies in an area of area_w x area_h when scaled to fit it
// whole and centred: its left and top edges and its size.
struct Area {
    int x, y, w, h;
};
Area Fitted(int view_w, int view_h, int area_w, int area_h) {
    if (view_w <= 0 || view_h <= 0 || area_w <= 0 || area_h <= 0) return {0, 0, area_w, area_h};
    // The narrower of the two scales; the other side is rounded to whole pixels.
    Area a{};
    if ((long long)area_w * view_h <= (long long)area_h * view_w) {
        a.w = area_w;
        a.h = (int)(((long long)area_w * view_h * 2 + view_w) / (2LL * view_w));
    } else {
        a.h = area_h;
        a.w = (int)(((long long)area_h * view_w * 2 + view_h) / (2LL * view_h));
    }
    a.x = (area_w - a.w) / 2;
    a.y = (area_h - a.h) / 2;
    return a;
}

// The scaled view's area of the drawing surface, counted from its top-left corner, and of the
// window (in the window's own units, which the pointer comes in).
Area View_In_Drawable() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(game_window, &w, &h);
    return Fitted(view_width, view_height, w, h);
}
Area View_In_Window() {
    int w = 0, h = 0;
    SDL_GetWindowSize(game_window, &w, &h);
    return Fitted(view_width, view_height, w, h);
}

// Shows a black frame: the clear colour a new context starts with.
void Clear_To_Black() {
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(game_window);
}

} // namespace

SDL_Window* GameSDLWindow() { return game_window; }

bool DisplayAvailable() {
    const char* driver = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetCurrentVideoDriver() : SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0 ||
                   SDL_strcasecmp(driver, "evdev") == 0))
        return false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    const char* x = std::getenv("DISPLAY");
    const char* wl = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wl && *wl);
}

bool VideoInit() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // Closing the window is a close request (WM_CLOSE) like any other; it must not also
    // raise SDL_QUIT, or the game would get two requests for one click.
#ifdef SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video could not start: %s\n", SDL_GetError());
        return false;
    }
    return true;
}

bool ChangeDisplayMode(int width, int height, int bits) {
    (void)bits; // colour depth is the desktop's; every current display shows 24/32 bits
    have_mode = false;
    if (width <= 0 || height <= 0 || !VideoInit()) return false;
    if (!offered_sizes.empty()) {
        bool offered = false;
        for (const auto& size : offered_sizes) offered = offered || (size.first == width && size.second == height);
        if (!offered) return false;
    }
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    SDL_DisplayMode found{};
    if (!SDL_GetClosestDisplayMode(0, &wanted, &found)) return false;
    if (found.w != width || found.h != height) return false;
    chosen_mode = found;
    have_mode = true;
    return true;
}

bool UseDesktopMode(int width, int height) {
    desktop_mode = false;
    if (width <= 0 || height <= 0 || !VideoInit()) return false;
    int h = 0, v = 0;
    SDL_DisplayMode desktop{};
    if (desktop_width > 0 && desktop_height > 0) {
        h = desktop_width;
        v = desktop_height;
    } else if (SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 && desktop.h > 0) {
        h = desktop.w;
        v = desktop.h;
    } else {
        return false;
    }
    if (!offered_sizes.empty()) {
        bool offered = false;
        for (const auto& size : offered_sizes) offered = offered || (size.first == h && size.second == v);
        if (!offered) return false;
    }
    have_mode = false;
    desktop_mode = true;
    return true;
}

bool ViewScaled(int& width, int& height) {
    if (!scaled || !game_window) return false;
    width = view_width;
    height = view_height;
    return true;
}

void SetViewport(int width, int height) {
    if (!scaled || !game_window) {
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
        return;
    }
    // OpenGL counts rows from the bottom.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(game_window, &w, &h);
    const Area a = Fitted(width, height, w, h);
    const int bottom = h - a.y - a.h;
    glViewport(a.x, bottom, a.w, a.h);
    glScissor(a.x, bottom, a.w, a.h);
    glEnable(GL_SCISSOR_TEST);
}

void ToViewPixels(int& x, int& y) {
    if (!scaled || !game_window) return;
    const Area a = View_In_Window();
    if (a.w <= 0 || a.h <= 0) return;
    // A pointer over a bar is at the view's nearest edge.
    x = (int)std::floor((double)(x - a.x) * view_width / a.w);
    y = (int)std::floor((double)(y - a.y) * view_height / a.h);
    x = std::clamp(x, 0, view_width - 1);
    y = std::clamp(y, 0, view_height - 1);
}

void SetOfferedDisplayModes(const std::vector<std::pair<int, int>>& sizes) { offered_sizes = sizes; }

void RestoreDisplayMode() {
    have_mode = false;
    desktop_mode = false;
    if (game_window && (SDL_GetWindowFlags(game_window) & SDL_WINDOW_FULLSCREEN))
        SDL_SetWindowFullscreen(game_window, 0);
}

bool CreateGameWindow(const char* title, int x, int y, int width, int height, bool fullscreen) {
    if (!VideoInit()) return false;
    // Without a display SDL falls back to its offscreen driver: the game would run unseen,
    // busy until killed.
    if (!DisplayAvailable() && !VideoDriverRequested()) {
        std::fprintf(stderr, "No display to open the window on (SDL_VIDEODRIVER=offscreen runs without one).\n");
        return false;
    }
    if (game_window) DestroyGameWindow();
    if (width <= 0) width = 1;
    if (height <= 0) height = 1;
    SetPixelFormatAttributes();
    // Made hidden: it is shown once its context has drawn it black (CreateGLContext), so the
    // desktop never shows it empty (white, or whatever lay beneath) while the game loads.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    int window_w = width, window_h = height;
    const bool scale = fullscreen && desktop_mode;
    if (scale) {
        // Over the whole desktop in its own mode (without a screen, a window of the desktop's
        // size: there is no full screen to take).
        GetDesktopResolution(window_w, window_h);
        if (DisplayAvailable()) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    } else if (fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN;
    }
    game_window = SDL_CreateWindow(title ? title : "", x, y, window_w, window_h, flags);
    if (!game_window) {
        std::fprintf(stderr, "SDL window could not be created: %s\n", SDL_GetError());
        return false;
    }
    // The mode kept by ChangeDisplayMode, else the display's closest to the window size.
    if (fullscreen && !scale && have_mode) SDL_SetWindowDisplayMode(game_window, &chosen_mode);
    scaled = scale;
    view_width = width;
    view_height = height;
    // Text is entered from key codes; no input method or text events are wanted.
    SDL_StopTextInput();
    return true;
}

bool HasWindow() { return game_window != nullptr; }

void DestroyGameWindow() {
    if (!game_window) return;
    if (gl_context) DeleteGLContext();
    SDL_SetWindowGrab(game_window, SDL_FALSE);
    SDL_DestroyWindow(game_window);
    game_window = nullptr;
    scaled = false;
}

bool CreateGLContext(int bits) {
    (void)bits; // the format was requested with the window: 8 bits a channel, no alpha
    if (!game_window) return false;
    if (gl_context) DeleteGLContext();
    gl_context = SDL_GL_CreateContext(game_window);
    if (!gl_context) {
        std::fprintf(stderr, "OpenGL context could not be created: %s\n", SDL_GetError());
        return false;
    }
    if (SDL_GL_MakeCurrent(game_window, gl_context) != 0) {
        std::fprintf(stderr, "OpenGL context could not be made current: %s\n", SDL_GetError());
        SDL_GL_DeleteContext(gl_context);
        gl_context = nullptr;
        return false;
    }
    // A swap waits for the display's next refresh, so the loop shows no more frames than the
    // display can (its own pacing keeps them at least 10 ms apart as well). Drivers that
    // cannot wait (software rendering without a display) refuse or ignore this, and swap at
    // once.
    SDL_GL_SetSwapInterval(1);
    // The window's first frame is black, and then it is shown; the frame after it is black too,
    // so both buffers are.
    if (SDL_GetWindowFlags(game_window) & SDL_WINDOW_HIDDEN) {
        Clear_To_Black();
        SDL_ShowWindow(game_window);
        SDL_RaiseWindow(game_window);
        // The window takes its size on the screen as it is shown; what it says of that is
        // left in the queue for the game.
        SDL_PumpEvents();
        Clear_To_Black();
    }
    return true;
}

bool MakeCurrent(bool current) {
    if (!game_window) return !current;
    if (current && !gl_context) return false;
    return SDL_GL_MakeCurrent(game_window, current ? gl_context : nullptr) == 0;
}

bool HasGLContext() { return gl_context != nullptr; }

void DeleteGLContext() {
    if (!gl_context) return;
    if (SDL_GL_GetCurrentContext() == gl_context) SDL_GL_MakeCurrent(game_window, nullptr);
    SDL_GL_DeleteContext(gl_context);
    gl_context = nullptr;
}

void SwapBuffers() {
    if (!game_window || !gl_context) return;
    if (scaled) {
        // The bars are cleared black in every frame: after a swap the buffer drawn next may
        // hold anything there.
        const Area a = View_In_Drawable();
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(game_window, &w, &h);
        const int bottom = h - a.y - a.h;
        glPushAttrib(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT | GL_ENABLE_BIT);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glEnable(GL_SCISSOR_TEST);
        const Area bars[] = {{0, 0, w, bottom},
                             {0, bottom + a.h, w, h - bottom - a.h},
                             {0, bottom, a.x, a.h},
                             {a.x + a.w, bottom, w - a.x - a.w, a.h}};
        for (const Area& bar : bars) {
            if (bar.w <= 0 || bar.h <= 0) continue;
            glScissor(bar.x, bar.y, bar.w, bar.h);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glPopAttrib();
    }
    SDL_GL_SwapWindow(game_window);
}

void ShowCursor(bool show) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void ConfineCursor(bool confine) {
    if (!game_window) return;
    // Over a scaled view the pointer is kept off the bars as well. (Called on every message in
    // full screen: the rectangle is handed on only when it changes.)
    SDL_Rect view{};
    if (confine && scaled) {
        const Area a = View_In_Window();
        view = SDL_Rect{a.x, a.y, a.w, a.h};
    }
    const SDL_Rect* now = SDL_GetWindowMouseRect(game_window);
    const SDL_Rect none{};
    if (!SDL_RectEquals(now ? now : &none, &view)) SDL_SetWindowMouseRect(game_window, view.w > 0 ? &view : nullptr);
    SDL_SetWindowGrab(game_window, confine ? SDL_TRUE : SDL_FALSE);
}

void GetDesktopResolution(int& horizontal, int& vertical) {
    if (desktop_width > 0 && desktop_height > 0) {
        horizontal = desktop_width;
        vertical = desktop_height;
        return;
    }
    SDL_DisplayMode mode{};
    if (VideoInit() && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        horizontal = mode.w;
        vertical = mode.h;
        return;
    }
    horizontal = 1024;
    vertical = 768;
}

bool WindowFitsDesktop(int width, int height) {
    if (!(desktop_width > 0 && desktop_height > 0) && VideoInit() && !DisplayAvailable()) return true;
    int h = 0, v = 0;
    GetDesktopResolution(h, v);
    return width <= h && height <= v;
}

bool WindowOnDesktop(int x, int y, int width, int height) {
    if (!(desktop_width > 0 && desktop_height > 0) && VideoInit() && !DisplayAvailable()) return true;
    int h = 0, v = 0;
    GetDesktopResolution(h, v);
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && (long long)x + width <= h && (long long)y + height <= v;
}

void SetDesktopResolution(int horizontal, int vertical) {
    desktop_width = horizontal;
    desktop_height = vertical;
}

void GetWindowPosition(int& x, int& y) {
    x = 0;
    y = 0;
    if (game_window) SDL_GetWindowPosition(game_window, &x, &y);
}

void Shutdown() {
    have_mode = false;
    desktop_mode = false;
    DestroyGameWindow();
    SDL_Quit();
}

namespace {
// A fresh start has no window and SDL not started.
const fresh_state::Released_By fresh_registrar_window(Shutdown);
} // namespace

} // namespace platform
