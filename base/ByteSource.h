#pragma once

#include "base/Bytes.h"

// Bytes that a reader takes a piece at a time where they lie, so that it holds no more of them than it needs: a
// file's size then never decides what is allocated.
class ByteSource {
public:
    virtual ~ByteSource() = default;

    virtual std::uint64_t Size() const = 0;

    // Up to the buffer's size: fewer at the end, and none beyond it or when reading fails.
    virtual std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const = 0;

    // At most that many bytes, and never more than there are.
    Bytes Read(std::uint64_t offset, std::size_t count) const
    {
        Bytes bytes(offset < Size() ? std::min<std::uint64_t>(count, Size() - offset) : 0);
        bytes.resize(ReadAt(offset, bytes));
        return bytes;
    }
};

class MemorySource final : public ByteSource {
public:
    explicit MemorySource(ByteView bytes) : m_bytes(bytes) {}

    std::uint64_t Size() const override { return m_bytes.size(); }

    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const override
    {
        if (offset >= m_bytes.size())
            return 0;
        const std::size_t count = std::min<std::uint64_t>(buffer.size(), m_bytes.size() - offset);
        std::copy_n(m_bytes.begin() + static_cast<std::ptrdiff_t>(offset), count, buffer.begin());
        return count;
    }

private:
    ByteView m_bytes;
};

class UniqueFd;

// An open file, read where it lies without moving its own position.
class FdSource final : public ByteSource {
public:
    explicit FdSource(const UniqueFd& file);
    FdSource(const UniqueFd& file, std::uint64_t size); // as its opener found it

    std::uint64_t Size() const override { return m_size; }
    std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> buffer) const override;

private:
    int m_fd;
    std::uint64_t m_size;
};
