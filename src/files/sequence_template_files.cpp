// Sequence template files: 86-byte records (16-byte name, 64 steps, 4 destinations, tempo, clock divide).
#include "files/sequence_template_files.h"

#include <memory>

#include "core/global_state.h"
#include "files/loader_displays.h"
#include "files/plain_message.h"

namespace {
constexpr std::size_t kRecord = 86;
}

namespace Load_Module {

void Filter_Sequence_Templates(const Bytes& data)
{
    Load_Sequence_Template_File(data);
}

void Load_Sequence_Template_File(const Bytes& data)
{
    if (data.empty()) return;
    auto list = std::make_shared<std::vector<Q_Declar::SeqTemplate>>();
    for (std::size_t at = 0; at + kRecord <= data.size(); at += kRecord) {
        Q_Declar::SeqTemplate t;
        t.Name = data.substr(at, 16);
        for (int s = 0; s < 64; ++s) t.Steps[s] = U8(data, at + 16 + s);
        for (int d = 0; d < 4; ++d) t.Dest[d] = U8(data, at + 80 + d);
        t.Tempo = U8(data, at + 84);
        t.ClockDivide = U8(data, at + 85);
        list->push_back(t);
    }
    Q_Declar::SEQ_COL = list;
    LoaderDisplays::SeqTemplatesChanged();
}

}  // namespace Load_Module

namespace Save_Module {

Bytes Save_Sequence_Templates()
{
    Bytes image;
    if (Q_Declar::SEQ_COL) {
        for (const auto& t : *Q_Declar::SEQ_COL) {
            Bytes name = t.Name.substr(0, 16);
            name.resize(16, ' ');
            image += name;
            for (int v : t.Steps) image += ByteOf(v);
            for (int v : t.Dest) image += ByteOf(v);
            image += ByteOf(t.Tempo);
            image += ByteOf(t.ClockDivide);
        }
    }
    if (image.empty()) PlainBox::Show("Nothing to save.");
    return image;
}

}  // namespace Save_Module
