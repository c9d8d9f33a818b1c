/*
 * Generates synthetic caption files for a test archive from phrase tables and a seeded random
 * generator. The constructor loads every table, then builds a pool of 600 submitters from a stream
 * of its own. panelFile draws from a stream keyed by the panel number, so one panel's output does
 * not depend on which other panels were generated. For each caption it picks feature bits, builds
 * the text with captionText, appends the separator mark and submitterPart's result, and ends the
 * line with a carriage return.
 */
#include "tools/archive_captions.h"

#include "tools/archive_phrases.h"
#include "tools/archive_rng.h"
#include "tools/archive_text.h"

#include <algorithm>
#include <tuple>

namespace zub::archive {

namespace {

// Kind selects how submitterPart renders the name: hyphens before a bare name, a web link or a
// mail link. style picks the variant within webLink or mailLink.
struct Submitter {
    enum Kind { Plain, Linked, Mailed };
    std::string name;
    Kind kind = Plain;
    int style = 0;
};

// Renders a slug in one of six web address forms; any style outside 1 to 5 gives the default form.
// Style 3 uses backslashes, and style 4 upper-cases the whole result.
std::string webLink(const std::string& slug, int style)
{
    switch (style) {
    case 1: return "http://" + slug + ".example.org/";
    case 2: return "www.example.net/" + slug;
    case 3: return "www.example.com\\~" + slug + "\\index.html";
    case 4: { std::string s = "HTTP://WWW.EXAMPLE.ORG/" + slug; upperAscii(s); return s; }
    case 5: return "http://members.example.net/" + slug + "/jokes.html";
    default: return "http://www.example.com/~" + slug + "/";
    }
}

std::string mailLink(const std::string& slug, int style)
{
    switch (style) {
    case 1: { std::string s = "MAILTO:" + slug + "@EXAMPLE.NET"; upperAscii(s); return s; }
    case 2: return "Mailto:" + slug + "@example.org";
    default: return "mailto:" + slug + "@example.com";
    }
}

// Gives each feature bit a per-caption probability. panelFile rolls every entry independently, so
// several features can combine, and bits already set in forced are kept.
struct Chance { std::uint64_t feature; double p; };

constexpr Chance kChances[] = {
    {Italic, 0.06}, {ItalicUpper, 0.012}, {Bold, 0.04}, {BoldUpper, 0.01}, {OpenItalic, 0.006},
    {OpenBold, 0.004}, {StrayClose, 0.003}, {NoteTilde, 0.004}, {NoteGrave, 0.003},
    {NoteQuote, 0.003}, {NoteBare, 0.003}, {NoteUpper, 0.002}, {SlashWord, 0.005}, {Long, 0.03},
    {Trigger, 0.02}, {Fancy, 0.03}, {Shout, 0.012}, {Emoticon, 0.04}, {TextBeforeMark, 0.05},
    {HyphensAfterMark, 0.01}, {TwoSeparators, 0.01}, {ThreeHyphens, 0.004}, {BareName, 0.006},
    {TriggerName, 0.01}, {LongName, 0.002}, {SubmitterMarkup, 0.004}, {EmptyLink, 0.0003},
};

// Room left for the submitter part within kMaxLine.
constexpr std::size_t kMaxCaptionText = 1150;

} // namespace

// Holds the phrase tables and the submitter pool. Its methods are const, so after construction a
// given seed and set of arguments always yield the same text.
struct CaptionWriter::Impl {
    std::uint64_t seed = 0;
    Strings templates, persons, pastDeeds, deeds, objects, places, quotes, punchLines, openers,
        adjectives, songs, emoticons, fancy, slashed, triggers, clownLines, chickLines, harmlessAcid,
        firstNames, triggerNames, longNames, beforeLink, afterSecond;
    std::vector<Submitter> pool;

    struct PanelWords {
        Strings figures;
        Strings things;
    };

