// Standard output as a stream buffer that remembers why a write failed (a full disk, a closed
// pipe), so that the message can say so.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int descriptor);
    ~DescriptorOutput() override;
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // The system's error number of the first failed write, or 0.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    bool WriteAll(const char* data, std::size_t size);
    bool Flush();

    int descriptor_;
    int error_ = 0;
    std::array<char, 1 << 16> buffer_{};
};

// "Die Standardausgabe kann nicht geschrieben werden", with the system's reason when the
// stream writes through a DescriptorOutput that met one.
std::string OutputFailureText(const std::ostream& out);
