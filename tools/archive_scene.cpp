/*
 * Builds each panel's scene from the seed and the panel number alone, then turns it into the
 * phrases that captions use to point at figures and things in the picture. makeScene draws every
 * choice from one Rng stream in a fixed order, so a scene depends on nothing else that is
 * generated. sceneDescriptors and sceneThings only read the finished Scene; sceneDescriptors walks
 * the figures in the left-to-right order in which makeScene placed them.
 */
#include "tools/archive_scene.h"

#include "tools/archive_rng.h"

#include <iterator>

namespace zub::archive {

namespace {

const char* kindName(Figure::Kind kind)
{
    // Indexed by Figure::Kind, so the seven entries must stay in the enum's order from Guy to
    // Robot.
    static const char* const names[] = {"guy", "lady", "kid", "old man", "dog", "alien", "robot"};
    return names[kind];
}

const char* colourName(Colour c)
{
    switch (c) {
    case Red: return "red";
    case Blue: return "blue";
    case Green: return "green";
    case Yellow: return "yellow";
    case Orange: return "orange";
    case Purple: return "purple";
    case Pink: return "pink";
    case Grey: return "grey";
    case Brown: return "brown";
    // Skin, sky and the other non-clothing colours end up here. Hat and body colours come only
    // from kClothes, which lists named colours alone, so descriptors never say funny.
    default: return "funny";
    }
}

const Colour kClothes[] = {Red, Blue, Green, Yellow, Orange, Purple, Pink, Grey, Brown};

} // namespace

Scene makeScene(std::uint64_t seed, int panel)
{
    // Purpose 1 keeps this stream apart from the count (4), feature (5) and GIF (6) streams. Draws
    // happen in a fixed order, even those whose value is later discarded, so adding, removing or
    // reordering a draw changes every panel of every seed.
    Rng rng(streamSeed(seed, static_cast<std::uint64_t>(panel), 1));
    Scene scene;
    scene.setting = static_cast<Scene::Setting>(rng.pick(Scene::SettingCount));
    scene.prop = static_cast<Scene::Prop>(rng.pick(Scene::PropCount));
    scene.groundY = rng.range(200, 228);
    // Gives one figure 25% of the time, two figures 45% (0.75 × 0.6) and three figures 30%.
    const int count = rng.chance(0.25) ? 1 : (rng.chance(0.6) ? 2 : 3);
    for (int i = 0; i < count; ++i) {
        Figure f;
        const double roll = rng.unit();
        // The thresholds are cumulative: guy 32%, lady 26%, kid 12%, old man 12%, dog 8%, alien 5%
        // and robot 5%.
        f.kind = roll < 0.32 ? Figure::Guy
               : roll < 0.58 ? Figure::Lady
               : roll < 0.70 ? Figure::Kid
               : roll < 0.82 ? Figure::OldMan
               : roll < 0.90 ? Figure::Dog
               : roll < 0.95 ? Figure::Alien
                             : Figure::Robot;
        f.headR = f.kind == Figure::Kid ? rng.range(17, 22) : rng.range(23, 32);
        // Figures sit at equal fractions of the width, with up to 12 pixels of jitter either way:
        // 137 for one figure, 91 and 183 for two, and 68, 137 and 206 for three. The gaps of at
        // least 68 exceed the 24 that jitter can close, so index order stays left to right.
        f.cx = kPanelSize * (i + 1) / (count + 1) + rng.range(-12, 12);
        f.cy = (f.kind == Figure::Kid || f.kind == Figure::Dog ? 140 : 95) + rng.range(-15, 15);
        if (f.kind == Figure::Dog)
            f.cy = scene.groundY - 55 + rng.range(-5, 5);
        static const Colour skins[] = {SkinLight, SkinTan, SkinBrown};
        f.skin = f.kind == Figure::Alien ? AlienGreen
               : f.kind == Figure::Robot ? Grey
               : f.kind == Figure::Dog   ? (rng.chance(0.5) ? Brown : Yellow)
                                         : skins[rng.pick(3)];
        // The range starts at 1, so a chosen hat is never NoHat. The colour below is drawn even
        // when there is no hat.
        f.hat = rng.chance(0.45) ? static_cast<Figure::Hat>(rng.range(1, Figure::HatCount - 1)) : Figure::NoHat;
        f.hatColour = kClothes[rng.pick(std::size(kClothes))];
        f.bodyColour = kClothes[rng.pick(std::size(kClothes))];
        f.glasses = f.kind != Figure::Dog && rng.chance(0.3);
        f.moustache = (f.kind == Figure::Guy && rng.chance(0.35)) || f.kind == Figure::OldMan;
        f.mouth = static_cast<Figure::Mouth>(rng.pick(Figure::MouthCount));
        f.armsUp = rng.chance(0.3);
        f.mark = rng.chance(0.4) ? static_cast<Figure::Mark>(rng.range(1, Figure::MarkCount - 1)) : Figure::NoMark;
        scene.figures.push_back(f);
    }
    return scene;
}

std::vector<std::string> sceneDescriptors(const Scene& scene)
{
    std::vector<std::string> out;
    const auto n = scene.figures.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Figure& f = scene.figures[i];
        const std::string kind = kindName(f.kind);
        // A lone figure needs no position. Otherwise index order gives left, middle and right,
        // matching makeScene's placement.
        if (n == 1) {
            out.push_back("the " + kind);
        } else {
            const char* where = i == 0 ? "on the left" : (i + 1 == n ? "on the right" : "in the middle");
            out.push_back("the " + kind + " " + where);
        }
        if (f.hat == Figure::Bow)
            out.push_back("the " + kind + " with the " + colourName(f.hatColour) + " bow");
        else if (f.hat != Figure::NoHat) {
            // Bow is handled above and NoHat never reaches this line, so only the cap, top hat and
            // party hat entries are read.
            static const char* const hats[] = {"", "cap", "top hat", "party hat", ""};
            out.push_back("the " + kind + " in the " + colourName(f.hatColour) + " " + hats[f.hat]);
        }
        if (f.glasses)
            out.push_back("the " + kind + " with the glasses");
        if (f.moustache)
            out.push_back("the " + kind + " with the moustache");
        if (f.kind == Figure::Alien)
            out.emplace_back("the little green guy");
        // Two figures of one kind in the same colour give equal entries; only the positional entry
        // is always distinct.
        out.push_back("the " + kind + " in " + colourName(f.bodyColour));
    }
    if (n > 1)
        out.emplace_back("everybody");
    return out;
}

std::vector<std::string> sceneThings(const Scene& scene)
{
    static const char* const settings[][2] = {
        {"the floor", "the empty room"}, {"the desk", "the window"}, {"the tree", "the sun"},
        {"the TV", "the couch"}, {"the curtain", "the stage"}};
    static const char* const props[] = {
        "", "the sign", "the cake", "the phone", "the coffee cup", "the balloon", "the fish"};
    // Rows follow Scene::Setting and each setting gives two things, so the list always has two or
    // three entries.
    std::vector<std::string> out{settings[scene.setting][0], settings[scene.setting][1]};
    // The empty first entry of props belongs to NoProp and is never emitted.
    if (scene.prop != Scene::NoProp)
        out.emplace_back(props[scene.prop]);
    return out;
}

} // namespace zub::archive
