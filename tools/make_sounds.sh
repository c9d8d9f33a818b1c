#!/usr/bin/env bash
# Makes the program's 54 sound clips from scratch into resources/: speech
# from espeak-ng, tones and effects from sox. Output is mono 22050 Hz 16-bit,
# AIFF or WAV as each file name says (names without an extension are AIFF).
# The clips are committed, so a build needs neither tool; run this again
# only to change them. Needs: espeak-ng, sox.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
res=$root/resources
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# No dither and sox's fixed random seed keep the output the same run to run.
SOX=(sox -D -R -V1 --no-glob)
RATE=22050
FMT=(-r "$RATE" -c 1 -b 16 -e signed-integer)

for tool in espeak-ng sox soxi; do
  command -v "$tool" >/dev/null || { echo "make_sounds: $tool is missing" >&2; exit 1; }
done

# The catalogue's names, read from the list the build copies.
mapfile -t wanted < <(sed -n '/^set(ZUB_SOUNDS/,/)/p' "$res/CMakeLists.txt" \
  | sed -e 's/set(ZUB_SOUNDS//' -e 's/)//' | tr -s ' \t' '\n\n' | sed '/^$/d')
[ "${#wanted[@]}" -eq 54 ] || { echo "make_sounds: expected 54 names, found ${#wanted[@]}" >&2; exit 1; }

# The folder's clips are made anew: remove every catalogue sound first.
for name in "${wanted[@]}"; do rm -f "$res/$name"; done

made=()

# speak FILE TEXT [espeak options...]: raw speech, silence trimmed both ends.
speak() {
  local file=$1 text=$2; shift 2
  espeak-ng -w "$work/raw.wav" -s 165 "$@" -- "$text"
  "${SOX[@]}" "$work/raw.wav" "${FMT[@]}" "$file" \
    silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
}

# tone FILE SYNTH-ARGS...: a synthesised piece, faded at both ends.
tone() {
  local file=$1; shift
  "${SOX[@]}" -n "${FMT[@]}" "$file" synth "$@" fade t 0.01 -0 0.05 vol 0.5
}

# finish NAME EFFECTS... : the last clip piece ($work/clip.wav) with effects,
# a short tail, normalised and written in the container its name calls for.
finish() {
  local name=$1; shift
  local type=aiff
  [[ $name == *.wav ]] && type=wav
  "${SOX[@]}" "$work/clip.wav" "${FMT[@]}" -t "$type" "$res/$name" \
    "$@" pad 0.02 0.08 gain -n -2
  made+=("$name")
}

# say NAME TEXT "ESPEAK OPTIONS" [EFFECTS...]: a spoken clip.
say() {
  local name=$1 text=$2 opts=$3; shift 3
  # shellcheck disable=SC2086
  speak "$work/clip.wav" "$text" $opts
  finish "$name" "$@"
}

# join: $work/clip.wav becomes the given pieces one after another.
join() {
  "${SOX[@]}" "$@" "$work/joined.wav"
  mv "$work/joined.wav" "$work/clip.wav"
}

GROWL=(pitch -700 overdrive 8 reverb 30)
SQUEAK=(pitch 800 tempo 1.15)

