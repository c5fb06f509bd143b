#pragma once

#include <unistd.h>

namespace crumbtrail {

/// Owns an open file, folder or socket. A negative number stands for a failed open.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : m_Number(number) {}
    ~FileDescriptor() {
        if (IsOpen()) close(m_Number);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return m_Number >= 0; }
    int Get() const { return m_Number; }

private:
    int m_Number;
};

}  // namespace crumbtrail
