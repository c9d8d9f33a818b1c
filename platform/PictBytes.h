#pragma once
// Internal helpers of the PICT codec: a bounds-checked big-endian cursor and
// PackBits run-length coding.

#include <QByteArray>

#include <cstdint>

namespace zub::pict::detail {

// Reads big-endian values from a byte range. A read past the end sets the
// failed flag, yields zero and leaves the position at the end, so callers can
// read a whole record and test failed() once.
class Cursor {
public:
    Cursor(const uint8_t* data, int64_t size) : m_data(data), m_size(size) {}

    int64_t pos() const { return m_pos; }
    int64_t left() const { return m_size - m_pos; }
    bool failed() const { return m_failed; }
    void fail() { m_failed = true; m_pos = m_size; }

    uint8_t u8();
    uint16_t u16();
    int16_t s16() { return static_cast<int16_t>(u16()); }
    uint32_t u32();
    // Skips n bytes; fails when fewer are left.
    bool skip(int64_t n);
    // Returns the next n bytes and moves past them; nullptr (and failed)
    // when fewer are left.
    const uint8_t* take(int64_t n);
    // Moves to an even offset (version 2 opcodes are word aligned).
    void alignEven();
    // Goes back to an earlier position and clears the failed flag.
    void rewind(int64_t pos)
    {
        m_pos = pos;
        m_failed = false;
    }

private:
    const uint8_t* m_data;
    int64_t m_size;
    int64_t m_pos = 0;
    bool m_failed = false;
};

// Expands PackBits data `in` (inSize bytes) into `out`, which has room for
// outCapacity bytes. `unit` is 1 for byte runs or 2 for the word form, where
// a run or literal count counts 16-bit words. Returns the number of bytes
// written, or -1 when a run would pass outCapacity or the input ends inside
// a packet.
int64_t unpackBits(const uint8_t* in, int64_t inSize, uint8_t* out, int64_t outCapacity, int unit);

// Appends the PackBits (byte form) coding of data[0..size) to `out`.
void packBits(const uint8_t* data, int64_t size, QByteArray& out);

} // namespace zub::pict::detail
