#pragma once
// Composes the sample captions: MacRoman caption lines of the form
// caption text, "<*>", submitter part, each ended by a carriage return.

#include "tools/archive_scene.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zub::archive {

// Things a caption line can be made to show. Most are drawn at random with
// a small chance; the generator also forces each one at least once.
enum Feature : std::uint64_t {
    Italic = 1ULL << 0,        // <i>word</i>
    ItalicUpper = 1ULL << 1,   // <I>word</I>
    Bold = 1ULL << 2,          // <b>word</b>
    BoldUpper = 1ULL << 3,     // <B>word</B>
    OpenItalic = 1ULL << 4,    // <i> never closed
    OpenBold = 1ULL << 5,      // <b> never closed
    StrayClose = 1ULL << 6,    // </b> or </i> without an opening tag
    NoteTilde = 1ULL << 7,     // o/~
    NoteGrave = 1ULL << 8,     // o/`
    NoteQuote = 1ULL << 9,     // o/"
    NoteBare = 1ULL << 10,     // o/
    NoteUpper = 1ULL << 11,    // O/~
    SlashWord = 1ULL << 12,    // TWO/THREE and friends
    Long = 1ULL << 13,         // several hundred characters
    Trigger = 1ULL << 14,      // a word that sets off a caption sound
    Fancy = 1ULL << 15,        // accented and typographic characters
    Shout = 1ULL << 16,        // written in capitals
    Emoticon = 1ULL << 17,
    Web = 1ULL << 18,          // <="http://...">
    WebBackslash = 1ULL << 19, // <="www.example.com\~name">
    WebUpper = 1ULL << 20,     // <="HTTP://...">
    WebNoScheme = 1ULL << 21,  // <="www.example.net/name">
    Mail = 1ULL << 22,         // <="mailto:...">
    MailUpper = 1ULL << 23,    // <="MAILTO:...">
    TextBeforeMark = 1ULL << 24,
    HyphensAfterMark = 1ULL << 25,
    TwoSeparators = 1ULL << 26,
    ThreeHyphens = 1ULL << 27, // ---Name
    BareName = 1ULL << 28,     // a plain name without its "--"
    TriggerName = 1ULL << 29,  // a submitter the sound rules look for
    LongName = 1ULL << 30,
    SubmitterMarkup = 1ULL << 31,
    EmptyLink = 1ULL << 32,    // <="">
    FeatureEnd = 1ULL << 33
};

class CaptionWriter {
public:
    explicit CaptionWriter(std::uint64_t seed);
    ~CaptionWriter();
    CaptionWriter(const CaptionWriter&) = delete;
    CaptionWriter& operator=(const CaptionWriter&) = delete;

    // The whole caption file of a panel: `count` lines, each ended by CR.
    // forced[i], when present, lists features caption i + 1 must show.
    // Safe to call from several threads at once.
    std::string panelFile(int panel, int count, const Scene& scene,
                          const std::vector<std::uint64_t>& forced) const;

    // Longest caption line written, in bytes, without its CR.
    static constexpr std::size_t kMaxLine = 1500;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zub::archive