# --- intro clips ---
say intro_bizarre.aif "How bizarre." "-v en-us+m3 -s 140" phaser 0.8 0.74 3 0.4 0.5 -t reverb 40
tone "$work/dial.wav" 0.45 sine 600-1800
speak "$work/words.wav" "Welcome to the internet." -v en-us+m1
join "$work/dial.wav" "$work/words.wav"
finish Intro_VuskInternet.aif
say intro_VuskRealFun.aif "This is going to be real fun." "-v en-us+m7"
say intro_VuskRoadToHell.aif "The road to hell is paved with good intentions." "-v en-gb+m2 -s 175" pitch -300 reverb 50
say intro_familytree "Welcome to the family tree." "-v en-us+f2" chorus 0.6 0.9 50 0.4 0.25 2 -t
say intro_homesweethell.wav "Home, sweet hell." "-v en-gb+m4 -s 130" reverb 80
say intro_madepossible.aif "This program was made possible by readers like you." "-v en-us+f3 -s 185"
tone "$work/t1.wav" 0.15 square 523
tone "$work/t2.wav" 0.3 square 784
speak "$work/words.wav" "And now for something completely different." -v en-gb-x-rp+m1 -s 180
join "$work/t1.wav" "$work/t2.wav" "$work/words.wav"
finish intro_PythonANFSCD.aif
say intro_PythonFilth.aif "What a load of rubbish." "-v en-gb-x-rp+f4 -p 75"
say intro_gwarHorny.AIFF "Oh, yeah!" "-v en-us+m3 -s 120" "${GROWL[@]}"

# --- About clips ---
say about_bastards.aif "Those rascals!" "-v en-us+m5 -a 180"
say about_VuskSick.aif "That is just sick." "-v en-us+m1"
say about_deephurting.aif "Deep, deep hurting." "-v en-us+m6 -s 115" reverb 60
say about_repugnant.aif "Repugnant!" "-v en-gb-x-rp+m2 -p 30"
say about_sicksick.wav "Sick. Sick. Sick." "-v en-us+f1"
say about_wereevil.aif "We're evil. Mwa ha ha." "-v en-us+m3 -s 140" pitch -500 reverb 60
say About_who_gives.aif "Who cares?" "-v en-us+m4 -p 60"

# --- quit clips (each within its fixed length, checked below) ---
tone "$work/t1.wav" 0.12 square 660
tone "$work/t2.wav" 0.12 square 520
tone "$work/t3.wav" 0.2 square 392
speak "$work/words.wav" "Game over." -v en-us+m3 -s 150
join "$work/t1.wav" "$work/t2.wav" "$work/t3.wav" "$work/words.wav"
finish quit_gameover.wav
say quit_motel_6.aif "We'll leave the light on." "-v en-us+m7 -s 180"
say quit_semper_fi.aif "Semper fi!" "-v en-us+m5 -a 190"
say quit_shutup.aif "Oh, hush up, will you?" "-v en-us+f2"
say quit_turnitoff.aif "Turn it off!" "-v en-us+m1 -a 180"
say quit_turnitofflong "Turn it off. Turn it off now. Please, just turn it off." "-v en-us+m1 -s 160" echo 0.8 0.7 90 0.3
say quit_work.wav "Okay, everybody. Back to work." "-v en-us+m6"

# --- error clips ---
tone "$work/buzz.wav" 0.35 square 150
speak "$work/words.wav" "Something went wrong." -v en-us+m2
join "$work/buzz.wav" "$work/words.wav"
finish err_VuskWrong.aif
say err_dumbass.wav "Nice going, genius." "-v en-us+m4 -s 150"
say err_poopie.aif "Oopsie poopie." "-v en-us+f4" pitch 300

