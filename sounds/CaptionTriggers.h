#pragma once
// The caption trigger sounds as data: one table of rules in six gated
// groups, and the small evaluator that, for a caption just shown, decides
// whether the intro/About/error clip still playing is stopped and which
// caption clip, if any, plays. Nothing here touches a widget or a sound.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace zub {

// The caption just drawn for the screen, as the rules read it.
struct ShownCaption {
    int panel = 0;
    QString plain;     // currentCaptPlain
    QString marked;    // currentCaption, with its mark-up
    QString submitter; // CurrentCaptSubmitter, "--" kept
};

// One test of a condition; every text test ignores letter case.
struct TriggerTest {
    enum class Kind {
        PlainHas,        // plain contains the text
        MarkedHas,       // marked contains the text
        SubmitterHas,    // submitter contains the text
        PlainBegins,     // the first characters of plain equal the text
        SubmitterBegins, // the first characters of submitter equal the text
        PanelIn,         // the panel is one of `panels`
    };
    Kind kind = Kind::PlainHas;
    QString text;
    QList<int> panels;
};

// A condition holds when every test of one of its alternatives holds.
using TriggerCondition = std::vector<std::vector<TriggerTest>>;

// How a rule with more than one clip chooses, from one more draw r.
struct ClipChoice {
    enum class Kind {
        One,    // clips[0]
        Chance, // r < p: clips[0]; otherwise clips[1]
        Tenths, // n = ceil(r * 10): 1..3 clips[0]; 4..9 clips[1]; otherwise clips[2]
    };
    Kind kind = Kind::One;
    double p = 0;
    QStringList clips; // media item names
};

struct TriggerRule {
    QString id;  // "A1" .. "F3"
    QChar group; // 'A' .. 'F'
    TriggerCondition condition;
    QString key; // the no-repeat key
    ClipChoice choice;
    // When the rule would fire and this holds, the routine ends with no
    // clip and nothing changed (and later rules of its group are not tried).
    TriggerCondition veto;
};

struct TriggerGroup {
    QChar name;
    double gate; // entered when a fresh draw is below it
};

// The six groups in the order they are tried.
const std::vector<TriggerGroup>& triggerGroups();
// Every rule, groups in order, rules in their group's order.
const std::vector<TriggerRule>& triggerRules();

// Seconds that must pass after a clip began before a caption clip may play.
inline constexpr double kCaptionSoundPause = 30.0;

// The sound state the caption clips share with the other clips.
struct CaptionSoundState {
    double SoundsLastTime = 0;
    QString SoundsLastSnd;
};

struct CaptionSoundDecision {
    bool stopCurrent = false; // the clip in currentSound is to be stopped
    QString clip;             // the caption clip to play; empty for none
    QString rule;             // the rule that fired
};

// The whole caption trigger step. `currentPlaying`: currentSound holds a
// sound and it plays. `now` is read once the Sounds preference is known to
// be on; `random` gives a fresh r in [0, 1) at each call. On a firing rule
// the state takes its key and the time.
CaptionSoundDecision decideCaptionSound(const ShownCaption& shown, CaptionSoundState& state,
                                        bool currentPlaying, bool prefSounds,
                                        const std::function<double()>& now,
                                        const std::function<double()>& random);

} // namespace zub
