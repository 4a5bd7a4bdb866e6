// The table of every skin picture the editor loads: file name, size and recipe, and their generation.
#include <QBuffer>
#include <QImageWriter>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "resgen.h"
#include "skin_recipes.h"

namespace {
using namespace SkinRecipes;
using Paint = std::function<QImage(int w, int h)>;

struct SkinPicture {
    std::string file;
    int width;
    int height;
    std::string recipe;
    Paint paint;
};

// Adapters for recipes that take no size (their size is fixed by the role they play).
Paint Fixed(QImage (*f)())
{
    return [f](int, int) { return f(); };
}

Paint IconOf(Icon icon)
{
    return [icon](int w, int h) { return ToolIcon(icon, w, h); };
}

std::vector<SkinPicture> Table()
{
    std::vector<SkinPicture> t = {
        // Knobs: the small film strip is composed at start-up from these; the large strip is one file.
        {"sknbMask.bmp", 51, 51, "mask of the small knob: black disc of radius 20.5 around (25.5, 26.5)",
         Fixed(SmallKnobMask)},
        {"sKnobAMask.bmp", 52, 57, "plate colour behind the small knob frames", SmallKnobBackground},
        {"phknpack", 11580, 200,
         "4096-byte header, then a PNG of 57 large knob positions of 200 x 200 from x 180 on, alpha outside the knob",
         LargeKnobStrip},

        // Skinned plate: corners, edges, strips, fill and the four corner masks.
        {"SkinALT.bmp", 20, 20, "plate corner, top left, lit bevel",
         [](int, int) { return PlateCorner(Corner::LeftTop); }},
        {"SkinART.bmp", 20, 20, "plate corner, top right", [](int, int) { return PlateCorner(Corner::RightTop); }},
        {"SkinALB.bmp", 20, 20, "plate corner, bottom left", [](int, int) { return PlateCorner(Corner::LeftBottom); }},
        {"SkinARB.bmp", 20, 20, "plate corner, bottom right, shaded bevel",
         [](int, int) { return PlateCorner(Corner::RightBottom); }},
        {"SkinAmLT.bmp", 20, 20, "corner mask, top left: white outside the 7-pixel rounding",
         [](int, int) { return PlateCornerMask(Corner::LeftTop); }},
        {"SkinAmRT.bmp", 20, 20, "corner mask, top right", [](int, int) { return PlateCornerMask(Corner::RightTop); }},
        {"SkinAmLB.bmp", 20, 20, "corner mask, bottom left",
         [](int, int) { return PlateCornerMask(Corner::LeftBottom); }},
        {"SkinAmRB.bmp", 20, 20, "corner mask, bottom right",
         [](int, int) { return PlateCornerMask(Corner::RightBottom); }},
        {"SkinALM.bmp", 20, 20, "left edge tile: lit 5-pixel bevel, then plate", Fixed(PlateLeftEdge)},
        {"SkinARM.bmp", 20, 20, "right edge tile: plate, then shaded 5-pixel bevel", Fixed(PlateRightEdge)},
        {"SkinAmMT.bmp", 60, 90, "top strip tile: lit bevel on row 0 down, then plate", Fixed(PlateTopStrip)},
        {"SkinAmMB.bmp", 60, 90, "bottom strip tile: plate, then shaded bevel ending on row 89",
         Fixed(PlateBottomStrip)},
        {"SkinAm.bmp", 60, 90, "plate fill tile #1E376D", Fixed(PlateFill)},

        // Flow diagram: joints drawn on the plate edges they straddle, and the envelope plate.
        {"OvalE.bmp", 12, 15, "pad where a line leaves a plate's right edge; plate edge left, gutter and line right",
         Fixed(OvalEast)},
        {"OvalDn.bmp", 15, 12, "pad where a line leaves a plate's bottom edge", Fixed(OvalDown)},
        {"OvalUp.bmp", 15, 12, "pad where a line leaves a plate's top edge", Fixed(OvalUp)},
        {"ArrDn.bmp", 13, 10, "arrow head entering a plate's top edge", Fixed(ArrowDown)},
        {"ArrUp.bmp", 17, 10, "arrow head entering a plate's bottom edge", Fixed(ArrowUp)},
        {"ArrRight.bmp", 10, 17, "arrow head entering a plate's left edge", Fixed(ArrowRight)},
        {"OvalArrRight.bmp", 16, 17, "joint of two neighbouring plates: pad, gutter, arrow head",
         [](int, int) { return JointRight(false); }},
        {"OvalArrRightE.bmp", 16, 17, "joint from the voice to the effects: pad, arrow head and second chevron",
         [](int, int) { return JointRight(true); }},
        {"EnvBk.bmp", 220, 78, "recessed screen under an envelope graph, graph area (10, 10) 200 x 58", EnvelopePlate},

        // Sliders, switches and value boxes of the parameter controls.
        {"slidHL.bmp", 400, 18, "horizontal track, long left piece with the left end",
         [](int w, int h) { return SliderTrack(w, h, true, false); }},
        {"slidHR.bmp", 69, 18, "horizontal track, right end",
         [](int w, int h) { return SliderTrack(w, h, true, true); }},
        {"slidHX.bmp", 20, 18, "horizontal thumb, grip line in the middle",
         [](int w, int h) { return SliderThumb(w, h, true); }},
        {"slidVT.bmp", 18, 400, "vertical track, long top piece with the top end",
         [](int w, int h) { return SliderTrack(w, h, false, false); }},
        {"slidVB.bmp", 18, 69, "vertical track, bottom end",
         [](int w, int h) { return SliderTrack(w, h, false, true); }},
        {"slidVX.bmp", 18, 20, "vertical thumb", [](int w, int h) { return SliderThumb(w, h, false); }},
        {"SmallArr.png", 11, 8, "menu arrow of the value boxes", SmallMenuArrow},
        {"LedOvR0.png", 25, 14, "switch off: dark red lens", [](int w, int h) { return SwitchLed(w, h, false); }},
        {"LedOvR1.png", 25, 14, "switch on: lit red lens", [](int w, int h) { return SwitchLed(w, h, true); }},
        {"VLedsm2.png", 16, 100, "sequencer step bar, stretched to the step's height", StepBar},
        {"LCD.bmp", 184, 25, "name plate: dark LCD screen in a bezel", NameLcd},
        {"MoLCD.bmp", 240, 22, "list cell background strip", ListLcd},

        // Combo slider, wheels, buttons, LEDs and the key strip.
        {"SlidHKL.png", 20, 18, "combo slider, left end cap", [](int w, int h) { return ComboSliderCap(w, h, false); }},
        {"SlidHKR.png", 20, 18, "combo slider, right end cap", [](int w, int h) { return ComboSliderCap(w, h, true); }},
        {"SlidHKC.bmp", 20, 18, "combo slider, track tile", ComboSliderTile},
        {"SlidHKX.bmp", 44, 16, "combo slider thumb, grip at 22", ComboSliderThumb},
        {"SliderVBlue.bmp", 18, 90, "wheel slot with the ribbed blue wheel", WheelTrack},
        {"ThumbBlue.bmp", 10, 20, "wheel marker, grip line 10 pixels down", WheelThumb},
        {"barrright.bmp", 28, 14, "page button, right arrow",
         [](int w, int h) { return PageButton(w, h, true, false); }},
        {"barrrightdn.bmp", 28, 14, "page button, right arrow, pressed",
         [](int w, int h) { return PageButton(w, h, true, true); }},
        {"barrLeft.bmp", 28, 14, "page button, left arrow",
         [](int w, int h) { return PageButton(w, h, false, false); }},
        {"barrleftdn.bmp", 28, 14, "page button, left arrow, pressed",
         [](int w, int h) { return PageButton(w, h, false, true); }},
        {"Arrowleft.png", 28, 31, "block arrow pointing left", [](int w, int h) { return BigArrow(w, h, false); }},
        {"Arrowright.png", 28, 31, "block arrow pointing right", [](int w, int h) { return BigArrow(w, h, true); }},
        {"LED_Ch0.bmp", 12, 12, "check LED, off", [](int w, int h) { return CheckLed(w, h, false); }},
        {"LED_Ch1.bmp", 12, 12, "check LED, on", [](int w, int h) { return CheckLed(w, h, true); }},
        {"IledR01.bmp", 20, 11, "edit-sync LED, off", [](int w, int h) { return SyncLed(w, h, 0); }},
        {"IledR11.bmp", 20, 11, "edit-sync LED, on", [](int w, int h) { return SyncLed(w, h, 1); }},
        {"IledR21.bmp", 20, 11, "edit-sync LED, held down", [](int w, int h) { return SyncLed(w, h, 2); }},
        {"OctaveSM127.bmp", 526, 36, "key strip of notes 0-127, seven 7-pixel white keys an octave", KeyStrip},
        {"Seq_Res_But.png", 17, 14, "sequencer reset button", [](int w, int h) { return SequencerReset(w, h, false); }},
        {"Seq_ResDn_But.png", 17, 14, "sequencer reset button, pressed",
         [](int w, int h) { return SequencerReset(w, h, true); }},

        // Icons and small marks of the windows.
        {"Prog.png", 16, 16, "icon: program (knob)", IconOf(Icon::Program)},
        {"Mix.png", 16, 16, "icon: combo (four voices)", IconOf(Icon::Combo)},
        {"writeYe.png", 16, 16, "icon: write combo (yellow pen)", IconOf(Icon::WriteYellow)},
        {"writeBlue.png", 16, 16, "icon: write program (blue pen)", IconOf(Icon::WriteBlue)},
        {"GLOB.png", 16, 16, "icon: global settings (gear)", IconOf(Icon::Global)},
        {"MIDI.png", 16, 16, "icon: MIDI socket", IconOf(Icon::Midi)},
        {"PIANO.png", 16, 16, "icon: keyboard", IconOf(Icon::Piano)},
        {"Open.png", 16, 16, "icon: open folder", IconOf(Icon::Open)},
        {"Save.png", 16, 16, "icon: disk", IconOf(Icon::Save)},
        {"RECEIVE.png", 16, 16, "icon: arrow down into the editor", IconOf(Icon::Receive)},
        {"SEND.png", 16, 16, "icon: arrow up out of the editor", IconOf(Icon::Send)},
        {"NEW.png", 16, 16, "icon: new page", IconOf(Icon::New)},
        {"Copy.png", 16, 16, "icon: two pages", IconOf(Icon::Copy)},
        {"Paste.png", 16, 16, "icon: clipboard", IconOf(Icon::Paste)},
        {"ToComp.png", 16, 16, "icon: arrow into the screen", IconOf(Icon::ToComputer)},
        {"DUMP.png", 16, 16, "icon: arrow into the synthesizer", IconOf(Icon::Dump)},
        {"CLOSEIM.png", 17, 17, "close button: red lens with a cross", CloseButton},
        {"ArrowRedLeft.png", 12, 9, "red arrow pointing left", RedLeftArrow},
        {"libarr.png", 12, 12, "category marker: gold triangle", LibraryMarker},
        {"SendPh_up.png", 20, 16, "send mark of a list cell: green play triangle", SendMark},
        {"BlueArr.png", 8, 10, "current-voice marker: blue triangle", VoiceMarker},
        {"rovovezsmallpic.bmp", 100, 36, "model badge: ROVOVEZ in stroke letters over a signal trace", ModelBadge},
        {"key_Su.bmp", 11, 63, "black piano key", [](int w, int h) { return BlackKey(w, h, false); }},
        {"key_Sd.bmp", 11, 63, "black piano key, pressed", [](int w, int h) { return BlackKey(w, h, true); }},
    };

    for (int k = 0; k <= 56; ++k) {
        t.push_back({"sknb" + std::to_string(k) + ".bmp", 51, 51,
                     "small knob at position " + std::to_string(k) + " (35 + 5.18k degrees from straight down)",
                     [k](int, int) { return SmallKnob(k); }});
    }
    const char notes[] = "CDEFGAB";
    const int pitchClass[] = {0, 2, 4, 5, 7, 9, 11};
    for (int i = 0; i < 7; ++i) {
        for (bool pressed : {false, true}) {
            const std::string name = std::string("key_") + notes[i] + (pressed ? "d" : "u") + ".png";
            const int pc = pitchClass[i];
            t.push_back({name, 18, 94,
                         std::string("white piano key ") + notes[i] + (pressed ? ", pressed" : "") +
                             ", black keys cut out of the top 63 rows",
                         [pc, pressed](int w, int h) { return WhiteKey(pc, w, h, pressed); }});
        }
    }
    return t;
}

QByteArray Encode(const SkinPicture& pic)
{
    QImage img = pic.paint(pic.width, pic.height);
    if (img.width() != pic.width || img.height() != pic.height) {
        std::fprintf(stderr, "rv_resgen: %s painted as %d x %d, listed as %d x %d\n", pic.file.c_str(), img.width(),
                     img.height(), pic.width, pic.height);
        std::exit(1);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (pic.file.ends_with(".bmp")) {
        QImageWriter(&buffer, "BMP").write(img.convertToFormat(QImage::Format_RGB32));
        return bytes;
    }
    QImageWriter png(&buffer, "PNG");
    png.setQuality(0);  // quality 0 is the strongest compression
    png.write(img.convertToFormat(QImage::Format_ARGB32));
    if (pic.file.ends_with(".png")) return bytes;
    // The knob strip file: a header the loader skips, then the PNG.
    QByteArray pack(4096, '\0');
    const QByteArray tag("Rovovez Pelvarin knob strip");
    pack.replace(0, tag.size(), tag);
    return pack + bytes;
}

struct RegisterAll {
    RegisterAll()
    {
        for (auto& pic : Table()) {
            std::string recipe = std::to_string(pic.width) + " x " + std::to_string(pic.height) + ": " + pic.recipe;
            ResGen::Register({pic.file, recipe, [pic] { return Encode(pic); }});
        }
    }
} registerAll;

}  // namespace
