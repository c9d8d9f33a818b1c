/*
 * Implements the Cursor reads, each of which goes through take for its single bounds check, and
 * the PackBits pair used by the PICT codec.
 */
#include "platform/PictBytes.h"

#include <algorithm>
#include <cstring>

namespace zub::pict::detail {

uint8_t Cursor::u8()
{
    const uint8_t* p = take(1);
    return p ? p[0] : 0;
}

uint16_t Cursor::u16()
{
    const uint8_t* p = take(2);
    // Big-endian: bytes 0x12 0x34 give 0x1234.
    return p ? static_cast<uint16_t>((p[0] << 8) | p[1]) : 0;
}

uint32_t Cursor::u32()
{
    const uint8_t* p = take(4);
    return p ? (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3] : 0;
}

bool Cursor::skip(int64_t n)
{
    return take(n) != nullptr;
}

const uint8_t* Cursor::take(int64_t n)
{
    // Once failed, every later take fails too, until rewind clears the flag; a negative count also
    // fails.
    if (m_failed || n < 0 || n > left()) {
        fail();
        return nullptr;
    }
    const uint8_t* p = m_data + m_pos;
    m_pos += n;
    return p;
}

void Cursor::alignEven()
{
    // At an odd position at the very end of the data, the padding skip fails the cursor.
    if (m_pos & 1)
        skip(1);
}

int64_t unpackBits(const uint8_t* in, int64_t inSize, uint8_t* out, int64_t outCapacity, int unit)
{
    int64_t i = 0;
    int64_t o = 0;
    while (i < inSize) {
        // Header 0..127 is a literal of header+1 units, and -1..-127 a run of 1-header copies of
        // one unit: 0xFD is -3, which gives four copies.
        const int header = static_cast<int8_t>(in[i++]);
        if (header == -128)
            continue; // no-op packet
        if (header >= 0) {
            const int64_t n = int64_t(header + 1) * unit;
            if (n > inSize - i || n > outCapacity - o)
                return -1;
            std::memcpy(out + o, in + i, size_t(n));
            i += n;
            o += n;
        } else {
            const int64_t n = int64_t(1 - header) * unit;
            // A run needs only one unit of input, however long it expands.
            if (unit > inSize - i || n > outCapacity - o)
                return -1;
            // The whole run in one go: a byte run is one fill; a word run
            // copies what is written so far onto the rest, doubling each time.
            if (unit == 1) {
                std::memset(out + o, in[i], size_t(n));
            } else {
                std::memcpy(out + o, in + i, size_t(unit));
                // For unit 2 and n 8, this copies 2 bytes (done 4), then 4 bytes (done 8).
                for (int64_t done = unit; done < n;) {
                    const int64_t step = std::min(done, n - done);
                    std::memcpy(out + o + done, out + o, size_t(step));
                    done += step;
                }
            }
            i += unit;
            o += n;
        }
    }
    return o;
}

void packBits(const uint8_t* data, int64_t size, QByteArray& out)
{
    int64_t i = 0;
    while (i < size) {
        int64_t run = 1;
        while (i + run < size && run < 128 && data[i + run] == data[i])
            ++run;
        // Runs of three or more are coded as runs, and a pair only when it ends the data: AAAB
        // gives header -2, A, then header 0, B.
        if (run >= 3 || (run == 2 && i + run == size)) {
            out.append(char(1 - run));
            out.append(char(data[i]));
            i += run;
            continue;
        }
        // A literal stretch ends where a run of three begins.
        int64_t j = i;
        // A literal holds at most 128 bytes, so its header j-i-1 stays within 0..127; AAB ends up
        // as one literal, header 2.
        while (j < size && j - i < 128
               && !(j + 2 < size && data[j] == data[j + 1] && data[j] == data[j + 2]))
            ++j;
        out.append(char(j - i - 1));
        out.append(reinterpret_cast<const char*>(data + i), qsizetype(j - i));
        i = j;
    }
}

} // namespace zub::pict::detail
