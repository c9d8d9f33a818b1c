/*
 * Turns caption files and search text into case-folded UTF-8, and builds what one caption line
 * contributes to a search. A 256-entry table, made once from the MacRoman mapping, holds each
 * byte's folded UTF-8. Folding a file first sizes the output from that table, then writes it, with
 * SSE2 paths that pass sixteen ASCII bytes at a time. The note helpers let a caller replace "o/"
 * note forms only when a term could be affected, and searchedCaptionText splits a line into
 * caption, name and link.
 */
#include "search/SearchText.h"

#include "platform/MacRoman.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zub {

namespace {

// One character as folded UTF-8.
struct FoldedChar {
    // Number of bytes used in `bytes`, from 1 to 4.
    unsigned char size = 0;
    std::array<char, 4> bytes{};
};

// Standard UTF-8 encoding into a buffer with room for four bytes; returns the count written.
// Example: U+00E9 gives 0xC3 0xA9, two bytes.
qsizetype appendUtf8(char32_t c, char* to)
{
    if (c < 0x80) {
        to[0] = char(c);
        return 1;
    }
    if (c < 0x800) {
        to[0] = char(0xC0 | (c >> 6));
        to[1] = char(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        to[0] = char(0xE0 | (c >> 12));
        to[1] = char(0x80 | ((c >> 6) & 0x3F));
        to[2] = char(0x80 | (c & 0x3F));
        return 3;
    }
    to[0] = char(0xF0 | (c >> 18));
    to[1] = char(0x80 | ((c >> 12) & 0x3F));
    to[2] = char(0x80 | ((c >> 6) & 0x3F));
    to[3] = char(0x80 | (c & 0x3F));
    return 4;
}

// Every MacRoman byte as the search reads it: a carriage return as the
// line end, any other byte as its character, folded, in UTF-8.
const std::array<FoldedChar, 256>& macRomanFolds()
{
    // A function-local static is initialised once under C++ rules, even when helper threads fold
    // files at the same moment; all of them then read the one table.
    static const std::array<FoldedChar, 256> table = [] {
        std::array<FoldedChar, 256> t{};
        for (int b = 0; b < 256; ++b) {
            // The carriage return is mapped before folding, so its entry is the one-byte line
            // feed.
            const char16_t c = b == '\r' ? u'\n' : macRomanChar(static_cast<unsigned char>(b));
            t[size_t(b)].size = static_cast<unsigned char>(appendUtf8(QChar::toCaseFolded(char32_t(c)), t[size_t(b)].bytes.data()));
        }
        return t;
    }();
    return table;
}

bool isNoteTail(char c)
{
    return c == '~' || c == '`' || c == '"';
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// A web link's scheme as getCaptionText tests it: after its backslashes
// have become solidi.
bool startsWithHttp(std::string_view link)
{
    static constexpr std::string_view kHttp = "http://";
    if (link.size() < kHttp.size())
        return false;
    for (size_t i = 0; i < kHttp.size(); ++i)
        if ((link[i] == '\\' ? '/' : link[i]) != kHttp[i])
            return false;
    return true;
}

} // namespace

// The result is the input size plus, for each byte, its folded size minus one. Four ASCII bytes
// and one byte folding to two bytes give 5 + 1 = 6.
qsizetype foldedCaptionFileSize(QByteArrayView macRoman)
{
    // Characters past ASCII take more than their one byte.
    const std::array<FoldedChar, 256>& folds = macRomanFolds();
    const auto* in = reinterpret_cast<const unsigned char*>(macRoman.data());
    const qsizetype n = macRoman.size();
    qsizetype size = n;
    qsizetype i = 0;
#if defined(__SSE2__)
    // A zero movemask means all sixteen bytes are below 0x80. Each such byte folds to a single
    // byte, so the block adds nothing to the size.
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        if (_mm_movemask_epi8(v) == 0)
            continue;
        for (qsizetype k = i; k < i + 16; ++k)
            size += folds[in[k]].size - 1;
    }
#endif
    for (; i < n; ++i)
        size += folds[in[i]].size - 1;
    return size;
}

void foldCaptionFile(QByteArrayView macRoman, char* out)
{
    const std::array<FoldedChar, 256>& folds = macRomanFolds();
    const auto* in = reinterpret_cast<const unsigned char*>(macRoman.data());
    const qsizetype n = macRoman.size();
    char* to = out;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen ASCII bytes at a time: capitals made small, carriage returns
    // made line feeds; a stretch with any other byte goes through the table.
    const __m128i beforeA = _mm_set1_epi8('A' - 1);
    const __m128i afterZ = _mm_set1_epi8('Z' + 1);
    const __m128i caseBit = _mm_set1_epi8(0x20);
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i crToLf = _mm_set1_epi8('\r' ^ '\n');
    for (; i + 16 <= n; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        // With any byte of 0x80 or above, the whole block goes through the table byte by byte.
        if (_mm_movemask_epi8(v) != 0) {
            for (qsizetype k = i; k < i + 16; ++k) {
                const FoldedChar& f = folds[in[k]];
                std::memcpy(to, f.bytes.data(), f.size);
                to += f.size;
            }
            continue;
        }
        // Signed compares are correct here because this block holds no byte of 0x80 or above. The
        // mask selects 'A' to 'Z', and adding 0x20 turns each into its small letter.
        const __m128i capital = _mm_and_si128(_mm_cmpgt_epi8(v, beforeA), _mm_cmplt_epi8(v, afterZ));
        v = _mm_add_epi8(v, _mm_and_si128(capital, caseBit));
        // XOR with ('\r' ^ '\n') turns a carriage return into a line feed and leaves every other
        // byte alone. The case step before it never makes or changes a carriage return.
        v = _mm_xor_si128(v, _mm_and_si128(_mm_cmpeq_epi8(v, cr), crToLf));
        // `out` must hold foldedCaptionFileSize bytes; this path writes exactly sixteen for
        // sixteen ASCII bytes, matching the size pass.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), v);
        to += 16;
    }
#endif
    for (; i < n; ++i) {
        const FoldedChar& f = folds[in[i]];
        std::memcpy(to, f.bytes.data(), f.size);
        to += f.size;
    }
}

QByteArray foldedCaptionFile(QByteArrayView macRoman)
{
    QByteArray out(foldedCaptionFileSize(macRoman), Qt::Uninitialized);
    foldCaptionFile(macRoman, out.data());
    return out;
}

QByteArray foldedUtf8(QStringView text)
{
    // Room for three bytes per UTF-16 unit, cut afterwards to what was written. A surrogate pair
    // writes at most four bytes for two units, and a lone half writes one.
    QByteArray out(text.size() * 3, Qt::Uninitialized);
    char* to = out.data();
    const char16_t* src = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = src[i];
        if (c < 0x80) {
            *to++ = char(c >= u'A' && c <= u'Z' ? c + 32 : c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(src[i + 1])) {
            to += appendUtf8(QChar::toCaseFolded(QChar::surrogateToUcs4(c, src[i + 1])), to);
            ++i;
            continue;
        }
        if (QChar::isSurrogate(c)) {
            *to++ = char(0xFF);
            continue;
        }
        to += appendUtf8(QChar::toCaseFolded(char32_t(c)), to);
    }
    out.truncate(to - out.data());
    return out;
}

// The search starts at index 1, so `at - 1` is always a valid index.
bool holdsNoteForm(std::string_view folded)
{
    for (size_t at = folded.find('/', 1); at != std::string_view::npos; at = folded.find('/', at + 1))
        if (folded[at - 1] == 'o')
            return true;
    return false;
}

void appendNotesReplaced(std::string_view folded, std::string& out)
{
    // A solidus after an o is a note form; what follows it is its tail when
    // it is one of the three tail characters. Neither a solidus nor a tail
    // is an o, so a note form never starts inside the one before it.
    size_t from = 0;
    for (size_t at = folded.find('/', 1); at != std::string_view::npos; at = folded.find('/', at + 1)) {
        if (folded[at - 1] != 'o')
            continue;
        // Example: "go/~x" finds the solidus at 2. "g" is appended, then "o/`"; `from` becomes 3,
        // then 4 because '~' is a tail; the final append adds "x", giving "go/`x".
        out.append(folded.substr(from, at - 1 - from));
        out.append("o/`");
        from = at + 1;
        if (from < folded.size() && isNoteTail(folded[from]))
            ++from;
        // The next find starts at `from`, after any tail just consumed.
        at = from - 1; // look on from `from`
    }
    out.append(folded.substr(from));
}

// Examples: "o/" gives false, since its solidus is last; "o/x" gives true; "a`b" gives true.
bool noteFormsCanMatter(std::string_view term)
{
    if (term.empty())
        return false;
    if (term.find('`') != std::string_view::npos || term.front() == '~' || term.front() == '"')
        return true;
    const size_t slash = term.find('/');
    return slash != std::string_view::npos && slash + 1 < term.size();
}

std::string_view longestStretchWithoutGrave(std::string_view term)
{
    std::string_view longest;
    size_t from = 0;
    // The loop also runs when `from` equals the size, so a grave at the very end is handled and
    // the last stretch is measured.
    while (from <= term.size()) {
        const size_t grave = std::min(term.find('`', from), term.size());
        if (grave - from > longest.size())
            longest = term.substr(from, grave - from);
        from = grave + 1;
    }
    return longest;
}

void searchedCaptionText(std::string_view line, SearchedParts parts, std::string& out)
{
    static constexpr std::string_view kSeparator = "<*>";
    static constexpr std::string_view kMarkOpen = "<=\"";
    static constexpr std::string_view kMarkClose = "\">";
    out.clear();

    // A line is the caption, then "<*>", then the submitter up to any second "<*>". Without a
    // separator, the whole line is the caption and the submitter is empty.
    const size_t first = line.find(kSeparator);
    const std::string_view caption = line.substr(0, first);
    std::string_view submitter;
    if (first != std::string_view::npos) {
        const size_t from = first + kSeparator.size();
        const size_t second = line.find(kSeparator, from);
        submitter = line.substr(from, second == std::string_view::npos ? std::string_view::npos : second - from);
    }
    if (parts.captions)
        appendNotesReplaced(caption, out);
    // Only the caption was asked for, so the submitter is not split.
    if (!parts.authors && !parts.links)
        return;

    std::string_view name = submitter;
    std::string_view link;
    bool hasLink = false;
    if (const size_t mark = submitter.find(kMarkOpen); mark != std::string_view::npos) {
        hasLink = true;
        // `quote` is the index of the double quote in `<="`, and the link starts just after it.
        // Example: `<="x.org">Ann` gives the link "x.org" and the name "Ann".
        const size_t quote = mark + 2;
        const size_t close = submitter.find(kMarkClose, quote);
        // Without a closing `">`, the rest of the submitter is the link and there is no name.
        if (close == std::string_view::npos) {
            link = submitter.substr(quote + 1);
            name = {};
        } else {
            link = submitter.substr(quote + 1, close > quote ? close - quote - 1 : 0);
            name = submitter.substr(close + kMarkClose.size());
        }
    } else if (startsWith(name, "--")) {
        name.remove_prefix(2);
    }
    if (parts.authors)
        out.append(name);
    if (!parts.links || !hasLink)
        return;
    // A mailto link is appended as written, its backslashes kept.
    if (startsWith(link, "mailto:")) {
        out.append(link);
        return;
    }
    if (!startsWithHttp(link))
        out.append("http://");
    const size_t at = out.size();
    out.append(link);
    for (size_t i = at; i < out.size(); ++i)
        if (out[i] == '\\')
            out[i] = '/';
}

} // namespace zub