    void buildPool();
    std::string sung(Rng& rng, const char* form) const;
    std::string expand(Rng& rng, const std::string& text, const PanelWords& words) const;
    std::string captionText(Rng& rng, int panel, bool panelLine, const PanelWords& words,
                            std::uint64_t f) const;
    std::string submitterPart(Rng& rng, std::uint64_t f) const;
};

void CaptionWriter::Impl::buildPool()
{
    using namespace phrases;
    Rng rng(streamSeed(seed, 0, 3));
    const Strings lastNames = convert(kLastNames);
    const Strings heads = convert(kHandleHeads);
    const Strings tails = convert(kHandleTails);
    // Name shapes by roll: below 0.4 a first and last name, up to 0.55 a first name only, up to
    // 0.85 a handle with a number half the time, otherwise a first name and last initial.
    for (int i = 0; i < 600; ++i) {
        Submitter s;
        const double r = rng.unit();
        if (r < 0.4)
            s.name = rng.pickFrom(firstNames) + " " + rng.pickFrom(lastNames);
        else if (r < 0.55)
            s.name = rng.pickFrom(firstNames);
        else if (r < 0.85)
            s.name = rng.pickFrom(heads) + rng.pickFrom(tails)
                     + (rng.chance(0.5) ? std::to_string(rng.range(1, 99)) : std::string());
        else
            s.name = rng.pickFrom(firstNames) + " " + rng.pickFrom(lastNames).substr(0, 1) + ".";
        // About 62 percent of submitters are plain, 20 percent web-linked and 18 percent mailed.
        const double k = rng.unit();
        if (k < 0.62) {
            s.kind = Submitter::Plain;
        } else if (k < 0.82) {
            s.kind = Submitter::Linked;
            // The weighting comes from repetition: style 0 fills 7 of the 20 slots, so it is
            // chosen 35 percent of the time.
            static const int webStyles[] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 5, 5};
            s.style = webStyles[rng.pick(std::size(webStyles))];
        } else {
            s.kind = Submitter::Mailed;
            // Mail style 0 four times in five, otherwise style 1 or 2.
            s.style = rng.chance(0.8) ? 0 : rng.range(1, 2);
        }
        pool.push_back(s);
    }
    // The names the sound rules know are regulars, near the front of the
    // pool where the skewed pick lands most often.
    const Submitter::Kind kinds[] = {Submitter::Linked, Submitter::Plain, Submitter::Mailed,
                                     Submitter::Plain, Submitter::Plain};
    // Overwrites indices 7, 20, 33 and so on with trigger names, cycling through the five kinds.
    // Index 7 + 13 × i must stay below 600, which allows at most 46 names.
    for (std::size_t i = 0; i < triggerNames.size(); ++i)
        pool[7 + 13 * i] = Submitter{triggerNames[i], kinds[i % std::size(kinds)], 0};
}

std::string CaptionWriter::Impl::sung(Rng& rng, const char* form) const
{
    // A null form picks one at random, the first form six times in ten; the same form opens and
    // closes the song title.
    if (!form) {
        static const char* const forms[] = {"o/~", "o/~", "o/~", "o/~", "o/~", "o/~", "o/`", "o/`",
                                            "o/\"", "o/"};
        form = forms[rng.pick(std::size(forms))];
    }
    return std::string(form) + " " + rng.pickFrom(songs) + " " + form;
}

