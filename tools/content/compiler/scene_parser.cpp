/*
 * Parses a scene description's text into a SceneDesc, line by line. Parse_Scene checks the file
 * name, resets the output and runs a Parser over the text. Parser::Text drops '#' comments, splits
 * each line into words and hands them to Directive, which fills the output or sets the error as
 * "file:line: message" and stops at the first problem. A 'use' line parses an included text
 * through the caller's Include_Reader at one depth deeper. Styles, header depths and the place of
 * 'fill' stay in the one Parser, so they carry across included files.
 */
#include "content/compiler/scene_desc.h"

#include <cstdio>
#include <sstream>

#include "content/numbers.h"

namespace compiler {

namespace {

// Splits on any whitespace run; a blank or all-space line gives an empty list.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

std::string Where(const std::string& file, int line) { return file + ":" + std::to_string(line); }

class Parser {
public:
    Parser(const std::string& name, const Include_Reader& include, SceneDesc& out, std::string& error)
        : name_(name), include_(include), out_(out), error_(error) {}

    // Lines are counted within this text alone, so an included file's errors give its own line
    // numbers. Everything from the first '#' is cut, even inside a word. Blank lines leave file_
    // and line_ untouched.
    bool Text(const std::string& text, const std::string& file, int depth) {
        std::istringstream in(text);
        std::string raw;
        int n = 0;
        while (std::getline(in, raw)) {
            ++n;
            const size_t hash = raw.find('#');
            if (hash != std::string::npos) raw.erase(hash);
            const std::vector<std::string> w = Words(raw);
            if (w.empty()) continue;
            // Set before the directive runs so that every Fail names this line.
            file_ = file;
            line_ = n;
            if (!Directive(w, depth)) return false;
        }
        return true;
    }

private:
    // Always returns false, so callers can write `return Fail(...)`. Bytes outside printable ASCII
    // in the message are shown as \xNN escapes.
    bool Fail(const std::string& what) {
        error_ = Where(file_, line_) + ": " + Printable(what);
        return false;
    }

    // A line of an included file is reported by the include's name and its own line.
    int Line() const { return line_; }

    // The key=value pairs of words from..end; a key given twice on one line is an error.
    bool Args_Of(const std::vector<std::string>& w, size_t from, Args& a) {
        // A word with no '=', or one starting with '=', is kept as a bare word. Only the first '='
        // splits, so "a=b=c" gives key "a" and value "b=c", and "a=" gives an empty value.
        a = Args{};
        for (size_t i = from; i < w.size(); ++i) {
            const size_t eq = w[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                a.bare.push_back(w[i]);
                continue;
            }
            const std::string key = w[i].substr(0, eq);
            if (!a.kv.emplace(key, w[i].substr(eq + 1)).second) return Fail(key + "= given twice on one line");
        }
        return true;
    }

    // The index is w[1] and must lie in 0..limit-1; numbers::Int returns an empty message on
    // success.
    bool Index(const std::vector<std::string>& w, int& index, int limit) {
        if (w.size() < 2 || !numbers::Int(w[1], 0, limit - 1, index).empty())
            return Fail("'" + w[0] + "' needs an index from 0 to " + std::to_string(limit - 1));
        return true;
    }

    // Applies `style=NAME` of an entry: the style's pairs fill what the line leaves unset.
    bool Apply_Style(Args& a) {
        // The entry's own keys win. Each key added from the style records in `from` where it was
        // set: a key the style took from another style keeps that style's place. For example,
        // style a at x.inc:3 sets k=1, and style b, defined with style=a, sets m=2; an entry with
        // style=b gets k traced to x.inc:3 and m traced to b's line. A style must be defined on an
        // earlier line than its use.
        const std::string* s = a.Get("style");
        if (!s) return true;
        auto it = styles_.find(*s);
        if (it == styles_.end()) return Fail("unknown style '" + *s + "'");
        const std::pair<std::string, int>& at = style_at_[*s];
        for (const auto& [k, v] : it->second.kv) {
            if (!a.kv.emplace(k, v).second) continue; // the line's own value stands
            auto base = it->second.from.find(k);      // a value the style took from another
            a.from[k] = base != it->second.from.end() ? base->second : Style_Place{Where(at.first, at.second), *s};
        }
        return true;
    }

