/*
 * Wraps a Cairo ARGB32 image surface as a drawing area, turns its premultiplied pixels into a
 * writers::Canvas with straight alpha, and saves it. Write_Sheet lays frames out row by row and
 * draws each into its own clipped cell through a caller's CellPainter. It then writes the image as
 * .tga and an animation definition as .dat; Save_Picture does the same for a single still. The
 * remaining functions build paths or set sources on a caller's context.
 */
#include "content/painters/paint.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace painters {

// CLEAR makes every pixel fully transparent; switching back to OVER is needed, or each later fill
// would erase instead of blend.
Paint::Paint(int w, int h) : w_(w), h_(h) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cr_ = cairo_create(surface_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

// Paint owns both handles; the context is released before the surface it draws on.
Paint::~Paint() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Flushing first makes pending drawing visible in the raw pixel data read below.
writers::Canvas Paint::To_Canvas() const {
    cairo_surface_flush(surface_);
    writers::Canvas c(w_, h_, writers::kClear);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < h_; ++y) {
        // Rows are stepped by stride, which may exceed w*4 bytes; each native uint32 holds alpha
        // in its top byte.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + (size_t)y * stride);
        for (int x = 0; x < w_; ++x) {
            const uint32_t p = row[x];
            const int a = (int)(p >> 24);
            writers::Rgba o{0, 0, 0, (uint8_t)a};
            if (a > 0) { // Cairo keeps premultiplied colour
                // Un-premultiplies with rounding. For alpha 128 and stored red 64: (64*255+64)/128
                // = 128. The min clamps a stored channel above its alpha to 255.
                o.r = (uint8_t)std::min(255, (int)(((p >> 16) & 0xff) * 255 + a / 2) / a);
                o.g = (uint8_t)std::min(255, (int)(((p >> 8) & 0xff) * 255 + a / 2) / a);
                o.b = (uint8_t)std::min(255, (int)((p & 0xff) * 255 + a / 2) / a);
            }
            c.img.at(x, y) = o;
        }
    }
    return c;
}

bool Paint::Save(const std::string& path, bool keyed) const {
    return writers::Save_Canvas(path, To_Canvas(), keyed);
}

bool Write_Sheet(const std::string& root, const std::string& name, const writers::SheetLayout& l, bool keyed,
                 const CellPainter& draw, const std::vector<std::vector<int>>& anims, float width, float height,
                 int delay, bool clear_rims) {
    // The sprite drawer maps a sheet of 1, 2, 4 or 8 rows; any other count would draw nothing.
    if (l.rows != 1 && l.rows != 2 && l.rows != 4 && l.rows != 8) return false;
    // Frame f sits at column f%cols, row f/cols; with 4 columns, frame 5 lands at (cw, ch).
    Paint p(l.cw * l.cols, l.ch * l.rows);
    for (int f = 0; f < l.frames(); ++f) {
        const double x = (f % l.cols) * l.cw, y = (f / l.cols) * l.ch;
        // Save, clip and restore confine each painter call to its cell and undo any transform or
        // source it sets.
        cairo_save(p.cr());
        cairo_rectangle(p.cr(), x, y, l.cw, l.ch);
        cairo_clip(p.cr());
        draw(p.cr(), f, x, y, l.cw, l.ch);
        cairo_restore(p.cr());
    }
    writers::AnimDef d;
    d.width = width;
    d.height = height;
    // The row count goes into column, and every frame gets the same delay.
    d.column = l.rows;
    d.frames = l.frames();
    d.delay.assign(l.frames(), delay);
    d.anims = anims;
    writers::Canvas c = p.To_Canvas();
    if (clear_rims) writers::Clear_Cell_Rims(c, l);
    // The .dat file is written only when the .tga save succeeds.
    return writers::Save_Canvas(root + "/" + name + ".tga", c, keyed) &&
           writers::Write_Anim_Def(root + "/" + name + ".dat", d);
}

void Page_Edge(cairo_t* cr, double edge_x, double h, double margin, int side) {
    // Everything lies in the margin, beyond the edge: at rest the view ends on the picture
    // itself, not on a strip of its paper.
    const double rim = 5, lip = edge_x + side * rim, out = edge_x + side * margin;
    // side is -1 or +1 and picks the margin's direction. With edge_x 100, margin 20 and side +1,
    // lip is 105 and out is 120, so the shadow fills x 105 to 120. It darkens from nothing at out
    // to 0.55 black at lip.
    cairo_pattern_t* g = cairo_pattern_create_linear(out, 0, lip, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.55);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, std::min(out, lip), 0, std::abs(out - lip), h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // the rim: five pixels of paper outside the edge, its outer line wavering
    cairo_move_to(cr, edge_x, 0);
    // The wave offset 1.5 - 1.2 sin - 0.5 sin stays between -0.2 and 3.2 pixels past the lip,
    // sampled every 4 pixels. The final line to (edge_x, h) closes the shape even when h is not a
    // multiple of 4.
    for (double y = 0; y <= h; y += 4)
        cairo_line_to(cr, lip + side * (1.5 - 1.2 * std::sin(y * 0.7) - 0.5 * std::sin(y * 2.3 + 1.0)), y);
    cairo_line_to(cr, edge_x, h);
    cairo_close_path(cr);
    Set_Rgb(cr, writers::Rgba{226, 216, 190, 255});
    cairo_fill(cr);
    // A 1.2-pixel dark line on the margin side of edge_x, over the rim's inner edge.
    cairo_rectangle(cr, side < 0 ? edge_x - 1.2 : edge_x, 0, 1.2, h);
    Set_Rgb(cr, writers::Rgba{22, 24, 20, 255}, 0.35);
    cairo_fill(cr);
}