std::string CaptionWriter::Impl::expand(Rng& rng, const std::string& text, const PanelWords& words) const
{
    std::string out;
    out.reserve(text.size() + 64);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only three-character slots of a brace, one letter and a closing brace are expanded; any
        // other brace is copied as text.
        if (text[i] != '{' || i + 2 >= text.size() || text[i + 2] != '}') {
            out += text[i];
            continue;
        }
        const char slot = text[i + 1];
        // Skips the letter and the closing brace; the loop's increment then moves past them.
        i += 2;
        switch (slot) {
        case 'P': out += rng.pickFrom(persons); break;
        case 'V': out += rng.pickFrom(pastDeeds); break;
        case 'I': out += rng.pickFrom(deeds); break;
        case 'O': out += rng.pickFrom(objects); break;
        case 'L': out += rng.pickFrom(places); break;
        case 'Q': out += "\xD2" + rng.pickFrom(quotes) + "\xD3"; break;
        case 'T': out += rng.pickFrom(punchLines); break;
        case 'E': out += rng.pickFrom(openers); break;
        case 'A': out += rng.pickFrom(adjectives); break;
        // Falls back to a fixed phrase when the scene has no figures.
        case 'D': out += words.figures.empty() ? "the guy" : rng.pickFrom(words.figures); break;
        case 'X': out += rng.pickFrom(words.things); break;
        case 'N': out += std::to_string(rng.range(2, 99)); break;
        case 'F': out += rng.pickFrom(firstNames); break;
        case 'S': out += sung(rng, nullptr); break;
        // An unknown letter is kept as written, braces included.
        default: out += '{'; out += slot; out += '}'; break;
        }
    }
    // Capitalises after expansion, so a word inserted at a sentence start is capitalised too.
    capitaliseSentences(out);
    return out;
}

// panelLine: add the line that the panel's own sound rules listen for, on
// the panels that have one.
std::string CaptionWriter::Impl::captionText(Rng& rng, int panel, bool panelLine,
                                             const PanelWords& words, std::uint64_t f) const
{
    Strings parts;
    // Adds distinct expanded templates until the text passes a random target of 320 to 1000
    // characters or 60 tries have run; a duplicate is skipped but still uses up a try.
    if (f & Long) {
        const std::size_t target = static_cast<std::size_t>(rng.range(320, 1000));
        std::size_t length = 0;
        for (int tries = 0; length < target && tries < 60; ++tries) {
            std::string part = expand(rng, rng.pickFrom(templates), words);
            if (std::find(parts.begin(), parts.end(), part) != parts.end())
                continue;
            length += part.size() + 1;
            parts.push_back(std::move(part));
        }
    } else {
        const double r = rng.unit();
        // A short caption has 1 part half the time, 2 parts 30 percent of the time, 3 parts 13
        // percent, and otherwise 4 or 5.
        const int n = r < 0.5 ? 1 : r < 0.8 ? 2 : r < 0.93 ? 3 : rng.range(4, 5);
        for (int i = 0; i < n; ++i)
            parts.push_back(rng.chance(0.05) ? rng.pickFrom(punchLines)
                                             : expand(rng, rng.pickFrom(templates), words));
    }
    // Chooses among parts.size() + 1 slots, so an inserted line can land first, last or between
    // any two parts.
    auto insert = [&](std::string s) { parts.insert(parts.begin() + static_cast<long>(rng.pick(parts.size() + 1)), std::move(s)); };
    // Panel-specific lines need panelLine, which panelFile always sets for a panel's first
    // caption.
    if (panelLine && (panel == 72 || panel == 263 || panel == 500))
        insert(rng.pickFrom(clownLines));
    if (panelLine && panel == 405)
        insert(rng.pickFrom(chickLines));
    if (panelLine && (panel == 77 || panel == 486))
        insert(rng.pickFrom(harmlessAcid));
    if (f & Trigger)
        insert(rng.pickFrom(triggers));
    if (f & Fancy)
        insert(rng.pickFrom(fancy));
    if (f & SlashWord)
        insert(expand(rng, rng.pickFrom(slashed), words));
    const std::pair<Feature, const char*> notes[] = {
        {NoteTilde, "o/~"}, {NoteGrave, "o/`"}, {NoteQuote, "o/\""}, {NoteBare, "o/"}, {NoteUpper, "O/~"}};
    for (const auto& [feature, form] : notes)
        if (f & feature)
            insert(sung(rng, form));

    // One caption in ten joins its parts with two spaces.
    const std::string gap = rng.chance(0.1) ? "  " : " ";
    std::string text;
    for (const std::string& p : parts)
        text += (text.empty() ? "" : gap) + p;
    if (f & Emoticon)
        text += " " + rng.pickFrom(emoticons);
    // Cuts at the last space at or before kMaxCaptionText, or at exactly that length if there is
    // none or it sits at position 0, then appends a one-byte marker. A space at 1140, for example,
    // gives 1140 bytes plus the marker.
    if (text.size() > kMaxCaptionText) {
        const std::size_t cut = text.rfind(' ', kMaxCaptionText);
        text.resize(cut == std::string::npos || cut == 0 ? kMaxCaptionText : cut);
        text += "\xC9";
    }
    // Fancy captions keep their typography; others are turned plain 60 percent of the time.
    if (!(f & Fancy) && rng.chance(0.6))
        text = plainTypography(text);
    if (f & Shout)
        text = shouted(text);

    // Mark-up goes on whole words, so it never splits a character.
    Strings tokens;
    // Splits on single spaces and keeps the empty tokens that runs of spaces produce, so those
    // gaps survive rejoining.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(' ', start);
        tokens.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    auto wrap = [&](const char* open, const char* close) {
        const std::size_t i = rng.pick(tokens.size());
        // Mark-up spans one to three tokens from a random start, clipped at the last token; the
        // open tag is prepended and the close tag appended.
        const std::size_t last = std::min(tokens.size() - 1, i + rng.pick(3));
        tokens[i] = open + tokens[i];
        tokens[last] += close;
    };
    if (f & Italic) wrap("<i>", "</i>");
    if (f & ItalicUpper) wrap("<I>", rng.chance(0.8) ? "</I>" : "</i>");
    if (f & Bold) wrap("<b>", "</b>");
    if (f & BoldUpper) wrap("<B>", "</B>");
    // Unclosed tags go only on tokens in the second half. With 9 tokens, for example, half is 4
    // and the pick falls among tokens 4 to 8.
    const std::size_t half = tokens.size() / 2;
    if (f & OpenItalic) tokens[half + rng.pick(tokens.size() - half)].insert(0, "<i>");
    if (f & OpenBold) tokens[half + rng.pick(tokens.size() - half)].insert(0, rng.chance(0.7) ? "<b>" : "<B>");
    if (f & StrayClose) tokens[rng.pick(tokens.size())] += rng.chance(0.5) ? "</b>" : "</i>";
    text.clear();
    for (const std::string& t : tokens)
        text += (text.empty() ? "" : " ") + t;
    return text;
}

