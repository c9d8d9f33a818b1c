/*
 * Folds UTF-16 text one code point at a time, and tests whether one folded text contains another,
 * over UTF-16 units or UTF-8 bytes. Each scan first marks candidate starts a block at a time,
 * keeping only the starts where both the needle's first and last units sit where a match would put
 * them. It then compares the middle of those candidates only, and ends with a plain loop over the
 * starts the block loop left. For bytes, an AVX2 pass of 32 starts runs ahead of the SSE2 pass of
 * 16 when the running CPU has AVX2. Each pass leaves the index at the first start it did not
 * check, and the next pass takes up from there.
 */
#include "search/FoldedFind.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define ZUB_HAVE_AVX2_PATH 1
#endif

namespace zub {

QString foldCase(QStringView text)
{
    // Uninitialized is enough, because every unit is written below one for one, so the result has
    // the text's length.
    QString out(text.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const char16_t* src = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        // ASCII folds by adding 32 to A to Z: 'Q' (0x51) becomes 'q' (0x71).
        if (c < 0x80) { // the common case, without a table look-up
            dst[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
            continue;
        }
        // A well-formed surrogate pair is folded as one code point and written back as two units
        // over the same two positions.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1])) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, src[i + 1]));
            dst[i] = QChar::highSurrogate(folded);
            dst[i + 1] = QChar::lowSurrogate(folded);
            ++i;
            continue;
        }
        // Any other unit, a lone surrogate included, is folded as a code point on its own.
        dst[i] = char16_t(QChar::toCaseFolded(char32_t(c)));
    }
    return out;
}

QByteArray foldCaseUtf8(QStringView text)
{
    return foldCase(text).toUtf8();
}

namespace {

#if defined(ZUB_HAVE_AVX2_PATH)
bool cpuHasAvx2()
{
    // The CPU is asked once, on first use; the static keeps the answer for every later call.
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// 32 positions at a time, as the SSE2 scan below does 8. Leaves `i` at the
// first position it has not looked at.
__attribute__((target("avx2"))) bool avx2Contains(const char* h, qsizetype lastStart, const char* nd,
                                                  qsizetype m, qsizetype& i)
{
    const __m256i first = _mm256_set1_epi8(nd[0]);
    const __m256i last = _mm256_set1_epi8(nd[m - 1]);
    // The bound keeps both 32-byte loads inside the haystack, since the second load ends at i + m
    // + 30, at most hn - 1. With hn 100 and m 5, three rounds cover starts 0 to 95 and leave i at
    // 96.
    for (; i + 31 <= lastStart; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(h + i + m - 1));
        unsigned mask = unsigned(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, first),
                                                                       _mm256_cmpeq_epi8(b, last))));
        while (mask != 0) {
            const int at = __builtin_ctz(mask);
            // The first and last bytes already agree, so only the m - 2 bytes between them are
            // compared; a needle of one or two bytes is found at once.
            if (m <= 2 || std::memcmp(h + i + at + 1, nd + 1, size_t(m - 2)) == 0)
                return true;
            // Drops the lowest set bit, the candidate just refused.
            mask &= mask - 1;
        }
    }
    return false;
}
#endif

bool sameUnits(const char16_t* a, const char16_t* b, qsizetype n)
{
    return std::memcmp(a, b, size_t(n) * sizeof(char16_t)) == 0;
}

// The plain scan: first unit, then the rest.
bool scalarContains(const char16_t* h, qsizetype from, qsizetype hn, const char16_t* nd, qsizetype m)
{
    const char16_t first = nd[0];
    for (qsizetype i = from; i + m <= hn; ++i)
        if (h[i] == first && sameUnits(h + i + 1, nd + 1, m - 1))
            return true;
    return false;
}

} // namespace

bool foldedContains(QStringView haystack, QStringView needle)
{
    const qsizetype m = needle.size();
    const qsizetype hn = haystack.size();
    // An empty needle occurs everywhere. A needle longer than the haystack occurs nowhere, and
    // this check also keeps hn - m from going negative below.
    if (m == 0)
        return true;
    if (m > hn)
        return false;
    const char16_t* h = haystack.utf16();
    const char16_t* nd = needle.utf16();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight positions at a time: a position is a candidate when both the
    // needle's first and last units stand where they would; only candidates
    // are compared in full. Two rare-enough units make candidates rare.
    const __m128i first = _mm_set1_epi16(short(nd[0]));
    const __m128i last = _mm_set1_epi16(short(nd[m - 1]));
    const qsizetype lastStart = hn - m; // the last position a match can start at
    for (; i + 7 <= lastStart; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i + m - 1));
        const __m128i hits = _mm_and_si128(_mm_cmpeq_epi16(a, first), _mm_cmpeq_epi16(b, last));
        // Each 16-bit lane gives two mask bits, so bit / 2 is the lane: a hit in lane 3 sets bits
        // 6 and 7, ctz gives 6, and the start is i + 3.
        unsigned mask = unsigned(_mm_movemask_epi8(hits));
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            const qsizetype at = i + bit / 2;
            if (m <= 2 || sameUnits(h + at + 1, nd + 1, m - 2))
                return true;
            // Both bits of the refused lane are cleared together.
            mask &= ~(3u << bit);
        }
    }
#endif
    // Tries the starts the vector loop left, or every start when SSE2 is not compiled in.
    return scalarContains(h, i, hn, nd, m);
}

bool foldedContains(QByteArrayView haystack, QByteArrayView needle)
{
    const qsizetype m = needle.size();
    const qsizetype hn = haystack.size();
    if (m == 0)
        return true;
    if (m > hn)
        return false;
    const char* h = haystack.data();
    const char* nd = needle.data();
    const qsizetype lastStart = hn - m;
    qsizetype i = 0;
#if defined(ZUB_HAVE_AVX2_PATH)
    // The AVX2 scan moves i past what it has checked even when it finds nothing, so the SSE2 loop
    // and the tail go on from there.
    if (cpuHasAvx2() && avx2Contains(h, lastStart, nd, m, i))
        return true;
#endif
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(nd[0]);
    const __m128i last = _mm_set1_epi8(nd[m - 1]);
    for (; i + 15 <= lastStart; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i + m - 1));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask != 0) {
            const int at = __builtin_ctz(mask);
            if (m <= 2 || std::memcmp(h + i + at + 1, nd + 1, size_t(m - 2)) == 0)
                return true;
            mask &= mask - 1;
        }
    }
#endif
    // The last few starts, compared in full from the first byte.
    for (; i <= lastStart; ++i)
        if (h[i] == nd[0] && std::memcmp(h + i + 1, nd + 1, size_t(m - 1)) == 0)
            return true;
    return false;
}

} // namespace zub
