/*
 * The catalogue as two X-macro tables. Each user defines X, expands a table, and undefines X:
 * Media.h declares one accessor per row, and Media.cpp defines the file-static items, the
 * accessors, and the lists pictureItems and soundItems, which keep table order. The first argument
 * is both the accessor's identifier and, stringized, the item's name. The second is the file name
 * joined unchanged onto the Resources folder. The picture table has 22 rows; crumple1 and
 * disclaimer are the only rows whose white is kept, since they are flattened onto white instead.
 * Adding a row adds its accessor everywhere, but the catalogue test's counts must change with it.
 */
#pragma once
// The media catalogue as one table: X(item, "file name", white made transparent).

#define ZUB_PICTURE_ITEMS(X)                              \
    X(zubfront, "zubfront.pct", true)                     \
    X(Copywrongwhite, "Copywrongwhite.pict", true)        \
    X(randone, "randone.pct", true)                       \
    X(downcap, "downcap.pct", true)                       \
    X(SearchAgain, "SearchAgain.pct", true)               \
    X(prevcart, "prevcart.pct", true)                     \
    X(weblink, "weblink.pct", true)                       \
    X(upcap, "upcap.pct", true)                           \
    X(nextcart, "nextcart.pct", true)                     \
    X(firstcap, "firstcap.pct", true)                     \
    X(randcap, "randcap.pct", true)                       \
    X(email, "email.pct", true)                           \
    X(firstcart, "firstcart.pct", true)                   \
    X(lastcart, "lastcart.pct", true)                     \
    X(search, "search.pct", true)                         \
    X(lastcap, "lastcap.pct", true)                       \
    X(crumple1, "crumple.gif", false)                     \
    X(favoriteAdd, "favoriteAdd.pct", true)               \
    X(favoriteSub, "favoriteSub.pct", true)               \
    X(disclaimer, "disclaimer.pct", false)                \
    X(musicnote1, "musicnote1.pct", true)                 \
    X(musicnotesm, "musicnotesm.pct", true)

// 54 sound rows of item and file name. The extensions are mixed, and four files have none; the
// catalogue test expects 6 ".wav", 42 ".aif", 2 ".AIFF" and 4 bare names. soundItem looks a sound
// up by its first argument, so renaming a row changes both the accessor and the lookup key.
#define ZUB_SOUND_ITEMS(X)                                \
    X(intro_bizarre, "intro_bizarre.aif")                 \
    X(Intro_VuskInternet, "Intro_VuskInternet.aif")       \
    X(intro_VuskRealFun, "intro_VuskRealFun.aif")         \
    X(intro_VuskRoadToHell, "intro_VuskRoadToHell.aif")   \
    X(intro_familytree, "intro_familytree")               \
    X(intro_homesweethell, "intro_homesweethell.wav")     \
    X(intro_madepossible, "intro_madepossible.aif")       \
    X(intro_PythonANFSCD, "intro_PythonANFSCD.aif")       \
    X(intro_PythonFilth, "intro_PythonFilth.aif")         \
    X(intro_gwarHorny, "intro_gwarHorny.AIFF")            \
    X(about_bastards, "about_bastards.aif")               \
    X(about_VuskSick, "about_VuskSick.aif")               \
    X(about_deephurting, "about_deephurting.aif")         \
    X(about_repugnant, "about_repugnant.aif")             \
    X(about_sicksick, "about_sicksick.wav")               \
    X(about_wereevil, "about_wereevil.aif")               \
    X(About_who_gives, "About_who_gives.aif")             \
    X(quit_gameover, "quit_gameover.wav")                 \
    X(quit_motel_6, "quit_motel_6.aif")                   \
    X(quit_semper_fi, "quit_semper_fi.aif")               \
    X(quit_shutup, "quit_shutup.aif")                     \
    X(quit_turnitoff, "quit_turnitoff.aif")               \
    X(quit_turnitofflong, "quit_turnitofflong")           \
    X(quit_work, "quit_work.wav")                         \
    X(err_VuskWrong, "err_VuskWrong.aif")                 \
    X(err_dumbass, "err_dumbass.wav")                     \
    X(err_poopie, "err_poopie.aif")                       \
    X(capt_brownacid, "capt_brownacid.aif")               \
    X(capt_Soylent, "capt_Soylent")                       \
    X(sub_bathe, "sub_bathe")                             \
    X(capt_clownstyle, "capt_clownstyle.aif")             \
    X(capt_badclown, "capt_badclown.aif")                 \
    X(capt_boozecouncil, "capt_boozecouncil.aif")         \
    X(capt_meow, "capt_meow.wav")                         \
    X(capt_finger, "capt_finger.aif")                     \
    X(capt_chicks, "capt_chicks.aif")                     \
    X(capt_scan, "capt_scan.aif")                         \
    X(capt_hurtme, "capt_hurtme.aif")                     \
    X(capt_gwarEuuuu, "capt_gwarEuuuu.aif")               \
    X(capt_ahh, "capt_ahh.aif")                           \
    X(capt_ohMy, "capt_ohMy.AIFF")                        \
    X(capt_smudge, "capt_smudge.aif")                     \
    X(sub_embarrassment, "sub_embarrassment.aif")         \
    X(sub_dick, "sub_dick.aif")                           \
    X(capt_midgets, "capt_midgets.aif")                   \
    X(capt_pendrigg_sinned, "capt_pendrigg_sinned.aif")   \
    X(capt_Masterbate, "capt_Masterbate.aif")             \
    X(capt_MorrackGetALife, "capt_MorrackGetALife.aif")   \
    X(capt_TriskYell, "capt_TriskYell.aif")               \
    X(sub_bacon1, "sub_bacon1.aif")                       \
    X(sub_bacon2, "sub_bacon2.aif")                       \
    X(sub_obvious, "sub_obvious.aif")                     \
    X(capt_nogood_chipmunk, "capt_nogood_chipmunk.aif")   \
    X(search_found, "search_found.aif")
