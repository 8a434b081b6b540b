/*
 * Reads whitespace-separated values one character at a time, counting bytes so that no more than
 * MAX_TEXT_FILE_BYTES are taken. Each typed reader goes through NextToken, which skips white space
 * and collects one token, and a value is counted only once it parses. The first failure is latched
 * with its reason, and every read after it returns false.
 */
#include "content/text_reader.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "content/stored_file.h"

namespace {

// A token as a message may quote it: printable characters only, cut short when long.
std::string Quoted(const char* tok) {
    std::string q = "\"";
    // Bytes outside printable ASCII become \xNN escapes; copying stops once the quote reaches 24
    // characters, and an ellipsis marks a token longer than 20.
    for (const char* c = tok; *c && q.size() < 24; ++c) {
        const unsigned char u = (unsigned char)*c;
        if (u >= 0x20 && u < 0x7F) {
            q += (char)u;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            q += hex;
        }
    }
    return q + (std::strlen(tok) > 20 ? "...\"" : "\"");
}

} // namespace

TextReader::TextReader(const std::string& path) : path_(path) {
    stored_file why = stored_file::ok;
    f_ = Open_Regular_File(path.c_str(), &why);
    if (!f_) why_ = Stored_File_Problem(why);
}

TextReader::~TextReader() {
    if (f_) std::fclose(f_);
}

bool TextReader::Fail(const std::string& why) {
    // Only the first reason is kept, so a later failure cannot hide the cause.
    if (ok_) why_ = why;
    return ok_ = false;
}

bool TextReader::Refuse(const std::string& why) { return Fail(why); }

int TextReader::Get() {
    // Past the cap Get reports end of file without reading; callers tell this from a real end by
    // checking bytes_.
    if (bytes_ >= MAX_TEXT_FILE_BYTES) return EOF;
    const int c = std::fgetc(f_);
    if (c != EOF) ++bytes_;
    return c;
}

bool TextReader::NextToken() {
    if (!ok()) return false;
    int c;
    do {
        c = Get();
    } while (c != EOF && std::isspace(c));
    if (c == EOF) {
        if (bytes_ >= MAX_TEXT_FILE_BYTES)
            return Fail("is larger than " + std::to_string(MAX_TEXT_FILE_BYTES) + " bytes");
        return Fail("ends after " + std::to_string(values_) + " values, before the file is complete");
    }
    len_ = 0;
    while (c != EOF && !std::isspace(c)) {
        // The 256th character fails the read; a token of exactly 255 still fits, with tok_ keeping
        // room for its terminator.
        if (len_ == 255) { // longer than a token may be
            tok_[len_] = 0;
            return Fail("value " + std::to_string(values_ + 1) + " is longer than 255 characters");
        }
        tok_[len_++] = (char)c;
        c = Get();
    }
    tok_[len_] = 0;
    // A token whose last byte is the capped byte is refused, since the file may go on past the
    // cap.
    if (c == EOF && bytes_ >= MAX_TEXT_FILE_BYTES)
        return Fail("is larger than " + std::to_string(MAX_TEXT_FILE_BYTES) + " bytes");
    return true;
}

bool TextReader::Int(int& v) {
    if (!NextToken()) return false;
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(tok_, &end, 10);
    // The number must take the whole token and fit in int: "12x" leaves end on 'x', and 3000000000
    // fails by ERANGE or the int range test.
    if (end == tok_ || *end != 0 || errno == ERANGE || n < INT_MIN || n > INT_MAX)
        return Fail("value " + std::to_string(values_ + 1) + " (" + Quoted(tok_) + ") is not a whole number");
    v = (int)n;
    ++values_;
    return true;
}

bool TextReader::Flag(bool& v) {
    int n;
    if (!Int(n)) return false;
    v = n != 0;
    return true;
}

bool TextReader::Real(float& v) {
    if (!NextToken()) return false;
    char* end = nullptr;
    errno = 0;
    float x = std::strtof(tok_, &end);
    // "nan", "inf" or "1e99" parse but are refused as not finite.
    if (end == tok_ || *end != 0 || !std::isfinite(x))
        return Fail("value " + std::to_string(values_ + 1) + " (" + Quoted(tok_) + ") is not a finite number");
    v = x;
    ++values_;
    return true;
}

bool TextReader::Token(char (&out)[256]) {
    if (!NextToken()) return false;
    std::memcpy(out, tok_, (size_t)len_ + 1);
    ++values_;
    return true;
}

bool TextReader::AtEnd() {
    if (!f_) return true;
    int c;
    do {
        c = Get();
    } while (c != EOF && std::isspace(c));
    if (c == EOF) {
        if (bytes_ < MAX_TEXT_FILE_BYTES) return true;
        return Fail("is larger than " + std::to_string(MAX_TEXT_FILE_BYTES) + " bytes");
    }
    // The first non-space byte is pushed back and uncounted, so the next read sees it and the byte
    // count stays exact.
    std::ungetc(c, f_);
    --bytes_;
    return false;
}