    // The same index may not appear twice in one list, even across included files. The message
    // gives only the first line when both lines are in the same file.
    bool Entry_Line(const std::vector<std::string>& w, std::vector<Entry>& list, int limit) {
        Entry e;
        if (!Index(w, e.index, limit)) return false;
        if (!Args_Of(w, 2, e.args)) return false;
        if (!e.args.bare.empty()) return Fail("unexpected word '" + e.args.bare[0] + "' (arguments are key=value)");
        if (!Apply_Style(e.args)) return false;
        e.line = Line();
        e.file = file_;
        for (const Entry& other : list)
            if (other.index == e.index)
                return Fail("'" + w[0] + " " + w[1] + "' given twice (first at " +
                            (other.file == file_ ? "line " + std::to_string(other.line) : Where(other.file, other.line)) +
                            ")");
        list.push_back(e);
        return true;
    }

    // A directive that may appear once: false with the place of the first when it is repeated.
    bool Once(const std::string& what, std::pair<std::string, int>& first) {
        // Line numbers start at 1, so a stored line of 0 means the directive has not been seen
        // yet.
        if (first.second > 0) return Fail(what + " given twice (first at " + Where(first.first, first.second) + ")");
        first = {file_, line_};
        return true;
    }

    // Header values: each key once, except that the scene's own header may set again a key
    // an include gives (an include's values are defaults); the scene's own value stands
    // whatever the order.
    bool Header(const std::vector<std::string>& w, int depth) {
        // Example: an include at depth 1 sets size=4, and the scene itself sets size=5; the
        // scene's 5 is kept whichever line comes first. If two includes set the same key, whatever
        // their depths, that is an error, and so is the scene setting it twice.
        Args a;
        if (!Args_Of(w, 1, a)) return false;
        if (!a.bare.empty()) return Fail("'header' takes key=value pairs");
        for (const auto& [k, v] : a.kv) {
            auto it = header_depth_.find(k);
            if (it != header_depth_.end()) {
                const bool own = depth == 0, first_own = it->second == 0;
                if (own == first_own)
                    return Fail("header " + k + "= given twice (first at " +
                                Where(out_.header_at[k].first, out_.header_at[k].second) + ")");
                // An include's value that comes after the scene's own value is skipped. The stored
                // place and depth stay the scene's.
                if (!own) continue; // the scene's own value stands over an include's
            }
            out_.header.kv[k] = v;
            out_.header_at[k] = {file_, line_};
            header_depth_[k] = depth;
        }
        return true;
    }

