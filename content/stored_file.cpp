/*
 * Opens files only when they are regular, sorts each refusal into a stored_file reason, and turns
 * reasons and error numbers into message words. Open_Regular_File is the one gate:
 * Read_Stored_File builds on it and caps the size, and Stored_File_Problem phrases what they
 * return. Finish_New_File ends the writing side, and Content_Name_Problem checks names a content
 * file gives before they are opened.
 */
#include "content/stored_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::FILE* Open_Regular_File(const char* path, stored_file* why, links l) {
    stored_file dummy;
    stored_file& w = why ? *why : dummy;
    if (!path) {
        w = stored_file::missing;
        return nullptr;
    }
    // Without O_NONBLOCK, opening a FIFO waits until something writes into it.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (l == links::refuse ? O_NOFOLLOW : 0));
    if (fd < 0) {
        // A missing file and a missing folder on the way both count as missing; ELOOP under
        // O_NOFOLLOW means the last part of the path is a link.
        if (errno == ENOENT || errno == ENOTDIR)
            w = stored_file::missing;
        else if (errno == ELOOP && l == links::refuse)
            w = stored_file::link;
        else
            w = stored_file::unreadable;
        return nullptr;
    }
    struct stat st {};
    // The test runs on the descriptor already opened, so it judges the very file that will be
    // read. errno is set for callers that report it.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        w = stored_file::not_regular;
        ::close(fd);
        errno = EINVAL;
        return nullptr;
    }
    // Once the file is known to be regular, blocking reads are restored; a failed fcntl leaves the
    // flag as it was.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "rb");
    if (!f) {
        w = stored_file::unreadable;
        ::close(fd);
        return nullptr;
    }
    w = stored_file::ok;
    return f;
}

stored_file Read_Stored_File(const std::string& path, std::size_t max_bytes, std::string& text, links l) {
    text.clear();
    stored_file why = stored_file::ok;
    std::FILE* f = Open_Regular_File(path.c_str(), &why, l);
    if (!f) return why;
    // Read one byte past the limit to tell a file that is exactly full from a longer one.
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        text.append(buf, n);
        if (text.size() > max_bytes) {
            why = stored_file::too_large;
            break;
        }
    }
    if (why == stored_file::ok && std::ferror(f)) why = stored_file::unreadable;
    std::fclose(f);
    if (why != stored_file::ok) text.clear();
    return why;
}

std::string Stored_File_Problem(stored_file why, std::size_t max_bytes) {
    switch (why) {
    case stored_file::ok: return "was read";
    case stored_file::missing: return "does not exist";
    case stored_file::not_regular: return "is not a regular file";
    case stored_file::link: return "is a symbolic link, not a regular file";
    case stored_file::too_large: return "is larger than " + std::to_string(max_bytes) + " bytes";
    case stored_file::unreadable: break;
    }
    return "cannot be read";
}

bool Finish_New_File(std::FILE* f, int& error) {
    error = 0;
    errno = 0;
    if (std::fflush(f) != 0 || std::ferror(f)) error = errno ? errno : EIO;
    // fsync is tried only after a good flush; EINVAL and ENOTSUP mean the file system cannot sync
    // and are not counted as failure.
    if (!error && ::fsync(::fileno(f)) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    errno = 0;
    // fclose always runs, and its error is kept only when nothing earlier failed; a zero errno
    // falls back to EIO.
    if (std::fclose(f) != 0 && !error) error = errno ? errno : EIO;
    return error == 0;
}

std::string System_Error(int error) { return std::strerror(error); }

std::string Content_Name_Problem(const std::string& name) {
    if (name.empty()) return "is empty";
    if (name[0] == '/') return "is an absolute path (names are relative to the content folder)";
    // Walks the name part by part between slashes and refuses only a part that is exactly "..".
    // For "x/.." the parts are "x" then "..", so it fails, while "a..b" passes.
    for (size_t start = 0;;) {
        const size_t at = name.find('/', start);
        if (name.compare(start, at == std::string::npos ? std::string::npos : at - start, "..") == 0)
            return "leads outside the content folder ('..')";
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return {};
}
