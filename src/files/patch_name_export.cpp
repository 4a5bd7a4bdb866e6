// CubCake: Cubase patch-name script and Cakewalk instrument file of the program names.
#include "files/patch_name_export.h"

#include "core/global_state.h"
#include "core/whole_file.h"
#include "files/plain_message.h"
#include "files/text_lines.h"

namespace CubCake {
namespace {

const char* const kEnd = TextLines::kLineEnd;

Bytes Line(const Bytes& text)
{
    return text + kEnd;
}

const Bytes& NameOf(int bank, int program)
{
    static const Bytes empty;
    const auto& p = Q_Declar::RVZ_PROG[bank][program];
    return p ? p->Name : empty;
}

Bytes Letter(int bank)
{
    return Bytes(1, static_cast<char>(65 + bank));
}

// The line under the "Invalid Path" message: the file and why it could not be written.
std::string WriteFailure(const std::string& path, const std::string& why)
{
    return "\n\"" + path + "\" could not be written (" + why + ").";
}

}  // namespace

Bytes CubPSHead()
{
    return Line("[cubase parse file]") + Line("[parser version 0001]") + Line("") +
           Line("[creators first name]Quenvale Rovovez") + Line("[creators last name]example.com") +
           Line("[device manufacturer]RUV") + Line("[device name]RUV Rovovez") + Line("[script name]RUV Rovovez") +
           Line("[script version]version 1.00") + Line("") + Line("[define patchnames]") + Line("");
}

Bytes CUB_SEGMENT(const std::string& title, const std::string& letter, int secondValue, int bank,
                  const std::vector<Bytes>& entries)
{
    Bytes block = Line("[g1] " + title);
    for (int group = 0; group < 4; ++group) {
        const int first = group * 25;
        const Bytes tag = group == 0 ? "[g2]        " : "[g2] ";
        block += Line(tag + letter + TextLines::ThreeDigits(first + 1) + " - " + letter +
                      TextLines::ThreeDigits(first + 25));
        for (int p = first; p < first + 25; ++p) {
            const Bytes entry = p < static_cast<int>(entries.size()) ? entries[p] : Bytes();
            block += Line("[p3, " + std::to_string(p) + ", " + std::to_string(secondValue) + ", " +
                          std::to_string(bank) + "] " + letter + entry);
        }
    }
    return block;
}

Bytes CubPSProgramBn()
{
    Bytes part = Line("[mode] Programs");
    for (int n = 0; n < 3; ++n) {
        std::vector<Bytes> entries;
        for (int p = 0; p < 128; ++p) entries.push_back(TextLines::ThreeDigits(p + 1) + "  " + NameOf(n, p));
        part += CUB_SEGMENT("Programs " + Letter(n), Letter(n), 0, n, entries);
    }
    return part;
}

Bytes CreateCubScr()
{
    return CubPSHead() + CubPSProgramBn() + Line("[end]");
}

bool CreateCubFile(Bytes& script, bool announce)
{
    script = CreateCubScr();
    const std::string& path = Q_Declar::CubasePatchFileName;
    if (std::string why; !Migration_Module::Write_File(path, script, &why)) {
        PlainBox::Show("Invalid Path\nUse PatchView's File Menu to set new path to Cubase script" +
                       WriteFailure(path, why));
        return false;
    }
    if (announce) PlainBox::Show("Cubase script created in: \n" + path);
    return false;
}

Bytes CAKEBRAKE()
{
    return Line("; " + Bytes(70, '-'));
}

Bytes CakePSProgramBn()
{
    Bytes part = kEnd;
    for (int n = 0; n < 3; ++n) {
        part += Line("[RUV Rovovez Program Bank " + Letter(n) + "]");
        for (int j = 0; j < 128; ++j)
            part += Line(std::to_string(j) + "=" + Letter(n) + TextLines::ThreeDigits(j + 1) + " " + NameOf(n, j));
        part += kEnd;
    }
    part += kEnd;
    return part;
}

Bytes CakeInsDefBnk()
{
    Bytes part = Line(".Instrument Definitions") + Line("") + Line("[RUV Rovovez Programs]");
    for (int n = 0; n < 3; ++n) part += Line("Patch[" + std::to_string(n) + "]=RUV Rovovez Program Bank " + Letter(n));
    part += Line("[RUV Rovovez Multies]") + Line("Patch[" + std::to_string(4192) + "]=RUV Rovovez Multi Bank");
    part += kEnd;
    return part;
}

Bytes CreateCakeScr()
{
    return CAKEBRAKE() + Line("") + Line("") + Line(".Patch Names") + CakePSProgramBn() + CAKEBRAKE() + Line("") +
           Line("") + CakeInsDefBnk() + kEnd;
}

Bytes CreateCakeFile()
{
    const Bytes text = CreateCakeScr();
    const std::string& path = Q_Declar::CakePatchFileName;
    if (std::string why; !Migration_Module::Write_File(path, text, &why)) {
        PlainBox::Show("Invalid Path\nUse PatchView's File Menu to set new path to Cakewalk INS" +
                       WriteFailure(path, why));
        return text;
    }
    PlainBox::Show("Cakewalk Instrument File created in: \n" + path);
    return text;
}

}  // namespace CubCake