    bool Directive(const std::vector<std::string>& w, int depth) {
        const std::string& d = w[0];
        // Only the word count is checked here; the word itself is stored as given.
        if (d == "kind") {
            if (w.size() != 2) return Fail("'kind' takes one word: front, cine, walk or world");
            std::pair<std::string, int> first{out_.kind_file, out_.kind_line};
            if (!Once("'kind'", first)) return false;
            out_.kind = w[1];
            out_.kind_line = Line();
            out_.kind_file = file_;
            return true;
        }
        if (d == "header") return Header(w, depth);
        // Plan names are collected in order; repeats and unknown names are not checked here.
        if (d == "plan") {
            if (w.size() != 2) return Fail("'plan' takes one name");
            out_.plans.push_back(w[1]);
            return true;
        }
        if (d == "slot") return Entry_Line(w, out_.slots, kMaxSlots);
        if (d == "object") return Entry_Line(w, out_.objects, kMaxObjects);
        if (d == "point") return Entry_Line(w, out_.points, kMaxPoints);
        if (d == "node") return Entry_Line(w, out_.nodes, kMaxNodes);
        // The style is applied before the repeat check, so a bad style is reported even on a
        // repeated 'fill'.
        if (d == "fill") {
            Args a;
            if (!Args_Of(w, 1, a)) return false;
            if (!a.bare.empty()) return Fail("'fill' takes key=value pairs");
            if (!Apply_Style(a)) return false;
            if (!Once("'fill'", fill_at_)) return false;
            out_.filler = a;
            return true;
        }
        if (d == "style") {
            // The name is the first word after 'style' and may not contain '=', which keeps it
            // apart from the pairs.
            if (w.size() < 2 || w[1].find('=') != std::string::npos) return Fail("'style' needs a name");
            Args a;
            if (!Args_Of(w, 2, a)) return false;
            if (!a.bare.empty()) return Fail("'style' takes key=value pairs after its name");
            if (!Apply_Style(a)) return false; // a style may build on another
            if (!Once("style '" + w[1] + "'", style_at_[w[1]])) return false;
            styles_[w[1]] = a;
            return true;
        }
        // Depths run from 0 for the scene to at most 4. A file that uses itself therefore fails at
        // the depth limit rather than looping.
        if (d == "use") {
            if (w.size() != 2) return Fail("'use' takes one file name");
            if (std::string why = Include_Name_Problem(w[1]); !why.empty()) return Fail("use " + w[1] + ": " + why);
            if (depth >= 4) return Fail("'use' nested too deep");
            std::string why;
            // Without a reader every 'use' fails; a reader that leaves `why` empty gets the
            // generic "cannot read" message.
            std::optional<std::string> text = include_ ? include_(w[1], why) : std::nullopt;
            if (!text) return Fail(why.empty() ? "cannot read '" + w[1] + "'" : "use " + w[1] + ": " + why);
            // The place of the 'use' line is saved, because the included lines overwrite file_ and
            // line_.
            const std::string here = file_;
            const int at = line_;
            if (!Text(*text, w[1], depth + 1)) return false;
            file_ = here;
            line_ = at;
            return true;
        }
        // Each value is bounded by kMaxLines, the same cap as the count of 'line' directives.
        // Whether it names an existing line is not checked here.
        if (d == "group") {
            std::vector<int> g;
            for (size_t i = 1; i < w.size(); ++i) {
                int v = 0;
                if (std::string why = numbers::Int(w[i], 0, kMaxLines - 1, v); !why.empty())
                    return Fail("'group' takes line numbers: " + w[i] + ": " + why);
                g.push_back(v);
            }
            if (g.empty()) return Fail("'group' needs at least one line number");
            if ((int)g.size() > kMaxGroupEntries)
                return Fail("a group lists at most " + std::to_string(kMaxGroupEntries) + " lines");
            if ((int)out_.groups.size() == kMaxGroups)
                return Fail("a scene has at most " + std::to_string(kMaxGroups) + " groups");
            out_.groups.push_back(g);
            return true;
        }
        if (d == "line") {
            SceneDesc::Line l;
            if (w.size() < 3 || w.size() > 4)
                return Fail("'line' takes a face number and one or two words ('_' for a blank)");
            if (std::string why = numbers::Int(w[1], INT_MIN, INT_MAX, l.face); !why.empty())
                return Fail("'line' takes a face number and one or two words: " + w[1] + ": " + why);
            if ((int)out_.lines.size() == kMaxLines)
                return Fail("a scene has at most " + std::to_string(kMaxLines) + " dialogue lines");
            for (size_t i = 2; i < w.size(); ++i)
                if ((int)w[i].size() > kMaxToken)
                    return Fail("a line's text is at most " + std::to_string(kMaxToken) + " characters (this one has " +
                                std::to_string(w[i].size()) + ")");
            l.a = w[2];
            l.b = w.size() > 3 ? w[3] : "_";
            l.line = Line();
            l.file = file_;
            out_.lines.push_back(l);
            return true;
        }
        // Pairs become the directive's arguments, and the bare words are joined with single spaces
        // under the empty key. A repeated key is still an error; styles are not applied.
        if (d == "map") {
            if (w.size() < 2) return Fail("'map' needs a verb");
            maps::MapDirective m;
            m.verb = w[1];
            Args a;
            if (!Args_Of(w, 2, a)) return false;
            m.args = a.kv;
            std::string bare;
            for (const std::string& b : a.bare) bare += (bare.empty() ? "" : " ") + b;
            if (!bare.empty()) m.args[""] = bare;
            m.line = Line();
            m.file = file_;
            out_.map.push_back(m);
            return true;
        }
        // The style is applied before the painter check, so painter= may come from a style.
        if (d == "art") {
            if (w.size() < 3) return Fail("'art' takes an image name and painter=<name>");
            SceneDesc::Art a;
            a.image = w[1];
            if (std::string why = Image_Name_Problem(a.image); !why.empty()) return Fail("art " + a.image + ": " + why);
            if (!Args_Of(w, 2, a.args)) return false;
            if (!a.args.bare.empty()) return Fail("'art' takes key=value pairs after the image name");
            if (!Apply_Style(a.args)) return false;
            if (!a.args.Has("painter")) return Fail("'art' needs painter=<name>");
            a.line = Line();
            a.file = file_;
            out_.art.push_back(a);
            return true;
        }
        return Fail("unknown directive '" + d + "'");
    }

