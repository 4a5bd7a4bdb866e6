// GrandPiano_Class: key geometry, drawing from the key pictures, and the mouse.
#include "keyboard/grand_piano.h"

#include <QPainter>

#include "controls/control_drawing.h"
#include "skin/skin_pictures.h"

namespace {

// Per pitch class: left edge in the octave and whether the key is black.
constexpr std::array<int, 12> kClassLeft = {0, 11, 18, 32, 36, 54, 65, 72, 84, 90, 104, 108};
constexpr std::array<bool, 12> kBlack = {false, true, false, true, false, false, true, false, true, false, true, false};
constexpr int kWhiteWidth = 18;
constexpr int kBlackWidth = 11;

struct KeyPictures {
    std::array<QImage, 12> up;
    std::array<QImage, 12> down;
};

// A plain key of the right size, drawn when a picture is missing: the piano then still plays. A
// white key leaves the places of the black keys beside it uncovered, as the pictures do.
QImage PlainKey(int pitchClass, bool pressed)
{
    const bool black = kBlack[pitchClass];
    const int w = black ? kBlackWidth : kWhiteWidth;
    const int h = black ? GrandPiano_Class::kBlackBand : 94;
    QImage img = ControlDraw::NewPicture(w, h);
    QPainter p(&img);
    p.fillRect(0, 0, w - 1, h, pressed ? QColor(0x8C, 0xB4, 0xE6) : (black ? Qt::black : Qt::white));
    p.setPen(Qt::black);
    p.drawRect(0, -1, w - 1, h);
    if (black) return img;
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (int c = 0; c < 12; ++c) {
        if (!kBlack[c]) continue;
        for (int shift : {-GrandPiano_Class::kOctaveWidth, 0, GrandPiano_Class::kOctaveWidth})
            p.fillRect(kClassLeft[c] + shift - kClassLeft[pitchClass], 0, kBlackWidth, GrandPiano_Class::kBlackBand,
                       Qt::transparent);
    }
    return img;
}

QImage Picture(const std::string& name, int pitchClass, bool pressed)
{
    const QImage& skin = ControlDraw::Skin(name.c_str());
    return skin.isNull() ? PlainKey(pitchClass, pressed) : skin;
}

// Loaded once and shared by every piano (again when the pictures are loaded afresh).
const KeyPictures& Pictures()
{
    static KeyPictures k;
    static int generation = -1;
    if (generation == SkinPictures::Generation()) return k;
    generation = SkinPictures::Generation();
    const char* white[12] = {"C", "", "D", "", "E", "F", "", "G", "", "A", "", "B"};
    for (int c = 0; c < 12; ++c) {
        const std::string stem = kBlack[c] ? std::string("key_S") : std::string("key_") + white[c];
        const char* type = kBlack[c] ? ".bmp" : ".png";
        k.up[c] = Picture(stem + "u" + type, c, false);
        k.down[c] = Picture(stem + "d" + type, c, true);
    }
    return k;
}

}  // namespace

GrandPiano_Class::GrandPiano_Class(QWidget* parent) : CanvasControl(parent) {}

int GrandPiano_Class::KeyLeft(int key)
{
    return kOctaveWidth * (key / 12) + kClassLeft[key % 12];
}

void GrandPiano_Class::Event_Open()
{
    FitBuffer();
    Pictures();
    setCursor(Qt::PointingHandCursor);
}

void GrandPiano_Class::FitBuffer()
{
    if (BUFF.size() == size() && !BUFF.isNull()) return;
    BUFF = ControlDraw::NewPicture(width(), height());
}

void GrandPiano_Class::DrawKey(int key, bool pressed)
{
    const KeyPictures& k = Pictures();
    const QImage& picture = pressed ? k.down[key % 12] : k.up[key % 12];
    QPainter p(&BUFF);
    p.drawImage(KeyLeft(key), 0, picture);
}

void GrandPiano_Class::PaintKeyDN(int key, bool redraw)
{
    if (key < 0 || key >= kKeys) return;
    FitBuffer();
    DrawKey(key, true);
    LastN = key;
    KON[key] = true;
    const QImage& picture = Pictures().down[key % 12];
    if (redraw) reDrawRect(KeyLeft(key), 0, picture.width(), picture.height());
}

void GrandPiano_Class::PaintKeyUP(int key, bool redraw)
{
    if (key < 0 || key >= kKeys) return;
    FitBuffer();
    DrawKey(key, false);
    KON[key] = false;
    LastN = -1;
    const QImage& picture = Pictures().up[key % 12];
    if (redraw) reDrawRect(KeyLeft(key), 0, picture.width(), picture.height());
}

void GrandPiano_Class::PaintKeyALL()
{
    FitBuffer();
    // In ascending order each black key lands after the white key on its left and before the one
    // on its right, whose picture leaves the black key's place uncovered.
    for (int key = 0; key < kKeys; ++key)
        if (KeyLeft(key) < width()) DrawKey(key, KON[key]);
}

int GrandPiano_Class::PianoZone(int x, int y) const
{
    if (x < 0) return -1;
    const int octave = x / kOctaveWidth;
    const int offset = x - kOctaveWidth * octave;
    if (y < kBlackBand) {
        for (int c : {1, 3, 6, 8, 10}) {
            // C sharp also takes the pixel left of its edge.
            const int from = kClassLeft[c] - (c == 1 ? 1 : 0);
            if (offset >= from && offset <= kClassLeft[c] + kBlackWidth - 1) return 12 * octave + c;
        }
    }
    for (int c : {0, 2, 4, 5, 7, 9, 11})
        if (offset >= kClassLeft[c] && offset <= kClassLeft[c] + kWhiteWidth - 1) return 12 * octave + c;
    return -1;
}

bool GrandPiano_Class::InBounds(int x, int y) const
{
    return x >= 0 && x <= width() - 1 && y >= 0 && y <= 95;
}

void GrandPiano_Class::Press(int key)
{
    // The host hears of the key before it is drawn pressed.
    emit Key_ON(key);
    PaintKeyDN(key, true);
}

bool GrandPiano_Class::Event_MouseDown(int x, int y)
{
    if (IsContextualClick() || !InBounds(x, y)) return false;
    xqx = x;
    const int key = PianoZone(x, y);
    if (key < 0 || key >= kKeys) return false;
    if (key != LastN) Press(key);
    return true;
}

void GrandPiano_Class::Event_MouseDrag(int x, int y)
{
    // A purely vertical move never changes the key.
    if (!DragMe || x == xqx || !InBounds(x, y)) return;
    xqx = x;
    const int key = PianoZone(x, y);
    if (key == LastN || key < 0 || key >= kKeys) return;
    Press(key);
}

void GrandPiano_Class::Event_MouseUp(int, int)
{
    for (int key = 0; key < kKeys; ++key) {
        if (!KON[key]) continue;
        PaintKeyUP(key, true);
        emit Key_OFF(key);
    }
    xqx = -1;
}

void GrandPiano_Class::Event_Paint(QPainter& g)
{
    PaintKeyALL();
    g.drawImage(0, 0, BUFF);
}
