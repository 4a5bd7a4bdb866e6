// Sequence template files: 86-byte records (16-byte name, 64 steps, 4 destinations, tempo, clock divide).
#include "files/sequence_template_files.h"

#include <memory>

#include "core/global_state.h"
#include "files/loader_displays.h"
#include "files/plain_message.h"
#include "params/sequence_template.h"

namespace Load_Module {

void Filter_Sequence_Templates(const Bytes& data)
{
    Load_Sequence_Template_File(data);
}

void Load_Sequence_Template_File(const Bytes& data)
{
    constexpr std::size_t kRecord = SeqTemplateRecord::kSize;
    if (data.size() < kRecord) {
        PlainBox::Show("This file holds no sequence template. The template list is unchanged.");
        return;
    }
    auto list = std::make_shared<std::vector<Bytes>>();
    for (std::size_t at = 0; at + kRecord <= data.size(); at += kRecord)
        list->push_back(SeqTemplateRecord::Clamped(data.substr(at, kRecord)));
    Q_Declar::SEQ_COL = list;
    LoaderDisplays::SeqTemplatesChanged();
}

}  // namespace Load_Module

namespace Save_Module {

Bytes Save_Sequence_Templates()
{
    Bytes image;
    if (Q_Declar::SEQ_COL)
        for (const Bytes& record : *Q_Declar::SEQ_COL)
            if (record.size() >= SeqTemplateRecord::kSize) image += record.substr(0, SeqTemplateRecord::kSize);
    // Templates come only from template files: the user learns where to get some.
    if (image.empty())
        PlainBox::Show(
            "Nothing to save: the template list is empty.\n\nSequence templates come from sequence template "
            "files (.rsq): load one with \"Load From...\" in the Sequencer window.");
    return image;
}

}  // namespace Save_Module
