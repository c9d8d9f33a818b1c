#pragma once
// What one sample panel shows: a few cartoon figures in a simple setting.
// The same scene drives the panel's GIF and the words its captions use for
// the figures ("the guy in the red cap"), so captions fit their picture.

#include <cstdint>
#include <string>
#include <vector>

namespace zub::archive {

constexpr int kPanelSize = 275;

// Palette indices of the panel pictures (16 colours).
enum Colour : std::uint8_t {
    White, Black, SkinLight, SkinTan, SkinBrown, Red, Blue, Green,
    Yellow, Orange, Purple, Pink, Grey, Sky, Brown, AlienGreen,
    ColourCount
};

struct Figure {
    enum Kind { Guy, Lady, Kid, OldMan, Dog, Alien, Robot, KindCount };
    enum Hat { NoHat, Cap, TopHat, PartyHat, Bow, HatCount };
    enum Mouth { Smile, Frown, Open, Flat, MouthCount };
    enum Mark { NoMark, Exclaim, Question, Sweat, MarkCount };
    Kind kind = Guy;
    int cx = 0;        // head centre
    int cy = 0;
    int headR = 0;
    Colour skin = SkinLight;
    Hat hat = NoHat;
    Colour hatColour = Red;
    bool glasses = false;
    bool moustache = false;
    Mouth mouth = Smile;
    Colour bodyColour = Blue;
    bool armsUp = false;
    Mark mark = NoMark;
};

struct Scene {
    enum Setting { Plain, Office, Outdoors, LivingRoom, Stage, SettingCount };
    enum Prop { NoProp, Sign, Cake, Phone, Cup, Balloon, Fish, PropCount };
    std::vector<Figure> figures;
    Setting setting = Plain;
    Prop prop = NoProp;
    int groundY = 215;
};

Scene makeScene(std::uint64_t seed, int panel);

// Ways to name a figure of the scene ("the lady on the right").
std::vector<std::string> sceneDescriptors(const Scene& scene);
// Things to be seen in the scene ("the desk", "the cake").
std::vector<std::string> sceneThings(const Scene& scene);

// Draws the scene as a 275 x 275 GIF; false when the file cannot be written.
bool writePanelGif(const std::string& path, const Scene& scene, std::uint64_t seed);

} // namespace zub::archive
