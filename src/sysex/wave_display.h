// What the wave codec shows: thumbnails wherever waves are listed, and the Wave Shape window's canvas.
#pragma once
#include <string>

// Windows register these with Displays<View> (core/display_registry.h) while they exist.
namespace WaveDisplay {

// A window that shows wave thumbnails (the Wave Shape window's wave list, an oscillator's
// shape choice). The pictures are Q_Declar::WSPIC; a window made later reads them itself.
class Thumbnails
{
public:
    // Q_Declar::WSPIC(wave) is a new picture.
    virtual void ShowThumbnail(int wave) = 0;
    static void Joined(Thumbnails&) {}

protected:
    ~Thumbnails() = default;
};

// The Wave Shape window's drawing canvas, which shows Q_Declar::Sample.
class Canvas
{
public:
    // Wave 0-127 was received outside a bulk receive and is stored in Q_Declar::RVZ_WAV, its
    // thumbnail redrawn; Q_Declar::Sample is left as it was.
    virtual void ShowReceivedWave(int wave) = 0;
    // The canvas's drawing went elsewhere (WaveStore): stored in user wave `wave`, or let go
    // (-1); the canvas now shows the wave the oscillator plays.
    virtual void ShowCanvasKept(int /*wave*/) {}
    // A user wave's "not sent" mark came or went (WaveStore).
    virtual void ShowMarks() {}
    // A Send of user wave `wave` did not reach the synthesizer, for the reason given (a sentence
    // without its full stop); its mark stays.
    virtual void ShowNotSent(int /*wave*/, const std::string& /*why*/) {}
    static void Joined(Canvas&) {}

protected:
    ~Canvas() = default;
};

void ShowThumbnail(int wave);
void ShowReceivedWave(int wave);  // while the Wave Shape window exists
void ShowCanvasKept(int wave);
void ShowMarks();
void ShowNotSent(int wave, const std::string& why);

}  // namespace WaveDisplay