std::string CaptionWriter::Impl::submitterPart(Rng& rng, std::uint64_t f) const
{
    if (f & LongName)
        return "--" + rng.pickFrom(longNames);
    const double u = rng.unit();
    // Squaring a uniform draw skews the index toward the front: u below 0.5 lands in the first
    // quarter of the pool, so that quarter gets half of all picks.
    Submitter s = pool[static_cast<std::size_t>(u * u * static_cast<double>(pool.size()))];
    // A trigger name replaces the drawn submitter; it is plain 70 percent of the time and linked
    // otherwise.
    if (f & TriggerName)
        s = Submitter{rng.pickFrom(triggerNames), rng.chance(0.7) ? Submitter::Plain : Submitter::Linked, 0};
    const std::pair<Feature, std::pair<Submitter::Kind, int>> overrides[] = {
        {Web, {Submitter::Linked, 0}}, {WebBackslash, {Submitter::Linked, 3}},
        {WebUpper, {Submitter::Linked, 4}}, {WebNoScheme, {Submitter::Linked, 2}},
        {Mail, {Submitter::Mailed, 0}}, {MailUpper, {Submitter::Mailed, 1}}};
    // Each matching entry overwrites kind and style, so when several link features are set, the
    // last one in this list wins.
    for (const auto& [feature, kindStyle] : overrides)
        if (f & feature)
            std::tie(s.kind, s.style) = kindStyle;
    // These features need a link to sit beside, so a plain submitter becomes a web-linked one.
    if (s.kind == Submitter::Plain && (f & (TextBeforeMark | HyphensAfterMark | EmptyLink)))
        s.kind = Submitter::Linked;

    std::string name = s.name;
    // Half the time the name is wrapped in bold; otherwise italic is opened and left unclosed.
    if (f & SubmitterMarkup)
        name = rng.chance(0.5) ? "<b>" + name + "</b>" : "<i>" + name;
    if (s.kind == Submitter::Plain) {
        // A plain submitter normally gets two hyphens before the name, or three hyphens or a space
        // and two hyphens with ThreeHyphens. It gets no prefix at all with BareName, or half the
        // time for one particular name.
        if ((f & BareName) || (s.name == "Gribs42" && rng.chance(0.5)))
            return name;
        if (f & ThreeHyphens)
            return (rng.chance(0.6) ? "---" : " --") + name;
        return "--" + name;
    }
    const std::string slug = slugOf(s.name);
    // EmptyLink leaves the quoted address empty but keeps the link mark.
    const std::string link = (f & EmptyLink) ? std::string()
                           : s.kind == Submitter::Mailed ? mailLink(slug, s.style) : webLink(slug, s.style);
    const std::string before = (f & TextBeforeMark) ? rng.pickFrom(beforeLink)
                             : rng.chance(0.35) ? std::string("--") : std::string();
    // Builds optional leading text or two hyphens, then the link mark with the address in quotes,
    // then optional hyphens and the name.
    return before + "<=\"" + link + "\">" + ((f & HyphensAfterMark) ? "--" : "") + name;
}

