#pragma once
// Widget-free rules of the display refresh: caption labels, the history,
// the per-panel random cycle, random panel and caption numbers, and which
// navigation, favourite and link buttons the refresh shows.

#include "foundation/Vocabulary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace zub {

// ---- caption label ----

// "ppp/ccc " followed by an excerpt of plainText: the whole text when it
// has fewer than maxLength characters; otherwise its first maxLength
// characters up to, not including, their last blank, then "..."; all
// maxLength characters then "..." when they hold no blank.
QString captionLabel(int panel, int caption, const QString& plainText, int maxLength = 60);

// The text before the first line end: what a favourite's label cuts.
QString firstLine(const QString& text);

// ---- history ----

// Adds a shown caption to the history lists (element 0 is a placeholder).
// A key already present keeps its place and label; otherwise key and label
// go in at index 1 and the lists are cut back to prefPrevMax entries,
// oldest first. Returns true when an entry was added.
bool historyInsert(QList<int>& PrevNumb, QStringList& Prevcapt, int key, const QString& label,
                   int prefPrevMax = 15);

// ---- random cycle ----

using ShuffleFn = std::function<void(QList<int>&)>;
using RandomFn = std::function<double()>;

// randomcycleload: the panel's captions 1..n shuffled, the owner at index 0.
// A panel with no captions gives a cycle that holds only its owner.
QList<int> dealRandomCycle(int panel, const CaptionCountFn& count, const ShuffleFn& shuffle);

// Upkeep after a caption was shown: the cycle is dealt anew when it belongs
// to another panel or is used up; the shown caption is taken out and a
// cycle emptied by that is dealt anew at once.
void randomCycleUpkeep(QList<int>& randomcycle, int panel, int caption, const CaptionCountFn& count,
                       const ShuffleFn& shuffle);

// Whether the refresh must load the panel picture: the panel differs from
// the cycle's owner.
bool panelPictureNeeded(const QList<int>& randomcycle, int panel);

// ---- random numbers ----

// A panel number from r in [0, 1): Ceil(r * 497), at least 1, mapped past
// the missing panels. Draws 1-51 give 1-51, 52-418 give 53-419, 419-497
// give 422-500.
int RandPanNum(double r);

// A caption number from r in [0, 1) for a panel of captionCount captions:
// Ceil(r * N), at least 1, then at most N (so 0 when N is 0).
int randCapNum(double r, int captionCount);

// Where randomCaption goes: the start rule (nothing shown: panel 1
// caption 1), then the cycle's element 1 when the cycle belongs to the
// panel and holds a caption, else a fresh draw that differs from the
// caption shown. A panel with fewer than two captions gives caption 1
// without drawing; a random source that keeps repeating the shown caption
// gives up after a bounded number of draws and takes the next caption.
Position randomCaptionTarget(Position current, const QList<int>& randomcycle,
                             const CaptionCountFn& count, const RandomFn& random);

// Most draws randomCaptionTarget makes before it gives up on the source.
constexpr int kRandomCaptionMaxDraws = 1000;

// ---- number fields and buttons ----

struct NavButtons {
    bool one = false;
    bool prev = false;
    bool next = false;
    bool last = false;
    friend bool operator==(const NavButtons&, const NavButtons&) = default;
};

// Visibility of PanOneBut, PanPrevBut, PanNextBut, PanLastBut.
NavButtons panelButtons(int panel);

// Visibility of CapOneBut, CapPrevBut, CapNextBut, CapLastBut: the first
// matching row of caption 1, 2, N - 1, N, any other decides.
NavButtons captionButtons(int panel, int caption, int captionCount);

// "of " and the caption count: the text of CaptTotal.
QString captionTotalText(int captionCount);

// Whether the caption key is a favourite (favbutton shows favoriteSub).
bool isFavourite(const QList<int>& FavNumb, int key);

enum class LinkPicture { Unchanged, WebLink, Email };

struct LinkButtonState {
    LinkPicture picture = LinkPicture::Unchanged;
    QString helpTag;
    bool enabled = false;
    bool visible = false;
    friend bool operator==(const LinkButtonState&, const LinkButtonState&) = default;
};

// URLButton by CaptionURL: empty, "http://" in any case, "@" at position 2
// or later, anything else. A web or e-mail link with no form to hand over
// (LinkForms.h) counts as anything else: the button hides.
LinkButtonState linkButtonState(const QString& CaptionURL);

} // namespace zub
