// FlowLayout: the control table and the section table of the flow diagram.
#include "flowpanel/flow_layout.h"

#include <iterator>

namespace FlowLayout {
namespace {

constexpr SlotBox K(int slot, int left, int top)
{
    return {slot, Knob, left, top, 51, 51};
}
constexpr SlotBox M(int slot, int left, int top, int width)
{
    return {slot, MenuField, left, top, width, 18};
}

// The table carries a few irregularities of its own: the amplifier's upper row stands at
// y 208 against the filter's 210, the delay levels stand 2 pixels right of the delay times,
// and the envelope graphs reach 11 pixels into the knob rows below them.
constexpr SlotBox kControls[] = {
    {201, EnvelopeGraph, 499, 285, 218, 80},
    {202, EnvelopeGraph, 777, 285, 218, 80},
    {203, EnvelopeGraph, 777, 33, 218, 80},
    K(0, 31, 28),
    K(1, 94, 28),
    K(2, 157, 28),
    K(3, 220, 28),
    K(4, 31, 92),
    K(5, 94, 92),
    K(6, 157, 92),
    K(7, 220, 92),
    K(8, 31, 156),
    K(9, 94, 156),
    {10, ShapeField, 151, 156, 64, 18},
    K(11, 220, 156),
    K(12, 31, 220),
    K(13, 94, 220),
    {14, ShapeField, 151, 220, 64, 18},
    K(15, 220, 220),
    K(16, 424, 210),
    K(17, 550, 210),
    K(18, 361, 354),
    K(19, 424, 354),
    K(20, 487, 354),
    K(21, 550, 354),
    K(22, 487, 210),
    K(23, 676, 210),
    K(24, 751, 208),
    K(25, 814, 208),
    K(26, 751, 354),
    K(27, 814, 354),
    K(28, 877, 354),
    K(29, 940, 354),
    K(30, 940, 208),
    K(31, 1568, 354),
    K(32, 1114, 210),
    K(33, 1114, 354),
    {34, Switch, 1108, 283, 25, 14},
    K(35, 1297, 210),
    K(36, 1299, 354),
    K(37, 1486, 210),
    K(38, 1488, 354),
    K(39, 1568, 210),
    K(40, 1016, 22),
    M(41, 1010, 85, 128),
    K(42, 1080, 22),
    M(43, 1010, 117, 128),
    K(44, 1148, 22),
    M(45, 1142, 85, 128),
    K(46, 1212, 22),
    M(47, 1142, 117, 128),
    K(48, 572, 23),
    M(49, 440, 52, 126),
    K(50, 508, 86),
    K(51, 572, 86),
    K(52, 636, 86),
    K(53, 700, 86),
    M(54, 815, 117, 126),
    {55, TransposeField, 546, 518, 60, 18},
    M(56, 14, 478, 128),
    M(57, 14, 523, 128),
    M(58, 14, 568, 128),
    M(59, 14, 613, 128),
    K(60, 356, 80),
    K(61, 31, 321),
    M(62, 15, 400, 80),
    K(64, 283, 28),
    {65, Switch, 126, 6, 25, 14},
    K(66, 383, 475),
    M(67, 237, 491, 107),
    K(68, 283, 92),
    M(69, 273, 5, 50),
    K(70, 1483, 588),
    M(71, 525, 480, 102),
    K(72, 283, 156),
    K(73, 1112, 463),
    K(74, 1185, 463),
    K(75, 1112, 589),
    K(76, 283, 220),
    K(77, 1112, 526),
    K(78, 1185, 526),
    K(79, 1185, 589),
    {80, Switch, 377, 302, 25, 14},
    K(81, 613, 210),
    K(82, 613, 354),
    K(83, 676, 354),
    K(84, 1020, 286),
    M(85, 721, 469, 120),
    K(86, 844, 471),
    M(87, 721, 500, 120),
    K(89, 877, 208),
    M(90, 721, 571, 120),
    K(91, 844, 573),
    M(92, 721, 602, 120),
    M(93, 904, 469, 120),
    K(94, 1027, 471),
    M(95, 904, 500, 120),
    M(96, 904, 571, 120),
    K(97, 1027, 573),
    M(98, 904, 602, 120),
    K(99, 1360, 210),
    K(100, 1362, 354),
    K(101, 1423, 210),
    K(102, 1425, 354),
    K(103, 1211, 286),
    K(104, 1280, 22),
    M(105, 1274, 85, 128),
    K(106, 1344, 22),
    M(107, 1274, 117, 128),
    K(108, 1412, 22),
    M(109, 1406, 85, 128),
    K(110, 1476, 22),
    M(111, 1406, 117, 128),
    K(112, 700, 23),
    K(113, 636, 23),
    K(114, 234, 321),
    M(115, 103, 340, 126),
    K(116, 234, 384),
    M(117, 103, 400, 126),
    K(118, 1576, 462),
    M(119, 1451, 478, 120),
    K(120, 1391, 462),
    M(121, 1266, 478, 120),
    K(122, 1391, 525),
    M(123, 1266, 543, 120),
    K(124, 1391, 588),
    M(125, 1266, 602, 120),
    K(126, 1576, 525),
    M(127, 1451, 543, 120),
};

constexpr int kOscillators[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 64, 65, 68, 69, 72, 76};
constexpr int kExternal[] = {61, 62, 114, 115, 116, 117};
constexpr int kSequencerDest[] = {56, 57, 58, 59};
constexpr int kTempo[] = {55, 66, 67, 71};
constexpr int kNoise[] = {60};
constexpr int kLowPass[] = {16, 17, 18, 19, 20, 21, 22, 23, 80, 81, 82, 83};
constexpr int kEnvelope3[] = {48, 49, 50, 51, 52, 53, 54, 112, 113};
constexpr int kModulators[] = {85, 86, 87, 90, 91, 92, 93, 94, 95, 96, 97, 98};
constexpr int kAmp[] = {24, 25, 26, 27, 28, 29, 30, 89};
constexpr int kLfo[] = {40, 41, 42, 43, 44, 45, 46, 47, 104, 105, 106, 107, 108, 109, 110, 111};
constexpr int kHighPass[] = {32, 33, 34, 84, 103};
constexpr int kDelay[] = {35, 36, 37, 38, 99, 100, 101, 102};
constexpr int kOutput[] = {31, 39};
constexpr int kOscMods[] = {73, 74, 75, 77, 78, 79};
constexpr int kControls2[] = {70, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127};

// The hit rectangles follow the zoom rectangles with small differences of their own:
// section 2 is hit 5 rows higher than it shows, section 4 too, and section 13 is hit up to
// x 1644 while it shows up to 1640.
const Section kSections[] = {
    {"OSCILLATORS", 7, 0, 334, 290, 7, 341, 0, 290, kOscillators, 0, 0},
    {"EXTERNAL INPUT", 7, 296, 290, 156, 7, 297, 291, 447, kExternal, 0, 0},
    {"SEQUENCER DEST", 7, 460, 150, 199, 7, 157, 460, 659, kSequencerDest, 0, 0},
    {"TEMPO", 214, 464, 447, 94, 214, 664, 459, 553, kTempo, 0, 0},
    {"NOISE", 347, 52, 70, 108, 347, 417, 52, 160, kNoise, 0, 0},
    {"LOW PASS FILTER", 354, 182, 386, 242, 354, 740, 182, 424, kLowPass, 1, 18},
    {"ENVELOPE 3", 433, 0, 567, 160, 433, 1000, 0, 160, kEnvelope3, 3, 50},
    {"MODULATORS", 713, 442, 378, 216, 713, 1091, 442, 658, kModulators, 0, 0},
    {"AMP", 744, 182, 256, 242, 744, 1000, 182, 424, kAmp, 2, 26},
    {"LFO", 1004, 0, 542, 160, 1004, 1546, 0, 160, kLfo, 0, 0},
    {"HP FILTER - FEEDBACK -DIST", 1004, 183, 280, 242, 1004, 1284, 183, 425, kHighPass, 0, 0},
    {"DELAY", 1286, 183, 260, 242, 1286, 1546, 183, 425, kDelay, 0, 0},
    {"OUT HACK OUTPUT", 1550, 183, 90, 242, 1550, 1644, 183, 425, kOutput, 0, 0},
    {"OSC 3 AND 4 MODS", 1095, 442, 163, 216, 1095, 1258, 442, 658, kOscMods, 0, 0},
    {"CONTROLS", 1262, 442, 378, 216, 1262, 1640, 442, 658, kControls2, 0, 0},
};

}  // namespace

std::span<const SlotBox> Controls()
{
    return kControls;
}

std::span<const Section> Sections()
{
    return kSections;
}

int SectionAt(int x, int y)
{
    for (std::size_t i = 0; i < std::size(kSections); ++i) {
        const Section& s = kSections[i];
        if (s.hitLeft < x && x < s.hitRight && s.hitTop < y && y < s.hitBottom) return static_cast<int>(i) + 1;
    }
    return -1;
}

}  // namespace FlowLayout
