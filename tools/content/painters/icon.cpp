#include "content/painters/icon.h"

#include <cairo.h>

#include <cmath>
#include <filesystem>

#include "content/painters/kit.h"
#include "content/painters/paint.h"

namespace painters {

namespace {

using writers::Rgba;

const Rgba kSealRed{168, 42, 34, 255}, kSealGold{226, 182, 64, 255}, kSealInk{22, 24, 20, 255};

// The seal on a transparent square of `size` pixels: a disc of wax with a scalloped rim, the
// pressed ring inside it and a gold V, lit from the upper left and shadowed below.
void Paint_Seal(cairo_t* cr, int size) {
    const double s = size, cx = s / 2, cy = s * 0.48, r = s * 0.44;
    // Its soft shadow on the desktop, a little below it.
    const double sy = cy + s * 0.03;
    cairo_pattern_t* shadow = cairo_pattern_create_radial(cx, sy, r * 0.85, cx, sy, r * 1.1);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0.4);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
    Circle(cr, cx, sy, r * 1.1);
    cairo_set_source(cr, shadow);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
    // The wax: a circle with shallow lobes, as wax pressed out round a stamp.
    const int lobes = 14;
    for (int k = 0; k <= 96; ++k) {
        const double a = kTau * k / 96.0, rr = r * (0.96 + 0.04 * std::cos(lobes * a));
        if (k == 0)
            cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
            cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    Lit(cr, cx - r, cy - r, cx + r, cy + r, kSealRed, std::max(1.0, s / 96.0), Tone_Of(kSealInk, 0.9), 1.35f, 0.65f);
    // The ring the stamp pressed.
    Circle(cr, cx, cy, r * 0.74);
    Stroke(cr, writers::Shade(kSealRed, 0.7f), std::max(1.0, s * 0.035));
    Circle(cr, cx - s * 0.006, cy - s * 0.006, r * 0.74);
    Stroke(cr, writers::Shade(kSealRed, 1.35f), std::max(0.75, s * 0.014));
    // The V, in gold with a dark edge.
    const double top = cy - r * 0.46, bottom = cy + r * 0.5, half = r * 0.5, stroke = r * 0.2;
    cairo_move_to(cr, cx - half, top);
    cairo_line_to(cr, cx - half + stroke * 1.25, top);
    cairo_line_to(cr, cx, bottom - stroke * 1.6);
    cairo_line_to(cr, cx + half - stroke * 1.25, top);
    cairo_line_to(cr, cx + half, top);
    cairo_line_to(cr, cx + stroke * 0.45, bottom);
    cairo_line_to(cr, cx - stroke * 0.45, bottom);
    cairo_close_path(cr);
    Lit(cr, cx, top, cx, bottom, kSealGold, std::max(1.0, s / 80.0), Tone_Of(kSealInk, 0.85), 1.3f, 0.75f);
}

} // namespace

bool Write_Icons(const std::string& folder) {
    bool ok = true;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string dir = folder + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        Paint p(size, size);
        Paint_Seal(p.cr(), size);
        cairo_surface_flush(cairo_get_target(p.cr()));
        ok = cairo_surface_write_to_png(cairo_get_target(p.cr()), (dir + "/varnoth.png").c_str()) ==
                 CAIRO_STATUS_SUCCESS &&
             ok;
    }
    return ok;
}

} // namespace painters