    std::string name_;
    const Include_Reader& include_;
    SceneDesc& out_;
    std::string& error_;
    // Each style's pairs are stored with its own base style already applied when it was defined.
    std::map<std::string, Args> styles_;
    // Where each style was defined, used both for repeat errors and as the source place of
    // style-supplied values.
    std::map<std::string, std::pair<std::string, int>> style_at_;
    std::pair<std::string, int> fill_at_;
    std::map<std::string, int> header_depth_; // the include depth each header value came from
    // The file and line of the line being parsed, read by Fail and by every stored entry.
    std::string file_;
    int line_ = 0;
};

// The problem of a relative path inside a folder, or empty.
std::string Path_Problem(const std::string& path, size_t longest) {
    // Example: "a//b" and "a/" fail on an empty part, "a/../b" fails on "..", and "maps/x.inc"
    // passes.
    if (path.empty()) return "an empty name";
    if (path.size() > longest) return "longer than " + std::to_string(longest) + " characters";
    if (path[0] == '/') return "an absolute path (names are relative to the content folder)";
    for (char c : path)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.' || c == '/'))
            return "a name of letters, digits, '_', '-', '.' and '/' is wanted";
    for (size_t start = 0;;) {
        const size_t at = path.find('/', start);
        const std::string part = path.substr(start, at == std::string::npos ? std::string::npos : at - start);
        if (part.empty()) return "an empty part between '/'";
        if (part == "." || part == "..") return "'" + part + "' would lead outside the folder";
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return {};
}

} // namespace

// Example: "e12s3.scene" strips to "12s3" and splits at the first 's' into episode 12 and scene 3.
// The length check needs at least one character each for e, the two numbers and s, so "e1s2.scene"
// is the shortest name accepted.
bool Scene_Of_File(const std::string& name, int& episode, int& scene) {
    // e<digits>s<digits>.scene
    const std::string ending = ".scene";
    if (name.size() <= ending.size() + 3 || name[0] != 'e' ||
        name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
        return false;
    const std::string numbers = name.substr(1, name.size() - ending.size() - 1);
    const size_t s_at = numbers.find('s');
    if (s_at == std::string::npos) return false;
    const std::string e_text = numbers.substr(0, s_at), s_text = numbers.substr(s_at + 1);
    if (e_text.empty() || s_text.empty() || e_text[0] == '-' || s_text[0] == '-') return false;
    int e = 0, s = 0;
    if (!numbers::Int(e_text, 0, INT_MAX, e).empty() || !numbers::Int(s_text, 0, INT_MAX, s).empty()) return false;
    episode = e;
    scene = s;
    return true;
}

std::string Image_Name_Problem(const std::string& image) {
    // The game reads a texture list's name as a token of at most 255 characters and adds
    // ".tga" or ".dat" to it.
    return Path_Problem(image, kMaxToken - 4);
}

// The name needs at least one character before ".inc", then the same path rules as images, with
// the full token length.
std::string Include_Name_Problem(const std::string& name) {
    const std::string ending = ".inc";
    if (name.size() <= ending.size() || name.compare(name.size() - ending.size(), ending.size(), ending) != 0)
        return "an include is a file named <name>.inc";
    return Path_Problem(name, kMaxToken);
}

// Example: a tab becomes "\x09" and the byte 0xE9 becomes "\xE9"; all other printable ASCII passes
// through unchanged.
std::string Printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += (char)c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

// The output is cleared first. On failure it keeps whatever was parsed before the failing line,
// and the error names that line.
bool Parse_Scene(const std::string& text, const std::string& name, const Include_Reader& include, SceneDesc& out,
                 std::string& error) {
    out = SceneDesc{};
    out.name = name;
    if (!Scene_Of_File(name, out.episode, out.scene)) {
        error = name + ": a description is named e<episode>s<scene>.scene";
        return false;
    }
    Parser p(name, include, out, error);
    if (!p.Text(text, name, 0)) return false;
    // A text can parse cleanly and still fail here, because 'kind' is required somewhere in the
    // scene or its includes.
    if (out.kind.empty()) {
        error = name + ": no 'kind' line";
        return false;
    }
    return true;
}

} // namespace compiler