void Set_Rgb(cairo_t* cr, writers::Rgba c, double alpha) {
    // alpha scales the colour's own alpha, so 0.5 on a colour with alpha 255 gives half opacity.
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha * c.a / 255.0);
}

void Rounded_Rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side so opposite arcs never overlap. Corners are
    // traced from top-right, and the new sub-path avoids a joining line from the current point.
    r = std::min(r, std::min(w, h) / 2.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -1.5707963, 0.0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0.0, 1.5707963);
    cairo_arc(cr, x + r, y + h - r, r, 1.5707963, 3.1415927);
    cairo_arc(cr, x + r, y + r, r, 3.1415927, 4.7123890);
    cairo_close_path(cr);
}

// Consumes g: it gets stops from Shade(c, hi) at 0 to Shade(c, lo) at 1 and is destroyed after
// filling. Set preserve to keep the path for a later stroke.
void Fill_Shaded(cairo_t* cr, cairo_pattern_t* g, writers::Rgba c, float hi, float lo, bool preserve) {
    const writers::Rgba a = writers::Shade(c, hi), b = writers::Shade(c, lo);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r / 255.0, a.g / 255.0, a.b / 255.0);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r / 255.0, b.g / 255.0, b.b / 255.0);
    cairo_set_source(cr, g);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A unit circle under the scale gives the ellipse. Restoring before any fill or stroke keeps
    // the path but leaves line width unscaled.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 6.283185307179586);
    cairo_restore(cr);
}

double Text_Centred(cairo_t* cr, const std::string& s, double cx, double baseline, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centres on the advance width, not the ink bounds, and returns that width.
    cairo_move_to(cr, cx - e.x_advance / 2.0, baseline);
    cairo_show_text(cr, s.c_str());
    return e.x_advance;
}

uint32_t Name_Hash(const std::string& s) {
    // FNV-1a over the bytes; equal strings always give equal hashes.
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

bool Save_Picture(const Paint& p, const std::string& root, const std::string& image, bool keyed) {
    writers::AnimDef d;
    d.width = 1.0f;
    d.height = 1.0f;
    // One frame, one animation made of frame 0.
    d.anims = {{0}};
    return p.Save(root + "/" + image + ".tga", keyed) && writers::Write_Anim_Def(root + "/" + image + ".dat", d);
}

void Gradient_Rect(cairo_t* cr, double x, double y, double w, double h, double g0, double g1, writers::Rgba top,
                   writers::Rgba bottom) {
    // The gradient runs vertically from g0 to g1, independent of the rectangle's own y and h.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, g0, 0, g1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r / 255.0, top.g / 255.0, top.b / 255.0, top.a / 255.0);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r / 255.0, bottom.g / 255.0, bottom.b / 255.0,
                                      bottom.a / 255.0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void Tent_Side(cairo_t* cr, double cx, double base, double s, writers::Rgba c, const Tent_Form& t) {
    cairo_move_to(cr, cx - s, base);
    // With ridge above zero the roof is flat, e.g. s 10, ridge 0.3 and height 1 span cx-3 to cx+3
    // at base-10; otherwise it peaks at cx.
    if (t.ridge > 0) {
        cairo_line_to(cr, cx - s * t.ridge, base - s * t.height);
        cairo_line_to(cr, cx + s * t.ridge, base - s * t.height);
    } else {
        cairo_line_to(cr, cx, base - s * t.height);
    }
    cairo_line_to(cr, cx + s, base);
    cairo_close_path(cr);
    Set_Rgb(cr, c);
    cairo_fill(cr);
    // The door is a triangle half of s tall, its half-width s*door, in a shaded tone of c.
    cairo_move_to(cr, cx - s * t.door, base);
    cairo_line_to(cr, cx, base - s * 0.5);
    cairo_line_to(cr, cx + s * t.door, base);
    cairo_close_path(cr);
    Set_Rgb(cr, writers::Shade(c, t.door_shade));
    cairo_fill(cr);
}

} // namespace painters
