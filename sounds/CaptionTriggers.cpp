/*
 * Holds the caption trigger sound table and the routine that reads it for a caption just shown.
 * Small builder helpers turn literal strings into tests, conditions, clip choices and rules, and
 * triggerGroups and triggerRules keep the results in function-local statics built on first call.
 * decideCaptionSound tries the groups in order and draws once per group against its gate. Inside
 * an entered group it tries that group's rules in table order, and the first one that matches and
 * is not a repeat either fires or is vetoed. The random source is called once per group tried, and
 * once more by chooseClip for Chance and Tenths rules, so a test that scripts the draws must
 * follow that order.
 */
#include "sounds/CaptionTriggers.h"
#include "sounds/CaptionTriggersForTests.h"

#include <cmath>

namespace zub {

namespace {

using K = TriggerTest::Kind;

TriggerTest plain(const char* text) { return { K::PlainHas, QString::fromUtf8(text), {} }; }
TriggerTest marked(const char* text) { return { K::MarkedHas, QString::fromUtf8(text), {} }; }
TriggerTest submitter(const char* text) { return { K::SubmitterHas, QString::fromUtf8(text), {} }; }
TriggerTest plainBegins(const char* text) { return { K::PlainBegins, QString::fromUtf8(text), {} }; }
TriggerTest submitterBegins(const char* text) { return { K::SubmitterBegins, QString::fromUtf8(text), {} }; }
TriggerTest panelIn(QList<int> panels) { return { K::PanelIn, QString(), std::move(panels) }; }

// Any one of the tests.
TriggerCondition anyOf(std::initializer_list<TriggerTest> tests)
{
    // Each test becomes its own one-test alternative, so anyOf({a, b}) gives {{a}, {b}} and holds
    // when either holds; allOf below instead puts every test into a single alternative.
    TriggerCondition c;
    for (const TriggerTest& t : tests)
        c.push_back({ t });
    return c;
}
// All of the tests.
TriggerCondition allOf(std::initializer_list<TriggerTest> tests) { return { std::vector<TriggerTest>(tests) }; }

// The choice builders: one leaves p at 0 and stores one clip, chance stores p with two clips, and
// tenths stores three clips that are picked by the tenth the draw falls in.
ClipChoice one(const char* clip) { return { ClipChoice::Kind::One, 0, { QString::fromUtf8(clip) } }; }
ClipChoice chance(double p, const char* below, const char* otherwise)
{
    return { ClipChoice::Kind::Chance, p, { QString::fromUtf8(below), QString::fromUtf8(otherwise) } };
}
ClipChoice tenths(const char* low, const char* middle, const char* rest)
{
    return { ClipChoice::Kind::Tenths, 0,
             { QString::fromUtf8(low), QString::fromUtf8(middle), QString::fromUtf8(rest) } };
}

// The group is the id's first character, so "B3" goes to group 'B'; the default empty veto means
// the rule is never vetoed. The id must not be empty because of at(0).
TriggerRule rule(const char* id, TriggerCondition condition, const char* key, ClipChoice choice,
                 TriggerCondition veto = {})
{
    const QString name = QString::fromUtf8(id);
    return { name, name.at(0), std::move(condition), QString::fromUtf8(key), std::move(choice), std::move(veto) };
}

// Every text test ignores case. begins compares only the first t.text.size() characters; left()
// returns the whole string when it is shorter, so a plain "oh" never begins with "oh ".
bool testHolds(const TriggerTest& t, const ShownCaption& s)
{
    const auto begins = [&t](const QString& text) {
        return text.left(t.text.size()).compare(t.text, Qt::CaseInsensitive) == 0;
    };
    switch (t.kind) {
    case K::PlainHas:
        return s.plain.contains(t.text, Qt::CaseInsensitive);
    case K::MarkedHas:
        return s.marked.contains(t.text, Qt::CaseInsensitive);
    case K::SubmitterHas:
        return s.submitter.contains(t.text, Qt::CaseInsensitive);
    case K::PlainBegins:
        return begins(s.plain);
    case K::SubmitterBegins:
        return begins(s.submitter);
    case K::PanelIn:
        // PanelIn looks only at the panel number and ignores the text.
        return t.panels.contains(s.panel);
    }
    // Reached only for a kind value outside the enum.
    return false;
}

} // namespace

// The groups in the order decideCaptionSound tries them. For example, group 'A' is entered when
// its draw is below 0.2, and group 'F' when its draw is below 0.02.
const std::vector<TriggerGroup>& triggerGroups()
{
    static const std::vector<TriggerGroup> groups{
        { u'A', 0.2 },   { u'B', 0.125 }, { u'C', 0.125 },
        { u'D', 0.125 }, { u'E', 0.125 }, { u'F', 0.02 },
    };
    return groups;
}

const std::vector<TriggerRule>& triggerRules()
{
    // Within a group the first matching rule wins, so the order here matters. D2 holds for
    // "midgets" alone, or for "family" and "kids" together. A1 and F2 share the key "acid", so
    // once A1 fires, F2 is skipped until another clip's key replaces it. F1 shares "midgets" with
    // D2 in the same way.
    static const std::vector<TriggerRule> rules{
        rule("A1", anyOf({ plain("brown acid") }), "acid", one("capt_brownacid")),

        rule("B1", anyOf({ marked("soylent") }), "soylent", one("capt_Soylent")),
        rule("B2", anyOf({ submitter("Sid Gorm") }), "Sid Gorm", one("sub_bathe")),
        rule("B3", anyOf({ panelIn({ 72, 263, 500 }), plain("clown") }), "clown",
             chance(0.4, "capt_clownstyle", "capt_badclown")),
        rule("B4", anyOf({ plain("booze") }), "booze", one("capt_boozecouncil")),
        rule("B5", anyOf({ plain("kittycat") }), "kittykat", one("capt_meow")),
        rule("B6", anyOf({ plain("pull my finger") }), "finger", one("capt_finger")),

        rule("C1", allOf({ panelIn({ 405 }), plain("chicks") }), "chicks", one("capt_chicks")),
        rule("C2", anyOf({ plain("scanners") }), "scanners", one("capt_scan")),
        rule("C3", anyOf({ plain("hurts") }), "hurts", one("capt_hurtme")),
        rule("C4", anyOf({ plain("eww"), plain("ew!"), plain("euu"), plain("gross") }), "gross",
             chance(0.5, "capt_gwarEuuuu", "capt_ahh")),
        rule("C5", anyOf({ plain(" oh"), plainBegins("oh ") }), "ohmy", one("capt_ohMy")),
        rule("C6", anyOf({ plain("pillow") }), "pillow", one("capt_smudge")),

        rule("D1", anyOf({ submitter("yakboy"), submitter("mossdip"), submitter("Mr. Tod") }), "yakmostod",
             chance(0.5, "sub_embarrassment", "sub_dick")),
        rule("D2", { { plain("midgets") }, { plain("family"), plain("kids") } }, "midgets", one("capt_midgets")),
        rule("D3", { { plain(" sin ") }, { plain("blasphem"), plain("gammerton") } }, "sin",
             one("capt_pendrigg_sinned")),
        rule("D4", { { plain("masturbate") }, { plain("jerk off"), plain("pocket pool") } }, "mast",
             one("capt_Masterbate")),

        rule("E1", anyOf({ plain("morrack"), plain("star trek") }), "morrack", one("capt_MorrackGetALife")),
        rule("E2", anyOf({ plain("aaa"), plain("hhh"), plain("rrr") }), "trisk", one("capt_TriskYell")),
        rule("E3", anyOf({ plain("horny"), plain("gwar") }), "horny", one("intro_gwarHorny")),
        rule("E4", anyOf({ submitterBegins("Gribs42") }), "Gribs", tenths("sub_bacon1", "sub_bacon2", "sub_obvious")),

        rule("F1", anyOf({ panelIn({ 177 }) }), "midgets", one("capt_midgets")),
        // Acid that is plainly not the brown kind plays nothing, and then
        // nothing else of the group either.
        rule("F2", anyOf({ plain("acid") }), "acid", one("capt_brownacid"),
             anyOf({ panelIn({ 77, 486 }), plain("boric"), plain("sulfur"), plain("industrial"), plain("caustic"),
                     plain("nitric"), plain("rain") })),
        rule("F3", { { panelIn({ 410 }) }, { plain("Pouvre") }, { plain("fuck"), plain("shit") } }, "nogood",
             one("capt_nogood_chipmunk")),
    };
    return rules;
}

// Tries the alternatives in order and stops at the first one whose tests all hold. The &&
// short-circuits, so tests after the first failing one are not run. An empty alternative holds,
// and a condition with no alternatives never holds.
bool conditionHolds(const TriggerCondition& condition, const ShownCaption& shown)
{
    for (const std::vector<TriggerTest>& alternative : condition) {
        bool all = true;
        for (const TriggerTest& t : alternative)
            all = all && testHolds(t, shown);
        if (all)
            return true;
    }
    return false;
}

// value() returns an empty string for an index past the list, so a choice with too few clips gives
// an empty clip, which means no clip.
QString chooseClip(const ClipChoice& choice, const std::function<double()>& random)
{
    switch (choice.kind) {
    case ClipChoice::Kind::One:
        return choice.clips.value(0);
    case ClipChoice::Kind::Chance:
        return random() < choice.p ? choice.clips.value(0) : choice.clips.value(1);
    case ClipChoice::Kind::Tenths: {
        // Worked values: r = 0.25 gives n = 3 and clips[0]; r = 0.35 gives n = 4 and clips[1]; r =
        // 0.95 gives n = 10 and clips[2]. A draw of r = 0 gives n = 0, which also falls through to
        // clips[2].
        const double n = std::ceil(random() * 10);
        if (n >= 1 && n <= 3)
            return choice.clips.value(0);
        if (n >= 4 && n <= 9)
            return choice.clips.value(1);
        return choice.clips.value(2);
    }
    }
    // Not reached for the three kinds above.
    return QString();
}

CaptionSoundDecision decideCaptionSound(const ShownCaption& shown, CaptionSoundState& state,
                                        bool currentPlaying, bool prefSounds,
                                        const std::function<double()>& now,
                                        const std::function<double()>& random)
{
    CaptionSoundDecision decision;
    // stopCurrent is set before any other check, so a playing clip is stopped even when sounds are
    // off or the pause has not passed; in those cases no caption clip is chosen.
    decision.stopCurrent = currentPlaying;
    if (!prefSounds)
        return decision;
    const double time = now();
    // now() is read only after prefSounds is known to be on. Example: if the last clip began at
    // 100 and the caption shows at 125, then 25 < 30 and nothing plays; at 130 the rules are
    // tried.
    if (time - state.SoundsLastTime < kCaptionSoundPause)
        return decision;

    const std::vector<TriggerRule>& rules = triggerRules();
    for (const TriggerGroup& group : triggerGroups()) {
        // Each group gets its own fresh draw. Writing the test as !(r < gate) also skips the group
        // when the draw is NaN.
        if (!(random() < group.gate))
            continue;
        // The whole rule table is scanned for each group and filtered by group name. A rule whose
        // key equals the last clip's key, ignoring case, is skipped so the same clip key cannot
        // fire twice in a row.
        for (const TriggerRule& r : rules) {
            if (r.group != group.name || !conditionHolds(r.condition, shown)
                || r.key.compare(state.SoundsLastSnd, Qt::CaseInsensitive) == 0)
                continue;
            // A veto ends the whole decision, not just this rule: no clip plays, the state is left
            // unchanged, and later rules and groups are not tried.
            if (!r.veto.empty() && conditionHolds(r.veto, shown))
                return decision;
            decision.clip = chooseClip(r.choice, random);
            decision.rule = r.id;
            // The state changes only when a rule fires, and that firing restarts the 30-second
            // pause.
            state.SoundsLastSnd = r.key;
            state.SoundsLastTime = time;
            return decision;
        }
    }
    // Either no group's gate was passed, or no rule in an entered group matched.
    return decision;
}

} // namespace zub