CaptionWriter::CaptionWriter(std::uint64_t seed) : impl_(std::make_unique<Impl>())
{
    using namespace phrases;
    Impl& m = *impl_;
    m.seed = seed;
    // Every table is loaded before buildPool, which reads firstNames and triggerNames, so the pool
    // has to be built last.
    m.templates = convert(kTemplates);
    m.persons = convert(kPersons);
    m.pastDeeds = convert(kPastDeeds);
    m.deeds = convert(kDeeds);
    m.objects = convert(kObjects);
    m.places = convert(kPlaces);
    m.quotes = convert(kQuotes);
    m.punchLines = convert(kPunchLines);
    m.openers = convert(kOpeners);
    m.adjectives = convert(kAdjectives);
    m.songs = convert(kSongs);
    m.emoticons = convert(kEmoticons);
    m.fancy = convert(kFancy);
    m.slashed = convert(kSlashed);
    m.triggers = convert(kTriggers);
    m.clownLines = convert(kClownLines);
    m.chickLines = convert(kChickLines);
    m.harmlessAcid = convert(kHarmlessAcid);
    m.firstNames = convert(kFirstNames);
    m.triggerNames = convert(kTriggerNames);
    m.longNames = convert(kLongNames);
    m.beforeLink = convert(kBeforeLink);
    m.afterSecond = convert(kAfterSecondSeparator);
    m.buildPool();
}

CaptionWriter::~CaptionWriter() = default;

std::string CaptionWriter::panelFile(int panel, int count, const Scene& scene,
                                     const std::vector<std::uint64_t>& forced) const
{
    // Seeded from the writer's seed, the panel number and stream 2, whereas buildPool uses 0 and
    // stream 3.
    Rng rng(streamSeed(impl_->seed, static_cast<std::uint64_t>(panel), 2));
    Impl::PanelWords words{sceneDescriptors(scene), sceneThings(scene)};
    std::string file;
    file.reserve(static_cast<std::size_t>(count) * 160);
    for (int i = 0; i < count; ++i) {
        // Each forced entry sets features for one caption, taken in order; captions beyond the end
        // of forced start with none, and the random features are then added to them.
        std::uint64_t f = static_cast<std::size_t>(i) < forced.size() ? forced[static_cast<std::size_t>(i)] : 0;
        for (const Chance& c : kChances)
            if (rng.chance(c.p))
                f |= c.feature;
        // The first caption always gets a chance at a panel line; later captions get one a quarter
        // of the time.
        const bool panelLine = i == 0 || rng.chance(0.25);
        file += impl_->captionText(rng, panel, panelLine, words, f);
        file += "<*>";
        file += impl_->submitterPart(rng, f);
        // TwoSeparators adds a second separator mark followed by a trailing phrase.
        if (f & TwoSeparators)
            file += "<*>" + rng.pickFrom(impl_->afterSecond);
        file += '\r';
    }
    return file;
}

} // namespace zub::archive
