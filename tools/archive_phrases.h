#pragma once
// The phrase bank of the sample captions, as UTF-8 text. Sentence templates
// name their slots in braces: {P} person, {V} past deed, {I} deed to do,
// {O} object, {L} place, {Q} spoken line, {T} punch line, {E} opener,
// {A} adjective, {D} figure of the panel, {X} thing in the panel,
// {N} number, {F} first name, {S} a sung line between music notes.

#include <vector>

namespace zub::archive::phrases {

using List = std::vector<const char*>;

extern const List kTemplates;
extern const List kPersons;
extern const List kPastDeeds;
extern const List kDeeds;
extern const List kObjects;
extern const List kPlaces;
extern const List kQuotes;
extern const List kPunchLines;
extern const List kOpeners;
extern const List kAdjectives;
extern const List kSongs;
extern const List kEmoticons;

// Sentences that show off accented and typographic characters.
extern const List kFancy;
// Sentences with a solidus after an o inside a word (they read as notes).
extern const List kSlashed;
// Sentences holding the words that set off caption sounds.
extern const List kTriggers;
// Sentences for panels whose number itself matters to the sounds.
extern const List kClownLines;
extern const List kChickLines;
extern const List kHarmlessAcid;

// Submitter names: first and last names, and the parts of screen names.
extern const List kFirstNames;
extern const List kLastNames;
extern const List kHandleHeads;
extern const List kHandleTails;
// Names that the sound rules look for.
extern const List kTriggerNames;
extern const List kLongNames;
// Texts written before a link mark, and after a second separator.
extern const List kBeforeLink;
extern const List kAfterSecondSeparator;

} // namespace zub::archive::phrases
