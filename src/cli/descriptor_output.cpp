/*
 * Characters gather in a 64 KiB buffer that goes out when it is full, on a sync and at
 * destruction. Every write passes through WriteAll, which keeps the first error and from then on
 * writes nothing more, so a failure lasts for the object's life and OutputFailureText can still
 * name it.
 */
#include "descriptor_output.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

#include "stars/star_file.h"
#include "stars/star_file_system.h"

DescriptorOutput::DescriptorOutput(int descriptor) : descriptor_(descriptor) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorOutput::~DescriptorOutput() {
    Flush();
}

bool DescriptorOutput::WriteAll(const char* data, std::size_t size) {
    while (size > 0 && error_ == 0) {
        const ssize_t written = ::write(descriptor_, data, size);
        if (written < 0) {
            if (errno != EINTR) {
                error_ = errno;
            }
            // An interrupted call is tried again with the same bytes, while any other error ends
            // the loop through error_.
            continue;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return error_ == 0;
}

bool DescriptorOutput::Flush() {
    const bool written = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // Emptied after a failure too, so the unwritten bytes are dropped.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!Flush()) {
        return traits_type::eof();
    }
    // An eof argument asks only for a flush, and not_eof keeps the answer from looking like a
    // failure.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize DescriptorOutput::xsputn(const char* data, std::streamsize size) {
    const auto count = static_cast<std::size_t>(size);
    if (count <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), data, count);
        pbump(static_cast<int>(count));
        return size;
    }
    // Too much for the buffer: what it holds, then the data straight away.
    if (!Flush() || !WriteAll(data, count)) {
        // Part may already be written; the short count makes the stream set its badbit.
        return 0;
    }
    return size;
}

int DescriptorOutput::sync() {
    return Flush() ? 0 : -1;
}

std::string OutputFailureText(const std::ostream& out) {
    std::string text = "Die Standardausgabe kann nicht geschrieben werden";
    const auto* buffer = dynamic_cast<const DescriptorOutput*>(out.rdbuf());
    if (buffer != nullptr && buffer->Error() != 0) {
        text += ": " + IoErrorMessage(star_file_system::CodeOfSystemError(buffer->Error()));
    }
    return text;
}
