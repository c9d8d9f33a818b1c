#include "search/FoldedFind.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zub {

QString foldCase(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    char16_t* dst = reinterpret_cast<char16_t*>(out.data());
    const char16_t* src = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        if (c < 0x80) { // the common case, without a table look-up
            dst[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1])) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, src[i + 1]));
            dst[i] = QChar::highSurrogate(folded);
            dst[i + 1] = QChar::lowSurrogate(folded);
            ++i;
            continue;
        }
        dst[i] = char16_t(QChar::toCaseFolded(char32_t(c)));
    }
    return out;
}

namespace {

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
        unsigned mask = unsigned(_mm_movemask_epi8(hits));
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            const qsizetype at = i + bit / 2;
            if (m <= 2 || sameUnits(h + at + 1, nd + 1, m - 2))
                return true;
            mask &= ~(3u << bit);
        }
    }
#endif
    return scalarContains(h, i, hn, nd, m);
}

} // namespace zub
