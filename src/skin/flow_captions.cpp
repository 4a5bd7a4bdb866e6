// Flow_Graf_Module: the tables of section titles and control captions, and their drawing.
#include "skin/flow_captions.h"

#include "skin/system_font.h"

namespace Flow_Graf_Module {
namespace {

// Titles 18 to 20 pixels below the top of their plate. The amplifier plate (744, 182) gets
// its title at the height of its neighbours' titles, inside the plate.
constexpr FlowText kTitles[] = {
    {"OSCILLATORS", 19, 20},       {"EXTERNAL INPUT", 19, 316},
    {"TEMPO", 244, 484},           {"NOISE", 359, 72},
    {"LOW PASS FILTER", 370, 202}, {"ENVELOPE 3", 445, 20},
    {"MODULATORS", 723, 460},      {"LFO 1", 1014, 20},
    {"LFO 2", 1145, 20},           {"LFO 3", 1279, 20},
    {"LFO 4", 1411, 20},           {"HP FILTER", 1016, 202},
    {"FEEDBACK", 1113, 202},       {"DISTORTION", 1200, 202},
    {"DELAY", 1306, 202},          {"OUT HACK", 1564, 202},
    {"OUTPUT", 1572, 330},         {"OSC 3 AND 4 MODS", 1118, 460},
    {"CONTROLS", 1274, 460},       {"AMP", 760, 202},
};

constexpr FlowText kCaptions[] = {
    // OSCILLATORS (7, 0)
    {"Sync", 156, 18},
    {"OSC Slop", 218, 18},
    {"Frequency", 30, 87},
    {"Fine Tune", 93, 87},
    {"Shape/PW", 159, 87},
    {"Level", 231, 87},
    {"Glide", 294, 87},
    {"Frequency", 30, 151},
    {"Fine Tune", 90, 151},
    {"Shape/PW", 159, 151},
    {"Level", 231, 151},
    {"Glide", 294, 151},
    {"Frequency", 30, 215},
    {"Fine Tune", 93, 215},
    {"Level", 231, 215},
    {"Glide", 294, 215},
    {"Frequency", 30, 279},
    {"Fine Tune", 93, 279},
    {"Level", 231, 279},
    {"Glide", 294, 279},
    // EXTERNAL INPUT (7, 296)
    {"Peak Destination", 126, 370},
    {"Input Vol", 30, 380},
    {"Amount", 242, 380},
    {"Input Mode", 30, 430},
    {"Env Follow Dst", 131, 430},
    {"Amount", 242, 443},
    // sequencer destinations (no title) (7, 459)
    {"Seq 1 Dstn", 53, 508},
    {"Seq 2 Dstn", 53, 553},
    {"Seq 3 Dstn", 53, 598},
    {"Seq 4 Dstn", 53, 643},
    // TEMPO (214, 464)
    {"Program Clk Div", 253, 521},
    {"Program Tempo", 370, 534},
    // key mode (no title) (487, 464)
    {"Key Mode", 554, 509},
    {"Key Off/Xpose", 539, 548},
    // NOISE (347, 52)
    {"Level", 367, 139},
    // LOW PASS FILTER (354, 182)
    {"Frequency", 423, 269},
    {"Resonance", 486, 269},
    {"Env Amount", 546, 269},
    {"Velocity", 615, 269},
    {"Key Amount", 672, 269},
    {" Pole Select", 407, 314},
    {"Attack", 369, 413},
    {"Decay", 435, 413},
    {"Sustain", 492, 413},
    {"Release", 555, 413},
    {"Audio Mod", 612, 413},
    {"L/R Split", 675, 413},
    // ENVELOPE 3 (433, 0)
    {"Destination", 475, 82},
    {"Amount", 579, 82},
    {"Velocity", 637, 82},
    {"Delay", 710, 82},
    {"Attack", 515, 145},
    {"Decay", 582, 145},
    {"Sustain", 640, 145},
    {"Release", 704, 145},
    {"Envelope Trigger", 829, 146},
    // amplifier (744, 182)
    {"VCA Level", 750, 267},
    {"Amount", 822, 267},
    {"Velocity", 879, 267},
    {"Output Pan", 936, 267},
    {"Attack", 759, 413},
    {"Decay", 825, 413},
    {"Sustain", 882, 413},
    {"Release", 945, 413},
    // LFO 1 to LFO 4 (1004, 0)
    {"Frequency", 1015, 81},
    {"Amount", 1088, 81},
    {"Shape", 1061, 115},
    {"Destination", 1046, 147},
    {"Frequency", 1147, 81},
    {"Amount", 1220, 81},
    {"Shape", 1193, 115},
    {"Destination", 1178, 147},
    {"Frequency", 1279, 81},
    {"Amount", 1352, 81},
    {"Shape", 1325, 115},
    {"Destination", 1310, 147},
    {"Frequency", 1411, 81},
    {"Amount", 1484, 81},
    {"Shape", 1457, 115},
    {"Destination", 1442, 147},
    // HP FILTER (1004, 182)
    {"Frequency", 1019, 345},
    // FEEDBACK (1098, 182)
    {"Frequency", 1113, 269},
    {"Grunge", 1138, 295},
    {"Level", 1125, 413},
    // DISTORTION (1192, 182)
    {"Distortion", 1217, 345},
    // DELAY (1286, 182)
    {"1 Time", 1305, 269},
    {"2 Time", 1368, 269},
    {"3 Time", 1431, 269},
    {"Feedback 1", 1482, 269},
    {"1 Amount", 1301, 413},
    {"2 Amount", 1364, 413},
    {"3 Amount", 1427, 413},
    {"Feedback 2", 1484, 413},
    // OUT HACK (1550, 182)
    {"Out Hack Amt", 1558, 269},
    // OUTPUT (1550, 310)
    {"Prg Volume", 1564, 413},
    // MODULATORS (713, 442)
    {"Mod 1 Source", 751, 499},
    {"Mod 1 Destin", 751, 530},
    {"Amount", 852, 530},
    {"Mod 2 Source", 751, 601},
    {"Mod 2 Destin", 751, 632},
    {"Amount", 852, 632},
    {"Mod 3 Source", 934, 499},
    {"Mod 3 Destin", 934, 530},
    {"Amount", 1035, 530},
    {"Mod 4 Source", 934, 601},
    {"Mod 4 Destin", 934, 632},
    {"Amount", 1035, 632},
    // OSC 3 AND 4 MODS (1095, 442)
    {"FM OSC4->3", 1108, 522},
    {"Shape OSC3", 1181, 522},
    {"FM OSC 3->4", 1105, 585},
    {"Shape OSC4", 1181, 585},
    {"RM OSC 4->3", 1105, 648},
    {"RM OSC 3->4", 1178, 648},
    // CONTROLS (1262, 442)
    {"Mod Wheel Dest", 1291, 508},
    {"Amount", 1399, 521},
    {"Pressure Dest", 1293, 573},
    {"Amount", 1399, 584},
    {"Breath Cnt Dest", 1288, 632},
    {"Amount", 1399, 647},
    {"Velocity Dest", 1478, 508},
    {"Amount", 1584, 521},
    {"Foot Cnt Dest", 1478, 573},
    {"Amount", 1584, 584},
    {"Pitch Bend Range", 1460, 647},
};

constexpr FlowText kOscNumbers[] = {{"1", 16, 42}, {"2", 16, 106}, {"3", 16, 170}, {"4", 16, 234}};

void DrawAll(QPainter& g, std::span<const FlowText> texts, float scale)
{
    const double s = scale;
    for (const FlowText& t : texts) g.drawText(QPointF(t.x * s, t.y * s), QString::fromUtf8(t.text));
}
}  // namespace

std::span<const FlowText> SectionTitles()
{
    return kTitles;
}
std::span<const FlowText> ControlCaptions()
{
    return kCaptions;
}

void Punch_Labels(QPainter& g, float scale)
{
    const float size = static_cast<float>(12.0 * static_cast<double>(scale));
    SystemFont::Use(g, size, true);
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    DrawAll(g, kTitles, scale);
    SystemFont::Use(g, size, false);
}

void Punch_Caps(QPainter& g, float scale)
{
    SystemFont::Use(g, static_cast<float>(11.0 * static_cast<double>(scale)), false);
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    DrawAll(g, kCaptions, scale);
    SystemFont::Use(g, 12.0, true);
    DrawAll(g, kOscNumbers, scale);
}
}  // namespace Flow_Graf_Module
