// Reading the game's text files: whitespace-separated values, one after the other.
// Every value is read bounded and checked: an integer must be a whole decimal number in the
// range of int, a real a finite number, a token at most 255 characters. A value that is
// missing, malformed or too long marks the reader failed and every later read fails too,
// so a caller reads a whole file into temporaries and applies it only when ok() holds.
// Only a regular file is opened, and no more than MAX_TEXT_FILE_BYTES of it is read (the
// largest scene file the game writes is well under a megabyte). Why() says what went wrong,
// for the line a loader writes on standard error beside its message box.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

constexpr std::size_t MAX_TEXT_FILE_BYTES = 8u << 20;

class TextReader {
public:
    explicit TextReader(const std::string& path);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    bool is_open() const { return f_ != nullptr; }
    bool ok() const { return f_ != nullptr && ok_; }

    bool Int(int& v);
    bool Flag(bool& v);            // an integer, non-zero meaning true
    bool Real(float& v);
    bool Token(char (&out)[256]);  // one token of at most 255 characters
    // True when only white space is left.
    bool AtEnd();
    // Marks the reader failed for a reason of the caller's (a count beyond its table); false.
    bool Refuse(const std::string& why);

    const std::string& Path() const { return path_; }
    // What stopped the reading, as words that follow the file's path; empty while ok().
    const std::string& Why() const { return why_; }

private:
    bool NextToken();
    int Get();
    bool Fail(const std::string& why);
    std::FILE* f_ = nullptr;
    bool ok_ = true;
    std::string path_;
    std::string why_;
    std::size_t bytes_ = 0; // bytes taken from the file
    long values_ = 0;       // values read whole
    char tok_[257];
    int len_ = 0;
};