# --- caption clips ---
say capt_brownacid.aif "Beware the brown acid." "-v en-us+m3" echo 0.8 0.8 200 0.4
say capt_Soylent "Soylent green is people!" "-v en-us+m5 -a 200 -p 70 -s 175"
say sub_bathe "Go take a bath." "-v en-gb+f3"
tone "$work/honk.wav" 0.18 square 392 square 415
speak "$work/words.wav" "Clown style!" -v en-us+m7 -p 80
join "$work/honk.wav" "$work/words.wav"
finish capt_clownstyle.aif
speak "$work/words.wav" "Bad clown!" -v en-us+m2 -p 25
join "$work/words.wav" "$work/honk.wav"
finish capt_badclown.aif
tone "$work/knock.wav" 0.06 brownnoise
"${SOX[@]}" -n "${FMT[@]}" "$work/gap.wav" trim 0 0.08
speak "$work/words.wav" "The booze council is now in session." -v en-gb-x-rp+m3 -s 175
join "$work/knock.wav" "$work/gap.wav" "$work/knock.wav" "$work/gap.wav" "$work/words.wav"
finish capt_boozecouncil.aif
say capt_meow.wav "Meow." "-v en-us+f2 -s 110" pitch 700
say capt_finger.aif "Watch the finger." "-v en-us+m4"
say capt_chicks.aif "Chicks dig it." "-v en-us+m7 -s 150"
tone "$work/sweep.wav" 0.6 sine 300-2000
speak "$work/words.wav" "Scanning." -v en-us+klatt
join "$work/sweep.wav" "$work/words.wav"
finish capt_scan.aif tremolo 12 40
say capt_hurtme.aif "Ouch! That hurts me." "-v en-us+m1 -a 180"
say capt_gwarEuuuu.aif "Eeeewwww." "-v en-us+m3 -s 90" pitch -900 overdrive 10 reverb 30
say capt_ahh.aif "Ahhh." "-v en-us+f3 -s 100" reverb 50
say capt_ohMy.AIFF "Oh my!" "-v en-us+f1 -p 80"
tone "$work/swish.wav" 0.3 pinknoise
speak "$work/words.wav" "Smudge." -v en-us+m2
join "$work/swish.wav" "$work/words.wav"
finish capt_smudge.aif
say sub_embarrassment.aif "How embarrassing." "-v en-us+f4"
say sub_dick.aif "Such a meanie." "-v en-us+f2 -p 70"
say capt_midgets.aif "Tiny people, everywhere!" "-v en-us+m1" "${SQUEAK[@]}"
say capt_pendrigg_sinned.aif "Pendrigg has sinned." "-v en-gb-x-rp+m6 -s 125" reverb 90
say capt_Masterbate.aif "Shame on you." "-v en-us+f5 -p 40"
say capt_MorrackGetALife.aif "Get a life!" "-v en-us+m5"
say capt_TriskYell.aif "Aaaargh!" "-v en-us+m3 -a 200 -s 90 -p 30" overdrive 12
say sub_bacon1.aif "Bacon!" "-v en-us+m7"
tone "$work/sizzle.wav" 0.5 whitenoise
"${SOX[@]}" "$work/sizzle.wav" "$work/sizzle2.wav" highpass 3000 vol 0.4
speak "$work/words.wav" "Mmm, bacon." -v en-us+m4 -s 140
join "$work/words.wav" "$work/sizzle2.wav"
finish sub_bacon2.aif
say sub_obvious.aif "Thank you, Captain Obvious." "-v en-us+m2 -s 175"
say capt_nogood_chipmunk.aif "No good chipmunk!" "-v en-us+m7" pitch 900 tempo 1.25
tone "$work/c1.wav" 0.18 sine 880
tone "$work/c2.wav" 0.3 sine 1320
speak "$work/words.wav" "Search found." -v en-us+f2
join "$work/c1.wav" "$work/c2.wav" "$work/words.wav"
finish search_found.aif

# --- checks: every catalogue name made once, quit clips within their length ---
[ "${#made[@]}" -eq 54 ] || { echo "make_sounds: made ${#made[@]} clips, not 54" >&2; exit 1; }
for name in "${wanted[@]}"; do
  [ -s "$res/$name" ] || { echo "make_sounds: $name was not made" >&2; exit 1; }
done
for entry in quit_gameover.wav:2 quit_motel_6.aif:2 quit_semper_fi.aif:2 quit_shutup.aif:4 \
             quit_turnitoff.aif:3 quit_turnitofflong:7 quit_work.wav:5; do
  name=${entry%%:*} limit=${entry##*:}
  length=$(soxi -D "$res/$name")
  awk -v l="$length" -v m="$limit" 'BEGIN { exit !(l <= m) }' \
    || { echo "make_sounds: $name lasts $length s, over $limit s" >&2; exit 1; }
done
echo "make_sounds: 54 clips in $res"
