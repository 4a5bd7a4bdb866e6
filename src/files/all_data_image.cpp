// All-data image: writer with its completeness checks, the file loader and the start-up preload.
#include "files/all_data_image.h"

#include <memory>

#include "core/global_state.h"
#include "files/combo_files.h"
#include "files/load_notices.h"
#include "files/loader_displays.h"
#include "files/plain_message.h"
#include "files/wave_files.h"
#include "sysex/combo_module.h"
#include "sysex/program_display.h"
#include "sysex/wave_store.h"

namespace {
using namespace AllDataLayout;

// The bytes of s from offset on, at most n; fewer or none where s ends earlier.
Bytes Slice(const Bytes& s, std::size_t offset, std::size_t n)
{
    if (offset >= s.size()) return {};
    return s.substr(offset, n);
}

const char kBankLetters[] = "ABCD";

// Joins records that must each be exactly `size` bytes; false when one is not.
template <class Get>
bool JoinExact(int count, std::size_t size, Get get, Bytes& out)
{
    bool complete = true;
    for (int i = 0; i < count; ++i) {
        const Bytes& part = get(i);
        if (part.size() != size) complete = false;
        out += part;
    }
    return complete;
}

const Bytes kEmpty;

const Bytes& ProgramData(int b, int p)
{
    const auto& prog = Q_Declar::RVZ_PROG[b][p];
    return prog ? prog->Data : kEmpty;
}
const Bytes& ProgramName(int b, int p)
{
    const auto& prog = Q_Declar::RVZ_PROG[b][p];
    return prog ? prog->Name : kEmpty;
}
const Bytes& ComboData(int k, int c)
{
    const auto& combo = Q_Declar::RVZ_COMB[k][c];
    return combo ? combo->Data : kEmpty;
}

}  // namespace

namespace Save_Module {

Bytes Save_Rovovez(const std::string&)
{
    Bytes image;
    image.reserve(kFullImage);
    bool ok = JoinExact(
        512, kProgramBytes, [](int i) -> const Bytes& { return ProgramData(i / 128, i % 128); }, image);
    if (!ok || image.size() != kProgramBlock) {
        PlainBox::Show("Missing some Program Data - please download Program Banks");
        return {};
    }
    ok = JoinExact(
        32, 256, [](int i) -> const Bytes& { return Q_Declar::RVZ_WAV[96 + i]; }, image);
    if (!ok || image.size() != kWaveOffset + kWaveBlock) {
        const std::size_t joined = image.size() - kWaveOffset;
        PlainBox::Show("Missing some Wave Data (" + std::to_string(joined) + ") - please download User Waves");
        return {};
    }
    for (int b = 0; b < 4; ++b) {
        ok = JoinExact(
            128, 16, [b](int p) -> const Bytes& { return ProgramName(b, p); }, image);
        if (!ok || image.size() != kNamesOffset + (b + 1) * kNamesBlock) {
            const std::string letter(1, kBankLetters[b]);
            PlainBox::Show("Missing Program Bank " + letter + " Data - please download Program Bank " + letter);
            return {};
        }
    }
    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev) {
        for (int k = 0; k < 3; ++k) {
            ok = JoinExact(
                128, 80, [k](int c) -> const Bytes& { return ComboData(k, c); }, image);
            if (!ok || image.size() != kCombosOffset + (k + 1) * kComboBankBytes) {
                const std::string letter(1, kBankLetters[k]);
                PlainBox::Show("Missing Combo Bank " + letter + " Data - please download Combo Bank " + letter);
                return {};
            }
        }
    }
    return image;
}

}  // namespace Save_Module

namespace Load_Module {

void Filter_Rovovez_All(const Bytes& data)
{
    const std::size_t n = data.size();
    if (n == kFullImage || n == kShortImage) {
        Load_Rovovez_Data(data, ChosenFile());
    } else if (n == kFullImage + 1 || n == kShortImage + 1) {
        Load_Rovovez_Data(data.substr(1), ChosenFile());
    } else {
        LoadNotice::WrongLength("Rovovez All Data", n);
    }
}

void Load_Rovovez_Data(const Bytes& image, const std::string& from)
{
    for (int b = 0; b < 4; ++b) {
        const Bytes bank = Slice(image, b * kBankBytes, kBankBytes);
        for (int p = 0; p < 128; ++p) {
            auto prog = std::make_shared<Rovovez_Program>();
            prog->SetData(Slice(bank, p * kProgramBytes, kProgramBytes));
            Q_Declar::RVZ_PROG[b][p] = prog;
        }
    }

    const Bytes waves = Slice(image, kWaveOffset, kWaveBlock);
    if (waves.size() == kWaveBlock) {
        // Drawing the synthesizer has not got is asked about first.
        std::vector<WaveStore::Incoming> user;
        for (int i = 0; i < 32; ++i) user.push_back({96 + i, waves.substr(i * 256, 256)});
        WaveStore::Replace(user, WaveStore::Source::Loaded, from);
    }

    for (int b = 0; b < 4; ++b) {
        const Bytes names = Slice(image, kNamesOffset + b * kNamesBlock, kNamesBlock);
        if (names.size() == kNamesBlock) {
            for (int p = 0; p < 128; ++p) {
                Q_Declar::RVZ_PROG[b][p]->Name = names.substr(p * 16, 16);
                ProgramDisplay::SetBankListName(b, p, Q_Declar::RVZ_PROG[b][p]->Name);
            }
        }
        LoaderDisplays::RefreshBankManagerList(b);
    }

    for (int k = 0; k < 3; ++k) {
        const Bytes bank = Slice(image, kCombosOffset + k * kComboBankBytes, kComboBankBytes);
        if (bank.size() != kComboBankBytes) continue;
        for (int c = 0; c < 128; ++c) {
            ComboBankFile::Store(k, c, bank.substr(c * 80, 80));
            RUV_Combo_Module::ShowComboName(k, c, Q_Declar::RVZ_COMB[k][c]->Name);
        }
    }
}

}  // namespace Load_Module

namespace RUV_FileL_Module {

void PreLoadRovovez(const Bytes& image)
{
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 128; ++p) Q_Declar::RVZ_PROG[b][p] = std::make_shared<Rovovez_Program>();
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 128; ++c) Q_Declar::RVZ_COMB[k][c] = std::make_shared<Rovovez_Combis>();
    for (int b = 0; b < 4; ++b) {
        for (int p = 0; p < 128; ++p) {
            auto& prog = *Q_Declar::RVZ_PROG[b][p];
            prog.SetData(Slice(image, b * kBankBytes + p * kProgramBytes, kProgramBytes));
            prog.Name = Slice(image, kNamesOffset + b * kNamesBlock + p * 16, 16);
        }
    }
    for (int i = 0; i < 32; ++i) Q_Declar::RVZ_WAV[96 + i] = Slice(image, kWaveOffset + i * 256, 256);
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 128; ++c)
            ComboBankFile::Store(k, c, Slice(image, kCombosOffset + k * kComboBankBytes + c * 80, 80));
}

}  // namespace RUV_FileL_Module
