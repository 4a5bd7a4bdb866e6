// RUV_Wave_Module::Wave_Dump: storing a received wave shape and requesting the next one.
#include "sysex/wave_receiver.h"

#include "core/global_state.h"
#include "sysex/dump_requests.h"
#include "sysex/packing.h"
#include "sysex/receive_chain.h"
#include "sysex/receive_progress.h"
#include "sysex/sysex_messages.h"
#include "sysex/sysex_receive_state.h"
#include "sysex/wave_display.h"
#include "sysex/wave_store.h"
#include "sysex/wave_thumbnails.h"

namespace RUV_Wave_Module {

void Wave_Dump(const Bytes& message)
{
    const Bytes m = RUV_SysexMessage::WithEox(message);
    if (m.size() != RUV_SysexMessage::kWaveDumpLength) return;
    const int n = U8(m, 5);
    if (n > 127) {
        SysexReceiveState::Reject();
        return;
    }
    if (Q_Declar::Receive_ON && !ReceiveChain::IsAwaited(DumpRequest::WaveShape, 0, n)) return;
    const Bytes wave = RUV_Zip::UnPackData(m.substr(6, 293));
    if (n >= WaveStore::kFirstUserWave) {
        // A user wave goes through the wave store, which keeps drawing the synthesizer has not
        // got unless the user lets it go. A receive asks once, for the set it brought, at its end;
        // one that starts anew lets go of what a stopped one held.
        if (Q_Declar::Receive_ON && n == WaveStore::kFirstUserWave) WaveStore::ForgetHeld();
        WaveStore::Replace({{n, wave}}, WaveStore::Source::Synthesizer, "", Q_Declar::Receive_ON);
        if (Q_Declar::Receive_ON && n == 127) WaveStore::AskAboutHeld();
    } else {
        Q_Declar::RVZ_WAV[n] = wave;
        // The shape is stored and its thumbnail redrawn around the wave being edited: the shown
        // samples stay what they are.
        const auto editing = Q_Declar::Sample;
        RUV_Wave_Module::LittleWave(n);
        Q_Declar::Sample = editing;
        // Received on its own (asked for by the Wave Shape window, or sent unasked): the canvas
        // shows it when it shows that wave (within a bulk receive it never does). Drawing on a ROM
        // wave, kept nowhere, gives way only to the wave asked for.
        if (!Q_Declar::Receive_ON) {
            if (WaveStore::TakeRequest(n) && WaveStore::CanvasWave() == n) WaveStore::LetCanvasDrawingGo();
            WaveDisplay::ShowReceivedWave(n);
        }
    }
    if (!Q_Declar::Receive_ON) return;

    ReceiveProgress::SetBar(n + 1);
    const int type = Q_Declar::Receive_TYPE;
    if (type != ReceiveType::UserWaves && type != ReceiveType::AllData) return;
    if (n < 127) {
        ReceiveProgress::SetStatus("Receiving Wave Shape: " + std::to_string(n + 1));
        ReceiveProgress::FireReq(DumpRequest::WaveShape, 0, n + 1);
    } else if (type == ReceiveType::UserWaves) {
        ReceiveProgress::SetStatus("Bank Wave Bank Received");
        ReceiveProgress::Close();
    } else {
        // All data goes on with the program banks, asked for at once.
        Q_Declar::Receive_TYPE = ReceiveType::AllProgramBanks;
        ReceiveProgress::SetStatus("Requesting All Program Banks ");
        ReceiveProgress::AskNow(DumpRequest::Program, 0, 0);
    }
}

}  // namespace RUV_Wave_Module
