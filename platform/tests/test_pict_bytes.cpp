// PackBits expansion against a byte-by-byte reading of the same packets:
// byte and word runs of every length, literals, the no-op header, and the
// refusals when a run would overflow or the input ends inside a packet.

#include "platform/PictBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using zub::pict::detail::unpackBits;

// The packets read one byte at a time; empty with ok false on a refusal.
Bytes slowUnpack(const Bytes& in, int unit, size_t capacity, bool& ok)
{
    Bytes out;
    ok = true;
    size_t i = 0;
    while (i < in.size()) {
        const int header = static_cast<int8_t>(in[i++]);
        if (header == -128)
            continue;
        const size_t units = header >= 0 ? size_t(header + 1) : size_t(1 - header);
        for (size_t k = 0; k < units; ++k)
            for (int b = 0; b < unit; ++b) {
                const size_t from = header >= 0 ? i + k * size_t(unit) + size_t(b) : i + size_t(b);
                if (from >= in.size() || out.size() >= capacity) {
                    ok = false;
                    return {};
                }
                out.push_back(in[from]);
            }
        i += header >= 0 ? units * size_t(unit) : size_t(unit);
    }
    return out;
}

Bytes fastUnpack(const Bytes& in, int unit, size_t capacity, bool& ok)
{
    Bytes out(capacity + 8, 0xEE);
    const int64_t got = unpackBits(in.data(), int64_t(in.size()), out.data(), int64_t(capacity), unit);
    ok = got >= 0;
    if (!ok)
        return {};
    for (size_t k = capacity; k < out.size(); ++k)
        EXPECT_EQ(out[k], 0xEE) << "wrote past the capacity";
    out.resize(size_t(got));
    return out;
}

struct PackCase {
    const char* name;
    Bytes packed;
    int unit;
    size_t capacity;
};

void PrintTo(const PackCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnpackBits : public ::testing::TestWithParam<PackCase> {};

TEST_P(UnpackBits, SameBytesAsReadingThemOneByOne)
{
    const PackCase& c = GetParam();
    bool slowOk = false;
    bool fastOk = false;
    const Bytes slow = slowUnpack(c.packed, c.unit, c.capacity, slowOk);
    const Bytes fast = fastUnpack(c.packed, c.unit, c.capacity, fastOk);
    EXPECT_EQ(fastOk, slowOk) << c.name;
    EXPECT_EQ(fast, slow) << c.name;
}

// A byte run, a literal, a word run and the no-op, each of every length.
std::vector<PackCase> everyLength()
{
    std::vector<PackCase> cases;
    for (int n = 1; n <= 128; ++n) {
        const auto header = uint8_t(1 - n);
        cases.push_back({ "byte run", { uint8_t(0x80), header, 0x5A, 0x00, 0x7F }, 1, 4096 });
        cases.push_back({ "word run", { header, 0x12, 0x34, 0x01, 0xAB, 0xCD, 0xEF, 0x01 }, 2, 4096 });
        Bytes literal { uint8_t(n - 1) };
        for (int k = 0; k < n; ++k)
            literal.push_back(uint8_t(k * 7));
        cases.push_back({ "literal", literal, 1, 4096 });
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLength, UnpackBits, ::testing::ValuesIn(everyLength()));

INSTANTIATE_TEST_SUITE_P(Edges, UnpackBits, ::testing::Values(
    PackCase{"byte run fills the room exactly", {0x81, 0x11}, 1, 128},
    PackCase{"byte run one past the room", {0x81, 0x11}, 1, 127},
    PackCase{"word run fills the room exactly", {0x81, 0x11, 0x22}, 2, 256},
    PackCase{"word run one past the room", {0x81, 0x11, 0x22}, 2, 255},
    PackCase{"word run without its word", {0xFD, 0x11}, 2, 64},
    PackCase{"byte run without its byte", {0xFD}, 1, 64},
    PackCase{"literal cut short", {0x03, 0x01, 0x02}, 1, 64},
    PackCase{"no input", {}, 1, 64},
    PackCase{"only no-ops", {0x80, 0x80}, 2, 64},
    PackCase{"mixed packets", {0x02, 1, 2, 3, 0xFE, 9, 0x80, 0x00, 4}, 1, 64}));

} // namespace
