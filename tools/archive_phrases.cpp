/*
 * Holds the constant word pools the caption generator draws from: sentence templates with
 * single-letter placeholders in braces, and lists of people, deeds, objects, places, quotes,
 * songs, names and link prefixes that fill them or stand alone as whole lines. The data is only
 * read here; which pool fills which placeholder, and how often each is picked, is decided by the
 * code that reads these lists. Many entries carry accented letters, curly quotes, dashes and
 * symbols, and some contain particular words, so editing one entry can change what a caption
 * shows.
 */
#include "tools/archive_phrases.h"

namespace zub::archive::phrases {

// Templates name their parts with one capital letter in braces; a letter may appear more than
// once, as in "{Q} {Q}" or the three {A}s, and some templates end on a placeholder with no closing
// punctuation.
const List kTemplates = {
    "{E} {P} {V}.", "{P} {V} {L}.", "Looks like {D} {V}.", "{D}: {Q}", "{Q}", "{Q} {Q}",
    "{Q} said {D}, moments before {P} {V}.", "This is what happens when {P} {V}.",
    "Never let {P} near {O}.", "{P} always wanted {O}, but not like this.",
    "{D} just realised that {P} {V}.", "Why is {D} looking at {X} like that?",
    "Rejected greeting card #{N}: {Q}", "When {P} {V}, nobody expected {O}.",
    "I’m not saying {P} {V}, but I’m not not saying it.", "{D} after {N} cups of coffee.",
    "{D} prepares to {I}.", "Ten minutes earlier, {P} had tried to {I}.",
    "Honey, have you seen {O}?", "Help! {P} wants to {I} again!",
    "Eventually {D} learned to {I}.", "{D} is thinking about {O}. Again.",
    "{P} {V}. {T}", "{A}, {A} and {A}: the story of {D}.",
    "{D} had never seen {O} {L} before.", "Warning: {D} may {I} without notice.",
    "Wanted: {A} roommate. Must tolerate {O}.", "The {A} adventures of {D}, part {N}.",
    "Somewhere {L}, {P} {V}.", "{F} said it was {A}. {F} lied.",
    "How {D} got {O} {L}: a memoir in {N} volumes.", "Honestly, this is just {D} {L}.",
    "It’s all fun and games until {P} {V}.", "{D} wonders whether it’s too late to {I}.",
    "{X} knows what {D} did last summer.", "Nobody told {D} about {X}.",
    "{D} sings {S}", "{S} ({D}, {L})", "Day {N}: {D} still refuses to {I}.",
    "{E} {Q}", "Me, {L}, trying to {I}.", "{F}! Put down {O} and step away from {X}!",
    "{D} has {N} problems and {O} is all of them.", "They said {D} couldn’t {I}. They were right.",
    "Oops. {P} {V}.", "{D}, explaining to {P} why {X} is {A}.", "Not now, {F}. {Q}",
    "Behold: {O}, the most {A} thing {L}.", "{P} {V} and all I got was {O}.",
    "{D} is {A}. {X} is {A}. Coincidence? {T}",
};

// Entries either start in lowercase ("the new intern") or are proper names, and templates such as
// "{P} {V} {L}." put them at the start of a sentence.
const List kPersons = {
    "the new intern", "my landlord", "Uncle Delbert", "Aunt Rhonda", "the night manager",
    "Dr. Plummet", "Grandma Eunice", "the guy from accounting", "Señor Piñata", "Zoë from marketing",
    "the mayor", "the cable guy", "Father O’Malley", "the substitute teacher", "a very tired mime",
    "the neighbour’s kid", "Chef Jacques", "the regional sales manager", "Captain Wobbly", "my ex",
    "the tooth fairy", "Professor Haberdash", "the video store clerk", "our dentist", "the HR lady",
    "a confused tourist", "the paperboy", "Björn the Swede", "the janitor", "Mrs. Krumholz",
    "the weatherman", "Nana", "the barista", "Officer Dingle", "the wedding DJ", "the lifeguard",
    "the guy who sold me this car", "the IT department", "Cousin Earl", "a man named Steve",
    "the Pope’s accountant", "Madame Fröhlich", "the ghost in the attic", "my parole officer",
    "the entire bowling league", "Renée the life coach", "the school nurse", "Vice-Principal Crabb",
};

// Past-tense verb phrases that complete a sentence after a person, as in "the mayor ate the last
// donut".
const List kPastDeeds = {
    "ate the last donut", "forgot the password again", "traded the car for magic beans",
    "joined a cult by accident", "learned to juggle chainsaws", "put decaf in the office pot",
    "microwaved fish in the break room", "hit ‘reply all’", "sat on the remote",
    "taught the parrot to swear", "lost the rings in the punch bowl", "sold a kidney online",
    "signed up for interpretive dance", "set off the smoke alarm with toast", "got mailed to Cleveland in a crate",
    "ran for city council", "pressed the big red button", "licked the frozen flagpole",
    "told the truth at Thanksgiving", "bought a timeshare on Mars", "read the terms and conditions",
    "ate the crème brûlée with both hands", "fell asleep in the tanning bed", "invited the in-laws for a month",
    "took the scenic route", "brought a kazoo to the board meeting", "wore sandals to the job interview",
    "left the fax machine on all weekend", "sneezed on the buffet", "looked up the symptoms online",
    "adopted forty-two hamsters", "rebooted the server during the demo", "cut their own hair",
    "tried to return a used toothbrush", "swallowed the whistle", "started a garage band",
    "ordered the jalapeño surprise", "bet the house on the home team", "alphabetised the spice rack",
    "lost a staring contest to a goldfish", "tried to pay with a coupon from 1983", "named the car ‘Kevin’",
    "superglued a hand to the trophy", "ate the décor", "entered the pie-eating contest",
};

// Base-form verb phrases, the shape that reads correctly after "to" or "may" in the templates.
const List kDeeds = {
    "eat the last donut", "explain the plot of the movie", "fold a fitted sheet", "parallel park",
    "program the VCR", "assemble the bookshelf without the manual", "apologise", "order in French",
    "hide the body of the houseplant", "find the remote", "outrun the ice cream truck",
    "teach the cat to fetch", "fake a British accent", "win back the deposit", "leave quietly",
    "return the library book from 1979", "open the pickle jar", "dance the macarena",
    "fix the copier with a shoe", "get the karaoke machine working", "talk to the manager",
    "make toast in the shower", "smuggle a ferret onto the plane", "keep a straight face",
    "tell Mom about the car", "grow a moustache by Friday", "sell the timeshare", "spell ‘naïve’",
};

// Noun phrases that carry their own article or possessive, so templates add none in front of them.
const List kObjects = {
    "a rubber chicken", "the TPS report", "a live lobster", "the remote control", "a box of fondue forks",
    "Grandpa’s teeth", "a slightly used toupée", "the office stapler", "a jar of pickled eggs",
    "the fruitcake from 1987", "a kazoo", "a tuba", "the minivan", "half a sandwich", "a mariachi band",
    "the garden gnome", "a fax machine", "an accordion", "a lava lamp", "the good scissors",
    "a bowling ball", "the last slice of pizza", "a pet rock", "a haunted doll",
    "the neighbour’s lawn flamingo", "my résumé", "a 56k modem", "a floppy disk", "the piñata",
    "a snow globe", "a waffle iron", "the company credit card", "a stuffed moose head",
    "an entire wheel of Gruyère", "a VCR that blinks 12:00", "a bag of marshmallows", "a talking fish",
    "a ceramic frog", "the spare key", "a tin of sardines", "a fondue set", "a lifetime supply of mayonnaise",
};

// Mostly phrases starting with at, in or on, plus "behind the dumpster", so they can follow a verb
// or stand alone after a comma.
const List kPlaces = {
    "at the DMV", "in the break room", "on the moon", "at the café", "in aisle nine", "at Grandma’s",
    "behind the dumpster", "at the company picnic", "in the laundromat", "at the bowling alley",
    "in traffic court", "in the waiting room", "on the 5:15 bus", "at the all-you-can-eat buffet",
    "in the parking garage", "at band camp", "at the county fair", "in the dentist’s chair",
    "at the séance", "at the karaoke bar", "in the walk-in freezer", "at the timeshare presentation",
    "at the PTA meeting", "in the supply closet", "at the Renaissance fair", "at the self-checkout",
    "on hold with tech support", "in the middle of the night", "at the Piña Colada Lounge",
    "in Düsseldorf", "at the science fair", "in the back of the station wagon",
};

// Complete sentences with their own closing punctuation and no placeholders.
const List kQuotes = {
    "I told you the fish was a bad idea.", "This is not the bathroom.", "Nobody move. I dropped a contact lens.",
    "Is it Friday yet?", "Relax, I saw this on TV once.", "That’s not a bug, that’s a feature.",
    "Just smile and nod.", "I’m not lost, I’m exploring.", "Who ordered the anchovies?",
    "Please tell me that’s chocolate.", "We’re gonna need a bigger stapler.", "It followed me home. Can I keep it?",
    "Define ‘normal’.", "I can explain. Well, no, I can’t.", "Act natural.", "Did anyone else hear that?",
    "I regret nothing.", "It’s not a phase, Mom!", "Five more minutes.",
    "Have you tried turning it off and on again?", "Trust me, I’m almost a doctor.", "Don’t make eye contact.",
    "Whose turn is it to feed the intern?", "I thought you said ‘weed the garden’.", "Smells like victory. Or feet.",
    "Tell my wife I said… something nice.", "I’m pretty sure that’s not how it works.",
    "Who put the ferret in the copier?", "Step away from the buffet.", "I’ll have what he’s having.",
    "Is this the line for the free cheese?", "You had one job.", "That went well.", "Wait, this isn’t decaf?",
    "I’m calling my lawyer. Also my mom.", "Nice day for it.", "Well, that’s a new one.",
    "No refunds, no exceptions.", "It’s a dry heat.", "Say ‘cheese’!", "Mistakes were made.",
    "I paid extra for this?", "Somebody call the fire department. Or a priest.", "Not again.",
    "Does this look infected to you?", "Who wants cake?", "Just one more episode.", "Can we go home now?",
    "Hold my coffee.", "I specifically asked for no pickles.", "Are we there yet?", "Bless you.",
    "Don’t tell the landlord.", "Pretend we’re not here.", "I’ve made a huge mistake.",
};

// Whole closing sentences, each ending in a full stop and holding no placeholders.
const List kPunchLines = {
    "And that’s how the Great Toaster War began.", "Nobody ever found the other shoe.",
    "The fish was never mentioned again.", "He was later promoted.", "It was, in fact, not a dry heat.",
    "The insurance company was not amused.", "Film at eleven.", "Turns out the cat knew all along.",
    "This would become a family tradition.", "The judge called it ‘creative’.",
    "Police are still looking for the goat.", "He still owes me twenty bucks.", "And the crowd went mild.",
    "True story.", "Not pictured: the llama.", "Allegedly.", "Results may vary.", "Batteries not included.",
    "It seemed like a good idea at the time.", "No animals were harmed. Mostly.",
    "Bob was never invited back.", "Everybody got a participation trophy.", "Sequel coming this fall.",
    "We don’t talk about that summer.", "Guess who’s buying lunch.", "The rest is history. Bad history.",
    "Some assembly required.", "Void where prohibited.", "Details at eleven.", "Ask me how I know.",
};

// Some openers end in a comma or colon and need text after them; others are complete exclamations
// ending in a full stop or ellipsis.
const List kOpeners = {
    "Oh, great.", "Meanwhile…", "Little did they know…", "Sure, why not.", "Look,", "Whoa.", "So anyway,",
    "Ugh.", "Honestly,", "Breaking news:", "Fun fact:", "Plot twist:", "In hindsight,", "Once again,",
    "Later that day,", "Meanwhile, back at the ranch,", "Against all odds,", "Not to be outdone,",
    "For the record,", "Yikes.", "Ahem.", "Well, well, well.", "Dear diary,", "Note to self:",
};

// Lowercase adjectives, some hyphenated or accented, that fit before a noun or after "is".
const List kAdjectives = {
    "soggy", "suspicious", "overpriced", "radioactive", "sticky", "haunted", "gluten-free", "inflatable",
    "slightly used", "unlicensed", "bilingual", "decaffeinated", "left-handed", "artisanal", "über-trendy",
    "naïve", "fluorescent", "vintage", "mysterious", "wobbly", "lukewarm", "non-refundable", "deluxe",
};

// Song fragments with no closing punctuation; the templates "{D} sings {S}" and "{S} ({D}, {L})"
// supply none either.
const List kSongs = {
    "I’m a little teapot, short and grumpy", "Ninety-nine cans of root beer on the wall",
    "Happy birthday, dear stapler", "Row, row, row your boat, gently off the pier",
    "La la la, I can’t hear you", "Take me out to the buffet", "Doo-dah, doo-dah",
    "Tra-la-la, the pizza’s here", "Macaroni, macaroni, in my shoe", "My paycheck is late again",
    "Hey diddle diddle, the cat took the fiddle", "Fa-la-la-la-la, the toaster’s on fire",
    "Oh Tuesday, sweet Tuesday", "Twinkle, twinkle, little stapler",
};

// The ten entries mix punctuation faces, words in brackets and "LOL"; "<grin>" is written in angle
// brackets like a markup tag.
const List kEmoticons = {":-)", ";-)", ":-P", ":-(", "8-)", ":-O", "<grin>", "(ducks)", "LOL", "^_^"};

// Every entry contains non-ASCII characters (accented letters, curly quotes, dashes, ellipses or
// symbols such as ™, ©, ®, ¢ and °), and none contains a placeholder.
const List kFancy = {
    "Café au lait, jalapeño poppers and an über-large piña colada — what could go wrong?",
    "Déjà vu: the same crème brûlée, the same façade, the same naïve smile.",
    "“Mañana,” said the señor, for the fourth time this week.",
    "New from Acme™: the self-folding résumé…",
    "He ordered the smörgåsbord; she ordered the soufflé. Neither of them paid.",
    "Zoë’s fiancé brought a Gewürztraminer to the clambake.",
    "It’s not a mistake — it’s a “learning opportunity”.",
    "¿Dónde está el baño? ¡Ay, caramba!",
    "Only 99¢! Limited edition! © 1998, all rights reserved®.",
    "The naïveté of youth… or maybe it was the jalapeños.",
    "Voilà! Übermensch on a budget, 30° in the shade.",
    "“Smile,” she said. ‘Why?’ he thought.",
};

// Each line has a slash between two words, some in capitals and some in lowercase; several also
// hold {P}, {V} or {F} and so need the same filling as templates.
const List kSlashed = {
    "It’s a TWO/THREE split decision, and nobody is happy.", "Tonight on radio/TV: {P} {V}.",
    "Please sign the to/from card before {F} sees it.", "The memo was marked TO/FROM in big red letters.",
    "His schedule: work, eat, sleep, repeat, and/or cry.", "DEMO/DRAFT — do not show {P}.",
    "It’s a bistro/laundromat. Don’t ask.",
};

// Full lines with no placeholders; their exact spelling, including runs of repeated letters and
// capitals, is kept as written, so edits change which words appear.
const List kTriggers = {
    "Whatever you do, don’t take the brown acid.", "The cafeteria’s new soylent loaf is suspiciously chewy.",
    "Nobody trusts a clown with a briefcase.", "The booze council will now come to order.",
    "Here, kittycat, kittycat…", "Pull my finger, Timmy.", "The scanners in accounting exploded again.",
    "It hurts when I do this.", "Eww, gross!", "Ew! What is that smell?", "Euuugh. Who brought the tuna?",
    "That is the grossest thing I’ve ever seen.", "Oh my, look at the time.", "Well, oh dear.",
    "Fluff the pillow, Earl.", "Two MG Midgets are parked in the lobby.",
    "The family reunion had more kids than chairs.", "Is it a sin to eat the last donut?",
    "Reverend Gammerton called the hot tub a blasphemy.", "Morrack says the old Star Trek was better.",
    "AAAAAAAAH!", "Shhhhh! The baby is asleep.", "Grrrrr.", "The horny toad escaped again.",
    "He went to the costume party dressed as Gwar.", "Acid jazz night at the bowling alley.",
    "Monsieur Pouvre disapproves of the cheese.", "“Oh, not this again,” said the mime, breaking character.",
    "The jerk off the 5:15 bus plays pocket pool all day.",
};

// Each line mentions a clown, written "clown" except for one "Clown" with a capital C.
const List kClownLines = {
    "Send in the clown. No, the other clown.", "The clown car was a rental.",
    "That’s not a real clown nose, is it?", "Clown college dropout, class of ’91.",
};

// Each line contains the lowercase word "chicks".
const List kChickLines = {
    "Baby chicks everywhere!", "Hey, where did all the chicks go?", "The chicks have escaped the barn again.",
};

// Each line contains the lowercase word "acid" but not the phrase "brown acid" found in kTriggers.
const List kHarmlessAcid = {
    "It’s just acid rain, honey.", "Boric acid keeps the roaches away.",
    "Careful, that’s industrial acid.", "Nitric acid and a caustic sense of humour.",
};

// Given names, several with accented letters outside ASCII.
const List kFirstNames = {
    "Bob", "Dave", "Linda", "Karen", "Steve", "Mike", "Jen", "Rick", "Amy", "Doug", "Pat", "Gus",
    "José", "Zoë", "Renée", "Jürgen", "Søren", "Chloé", "Ramón", "Noël", "Björn", "Agnès",
    "Earl", "Marge", "Theo", "Wanda", "Vinnie", "Trudy", "Otis", "Beatriz", "Françoise", "Ike",
};

// Surnames, some with accents or a curly apostrophe, and some made of several words ("de la Cruz",
// "Van Houten").
const List kLastNames = {
    "Smith", "Krumholz", "Nuñez", "Müller", "O’Brien", "Fitzwilliam", "Plotkin", "Dubois", "Ng",
    "Kowalski", "Haberdash", "Lindqvist", "García", "McTavish", "Pennywhistle", "Brontë", "Yamada",
    "Okafor", "Schröder", "de la Cruz", "Van Houten", "Wigglesworth", "Ferreira", "Dumont",
};

// Plain ASCII words with no spaces or periods ("Dr" included), unlike the given names.
const List kHandleHeads = {
    "Grumpy", "Sneaky", "Captain", "Dr", "Lord", "Mister", "Evil", "Tiny", "Mega", "Sir", "Dark",
    "Happy", "Cosmic", "Funky", "Lazy", "Angry", "Rusty", "Turbo",
};

// Plain ASCII nouns with no spaces, paired with kHandleHeads.
const List kHandleTails = {
    "Otter", "Waffle", "Pickle", "Badger", "Toaster", "Llama", "Noodle", "Muffin", "Wombat", "Goose",
    "Cheese", "Hamster", "Banjo", "Biscuit", "Yeti", "Walrus",
};

// Five submitter names in mixed forms: a full name, lowercase handles, one with a period and one
// ending in digits.
const List kTriggerNames = {"Sid Gorm", "yakboy", "mossdip", "Mr. Tod", "Gribs42"};

// Each name has commas and spaces inside it, and all are under 100 characters, well below
// kMaxLine.
const List kLongNames = {
    "The Committee for the Preservation of Slightly Used Rubber Chickens, Local 42 (Tuesday Chapter)",
    "Bartholomew Q. Fitzwilliam-Pennywhistle III, Esq., Professional Napper and Part-Time Wizard",
    "Everybody on the third floor except Gary, who knows what he did",
};

// Prefixes differ in small details that show in the output: "--" and "-- " differ only by a
// trailing space, and "--me, " ends in a comma.
const List kBeforeLink = {"--", "-- ", "by ", "From ", "Visit my page! ", "--me, ", "- "};

// Mixed text, including one entry that starts with "--" like a second submitter mark.
const List kAfterSecondSeparator = {
    "posted 04/01/1999", "--Bob", "", "second try", "re-submitted, please use this one",
};

} // namespace zub::archive::phrases
