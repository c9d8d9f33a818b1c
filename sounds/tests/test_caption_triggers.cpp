// The caption trigger sounds: every rule of the table with scripted draws
// and clock, the gates, the 30-second pause, the no-repeat keys, and group
// F's own order.

#include "resources/Media.h"
#include "sounds/CaptionTriggers.h"
#include "sounds/CaptionTriggersForTests.h"

#include <gtest/gtest.h>

#include <QSet>

#include <deque>
#include <map>

namespace {

using namespace zub;

// Above every gate used below (0.2 for A, 0.125 for B to E, 0.02 for F), so any group drawn with
// it is skipped.
constexpr double kMiss = 0.99; // a draw that enters no gate
// Zero is below each gate, and a group is entered only on a draw strictly below its gate.
constexpr double kEnter = 0.0; // a draw that enters every gate

// Draws for reaching group `g` ('A'..'F'): every earlier gate missed, g's entered.
std::deque<double> reach(char g)
{
    // One miss for each group before g. For example, reach('C') is {0.99, 0.99, 0.0}: A and B are
    // skipped and C is entered.
    std::deque<double> draws(size_t(g - 'A'), kMiss);
    draws.push_back(kEnter);
    return draws;
}

// What one decision left behind, plus counts showing how far the walk went and whether the clock
// was read.
struct Outcome {
    CaptionSoundDecision decision;
    CaptionSoundState state;
    size_t drawsLeft = 0;
    int drawsTaken = 0;
    int clockReads = 0;
};

// The defaults give an empty state, so with now at 1000 the last start at 0 is well past the
// pause. Sounds are on and nothing plays.
Outcome run(const ShownCaption& shown, std::deque<double> draws, CaptionSoundState state = {},
        bool prefSounds = true, bool playing = false, double now = 1000.0)
{
    Outcome r;
    // The state is copied in and passed by reference, so r.state ends up holding what the decision
    // wrote back.
    r.state = state;
    r.decision = decideCaptionSound(
        shown, r.state, playing, prefSounds, [&] { ++r.clockReads; return now; },
        [&] {
            ++r.drawsTaken;
            // Once the script runs out, every further draw misses, so the later groups are walked
            // but never entered.
            if (draws.empty())
                return kMiss; // no more groups entered
            const double d = draws.front();
            draws.pop_front();
            return d;
        });
    r.drawsLeft = draws.size();
    return r;
}

// The same text serves as both the plain and the marked caption, on panel 100 unless another panel
// is given.
ShownCaption plain(const char* text, int panel = 100)
{
    return { panel, QString::fromUtf8(text), QString::fromUtf8(text), QStringLiteral("--Someone") };
}
ShownCaption bySubmitter(const char* submitter)
{
    // The caption text stays fixed, so these cases differ only by their submitter.
    return { 100, QStringLiteral("nothing to see"), QStringLiteral("nothing to see"), QString::fromUtf8(submitter) };
}

// rule begins with the group letter that reach() uses. key is the last-fired key the rule must
// leave in the state.
struct RuleCase {
    const char* rule;
    ShownCaption shown;
    std::deque<double> clipDraws; // after the gate draws
    const char* clip;             // empty: nothing fires in the group
    const char* key;
};

// One or more cases per rule: its condition's forms, its clip choices, and
// near misses that must not fire it.
std::vector<RuleCase> ruleCases()
{
    // B1 reads the marked caption. This caption fires with the word only inside the markup; the
    // next one, with the word only in the plain text, does not.
    ShownCaption soylent{ 100, QStringLiteral("green"), QStringLiteral("<i>SOYLENT</i> green"), QStringLiteral("--X") };
    ShownCaption soylentPlainOnly{ 100, QStringLiteral("soylent"), QStringLiteral("marked lacks it"), QStringLiteral("--X") };
    // Draw and panel pairs fix the clip splits. For B3, 0.39 gives capt_clownstyle and 0.4 gives
    // capt_badclown. For C4, 0.49 and 0.5 fall on either side.
    return {
        { "A1", plain("Take the BROWN ACID"), {}, "capt_brownacid", "acid" },
        { "A1", plain("brownacid"), {}, "", "" },
        { "B1", soylent, {}, "capt_Soylent", "soylent" },
        { "B1", soylentPlainOnly, {}, "", "" },
        { "B2", bySubmitter("--sid gorm"), {}, "sub_bathe", "Sid Gorm" },
        { "B3", plain("nothing", 72), { 0.39 }, "capt_clownstyle", "clown" },
        { "B3", plain("nothing", 263), { 0.4 }, "capt_badclown", "clown" },
        { "B3", plain("nothing", 500), { 0.0 }, "capt_clownstyle", "clown" },
        { "B3", plain("Clowns!"), { 0.9 }, "capt_badclown", "clown" },
        { "B4", plain("more Booze"), {}, "capt_boozecouncil", "booze" },
        { "B5", plain("a KittyCat"), {}, "capt_meow", "kittykat" },
        { "B5", plain("a kittykat"), {}, "", "" },
        { "B6", plain("Pull my finger."), {}, "capt_finger", "finger" },
        { "C1", plain("Chicks", 405), {}, "capt_chicks", "chicks" },
        { "C1", plain("chicks", 404), {}, "", "" },
        { "C2", plain("Scanners"), {}, "capt_scan", "scanners" },
        { "C3", plain("it HURTS"), {}, "capt_hurtme", "hurts" },
        { "C4", plain("Eww"), { 0.49 }, "capt_gwarEuuuu", "gross" },
        { "C4", plain("ew!"), { 0.5 }, "capt_ahh", "gross" },
        { "C4", plain("euuu"), { 0.0 }, "capt_gwarEuuuu", "gross" },
        { "C4", plain("so GROSS"), { 0.7 }, "capt_ahh", "gross" },
        { "C4", plain("ew, no"), {}, "", "" },
        { "C5", plain("well oh my"), {}, "capt_ohMy", "ohmy" },
        { "C5", plain("and OH"), {}, "capt_ohMy", "ohmy" },
        { "C5", plain("Oh my"), {}, "capt_ohMy", "ohmy" },
        { "C5", plain(" oh"), {}, "capt_ohMy", "ohmy" },
        { "C5", plain("Ohio"), {}, "", "" },
        { "C5", plain("ooh la"), {}, "", "" },
        { "C5", plain("(oh my"), {}, "", "" },
        { "C5", plain("oh"), {}, "", "" },
        { "C5", plain("oh!"), {}, "", "" },
        { "C6", plain("my pillow"), {}, "capt_smudge", "pillow" },
        { "D1", bySubmitter("--YakBoy"), { 0.49 }, "sub_embarrassment", "yakmostod" },
        { "D1", bySubmitter("<x>MOSSDIP"), { 0.5 }, "sub_dick", "yakmostod" },
        { "D1", bySubmitter("--mr. tod"), { 0.2 }, "sub_embarrassment", "yakmostod" },
        { "D1", bySubmitter("--Mr Tod"), {}, "", "" },
        { "D2", plain("midgets"), {}, "capt_midgets", "midgets" },
        { "D2", plain("the Kids of the family"), {}, "capt_midgets", "midgets" },
        { "D2", plain("family"), {}, "", "" },
        { "D3", plain("a sin is"), {}, "capt_pendrigg_sinned", "sin" },
        { "D3", plain("blasphemy in Gammerton"), {}, "capt_pendrigg_sinned", "sin" },
        { "D3", plain("sin is"), {}, "", "" },
        { "D3", plain("a sinner"), {}, "", "" },
        { "D4", plain("masturbate"), {}, "capt_Masterbate", "mast" },
        { "D4", plain("jerk off at pocket pool"), {}, "capt_Masterbate", "mast" },
        { "D4", plain("jerk off"), {}, "", "" },
        { "E1", plain("Morrack"), {}, "capt_MorrackGetALife", "morrack" },
        { "E1", plain("star trek"), {}, "capt_MorrackGetALife", "morrack" },
        { "E2", plain("AAAgh"), {}, "capt_TriskYell", "trisk" },
        { "E2", plain("shhh"), {}, "capt_TriskYell", "trisk" },
        { "E2", plain("grrr"), {}, "capt_TriskYell", "trisk" },
        { "E3", plain("Horny"), {}, "intro_gwarHorny", "horny" },
        { "E3", plain("GWAR"), {}, "intro_gwarHorny", "horny" },
        { "E4", bySubmitter("gribs42 says"), { 0.3 }, "sub_bacon1", "Gribs" },
        { "E4", bySubmitter("Gribs42"), { 0.31 }, "sub_bacon2", "Gribs" },
        { "E4", bySubmitter("Gribs42"), { 0.95 }, "sub_obvious", "Gribs" },
        { "E4", bySubmitter("Gribs42"), { 0.0 }, "sub_obvious", "Gribs" },
        { "E4", bySubmitter("--Gribs42"), {}, "", "" },
        { "F1", plain("nothing", 177), {}, "capt_midgets", "midgets" },
        { "F2", plain("some acid"), {}, "capt_brownacid", "acid" },
        { "F2", plain("nitric acid"), {}, "", "" },
        { "F2", plain("acid", 77), {}, "", "" },
        { "F2", plain("acid", 486), {}, "", "" },
        { "F3", plain("nothing", 410), {}, "capt_nogood_chipmunk", "nogood" },
        { "F3", plain("monsieur pouvre"), {}, "capt_nogood_chipmunk", "nogood" },
        { "F3", plain("fuck this shit"), {}, "capt_nogood_chipmunk", "nogood" },
        { "F3", plain("fuck this"), {}, "", "" },
    };
}

// Each case runs with the pause long past (state at 0, now 5000) and nothing playing.
TEST(CaptionTriggers, EveryRuleFiresInItsGroupWithItsKeyAndClip)
{
    const double now = 5000.0;
    for (const RuleCase& c : ruleCases()) {
        // The gate draws that reach the rule's group come first, followed by the draws its clip
        // choice consumes.
        std::deque<double> draws = reach(c.rule[0]);
        draws.insert(draws.end(), c.clipDraws.begin(), c.clipDraws.end());
        const size_t scripted = draws.size();
        const Outcome r = run(c.shown, draws, {}, true, false, now);
        const std::string what = std::string(c.rule) + " on " + c.shown.plain.toStdString() + " / "
            + c.shown.submitter.toStdString();
        EXPECT_EQ(r.decision.clip, QString::fromUtf8(c.clip)) << what;
        // A firing case must use every scripted draw and no more, stamp the clock and store its
        // key. A near miss leaves the state as it came in.
        if (*c.clip) {
            EXPECT_EQ(r.decision.rule, QString::fromUtf8(c.rule)) << what;
            EXPECT_EQ(r.state.SoundsLastSnd, QString::fromUtf8(c.key)) << what;
            EXPECT_EQ(r.state.SoundsLastTime, now) << what;
            EXPECT_EQ(r.drawsTaken, int(scripted)) << what; // gates up to its group, then its clip draw
        } else {
            EXPECT_EQ(r.state.SoundsLastSnd, QString()) << what;
            EXPECT_EQ(r.state.SoundsLastTime, 0.0) << what;
        }
        // The same caption with the rule's own key as the last one fired does
        // not fire that rule (the key compared in any case).
        if (*c.clip) {
            // Reruns with the rule's key upper-cased as the last one fired. Another rule may fire,
            // but this one must not.
            const Outcome again = run(c.shown, reach(c.rule[0]), { 0.0, QString::fromUtf8(c.key).toUpper() }, true, false, now);
            EXPECT_NE(again.decision.rule, QString::fromUtf8(c.rule)) << what;
        }
    }
}

TEST(CaptionTriggers, EveryClipIsAMediaItem)
{
    QSet<QString> clips;
    for (const TriggerRule& rule : triggerRules())
        for (const QString& clip : rule.choice.clips) {
            // Fails on any clip name that has no media item behind it.
            EXPECT_NE(media::soundItem(clip), nullptr) << clip.toStdString();
            clips.insert(clip);
        }
    // There are 27 distinct names across 24 rules, because the set drops names shared by rules,
    // such as capt_midgets for D2 and F1.
    EXPECT_EQ(triggerRules().size(), 24u);
    EXPECT_EQ(clips.size(), 27);
}

TEST(CaptionTriggers, GroupsAreEnteredOnlyBelowTheirGates)
{
    const struct {
        char group;
        double gate;
        ShownCaption shown;
    } gates[] = { { 'A', 0.2, plain("brown acid") },  { 'B', 0.125, plain("booze") },
                  { 'C', 0.125, plain("pillow") },    { 'D', 0.125, plain("midgets") },
                  { 'E', 0.125, plain("horny") },     { 'F', 0.02, plain("x", 177) } };
    for (const auto& g : gates) {
        std::deque<double> below = reach(g.group);
        // The largest double below the gate, which is the closest draw that still enters the
        // group.
        below.back() = std::nextafter(g.gate, 0.0);
        EXPECT_FALSE(run(g.shown, below).decision.clip.isEmpty()) << g.group;
        std::deque<double> at = reach(g.group);
        // A draw equal to the gate is not below it, so the group is skipped. The walk draws once
        // for each of the six groups without firing.
        at.back() = g.gate;
        const Outcome r = run(g.shown, at);
        EXPECT_TRUE(r.decision.clip.isEmpty()) << g.group;
        EXPECT_EQ(r.drawsTaken, 6) << g.group; // every group drew once, none fired
    }
}

TEST(CaptionTriggers, ThirtySecondsMustHavePassedSinceTheLastClip)
{
    const ShownCaption booze = plain("booze");
    // A clip started at 1000: 29.999 seconds later is still inside the pause, while 30 seconds
    // later is not.
    const CaptionSoundState recent{ 1000.0, QString() };
    const Outcome early = run(booze, reach('B'), recent, true, false, 1029.999);
    EXPECT_TRUE(early.decision.clip.isEmpty());
    // The pause is checked before any gate draw, so nothing is drawn and the stamp stays.
    EXPECT_EQ(early.drawsTaken, 0);
    EXPECT_EQ(early.state.SoundsLastTime, 1000.0);
    // Exactly 30 seconds counts as over, and the firing restamps the clock.
    const Outcome onTime = run(booze, reach('B'), recent, true, false, 1030.0);
    EXPECT_EQ(onTime.decision.clip, QStringLiteral("capt_boozecouncil"));
    EXPECT_EQ(onTime.state.SoundsLastTime, 1030.0);
}

TEST(CaptionTriggers, TheStopStepRunsWhateverFollows)
{
    const ShownCaption booze = plain("booze");
    // With sounds off and a clip playing, stopCurrent is set but nothing else runs: no draw is
    // taken and the clock is not even read.
    const Outcome off = run(booze, reach('B'), {}, false, true);
    EXPECT_TRUE(off.decision.stopCurrent);
    EXPECT_TRUE(off.decision.clip.isEmpty());
    EXPECT_EQ(off.drawsTaken, 0);
    EXPECT_EQ(off.clockReads, 0);
    // Still inside the pause, 990 against now 1000, the stop is asked for.
    EXPECT_TRUE(run(booze, reach('B'), { 990.0, QString() }, true, true).decision.stopCurrent);
    // A firing caption also stops the playing sound. Only when nothing plays is stopCurrent false.
    const Outcome fired = run(booze, reach('B'), {}, true, true);
    EXPECT_TRUE(fired.decision.stopCurrent);
    EXPECT_FALSE(fired.decision.clip.isEmpty());
    EXPECT_FALSE(run(booze, reach('B'), {}, true, false).decision.stopCurrent);
}

TEST(CaptionTriggers, AKeptKeyPassesToTheNextRuleOfTheGroup)
{
    // B3 has fired last: a caption with a clown and booze fires B4.
    const ShownCaption both = plain("clown booze");
    // The stored key "Clown" blocks B3 regardless of case, so B4 is tried next and its key
    // replaces the old one.
    const Outcome r = run(both, reach('B'), { 0.0, QStringLiteral("Clown") });
    EXPECT_EQ(r.decision.rule, QStringLiteral("B4"));
    EXPECT_EQ(r.state.SoundsLastSnd, QStringLiteral("booze"));
    // A clown alone fires nothing in B while "clown" is the key; the walk
    // goes on to the later groups.
    const Outcome none = run(plain("clown"), reach('B'), { 0.0, QStringLiteral("clown") });
    EXPECT_TRUE(none.decision.clip.isEmpty());
    // Six draws: A missed, B entered without firing, then C to F each drawn once and missed.
    EXPECT_EQ(none.drawsTaken, 6);
}

// A1 and F2 share the key acid, and D2 and F1 share the key midgets. Each blocks its partner in
// the other group.
TEST(CaptionTriggers, SharedKeysBlockEachOther)
{
    // A1 fired last: group F's acid rule is blocked too.
    EXPECT_TRUE(run(plain("some acid"), reach('F'), { 0.0, QStringLiteral("acid") }).decision.clip.isEmpty());
    // D2 fired last: panel 177 skips F1 and goes on to F2.
    const Outcome r = run(plain("acid", 177), reach('F'), { 0.0, QStringLiteral("midgets") });
    // With F1 blocked, panel 177 no longer settles group F, and F2 fires on the acid text.
    EXPECT_EQ(r.decision.rule, QStringLiteral("F2"));
    // F1 fired last: D2 is blocked.
    EXPECT_TRUE(run(plain("midgets"), reach('D'), { 0.0, QStringLiteral("MIDGETS") }).decision.clip.isEmpty());
}

TEST(CaptionTriggers, GroupFSuppressesAcidInTheRain)
{
    // Acid beside rain suppresses F2, and the suppression ends group F. F3 does not fire even
    // though its phrase is present.
    const ShownCaption rain = plain("acid rain, fuck this shit");
    const Outcome free = run(rain, reach('F'));
    EXPECT_TRUE(free.decision.clip.isEmpty());
    EXPECT_TRUE(free.state.SoundsLastSnd.isEmpty());
    EXPECT_EQ(free.state.SoundsLastTime, 0.0);
    // When the acid key blocks F2 instead, the walk goes on and F3 fires, unlike the suppressed
    // case.
    const Outcome afterAcid = run(rain, reach('F'), { 0.0, QStringLiteral("acid") });
    EXPECT_EQ(afterAcid.decision.rule, QStringLiteral("F3"));
    EXPECT_EQ(afterAcid.decision.clip, QStringLiteral("capt_nogood_chipmunk"));
    // F1 comes first on panel 177 even with acid in the rain.
    EXPECT_EQ(run(plain("acid rain", 177), reach('F')).decision.rule, QStringLiteral("F1"));
    // On panel 410 with harmless acid, F2 wins and F3 is not tried.
    EXPECT_EQ(run(plain("acid", 410), reach('F')).decision.rule, QStringLiteral("F2"));
    // Suppressed acid on panel 410: nothing, although F3's panel matches.
    EXPECT_TRUE(run(plain("acid rain", 410), reach('F')).decision.clip.isEmpty());
}

TEST(CaptionTriggers, EarlierGroupsComeFirst)
{
    // "brown acid" and "booze": A enters and fires before B is drawn for.
    const Outcome r = run(plain("brown acid booze"), { kEnter });
    // A single scripted draw is enough: A fires on it, so B's gate is never drawn.
    EXPECT_EQ(r.decision.rule, QStringLiteral("A1"));
    EXPECT_EQ(r.drawsTaken, 1);
}

TEST(CaptionTriggers, E4ChoosesByTenths)
{
    std::map<QString, int> hits;
    const ClipChoice& choice = triggerRules().at(20).choice;
    // The test relies on position 20 of the table being E4, and this assert guards that.
    ASSERT_EQ(triggerRules().at(20).id, QStringLiteral("E4"));
    for (int i = 0; i < 1000; ++i) {
        // The midpoints of 1000 equal slices never land on a tenth and never reach 0.0, which the
        // E4 cases also send to sub_obvious.
        const double r = (i + 0.5) / 1000.0;
        ++hits[chooseClip(choice, [r] { return r; })];
    }
    // Three tenths, six tenths and one tenth of the draws, matching 0.3 giving sub_bacon1 and 0.31
    // giving sub_bacon2 in the rule cases.
    EXPECT_EQ(hits[QStringLiteral("sub_bacon1")], 300);
    EXPECT_EQ(hits[QStringLiteral("sub_bacon2")], 600);
    EXPECT_EQ(hits[QStringLiteral("sub_obvious")], 100);
}

} // namespace
