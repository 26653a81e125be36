#pragma once

#include <ZEDozeva/DataFile/HVFile.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace HVDetail {

/// Reads by offset, without moving the stream or using its buffer. Gives the number of bytes read.
std::size_t ReadAt(const HVFile &file, std::int64_t offset, std::span<std::byte> bytes);

/// A view on a file for walking its headers: neighbours come from one read, and long stretches of
/// data are never touched.
class FileWindow {
public:
    /// `length` is taken as the end of the file.
    FileWindow(const HVFile &file, std::int64_t length) : file(file), length(length) {}

    std::int64_t Length() const { return length; }

    /// Up to `count` bytes, at most a few hundred; fewer at the end of the file. They last until
    /// the next call.
    std::string_view At(std::int64_t offset, int count);

private:
    HVFile file;
    std::int64_t length;
    std::int64_t start = 0;
    std::int64_t filled = 0;
    std::array<char, 8192> buffer{};
};

} // namespace HVDetail
