#include "content/stored_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::FILE* Open_Regular_File(const char* path, stored_file* why) {
    stored_file dummy;
    stored_file& w = why ? *why : dummy;
    if (!path) {
        w = stored_file::missing;
        return nullptr;
    }
    // Without O_NONBLOCK, opening a FIFO waits until something writes into it.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        w = (errno == ENOENT || errno == ENOTDIR) ? stored_file::missing : stored_file::unreadable;
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        w = stored_file::not_regular;
        ::close(fd);
        errno = EINVAL;
        return nullptr;
    }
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

stored_file Read_Stored_File(const std::string& path, std::size_t max_bytes, std::string& text) {
    text.clear();
    stored_file why = stored_file::ok;
    std::FILE* f = Open_Regular_File(path.c_str(), &why);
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
    case stored_file::too_large: return "is larger than " + std::to_string(max_bytes) + " bytes";
    case stored_file::unreadable: break;
    }
    return "cannot be read";
}
