#include "tools/archive_text.h"

#include "platform/MacRoman.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace zub::archive {

namespace {

// MacRoman bytes of the typographic characters that careless typists
// write as plain ASCII.
constexpr unsigned char kLeftDouble = 0xD2, kRightDouble = 0xD3, kLeftSingle = 0xD4,
                        kRightSingle = 0xD5, kEllipsis = 0xC9, kEmDash = 0xD1;

} // namespace

// Every bank entry must survive the trip to MacRoman: a character outside
// the encoding would come out as '?' in every archive we write.
std::string toMacRoman(const char* utf8)
{
    const QString text = QString::fromUtf8(utf8);
    const QByteArray bytes = unicodeToMacRoman(text);
    if (bytes.count('?') != text.count(QLatin1Char('?'))) {
        std::fprintf(stderr, "make_archive: not MacRoman: %s\n", utf8);
        std::abort();
    }
    return bytes.toStdString();
}

Strings convert(const phrases::List& list)
{
    Strings out;
    out.reserve(list.size());
    for (const char* s : list)
        out.push_back(toMacRoman(s));
    return out;
}

void upperAscii(std::string& s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

// Capitalises a lower-case letter at the start of the text and after a
// full stop, exclamation or question mark and a blank.
void capitaliseSentences(std::string& s)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool starts = i == 0 || (i >= 2 && s[i - 1] == ' ' && (s[i - 2] == '.' || s[i - 2] == '!' || s[i - 2] == '?'));
        if (starts && s[i] >= 'a' && s[i] <= 'z')
            s[i] = static_cast<char>(s[i] - 'a' + 'A');
    }
}

// Capitals throughout, accented letters included.
std::string shouted(const std::string& s)
{
    std::string up = unicodeToMacRoman(macRomanToUnicode(QByteArray::fromStdString(s)).toUpper()).toStdString();
    if (std::count(up.begin(), up.end(), '?') == std::count(s.begin(), s.end(), '?'))
        return up;
    up = s;
    upperAscii(up);
    return up;
}

std::string plainTypography(const std::string& s)
{
    std::string out;
    out.reserve(s.size() + 8);
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == kLeftDouble || c == kRightDouble)
            out += '"';
        else if (c == kLeftSingle || c == kRightSingle)
            out += '\'';
        else if (c == kEllipsis)
            out += "...";
        else if (c == kEmDash)
            out += "--";
        else
            out += ch;
    }
    return out;
}

std::string slugOf(const std::string& name)
{
    // Accented letters lose their accents: "Jürgen" becomes "jurgen".
    const QString decomposed = macRomanToUnicode(QByteArray::fromStdString(name))
                                   .normalized(QString::NormalizationForm_D).toLower();
    std::string slug;
    for (const QChar c : decomposed) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9'))
            slug += static_cast<char>(u);
        else if (u == u'\u00F8')
            slug += 'o';
        else if (u == u'\u00E6')
            slug += "ae";
    }
    return slug.empty() ? "reader" : slug;
}

} // namespace zub::archive
