// Byte strings: how SysEx messages, file contents and synthesizer records are held.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One byte per character, values 0-255. std::string keeps every byte value,
// concatenates cheaply and compares by content; read bytes through U8() so
// that values above 127 never turn negative.
using Bytes = std::string;

inline uint8_t U8(const Bytes& b, std::size_t i)
{
    return static_cast<uint8_t>(b[i]);
}

inline Bytes ByteOf(int v)
{
    return Bytes(1, static_cast<char>(static_cast<uint8_t>(v)));
}

// Builds a byte string from a list of values, e.g. MakeBytes({0xF0, 0x7E, 0xF7}).
inline Bytes MakeBytes(std::initializer_list<int> values)
{
    Bytes out;
    out.reserve(values.size());
    for (int v : values) out.push_back(static_cast<char>(static_cast<uint8_t>(v)));
    return out;
}
