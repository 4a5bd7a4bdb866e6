// MadeAside: a value made on a thread of its own while the editor goes on, and waited for where
// it is first needed.
#pragma once
#include <exception>
#include <functional>
#include <thread>
#include <utility>

// The start-up's big pictures (the knob film strip, the flow panel's background, the small knobs'
// frames) took longer to decode and compose than everything else the start does before its
// splash, and only a program window shows them: they are made aside, from pictures of their own
// (QImage, never QPixmap), and the first painting that needs one waits for it.
class Aside
{
public:
    // Every value being made aside is made (the tests, before the pictures they read go).
    static void FinishAll();
    // While held, a value asked to be made waits to be begun: the start-up holds them until its
    // splash is on its way, so that their threads do not take the processors from the splash's
    // own making. A value needed while held is made where it is needed.
    static void HoldStarts();
    // The values asked for while held begin to be made, each on its thread; asked for from now on,
    // they begin at once again.
    static void StartHeld();

protected:
    Aside();
    ~Aside();
    static bool Holding();
    virtual void Finish() = 0;
    virtual void Start() = 0;
};

template <class T>
class MadeAside : private Aside
{
public:
    MadeAside() = default;
    ~MadeAside()
    {
        held_ = nullptr;  // nobody needs it any more
        Finish();
    }
    MadeAside(const MadeAside&) = delete;
    MadeAside& operator=(const MadeAside&) = delete;

    // Makes the value with make() on a thread of its own (once the one being made is made); until
    // it is made, Get() waits for it. make() reads nothing the main thread changes meanwhile.
    void Make(std::function<T()> make)
    {
        Finish();
        held_ = std::move(make);
        if (!Holding()) Start();
    }
    // The value, made first if it is being made: an error in its making is thrown here, once.
    // Main thread only.
    T& Get()
    {
        Finish();
        if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
        return value_;
    }

private:
    void Start() override
    {
        if (!held_) return;
        thread_ = std::thread([this, make = std::exchange(held_, nullptr)] {
            try {
                made_ = make();
            } catch (...) {
                error_ = std::current_exception();
            }
        });
    }
    void Finish() override
    {
        Start();  // one still held is made now
        if (!thread_.joinable()) return;
        thread_.join();
        if (!error_) value_ = std::exchange(made_, T());
    }

    std::function<T()> held_;  // asked for while starts were held, not yet begun
    std::thread thread_;
    T made_{};  // the thread's, until it is joined
    T value_{};
    std::exception_ptr error_;
};
